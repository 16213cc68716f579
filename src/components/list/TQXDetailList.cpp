#include "components/list/TQXDetailList.h"

namespace qx {
namespace {

constexpr int FIRST_COLUMN_COUNT = 4;
constexpr int FRAME_AND_SCROLL_BAR = 21;
constexpr int DETAIL_ROW_HEIGHT = 16;
constexpr int NAME_PADDING = 16;

} // namespace

TQXDetailList::TQXDetailList(TComponent* owner) : TCustomQXListView(owner)
{
    for (int column = 0; column < FIRST_COLUMN_COUNT; ++column) {
        Columns().Add({}, (Width() - FRAME_AND_SCROLL_BAR) / FIRST_COLUMN_COUNT);
    }
    SetShowColumnHeaders(false);
    SetRowHeight(DETAIL_ROW_HEIGHT);
    SetTabStop(false);
}

void TQXDetailList::Add(const QXProperty& record)
{
    AddPairs(record);
    AdjustColWidth();
}

void TQXDetailList::Add(const QXPropertyVector& records)
{
    for (const QXProperty& record : records) {
        AddPairs(record);
    }
    AdjustColWidth();
}

void TQXDetailList::Add(const QXStringVector& texts, std::string_view separator)
{
    if (separator.empty()) {
        AddCells(texts, Columns().Count());
    } else {
        QXStringVector cells;
        for (const QXString& text : texts) {
            if (QXStringVector pair = StrSplit(text, separator); pair.size() == 1 || pair.size() == 2) {
                pair.resize(2);
                cells.insert(cells.end(), pair.begin(), pair.end());
            }
        }
        AddCells(cells, 2 * PairsPerRow());
    }
    AdjustColWidth();
}

void TQXDetailList::AddPairs(const QXProperty& record)
{
    QXStringVector cells;
    for (const auto& [key, value] : record) {
        const std::size_t dash = key.find('-');
        cells.emplace_back(key.substr(dash == QXString::npos ? 0 : dash + 1));
        cells.push_back(value);
    }
    AddCells(cells, 2 * PairsPerRow());
}

void TQXDetailList::AddCells(const QXStringVector& cells, int cellsPerRow)
{
    for (auto first = cells.begin(); PairsPerRow() > 0 && first != cells.end();) {
        const auto last = std::ranges::next(first, cellsPerRow, cells.end());
        Items().Add()->SetCells(std::vector<std::string_view>(first, last));
        first = last;
    }
}

int TQXDetailList::AdjustColWidth()
{
    if (!FAutoSize || Items().Count() == 0 || PairsPerRow() == 0 || Columns().Count() % 2 != 0) {
        return 0;
    }
    const int nameWidth = GetMaxColWidth() + NAME_PADDING;
    // However narrow the list is, the values must not be hidden.
    const int valueWidth = std::max((ClientWidth() - PairsPerRow() * nameWidth) / PairsPerRow(), NAME_PADDING);
    for (int column = 0; column < Columns().Count(); ++column) {
        Columns()[column]->SetWidth(column % 2 == 0 ? nameWidth : valueWidth);
    }
    return nameWidth;
}

int TQXDetailList::GetMaxColWidth() const
{
    int widest = 0;
    for (const TListItem* item : Items().All()) {
        for (int column = 0; column < item->CellCount(); column += 2) {
            widest = std::max(widest, TextWidth(Font(), ToQString(item->Cell(column))));
        }
    }
    return widest;
}

void TQXDetailList::ClientResized()
{
    TCustomQXListView::ClientResized();
    AdjustSize();
}

} // namespace qx
