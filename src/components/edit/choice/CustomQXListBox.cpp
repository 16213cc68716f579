/*
 * Files each record in a map under its item's text, from which GetData collects them in item
 * order.
 */
#include "components/edit/choice/CustomQXListBox.h"

namespace qx {

void TCustomQXListBox::Add(const std::string& key, const QXProperty& record)
{
    Add(key);
    // A key added twice stands twice in the list but shares the later record.
    FRecords[key] = record;
}

void TCustomQXListBox::GetList(QXStringVector& keys) const
{
    for (const TText& item : Items().Items()) {
        keys.emplace_back(item.Bytes());
    }
}

void TCustomQXListBox::GetData(QXPropertyVector& records)
{
    for (const TText& item : Items().Items()) {
        records.push_back(FRecords[item.Bytes()]);
    }
}

} // namespace qx
