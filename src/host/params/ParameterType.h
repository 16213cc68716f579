// The coded values of one parameter type: entries with a code and a name, in a tree under a root entry that stands for
// the type itself. Every call asks the host's store afresh.
#pragma once

#include "host/params/StoredTable.h"

namespace qx {

class ParameterType {
public:
    enum class Order { Stored, Sorted };

    // The name must outlive the object.
    explicit ParameterType(std::string_view name);

    // The entries directly under the root; none when the entries do not form a tree.
    QXPropertyVector TopEntries(Order order) const;

    // Needs no tree. The root is its own parent, so it is among the entries under itself.
    QXPropertyVector EntriesUnder(std::string_view father, Order order) const;

    // Texts in the current character set, and the empty text for an entry that does not exist.
    QXString NameOf(std::string_view code) const;
    QXString RemarkOf(std::string_view code) const;
    QXString RemarkUnder(std::string_view father, std::string_view code) const;

    // Compares with the first part of the names, as stored.
    QXString CodeOf(std::string_view name) const;

    // Add each entry's code with its name in the current character set.
    static void AddNames(const QXPropertyVector& entries, QXProperty& names);
    static void AddLines(const QXPropertyVector& entries, char separator, QXStringVector& lines);

private:
    StoredTable FTable;
};

} // namespace qx
