/*
 * Fills list rows from records, keeps each record in FRecords beside its row, and reads both back.
 * Adding or inserting a record goes through NewRow, which creates the item and stores the record,
 * and then through a CellPlan, which formats the values into cells; one plan serves a whole batch.
 * Modify rewrites single cells instead. Some readers return the stored records, others, such as
 * FindItem, work on the shown text. FDataChanged is set when rows are added, modified or deleted.
 */
#include "components/list/rows/RecordRows.h"

#include "components/edit/Msgpool.h"
#include "platform/system/Exception.h"

namespace qx {

// How rows show their records: each column's kind, taken once, and the keys in the records' own order, so that one
// walk through a record finds the values of all columns. A text is shown as it is, so only the numbers need storage
// of their own until the row has copied them.
class CellPlan {
public:
    // Takes the kinds once, so a plan holds only while the list's columns stay as they are. FShown
    // ends at the shorter of columns and values; columns beyond it stay empty. FNumbers can take
    // its size from FCells because FCells is declared first and so is built first.
    CellPlan(const RecordRows& list, std::size_t valueCount) : FCells(list.Columns().Count()), FNumbers(FCells.size())
    {
        FKinds.reserve(FCells.size());
        for (int column = 0; column < list.Columns().Count(); ++column) {
            FKinds.push_back(list.KindOf(*list.Columns()[column]));
        }
        FShown = std::min(FCells.size(), valueCount);
    }

    // Values are shown as QXProperty::Trim leaves them if trim is set.
    CellPlan(const RecordRows& list, const QXStringVector& keys, bool trim) : CellPlan(list, keys.size())
    {
        FTrim = trim;
        for (std::size_t column = 0; column < FShown; ++column) {
            FKeys.emplace_back(keys[column], column);
        }
        // Show walks keys and record side by side and relies on this order. Each key carries its
        // column, so the sort does not lose where the value belongs.
        std::ranges::sort(FKeys);
    }

    // Merges the sorted keys with the record's entries, which must ascend in the same byte order.
    // With keys a and c and entries b and c, a stops at b without a match and its cell stays
    // empty; c then skips b and matches.
    void Show(TListItem& item, const QXProperty& record)
    {
        // A key that the record lacks writes no cell, so without this the row would show values of
        // the row before.
        std::ranges::fill(FCells, std::string_view());
        auto entry = record.begin();
        for (const auto& [key, column] : FKeys) {
            // Starts at -1 for each key, so that a record whose entries have run out counts as no
            // match.
            int order = -1;
            while (entry != record.end() && (order = std::string_view(entry->first).compare(key)) < 0) {
                ++entry;
            }
            if (order == 0) {
                const std::string_view value =
                    FTrim ? QXProperty::TrimmedValue(entry->second) : std::string_view(entry->second);
                // Each column has its own string in FNumbers, so a formatted number is not
                // overwritten by the next column before SetCells reads it. The entry is not passed
                // on a match, so a second column with the same key finds it too.
                FCells[column] = ShownView(value, FKinds[column], FNumbers[column]);
            }
        }
        item.SetCells(FCells);
    }

