/*
 * Converts values between the form in a record, the form in a cell, the plain form for export and
 * the keys by which a column is sorted. ShownView does the formatting and ShownText wraps it,
 * while PlainText and the sort keys start from the cell's text. SortKeys carries state for one
 * column: See narrows the shared start over all texts, and only then may keys be taken, because
 * TextKey cuts that start off without comparing it.
 */
#include "components/list/rows/ColumnKinds.h"

#include "components/list/rows/FixedAmount.h"
#include "convert/Amounts.h"
#include "convert/DecimalText.h"
#include "convert/Rates.h"
#include "platform/system/Ascii.h"

#include <array>

namespace qx {
namespace {

// Only text that begins directly with 0x or 0X goes to StrToInteger; a blank or a sign before the
// prefix sends it to LeadingValue.
std::int64_t IntegerOf(std::string_view text)
{
    const bool hexadecimal = text.starts_with("0x") || text.starts_with("0X");
    return hexadecimal ? StrToInteger(text) : LeadingValue(text);
}

} // namespace

ColumnKind KindOfTag(int tag)
{
    using enum ColumnKind;
    // The tag is the position in this array. Negative tags and those from 7 up fall to Text
    // through the bounds check below.
    constexpr std::array KINDS{Text, Integer, Amount, Amount, Integer, Rate, WholeAmount};
    return tag >= 0 && tag < std::ssize(KINDS) ? KINDS[tag] : Text;
}

std::string ShownText(std::string_view value, ColumnKind kind)
{
    std::string storage;
    return std::string(ShownView(value, kind, storage));
}

// The result points into value or into storage, so both must stay unchanged while it is read.
std::string_view ShownView(std::string_view value, ColumnKind kind, std::string& storage)
{
    // A number is shown without the blanks around it, even where texts keep theirs.
    if (kind != ColumnKind::Text && kind != ColumnKind::Integer) {
        value = TrimmedView(value);
    }
    // An empty number, or one that was only blanks before the trim, skips the conversions, so its
    // cell stays empty.
    switch (value.empty() ? ColumnKind::Text : kind) {
    case ColumnKind::Amount:
        return storage = CurrencyToStrF(StrFToCurrency(value), AMOUNT_DECIMALS);
    case ColumnKind::WholeAmount:
        return storage = CurrencyToStrF(StrFToCurrency(value), 0);
    case ColumnKind::Rate:
        return storage = DecimalToPercent(value);
    default:
        return value;
    }
}

QXString PlainText(std::string_view shown, ColumnKind kind)
{
    switch (kind) {
    case ColumnKind::Amount:
    case ColumnKind::WholeAmount:
        return StrFToCurrency(shown);
    case ColumnKind::Rate:
        return PercentToDecimal(shown);
    default:
        return shown;
    }
}

SortKey SortKeyOf(std::string_view shown, ColumnKind kind)
{
    SortKeys keys(kind);
    return std::visit(
        [](auto key) -> SortKey {
            if constexpr (std::is_same_v<decltype(key), SortKeys::Text>) {
                // The key's view may point into keys, which ends with this function, so the text
                // is copied. No text was seen before, so Whole is still complete.
                return std::string(key.Whole);
            } else {
                return key;
            }
        },
        keys.Of(shown));
}

SortKeys::Key SortKeys::Of(std::string_view shown)
{
    return Visit([shown](auto keyOf) -> Key { return keyOf(shown); });
}

std::int64_t SortKeys::IntegerKey(std::string_view shown)
{
    return IntegerOf(shown);
}

std::int64_t SortKeys::WholeAmountKey(std::string_view shown)
{
    return IntegerOf(StrFToCurrency(shown));
}

std::int64_t SortKeys::AmountKey(std::string_view shown)
{
    return ToFixedAmount(shown);
}

// Drops the last character, the percent sign, so "12.5%" sorts as 12.5. An empty cell has nothing
// to drop and counts as 0.
double SortKeys::RateKey(std::string_view shown)
{
    return shown.empty() ? 0.0 : StrFToDouble(shown.substr(0, shown.size() - 1));
}

void SortKeys::See(std::string_view shown)
{
    if (FKind != ColumnKind::Text) {
        return;
    }
    if (!FSharedStart) {
        FSharedStart = StrUpper(shown);
        return;
    }
    // The shared start can only shrink: after "Item 10" it is "ITEM 10", and "ITEM 12" cuts it to
    // "ITEM 1".
    std::size_t shared = 0;
    while (shared < std::min(shown.size(), FSharedStart->size()) &&
           ToAsciiUpper(shown[shared]) == (*FSharedStart)[shared]) {
        ++shared;
    }
    FSharedStart->resize(shared);
}

SortKeys::Text SortKeys::TextKey(std::string_view shown)
{
    // Folded texts are kept in a deque because appending to it leaves the earlier strings in
    // place, and earlier keys still point at them.
    std::string_view whole = std::ranges::none_of(shown, [](char c) { return c >= 'a' && c <= 'z'; })
                                 ? shown
                                 : FFolded.emplace_back(StrUpper(shown));
    whole.remove_prefix(std::min(whole.size(), FSharedStart ? FSharedStart->size() : 0));
    std::uint64_t head = 0;
    for (std::size_t i = 0; i < sizeof(head); ++i) {
        // Packs the bytes so that comparing numbers equals comparing bytes: "AB" gives
        // 0x4142000000000000. Without the unsigned cast, a byte from 0x80 up could turn negative
        // and overwrite the bytes before it.
        head = head << 8 | (i < whole.size() ? static_cast<unsigned char>(whole[i]) : 0);
    }
    return {head, whole};
}

} // namespace qx
