// The two widgets that a list view wraps, one for each view style. Only TCustomListView uses them.
#pragma once

#include <QListView>
#include <QTreeView>

class QHelpEvent;

namespace qx {

class TCustomListView;
class TListItem;
enum TAlignment : int;

// Draws whole rows itself, since colours are chosen once a row, and has its own check boxes, since Qt's toggle on
// the release and leave the row unselected.
class ReportWidget : public QTreeView {
public:
    explicit ReportWidget(TCustomListView& list);

    void ShowColumns();
    int RowAt(int y) const;
    QRect RowRect(int row) const;

    void scrollTo(const QModelIndex& index, ScrollHint hint) override;

protected:
    void updateGeometries() override;
    bool viewportEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void paintEvent(QPaintEvent* event) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* event) const override;

private:
    class RowDelegate;

    int RowsPerPage() const;
    void Press(const QMouseEvent& event);
    bool ShowCutCell(const QHelpEvent& event);
    void DrawCell(QPainter& painter, const TListItem& item, int column, QRect area) const;
    static QString CellText(const TListItem& item, int column);
    QRect ImageArea(const QRect& cell, QSize size) const;
    QRect TextArea(int column, QRect cell) const;
    void DrawText(QPainter& painter, const QString& text, const QRect& area, TAlignment alignment) const;
    void DrawCheckBox(QPainter& painter, bool checked, const QRect& area) const;
    void DrawGridLines();

    TCustomListView& FList;
    int FRowHeight = 1;
};

class IconWidget : public QListView {
public:
    explicit IconWidget(TCustomListView& list);

protected:
    int verticalOffset() const override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    class IconDelegate;

    bool CustomDrawItem(int row, QPainter& painter) const;

    TCustomListView& FList;
};

} // namespace qx
