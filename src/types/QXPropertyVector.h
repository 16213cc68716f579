// A list of records, with its text form of one record a line, and searching, filtering and sorting. All comparisons
// are bytewise.
#pragma once

#include "types/QXProperty.h"
#include "types/QXVector.h"

namespace qx {

class QXPropertyVector : public QXVector<QXProperty> {
public:
    // The modes of RemoveMatching; any other mode removes nothing.
    static constexpr int MATCH_ANY_ENTRY = 0;
    static constexpr int MATCH_ALL_ENTRIES = 1;

    QXPropertyVector() = default;
    QXPropertyVector(std::initializer_list<QXProperty> records) : QXVector(records) {}
    explicit QXPropertyVector(std::string_view text, std::string_view separator, std::string_view lineBreak);

    // Reads record texts, one a line; "#" and ";" start comments. Returns 0.
    int FromString(std::string_view text);

    // Reads lines and items cut at any separators; only "#" starts a comment. Returns the number of malformed items.
    int FromString(std::string_view text, std::string_view separator, std::string_view lineBreak);

    QXString ToString(std::string_view separator = PROPERTY_SEPARATOR, std::string_view lineBreak = LINE_BREAK,
                      bool withKeys = true) const;

    // The first record from start on whose value of the key equals or contains the text, or -1.
    int Find(std::string_view key, std::string_view text, std::size_t start = 0, bool exact = true) const;

    // The records that match the filter, or with keep false those that do not.
    QXPropertyVector Select(const QXProperty& filter, bool keep = true) const;
    void RemoveMatching(const QXProperty& filter, int mode);

    // Moves the records that lack one of the keys to out, which may be null, and returns their number.
    int ExtractIncomplete(const QXStringVector& keys, QXPropertyVector* out);

    // Records that lack a key go last. Equal records A, B, C come out as B, C, A, and callers show that order.
    void Sort(const QXStringVector& keys, const std::vector<order_t>& orders);
    void Sort(const QXStringVector& keys, order_t order);

    bool Swap(std::size_t a, std::size_t b);
    void Append(QXPropertyVector other);
};

} // namespace qx
