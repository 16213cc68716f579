#include "components/list/rows/RecordRows.h"

#include "components/edit/Msgpool.h"
#include "platform/system/Exception.h"

namespace qx {
namespace {

constexpr std::string_view CELL_ROW_OVERFLOW = "VZCOM51";
constexpr std::string_view CELL_COLUMN_OVERFLOW = "VZCOM52";
constexpr std::string_view ROW_OVERFLOW = "VZCOM53";

// One cell for each column, of which the first valueCount show a value.
template <typename ValueAt>
std::vector<std::string> CellsOf(const RecordRows& list, std::size_t valueCount, ValueAt valueAt)
{
    std::vector<std::string> cells(list.Columns().Count());
    for (std::size_t column = 0; column < std::min(cells.size(), valueCount); ++column) {
        cells[column] = ShownText(valueAt(column), list.KindOf(*list.Columns()[static_cast<int>(column)]));
    }
    return cells;
}

TQXItemState SelectedOrAll(bool selectedOnly)
{
    return selectedOnly ? TQXItemState::Selected : TQXItemState::All;
}

} // namespace

void RecordRows::Add(const QXStringVector& values, const QXProperty& record)
{
    NewRow(Items().Count(), record)->SetCells(CellsOf(*this, values.size(), [&](std::size_t column) {
        return FTrimData ? TrimmedView(values[column]) : std::string_view(values[column]);
    }));
}

void RecordRows::Add(const QXStringVector& values, std::string_view keys)
{
    const QXStringVector given = StrSplit(keys, KEY_SEPARATOR);
    QXProperty record;
    for (std::size_t i = 0; i < std::min(given.size(), values.size()); ++i) {
        record.SetValue(given[i], values[i]);
    }
    if (const QXStringVector shown = KeysToAdd(keys); shown != given) {
        Add(record, shown);
    } else {
        Add(values, record);
    }
}

TListItem* RecordRows::Add(QXProperty& record, const QXStringVector& keys)
{
    TListItem* item = NewRow(Items().Count(), record);
    if (FTrimData) {
        record.Trim();
    }
    ShowRecord(*item, record, keys);
    return item;
}

void RecordRows::Add(QXPropertyVector& records, std::string_view keys)
{
    const QXStringVector shown = KeysToAdd(keys);
    for (QXProperty& record : records) {
        Add(record, shown);
    }
}

void RecordRows::Add(std::string_view text)
{
    FDataChanged = true;
    Items().Add()->SetCells(std::vector(std::max(Columns().Count(), 1), std::string(text)));
}

void RecordRows::Insert(const QXProperty& record, const QXStringVector& keys, int index)
{
    RequireIndex(index, Items().Count() + 1, ROW_OVERFLOW);
    TListItem* item = NewRow(index, record);
    ShowRecord(*item, RecordOf(*item), keys);
}

void RecordRows::Insert(const QXProperty& record, const QXStringVector& keys, const TListItem* before)
{
    Insert(record, keys, IndexBefore(before));
}

void RecordRows::Insert(const QXProperty& record, std::string_view keys, int index)
{
    Insert(record, StrSplit(keys, KEY_SEPARATOR), index);
}

void RecordRows::Insert(const QXProperty& record, std::string_view keys, const TListItem* before)
{
    Insert(record, keys, IndexBefore(before));
}

void RecordRows::Modify(const QXProperty& record, const QXStringVector& keys, TListItem* item)
{
    if (item == nullptr) {
        return;
    }
    FDataChanged = true;
    FRecords.Put(*item, record);
    Invalidate();
    for (int column = 0; column < std::min<std::ptrdiff_t>(Columns().Count(), std::ssize(keys)); ++column) {
        if (!keys[column].empty()) {
            item->SetCell(column, ShownText(RecordOf(*item).ValueView(keys[column]), KindOf(*Columns()[column])));
        }
    }
}

void RecordRows::Modify(const QXProperty& record, const QXStringVector& keys, int index)
{
    Modify(record, keys, RowAt(index));
}

void RecordRows::Modify(const QXProperty& record, std::string_view keys, TListItem* item)
{
    Modify(record, StrSplit(keys, KEY_SEPARATOR), item);
}

void RecordRows::Modify(const QXProperty& record, std::string_view keys, int index)
{
    Modify(record, keys, RowAt(index));
}

void RecordRows::GetData(QXProperty& out, const TListItem* item) const
{
    if (const QXProperty* record = item != nullptr ? FRecords.Find(*item) : nullptr) {
        out = *record;
    }
}

void RecordRows::GetData(QXPropertyVector& out, bool selectedOnly) const
{
    GetDataVector(out, SelectedOrAll(selectedOnly));
}

void RecordRows::GetDataVector(QXPropertyVector& out, TQXItemState state) const
{
    out.clear();
    for (const TListItem* item : RowsInState(Items(), state)) {
        out.push_back(RecordOf(*item));
    }
}

void RecordRows::Get(QXProperty& out, const QXStringVector& keys, const TListItem* item) const
{
    if (item == nullptr) {
        return;
    }
    for (const QXString& key : keys) {
        if (!key.empty()) {
            out.SetValue(key, RecordOf(*item).GetValue(key));
        }
    }
}

void RecordRows::Get(QXPropertyVector& out, std::string_view keys, bool selectedOnly) const
{
    const QXStringVector wanted = StrSplit(keys, KEY_SEPARATOR);
    out.clear();
    for (const TListItem* item : RowsInState(Items(), SelectedOrAll(selectedOnly))) {
        Get(out.emplace_back(), wanted, item);
    }
}

QXString RecordRows::GetListItemAt(int row, int column) const
{
    RequireIndex(row, Items().Count(), CELL_ROW_OVERFLOW);
    RequireIndex(column, Columns().Count(), CELL_COLUMN_OVERFLOW);
    return Items()[row]->Cell(column);
}

int RecordRows::GetColumnIndex(std::string_view text) const
{
    const QString wanted = ToQString(text);
    for (int column = 0; column < Columns().Count(); ++column) {
        if (Columns()[column]->CaptionText().Unicode().contains(wanted)) {
            return column;
        }
    }
    return -1;
}

TListItem* RecordRows::FindItem(std::string_view values, std::string_view columns) const
{
    const QXStringVector indices = StrSplit(columns, KEY_SEPARATOR);
    QXStringVector wanted = StrSplit(values, KEY_SEPARATOR);
    wanted.resize(indices.size());
    for (TListItem* item : Items().All()) {
        if (std::ranges::equal(indices, wanted, [item](std::string_view index, std::string_view value) {
                return item->Cell(StrToInteger(index)) == value;
            })) {
            return item;
        }
    }
    return nullptr;
}

TListItem* RecordRows::QXGetNextItem(const TListItem* start, TQXItemState state) const
{
    TListItem* item = Items().Find(start != nullptr ? start->Index() + 1 : 0);
    while (item != nullptr && !IsInState(item, state)) {
        item = Items().Find(item->Index() + 1);
    }
    return item;
}

void RecordRows::DelItem(TListItem* item)
{
    if (item == nullptr) {
        return;
    }
    item->SetSelected(false); // while the form's handler can still read the record
    FRecords.Remove(*item, Items());
    Items().Delete(item->Index());
}

void RecordRows::Clear()
{
    TCustomListView::Clear();
    FRecords.Clear();
    FDataChanged = true;
}

void RecordRows::Delete(TListItem* item)
{
    TCustomListView::Delete(item);
    FDataChanged = true;
}

TListItem* RecordRows::NewRow(int index, const QXProperty& record)
{
    FDataChanged = true;
    TListItem* item = Items().Insert(index);
    FRecords.Put(*item, record);
    return item;
}

void RecordRows::ShowRecord(TListItem& item, const QXProperty& record, const QXStringVector& keys) const
{
    item.SetCells(CellsOf(*this, keys.size(), [&](std::size_t column) { return record.ValueView(keys[column]); }));
}

int RecordRows::IndexBefore(const TListItem* before) const
{
    return before != nullptr ? before->Index() : Items().Count();
}

TListItem* RecordRows::RowAt(int index) const
{
    RequireIndex(index, Items().Count(), ROW_OVERFLOW);
    return Items()[index];
}

void RecordRows::RequireIndex(int index, int count, std::string_view messageCode) const
{
    if (index < 0 || index >= count) {
        throw Exception(CodedMessage(messageCode, FLanguage));
    }
}

} // namespace qx
