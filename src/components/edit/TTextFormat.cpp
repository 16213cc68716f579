/*
 * Keeps a table of input rules by text type and copies the row of a chosen type into the fields of
 * the format. The greatest length goes through SetMaxLength, so that the control learns of it too.
 */
#include "components/edit/TTextFormat.h"

namespace qx {
namespace {

// Marks a rule that a preset leaves alone. 0 cannot serve for this, as it is a value of its own,
// such as no limit for MaxLength.
constexpr int KEEP = -1;

enum Characters { Letters = 1, Digits = 2, Chinese = 4 };

struct Preset {
    TTextType Type;
    int Accepted;
    const char* Extra;
    int IntLength;
    int DecLength;
    int MaxLength;
    int MinLength = KEEP;
};

constexpr Preset PRESETS[] = {
    {ttDigit, Digits, "", KEEP, KEEP, 0},
    {ttInteger, Digits, "", KEEP, KEEP, 0},
    {ttNumber, Digits, "", KEEP, KEEP, 0},
    {ttCurrency, Digits, "", 13, 2, 0},
    {ttAccountNo, Letters | Digits, "*-", 0, 0, KEEP},
    {ttInterestRate, Digits, "", 4, 7, 0},
    {ttDateTime, Digits, "", 0, 0, 14},
    {ttDate, Digits, "", 0, 0, 8},
    {ttTime, Digits, "", 0, 0, 6},
    {ttPassword, Digits, "", 0, 0, KEEP},
    {ttTelephone, Digits, "", 0, 0, 20},
    {ttMobilePhone, Digits, "", 0, 0, 15},
    {ttEmail, Letters | Digits | Chinese, "-_.@", 0, 0, 35},
    {ttBankName, 0, "", 0, 0, 0},
    {ttSwift, Letters | Digits, " /-?:().,'+", 0, 0, 0},
    {ttCltnbr, Letters | Digits, "", 0, 0, 4, 4},
};

int Unless(int preset, int current)
{
    return preset == KEEP ? current : preset;
}

} // namespace

void TTextFormat::SetMaxLength(int length)
{
    // The exchange stores the new length and yields the old one, so setting 20 twice reaches the
    // control once.
    if (std::exchange(FMaxLength, length) != length) {
        FOwner.SetMaxLength(length);
    }
}

void TTextFormat::ApplyPreset(TTextType type)
{
    // Runs before the lookup, so types without a row withdraw the permission too. No type grants
    // it.
    CanBeNegative = CanBeNegative && type == ttAny;
    const Preset* preset = std::ranges::find(PRESETS, type, &Preset::Type);
    if (preset == std::end(PRESETS)) {
        return;
    }
    ContainsLetter = (preset->Accepted & Letters) != 0;
    ContainsNumber = (preset->Accepted & Digits) != 0;
    ContainsChinese = (preset->Accepted & Chinese) != 0;
    ExtraChar = preset->Extra;
    ContainsExtraChar = !ExtraChar.empty();
    IntLength = Unless(preset->IntLength, IntLength);
    DecLength = Unless(preset->DecLength, DecLength);
    MinLength = Unless(preset->MinLength, MinLength);
    // With a current limit of 30, ttAccountNo leaves 30 and ttDate sets 8.
    SetMaxLength(Unless(preset->MaxLength, MaxLength()));
}

} // namespace qx
