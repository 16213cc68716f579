// A column's Tag names the kind of its values, which decides how they are shown, sorted and exported.
#pragma once

#include "types/QXString.h"

#include <deque>
#include <optional>
#include <variant>

namespace qx {

enum class ColumnKind { Text, Integer, Amount, Rate, WholeAmount };

// 1 and 4 are integers, 2 and 3 amounts, 5 rates, 6 whole amounts; anything else is text.
ColumnKind KindOfTag(int tag);

// From a record's value to the cell, and from the cell to what other programs read.
std::string ShownText(std::string_view value, ColumnKind kind);
// The same, as the value itself where it is shown as it is, or else as the storage that it fills.
std::string_view ShownView(std::string_view value, ColumnKind kind, std::string& storage);
QXString PlainText(std::string_view shown, ColumnKind kind);

// The keys of one column compare as its cells sort: numbers by value, texts by their bytes with A to Z folded.
using SortKey = std::variant<std::int64_t, double, std::string>;
SortKey SortKeyOf(std::string_view shown, ColumnKind kind);

// The same keys for sorting a whole column. A text is compared in place unless it has letters to fold. Its key leaves
// out the start that all texts of the column share (as a company's name) and holds the next bytes, so that most
// comparisons need not reach the cell. A key lasts while this object and its cell do.
class SortKeys {
public:
    struct Text {
        std::uint64_t Head; // the first eight bytes after the shared start, big-endian, padded with zeros
        std::string_view Whole;

        friend bool operator<(const Text& a, const Text& b)
        {
            return a.Head != b.Head ? a.Head < b.Head : a.Whole < b.Whole;
        }
    };
    using Key = std::variant<std::int64_t, double, Text>;

    explicit SortKeys(ColumnKind kind) : FKind(kind) {}

    // Each text of the column is to be seen here before the first key is taken.
    void See(std::string_view shown);
    Key Of(std::string_view shown);

    // Calls use with a function from a shown text to its key, whose type is the one that the kind needs, so that a
    // sort compares keys of one type.
    template <typename Use>
    decltype(auto) Visit(Use use)
    {
        switch (FKind) {
        case ColumnKind::Integer:
            return use(&IntegerKey);
        case ColumnKind::WholeAmount:
            return use(&WholeAmountKey);
        case ColumnKind::Amount:
            return use(&AmountKey);
        case ColumnKind::Rate:
            return use(&RateKey);
        default:
            return use([this](std::string_view shown) { return TextKey(shown); });
        }
    }

private:
    static std::int64_t IntegerKey(std::string_view shown);
    static std::int64_t WholeAmountKey(std::string_view shown);
    static std::int64_t AmountKey(std::string_view shown);
    static double RateKey(std::string_view shown);
    Text TextKey(std::string_view shown);

    ColumnKind FKind;
    std::deque<std::string> FFolded;
    std::optional<std::string> FSharedStart;
};

} // namespace qx
