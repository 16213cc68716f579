/*
 * Turns a column's text type into limits on what may be typed and into the form in which a value
 * is shown. Setting a new type looks up its preset and overwrites the column's format, while
 * DisplayText reads the same type each time it is asked and stores nothing. Conflicting lengths
 * and widths are settled here too, in favour of the minimum. The collection checks an index before
 * it hands out a pointer to a column.
 */
#include "components/edit/grid/GridColumns.h"

#include "convert/Amounts.h"
#include "platform/ui/model/Strings.h"
#include "types/QXDateTime.h"

namespace qx {
namespace {

enum CharacterClass { Letters = 1, Digits = 2, Chinese = 4 };

struct Preset {
    TTextType Type;
    unsigned Classes;
    std::string_view ExtraChar;
    int IntLength;
    int DecLength;
    int MaxLength;
};

// These differ from the edits' presets on purpose.
constexpr auto PRESETS = std::to_array<Preset>({
    {ttString, Letters | Digits | Chinese, "", 0, 0, 0},
    {ttInteger, Digits, "", 0, 0, 0},
    {ttNumber, Digits, "", 0, 0, 0},
    {ttCurrency, Digits, "", 13, 2, 0},
    {ttAccountNo, Letters | Digits, "", 0, 0, 16},
    {ttInterestRate, Digits, "", 4, 7, 0},
    {ttDateTime, Digits, "", 0, 0, 14},
    {ttDate, Digits, "", 0, 0, 8},
    {ttTime, Digits, "", 0, 0, 6},
    {ttPassword, Letters | Digits, "", 0, 0, 8},
    {ttTelephone, Digits, "-", 0, 0, 20},
    {ttMobilePhone, Digits, "", 11, 0, 11},
    {ttEmail, Letters | Digits | Chinese, ".@", 0, 0, 0},
    {ttBankName, Letters | Chinese, "", 0, 0, 0},
    {ttCltnbr, Letters | Digits, "", 0, 0, 4},
});

// A type without a preset, such as ttAny, gets the format's defaults.
TColumnFormat PresetFormat(TTextType type)
{
    TColumnFormat format;
    if (const auto preset = std::ranges::find(PRESETS, type, &Preset::Type); preset != PRESETS.end()) {
        format.ContainsLetter = (preset->Classes & Letters) != 0;
        format.ContainsNumber = (preset->Classes & Digits) != 0;
        format.ContainsChinese = (preset->Classes & Chinese) != 0;
        format.ContainsExtraChar = !preset->ExtraChar.empty();
        format.ExtraChar = preset->ExtraChar;
        format.IntLength = preset->IntLength;
        format.DecLength = preset->DecLength;
        format.MaxLength = preset->MaxLength;
    }
    return format;
}

} // namespace

void TColumnFormat::SetMinLength(int length)
{
    FMinLength = length;
    // With a MaxLength of 4, a minimum of 6 makes both 6. Lowering the minimum later does not
    // bring the maximum down again.
    MaxLength = std::max(MaxLength, length);
}

int TColumnLayout::Width() const
{
    // MinWidth is applied last and so wins over a smaller MaxWidth: a width of 100 with a maximum
    // of 60 and a minimum of 80 gives 80.
    return std::max(MinWidth, MaxWidth > 0 ? std::min(FWidth, MaxWidth) : FWidth);
}

void TQXGridColumn::SetTextType(TTextType type)
{
    // The exchange stores the new type and yields the old one. Setting the same type again
    // therefore keeps adjustments made to the format.
    if (std::exchange(FTextType, type) != type) {
        TextFormat = PresetFormat(type);
    }
}

QXString TQXGridColumn::DisplayText(std::string_view value) const
{
    // An empty value is treated as untyped, so it stays empty and never reaches the converters.
    switch (value.empty() ? ttAny : FTextType) {
    case ttCurrency:
        return CurrencyToStrF(value, 2);
    case ttDate:
        return FormatDateText(value, "yyyy-mm-dd");
    case ttTime:
        return FormatTimeText(value, "hh:mm:ss");
    case ttDateTime:
        return QXDateTime(value, false, false).ToString();
    default:
        return value;
    }
}

TQXGridColumn* TQXGridColumns::GetItem(int index)
{
    CheckIndex(index, Count());
    return &FColumns[index];
}

const TQXGridColumn* TQXGridColumns::GetItem(int index) const
{
    CheckIndex(index, Count());
    return &FColumns[index];
}

void TQXGridColumns::SetItem(int index, const TColumnLayout& layout)
{
    // The cast selects the base class's assignment, which cannot touch what TQXGridColumn adds.
    static_cast<TColumnLayout&>(*GetItem(index)) = layout;
}

} // namespace qx
