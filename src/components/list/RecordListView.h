// What the plain list and the column-set list share on top of their rows and sums: sorting, row colours, check boxes,
// keys and mouse, and copying, printing and saving. Neither of the two derives from the other.
#pragma once

#include "components/list/rows/RowColors.h"
#include "components/list/sums/SummedRows.h"

// What every record list that forms place publishes.
#define QX_PUBLISH_RECORD_LIST                                                                                         \
    QX_PUBLISH(bool, Visible)                                                                                          \
    QX_PUBLISH(qx::TFont, Font)                                                                                        \
    QX_PUBLISH(bool, ParentFont)                                                                                       \
    QX_PUBLISH(std::string, ImeName)                                                                                   \
    QX_PUBLISH(qx::TColor, Color)                                                                                      \
    QX_PUBLISH(bool, TabStop)                                                                                          \
    QX_PUBLISH(bool, ShowColumnHeaders)                                                                                \
    QX_PUBLISH(bool, RowSelect)                                                                                        \
    QX_PUBLISH(qx::TColor, OddRowColor)                                                                                \
    QX_PUBLISH(qx::TColor, EvenRowColor)                                                                               \
    QX_PUBLISH(qx::TColor, BackColor)                                                                                  \
    QX_PUBLISH(qx::TColor, FontColor)                                                                                  \
    QX_PUBLISH(qx::TLanguageType, Language)                                                                            \
    QX_PUBLISH(bool, TrimData)

// What the lists with check boxes, sums and the default menu publish besides.
#define QX_PUBLISH_LIST_OPTIONS                                                                                        \
    QX_PUBLISH(bool, Checkboxes)                                                                                       \
    QX_PUBLISH(qx::TViewStyle, ViewStyle)                                                                              \
    QX_PUBLISH(bool, ColumnClick)                                                                                      \
    QX_PUBLISH(bool, ReadOnly)                                                                                         \
    QX_PUBLISH(bool, HideSelection)                                                                                    \
    QX_PUBLISH(bool, MultiSelect)                                                                                      \
    QX_PUBLISH(qx::TSortType, SortType)                                                                                \
    QX_PUBLISH(bool, GridLines)                                                                                        \
    QX_PUBLISH(bool, SumIfZero)                                                                                        \
    QX_PUBLISH(bool, SumIsShowAll)                                                                                     \
    QX_PUBLISH(bool, SumIsShowChecked)                                                                                 \
    QX_PUBLISH(std::string, SumColIndexs)                                                                              \
    QX_PUBLISH(std::string, SumGroupBy)                                                                                \
    QX_PUBLISH(qx::TFont, SumFont)                                                                                     \
    QX_PUBLISH(qx::TColor, SumBackColor)                                                                               \
    QX_PUBLISH(int, RowHeight)                                                                                         \
    QX_PUBLISH(bool, EnableDefaultPopupMenu)

namespace qx {

class RecordListView : public SummedRows {
public:
    // Every sort, also one by a click on a header, turns the direction for the next.
    void Sort(int column, bool backward);
    int ListviewCompare(const TListItem* a, const TListItem* b, const TListColumn* column) const;

    // The stripes come from the list's own OnCustomDrawItem, so a form that assigns that event does without them.
    TColor OddRowColor() const { return FOddRowColor; }
    void SetOddRowColor(TColor color) { FOddRowColor = color; }
    TColor EvenRowColor() const { return FEvenRowColor; }
    void SetEvenRowColor(TColor color) { FEvenRowColor = color; }

    // The colours of selected rows, while UseColor is on, as it is at first.
    TColor BackColor() const { return FBackColor; }
    void SetBackColor(TColor color) { FBackColor = color; }
    TColor FontColor() const { return FFontColor; }
    void SetFontColor(TColor color) { FFontColor = color; }
    virtual void UseColor(bool use) { FUseColor = use; }

    // These do nothing without check boxes. With refresh the totals of the checked rows follow.
    void CheckItem(int index, bool checked, bool refresh);
    void CheckAll() { SetAllChecked(true); }
    void UnCheckAll() { SetAllChecked(false); }

    void UnSelectAll() { ClearSelection(); }

    // Widths joined by " ;", for as many columns as there are widths.
    void ResetColWidth(std::string_view widths);

    // Where the mouse was last pressed.
    QPoint getMousePos() const { return FLastMousePos; }

    // Visible columns only, with amounts ungrouped and rates as fractions.
    QXString ToString(TQXItemState state, std::string_view columnSeparator, std::string_view rowSeparator, bool header,
                      bool csv) const;
    void ExportToClipboard(TQXItemState state) const;
    void ToPrint(TQXItemState state);

    // Asks for a name, saves text or a workbook by its extension, and tells the user the outcome.
    void ToFile(TQXItemState state) const;

    // Lines with tabs, of all cells as shown or of the stored values of the keys. A failure is not reported.
    void ToFile(std::string_view fileName) const;
    void DataVectorToFile(std::string_view fileName, std::string_view keys, TQXItemState state,
                          std::string_view header) const;

    std::function<void(TListItem*, bool checked)> OnItemCheck;

    // Follows the striping, to change one row's colours through Canvas.
    std::function<void(TListItem*, TCustomDrawState, bool& defaultDraw)> OnCustomDrawItemEx;

protected:
    // The sort direction is one that all lists of a class share.
    RecordListView(TComponent* owner, bool& backward);

    virtual QXString PrintKeyOf(int column) const = 0;
    virtual QXString PrintFoot(TQXItemState /*state*/) const { return {}; }

    void ColClick(TListColumn* column) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void KeyDown(int& key, TShiftState shift) override;

    // False while all rows are being checked or unchecked.
    bool FNotifyCheck = true;

private:
    void DrawItemEvent(TListItem* item, TCustomDrawState state, bool& defaultDraw);
    void AdvancedCustomDrawItemEvent(const TListItem* item);

    void SetAllChecked(bool checked);
    void CheckByPress(TMouseButton button, TShiftState shift, int x, int y);
    void CheckFromAnchor(int index, bool checked);
    void CopyUnderPointer(bool wholeRow);
    const TListItem* CurrentItem() const;
    bool IsBlank() const { return Columns().Count() == 0 || Items().Count() == 0; }

    bool& FBackward;
    TColor FOddRowColor = ODD_ROW_COLOR;
    TColor FEvenRowColor = EVEN_ROW_COLOR;
    TColor FBackColor = clSilver;
    TColor FFontColor = clBlack;
    bool FUseColor = true;
    int FCheckAnchor = 0; // the row of the last plain click, from which Shift checks a range
    QPoint FLastMousePos;
};

} // namespace qx