    // Fills by position instead of by key. valueAt is called only for columns below FShown, so it
    // can index its values without a check.
    template <typename ValueAt>
    void Show(TListItem& item, ValueAt valueAt)
    {
        std::ranges::fill(FCells, std::string_view());
        for (std::size_t column = 0; column < FShown; ++column) {
            FCells[column] = ShownView(valueAt(column), FKinds[column], FNumbers[column]);
        }
        item.SetCells(FCells);
    }

private:
    std::vector<ColumnKind> FKinds;
    std::vector<std::pair<QXString, std::size_t>> FKeys;
    std::vector<std::string_view> FCells;
    std::vector<std::string> FNumbers;
    std::size_t FShown = 0;
    bool FTrim = false;
};

namespace {

constexpr std::string_view CELL_ROW_OVERFLOW = "VZCOM51";
constexpr std::string_view CELL_COLUMN_OVERFLOW = "VZCOM52";
constexpr std::string_view ROW_OVERFLOW = "VZCOM53";

TQXItemState SelectedOrAll(bool selectedOnly)
{
    return selectedOnly ? TQXItemState::Selected : TQXItemState::All;
}

} // namespace

void RecordRows::Add(const QXStringVector& values, const QXProperty& record)
{
    CellPlan(*this, values.size()).Show(*NewRow(Items().Count(), record), [&](std::size_t column) {
        return FTrimData ? TrimmedView(values[column]) : std::string_view(values[column]);
    });
}

void RecordRows::Add(const QXStringVector& values, std::string_view keys)
{
    const QXStringVector given = StrSplit(keys, KEY_SEPARATOR);
    QXProperty record;
    // Pairs keys and values up to the shorter list; what is left over in the longer one does not
    // reach the record.
    for (std::size_t i = 0; i < std::min(given.size(), values.size()); ++i) {
        record.SetValue(given[i], values[i]);
    }
    // An override of KeysToAdd may give other keys than the caller did. The values then no longer
    // line up with the columns, so the cells are filled by key from the record.
    if (const QXStringVector shown = KeysToAdd(keys); shown != given) {
        Add(record, shown);
    } else {
        Add(values, record);
    }
}

TListItem* RecordRows::Add(QXProperty& record, const QXStringVector& keys)
{
    // The plan does not trim, because AddShown trims the record itself before showing it.
    CellPlan plan(*this, keys, false);
    return AddShown(record, plan);
}

void RecordRows::Add(QXPropertyVector& records, std::string_view keys)
{
    CellPlan plan(*this, KeysToAdd(keys), false);
    FRecords.Reserve(records.size());
    Items().Reserve(records.size());
    for (QXProperty& record : records) {
        AddShown(record, plan);
    }
}

void RecordRows::Add(QXPropertyVector&& records, std::string_view keys)
{
    CellPlan plan(*this, KeysToAdd(keys), FTrimData);
    FRecords.Reserve(records.size());
    Items().Reserve(records.size());
    for (QXProperty& record : records) {
        TListItem* item = NewRow(Items().Count(), std::move(record));
        // The plan trims values but compares keys as they stand. Where a key has blanks of its
        // own, a trimmed copy is shown so that it can match, and the stored record stays whole.
        if (FTrimData && RecordOf(*item).KeysNeedTrimming()) {
            QXProperty trimmed = RecordOf(*item);
            trimmed.Trim();
            plan.Show(*item, trimmed);
        } else {
            plan.Show(*item, RecordOf(*item));
        }
    }
    // The records have been moved into the rows, so the caller gets an empty vector instead of
    // emptied records.
    records.clear();
}

void RecordRows::Add(std::string_view text)
{
    // Set here because this row does not come through NewRow, which sets it for rows with a
    // record.
    FDataChanged = true;
    // A list without columns still gets one cell, so the text is not lost.
    Items().Add()->SetCells(std::vector(std::max(Columns().Count(), 1), text));
}

void RecordRows::Insert(const QXProperty& record, const QXStringVector& keys, int index)
{
    // The count is one higher because an index just past the last row is valid and appends. The
    // check comes before NewRow, so a bad index leaves the list unchanged.
    RequireIndex(index, Items().Count() + 1, ROW_OVERFLOW);
    TListItem* item = NewRow(index, record);
    // Texts keep their outer blanks here whatever FTrimData says; numbers lose theirs in
    // ShownView.
    CellPlan(*this, keys, false).Show(*item, RecordOf(*item));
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
    // The record is replaced first, because the cells below are read from the stored copy.
    FRecords.Put(*item, record);
    Invalidate();
    for (int column = 0; column < std::min<std::ptrdiff_t>(Columns().Count(), std::ssize(keys)); ++column) {
        // With the keys {"", "B"}, column 0 keeps its text and column 1 shows the new value of B.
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
        // Each row in the state adds one entry, with or without a record, so positions in out
        // follow the rows.
        out.push_back(RecordOf(*item));
    }
}

SharedListRows RecordRows::ShareRows(TQXItemState state)
{
    SharedListRows rows{FRecords.Share(), {}};
    const std::vector<TListItem*> items = RowsInState(Items(), state);
    rows.Order.reserve(items.size());
    for (const TListItem* item : items) {
        if (FRecords.Find(*item) != nullptr) {
            // Data is one more than the record's position, so 5 becomes 4. The Find above keeps
            // out rows without a record, for which the subtraction would give no valid position.
            rows.Order.push_back(static_cast<std::uint32_t>(item->Data - 1));
        }
    }
    return rows;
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
    // Makes both lists equally long, as equal() would otherwise fail for every row. A missing
    // value is compared as empty text, and surplus values are ignored.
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
    // Starts one past the given row, so passing each result back in walks through all rows in the
    // state. The walk ends when Find gives null for an index past the last row.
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
    // The record is removed while the item still exists, since the item is what leads to it.
    FRecords.Remove(*item, Items());
    Items().Delete(item->Index());
}

void RecordRows::Clear()
{
    // The rows go before the records, so that no row is left whose record is already gone.
    TCustomListView::Clear();
    FRecords.Clear();
    FDataChanged = true;
}

void RecordRows::Delete(TListItem* item)
{
    TCustomListView::Delete(item);
    FDataChanged = true;
}

TListItem* RecordRows::NewRow(int index, QXProperty record)
{
    FDataChanged = true;
    TListItem* item = Items().Insert(index);
    FRecords.Put(*item, std::move(record));
    return item;
}

TListItem* RecordRows::AddShown(QXProperty& record, CellPlan& plan)
{
    // NewRow takes its copy before the trim below, so the stored record keeps its blanks. In the
    // other order the trimmed values would be stored.
    TListItem* item = NewRow(Items().Count(), record);
    if (FTrimData) {
        record.Trim();
    }
    plan.Show(*item, record);
    return item;
}

int RecordRows::IndexBefore(const TListItem* before) const
{
    // The row count is the index just past the end, which Insert accepts as appending.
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
