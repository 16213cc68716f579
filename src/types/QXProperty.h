// One record: named text values in bytewise key order, such as a row of a list or of a reply. docs/formats.md
// describes its one-line text form.
#pragma once

#include "types/QXMap.h"
#include "types/QXStringVector.h"
#include "types/TextConstants.h"

namespace qx {

// The direction of a sort key: 0 is ascending, every other value descending.
using order_t = std::int32_t;
constexpr order_t ORDER_ASCENDING = 0;
constexpr order_t ORDER_DESCENDING = 1;

class QXProperty : public QXMap<QXString, QXString> {
public:
    enum Comparison { GoesAfter = 0, Equal = 1, GoesBefore = 2, Incomparable = 3 };

    QXProperty() = default;
    QXProperty(std::initializer_list<value_type> entries) : QXMap(entries) {}
    explicit QXProperty(std::string_view text) { FromString(text); }

    // Unlike indexing, these give the empty text for a missing key without inserting it.
    QXString GetValue(std::string_view key) const { return ValueView(key); }
    std::string_view ValueView(std::string_view key) const;

    void SetValue(QXString key, QXString value) { insert_or_assign(std::move(key), std::move(value)); }
    bool HasKey(std::string_view key) const { return contains(key); }
    bool HasKeys(const QXStringVector& keys) const;

    // True when the record holds every entry of the filter.
    bool Matches(const QXProperty& filter) const;
    Comparison Compare(const QXStringVector& keys, const std::vector<order_t>& orders, const QXProperty& other) const;

    void TrimValues();
    void TrimKeys();
    void Trim();

    // A value as TrimValues leaves it, and whether TrimKeys would change a key.
    static std::string_view TrimmedValue(std::string_view value);
    bool KeysNeedTrimming() const;

    QXString ToString(std::string_view separator = PROPERTY_SEPARATOR, bool trailing = false,
                      bool withKeys = true) const;

    // Reads a record text, silently dropping malformed items. Returns 0.
    int FromString(std::string_view text);

    // Reads items cut at any separator and returns how many were malformed. An empty text or separator gives -1 and
    // leaves the record as it is.
    int FromString(std::string_view text, std::string_view separator);

private:
    bool ReadItem(std::string_view item);
};

} // namespace qx
