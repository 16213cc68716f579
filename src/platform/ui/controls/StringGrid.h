// A table of texts with a cursor. Fixed rows and columns count in the indices like any others, but they do not scroll
// and the cursor never enters them. An index outside the grid throws Exception.
#pragma once

#include "platform/ui/controls/GridAxis.h"
#include "platform/ui/model/WinControl.h"

class QLineEdit;
class QPainter;

namespace qx {

class GridWidget;

enum GridOptionFlag {
    goEditing = 1,          // typing or F2 opens an editor on the cursor's cell
    goAlwaysShowEditor = 2, // that editor is open whenever the grid has the focus
    goColSizing = 4,        // the lines between the columns can be dragged in the fixed rows
};

class TStringGrid : public TWinControl {
    Q_OBJECT

public:
    // Five by five cells, with one fixed row and one fixed column.
    explicit TStringGrid(TComponent* owner);
    ~TStringGrid() override { DestroyComponents(); }

    // Cells that are cut off lose their texts.
    int ColCount() const { return FCols.Count(); }
    void SetColCount(int count);
    int RowCount() const { return FRows.Count(); }
    void SetRowCount(int count);
    int FixedCols() const { return FCols.Fixed(); }
    void SetFixedCols(int count);
    int FixedRows() const { return FRows.Fixed(); }
    void SetFixedRows(int count);

    int ColWidth(int col) const { return FCols.Size(col); }
    void SetColWidth(int col, int width);

    // A cell has each keystroke as soon as it is typed.
    std::string Cells(int col, int row) const { return CellText(col, row).Bytes(); }
    TText CellText(int col, int row) const;
    void SetCell(int col, int row, const TText& text);

    // In the coordinates of the mouse events; empty for a cell that is out of sight.
    QRect CellRect(int col, int row) const;

    // The cursor goes to the nearest cell that is not fixed, unless SelectCell refuses.
    int Col() const { return FCol; }
    int Row() const { return FRow; }
    void MoveCursor(int col, int row);

    unsigned Options() const { return FOptions; }
    void SetOptions(unsigned options);

    void Invalidate();

    std::function<void(int col, int row, bool& canSelect)> OnSelectCell;
    std::function<void(int col, int row, const std::string& text)> OnSetEditText;
    std::function<void(QPainter& canvas, int col, int row, const QRect& rect, bool selected)> OnDrawCell;

protected:
    // Whether the cursor may go to the cell. It is still in the old one.
    virtual bool SelectCell(int col, int row);

    // The sizes may still be changed from BeforePaint.
    virtual void BeforePaint() {}
    virtual void DrawCell(QPainter& canvas, int col, int row, const QRect& rect, bool selected) = 0;

    // Moves the row's texts to another place; the rows between them close up.
    void MoveRow(int from, int to);
    void ClearRow(int row);

    // The editor's selection in characters. Without one the start is the caret.
    int EditorSelStart() const;
    int EditorSelLength() const;

    void DoEnter() override;
    void DoExit() override;
    void KeyDown(int& key, TShiftState shift) override;
    bool TypeChar(std::string_view character) override;
    bool WantsKey(int key) const override { return key == VK_RETURN; }
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

private:
    friend class GridWidget;

    void Paint(QPainter& canvas);
    void ShapeChanged();
    void LayOut();
    void ScrollToCursor();

    void LoadEditor();
    void StoreEdit();
    void PlaceEditor();
    bool IsEditing() const;

    std::optional<QPoint> DestinationOf(int key, TShiftState shift) const;
    std::optional<GridAxis::Band> ColumnEdgeAt(int x, int y) const;

    GridAxis FCols;
    GridAxis FRows;
    std::vector<std::vector<TText>> FCells; // by row
    int FCol = 0;
    int FRow = 0;
    unsigned FOptions = goColSizing;
    bool FEditorOpened = false;
    std::optional<GridAxis::Band> FDraggedColumn;
    GridWidget* FArea;
    QLineEdit* FEditor;
};

} // namespace qx
