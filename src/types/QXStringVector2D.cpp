/*
 * Builds tables in two ways: Parse cuts a text into rows and then cells, replacing the contents,
 * and FromRecords appends rows picked from records by key. In the second case the title row and
 * the record rows walk the same mapping in the same order, which keeps titles and values in line.
 */
#include "types/QXStringVector2D.h"

namespace qx {
namespace {

QXString Title(const QXStringVector& keys)
{
    return keys.empty() ? QXString() : keys[keys.size() > 1 ? 1 : 0];
}

std::string_view FirstValue(const QXProperty& record, const QXStringVector& keys)
{
    // An empty value counts as missing and the next key is tried. With the cells "NAME", "Name",
    // "ALIAS" the column is titled "Name", yet "Name" is also the second key tried.
    for (const QXString& key : keys) {
        if (const std::string_view value = record.ValueView(key); !value.empty()) {
            return value;
        }
    }
    return {};
}

} // namespace

QXStringVector2D::QXStringVector2D(std::string_view text, std::string_view columnSeparator,
                                   std::string_view rowSeparator, bool keepEmpty)
{
    Parse(text, columnSeparator, rowSeparator, keepEmpty);
}

QXStringVector2D::QXStringVector2D(const QXPropertyVector& records, const QXStringVector2D& mapping)
{
    FromRecords(records, mapping);
}

void QXStringVector2D::Parse(std::string_view text, std::string_view columnSeparator, std::string_view rowSeparator,
                             bool keepEmpty)
{
    if (text.empty() || columnSeparator.empty()) {
        return;
    }
    // The rows are copied out before clear(), so the text may lie in a cell of this table. An
    // empty row separator gives no rows and leaves the table empty.
    const QXStringVector rows = StrSplit(text, rowSeparator);
    clear();
    for (const QXString& row : rows) {
        emplace_back(row, columnSeparator, keepEmpty);
    }
}

void QXStringVector2D::FromRecords(const QXPropertyVector& records, const QXStringVector2D& mapping)
{
    // This reference, like the one to each row below, holds only until the next emplace_back on
    // the table.
    QXStringVector& titles = emplace_back();
    for (const QXStringVector& keys : mapping) {
        titles.push_back(Title(keys));
    }
    for (const QXProperty& record : records) {
        QXStringVector& row = emplace_back();
        row.reserve(mapping.size());
        for (const QXStringVector& keys : mapping) {
            row.emplace_back(FirstValue(record, keys));
        }
    }
}

} // namespace qx
