// The lower half of the record lists: rows that are filled from records and keep a copy of them.
//
// A key list is written "A; B; C", and its position i belongs to column i. An index outside the rows throws Exception
// with a message code and its text in the list's Language.
#pragma once

#include "components/edit/LanguageType.h"
#include "components/list/rows/ColumnKinds.h"
#include "components/list/rows/ItemState.h"
#include "components/list/rows/RowStore.h"
#include "platform/ui/controls/ListView.h"
#include "types/SharedListRows.h"

namespace qx {

inline constexpr std::string_view KEY_SEPARATOR = "; ";

class CellPlan;

class RecordRows : public TCustomListView {
public:
    TLanguageType Language() const { return FLanguage; }
    void SetLanguage(TLanguageType language) { FLanguage = language; }

    // Whether Add shows values without their outer blanks. The stored record keeps them; the caller's is trimmed.
    bool TrimData() const { return FTrimData; }
    void SetTrimData(bool trim) { FTrimData = trim; }

    void Add(const QXStringVector& values, const QXProperty& record);
    void Add(const QXStringVector& values, std::string_view keys);
    TListItem* Add(QXProperty& record, const QXStringVector& keys);
    TListItem* Add(QXProperty& record, std::string_view keys) { return Add(record, KeysToAdd(keys)); }
    void Add(QXPropertyVector& records, std::string_view keys);
    // Takes the records over, which spares a copy of each. They are shown as the others are, and kept whole.
    void Add(QXPropertyVector&& records, std::string_view keys);

    // A row without a record, with the text in every cell.
    void Add(std::string_view text);

    // A null row, as Selected() gives while nothing is selected, is no row: Insert appends before it, and Modify, Get
    // and DelItem do nothing with it.
    void Insert(const QXProperty& record, const QXStringVector& keys, int index);
    void Insert(const QXProperty& record, const QXStringVector& keys, const TListItem* before);
    void Insert(const QXProperty& record, std::string_view keys, int index);
    void Insert(const QXProperty& record, std::string_view keys, const TListItem* before);

    // Replaces the row's record and rewrites the cells whose key is not empty.
    void Modify(const QXProperty& record, const QXStringVector& keys, TListItem* item);
    void Modify(const QXProperty& record, const QXStringVector& keys, int index);
    void Modify(const QXProperty& record, std::string_view keys, TListItem* item);
    void Modify(const QXProperty& record, std::string_view keys, int index);

    // A row without a record leaves a single output as it is, and gives an empty record in a list of them.
    void GetData(QXProperty& out, const TListItem* item) const;
    void GetData(QXProperty& out, int index) const { GetData(out, RowAt(index)); }
    void GetData(QXPropertyVector& out, bool selectedOnly) const;
    void GetDataVector(QXPropertyVector& out, TQXItemState state) const;
    const QXProperty& RecordOf(const TListItem& item) const { return FRecords.RecordOf(item); }
    // The records of the rows in the state, in the list's order, without a copy: for a worker that reads them while
    // the list goes on. Rows without a record are left out.
    SharedListRows ShareRows(TQXItemState state);

    // The stored values of these keys only. A single output keeps its other keys.
    void Get(QXProperty& out, const QXStringVector& keys, const TListItem* item) const;
    void Get(QXProperty& out, const QXStringVector& keys, int index) const { Get(out, keys, RowAt(index)); }
    void Get(QXPropertyVector& out, std::string_view keys, bool selectedOnly) const;

    // The text as it is shown.
    QXString GetListItemAt(int row, int column) const;

    // The first column whose caption contains the text, or -1.
    int GetColumnIndex(std::string_view text) const;

    // The first row that shows these values in these columns, as in FindItem("x; 5", "0; 2"); or null.
    TListItem* FindItem(std::string_view values, std::string_view columns) const;

    // Null as the start asks for the first row in the state, and null as the result says that there is no further.
    TListItem* QXGetNextItem(const TListItem* start, TQXItemState state) const;

    void DelItem(TListItem* item);
    void DelItem(int index) { DelItem(RowAt(index)); }
    void Clear() override;

    virtual ColumnKind KindOf(const TListColumn& column) const { return KindOfTag(column.Tag); }

protected:
    explicit RecordRows(TComponent* owner) : TCustomListView(owner) {}

    // The keys by which Add fills the columns when it is given this key list.
    virtual QXStringVector KeysToAdd(std::string_view keys) { return StrSplit(keys, KEY_SEPARATOR); }

    void Delete(TListItem* item) override;

    // Rows have come, changed or gone since the sums were last shown.
    bool FDataChanged = true;

private:
    TListItem* NewRow(int index, QXProperty record);
    TListItem* AddShown(QXProperty& record, CellPlan& plan);
    int IndexBefore(const TListItem* before) const;
    TListItem* RowAt(int index) const;
    void RequireIndex(int index, int count, std::string_view messageCode) const;

    RowStore FRecords;
    TLanguageType FLanguage = ltGB;
    bool FTrimData = true;
};

} // namespace qx
