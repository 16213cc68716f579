// A table of strings, row by row. Rows need not be equally long.
#pragma once

#include "types/QXPropertyVector.h"
#include "types/QXStringVector.h"

namespace qx {

class QXStringVector2D : public QXVector<QXStringVector> {
public:
    QXStringVector2D() = default;
    QXStringVector2D(std::initializer_list<QXStringVector> rows) : QXVector(rows) {}
    explicit QXStringVector2D(std::string_view text, std::string_view columnSeparator, std::string_view rowSeparator,
                              bool keepEmpty);
    explicit QXStringVector2D(const QXPropertyVector& records, const QXStringVector2D& mapping);

    // Empty rows are always dropped. An empty text or column separator leaves the table as it is.
    void Parse(std::string_view text, std::string_view columnSeparator, std::string_view rowSeparator, bool keepEmpty);

    // Appends a title row and a row for each record. A row of the mapping makes one column: its cells are the keys to
    // try in turn, and its second cell, or else its only one, is the title too.
    void FromRecords(const QXPropertyVector& records, const QXStringVector2D& mapping);
};

} // namespace qx
