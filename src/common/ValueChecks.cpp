/*
 * Tests typed values byte by byte and answers a refusal with a message code. CheckValueByType
 * picks a check from a table by type number, and the checks can also be called directly. Verdicts
 * go through Require, which writes the code only on refusal, so checks can be chained with && and
 * the first one to fail decides the code.
 */
#include "common/ValueChecks.h"

#include "common/Predicates.h"
#include "common/SecurityHelpers.h"
#include "convert/Amounts.h"
#include "convert/DecimalText.h"
#include "convert/WordTables.h"
#include "platform/system/Ascii.h"
#include "types/QXDateTime.h"

#include <algorithm>
#include <array>

namespace qx {
namespace {

constexpr std::string_view BAD_AMOUNT = "BLPUB03";
constexpr std::string_view BAD_DATE = "BLPUB04";
constexpr std::string_view BAD_TIME = "BLPUB05";
constexpr std::string_view GUESSABLE_PASSWORD = "BLPUB07";
constexpr std::string_view BAD_MOBILE_PHONE = "BLPUB09";
constexpr std::string_view BAD_EMAIL = "BLPUB11";
constexpr std::string_view BAD_BANK_NAME = "BLPUB12";
constexpr std::string_view BAD_ACCOUNT_NO = "BLPUB14";
constexpr std::string_view BAD_DATE_TIME = "BLPUB16";
constexpr std::string_view BAD_INTEREST_RATE = "BLPUB17";
constexpr std::string_view MALFORMED_PASSWORD = "BLPUB18";

constexpr std::size_t DATE_LENGTH = 8;
constexpr std::size_t TIME_LENGTH = 6;
constexpr int EARLIEST_YEAR = 1900;
constexpr std::size_t SHORTEST_PASSWORD = 8;

struct TypedCheck {
    TTextType Type;
    bool (*Check)(std::string_view text, std::string& code);
};

// Grouping is taken out only on this route through the table; a direct call of CheckCurrency
// judges the text as it is given.
bool CheckGroupedCurrency(std::string_view text, std::string& code)
{
    return CheckCurrency(StrFToCurrency(text), code);
}

// A type without an entry, such as ttInteger or ttSwift, is accepted unchecked by
// CheckValueByType.
constexpr auto TYPED_CHECKS = std::to_array<TypedCheck>({
    {ttCurrency, CheckGroupedCurrency},
    {ttAccountNo, CheckAccountNo},
    {ttInterestRate, CheckInterestRate},
    {ttDateTime, CheckDateTime},
    {ttDate, CheckDate},
    {ttTime, CheckTime},
    {ttPassword, CheckPassword},
    {ttMobilePhone, CheckMobilePhone},
    {ttEmail, CheckEmail},
    {ttBankName, CheckBankName},
});

// The code keeps its old content on success, so a caller that reads an empty code as acceptance
// must pass in an empty one.
bool Require(bool acceptable, std::string_view refusal, std::string& code)
{
    if (!acceptable) {
        code = refusal;
    }
    return acceptable;
}

// An empty text passes, since all_of holds for an empty range; account numbers and SWIFT texts
// inherit this.
bool IsAlphanumericOr(std::string_view text, std::string_view extraChars)
{
    return std::ranges::all_of(
        text, [extraChars](char c) { return IsAsciiDigit(c) || IsAsciiLetter(c) || IsExtraChar(c, extraChars); });
}

bool HasNameAndDomain(std::string_view address)
{
    const std::size_t at = address.find('@');
    return at != 0 && at == address.rfind('@') && address.find('.', at) != std::string_view::npos;
}

} // namespace

QXString CheckValueByType(std::string_view value, int type)
{
    QXString code;
    // The plain number is compared, so one outside the enumeration matches no entry and the code
    // stays empty.
    const auto* const found = std::ranges::find(TYPED_CHECKS, type, &TypedCheck::Type);
    if (found != TYPED_CHECKS.end()) {
        found->Check(value, code);
    }
    return code;
}

bool CheckCurrency(std::string_view text, std::string& code)
{
    return Require(IsCurrency(text), BAD_AMOUNT, code);
}

bool CheckInterestRate(std::string_view text, std::string& code)
{
    // The sign is dropped before the digits are counted, so "-4.35" is measured as "4.35".
    const QXString magnitude = StrReplace(text, "-", "");
    return Require(SplitAtPoint(magnitude).AreDigitsWithin(RATE_INTEGER_DIGITS, RATE_DECIMALS), BAD_INTEREST_RATE,
                   code);
}

bool CheckAccountNo(std::string_view text, std::string& code)
{
    return Require(IsAlphanumericOr(text, "*-"), BAD_ACCOUNT_NO, code);
}

bool CheckDate(std::string_view text, std::string& code)
{
    const QXDateTime date(text, /*separated=*/false, /*dateOnly=*/true); // all zeros unless it is eight digits
    // A malformed text gives year 0, which is below 1900, so it gets the same code as an
    // impossible day.
    return Require(IsValidDate(date.Year, date.Month, date.Day), BAD_DATE, code);
}

bool CheckTime(std::string_view text, std::string& code)
{
    return Require(text.size() == TIME_LENGTH && IsTime(text), BAD_TIME, code);
}

bool CheckDateTime(std::string_view text, std::string& code)
{
    // The first test must stay first: it guarantees 14 bytes, without which substr could throw on
    // a short text. "20241301120000" passes it, then fails as the date "20241301" and gets
    // BLPUB04, not BLPUB16.
    return Require(text.size() == DATE_LENGTH + TIME_LENGTH && IsAllDigit(text), BAD_DATE_TIME, code) &&
           CheckDate(text.substr(0, DATE_LENGTH), code) && CheckTime(text.substr(DATE_LENGTH), code);
}

bool CheckPassword(std::string_view text, std::string& code)
{
    // The form is judged first, so "12345" is refused as malformed whether or not it is also easy
    // to guess.
    return Require(text.size() >= SHORTEST_PASSWORD && IsAllDigit(text), MALFORMED_PASSWORD, code) &&
           Require(!IsSimplePasswd(text), GUESSABLE_PASSWORD, code);
}

bool CheckMobilePhone(std::string_view text, std::string& code)
{
    return Require(CheckLength(text, 8, 15) && IsAllDigit(text), BAD_MOBILE_PHONE, code);
}

bool CheckEmail(std::string_view text, std::string& code)
{
    return Require(IsEmail(text) && HasNameAndDomain(text), BAD_EMAIL, code);
}

bool CheckBankName(std::string_view text, std::string& code)
{
    // Finding an empty word succeeds at position 0, so an empty entry among the bank kinds would
    // let every name pass.
    const auto occurs = [text](const QXString& word) { return text.find(word) != std::string_view::npos; };
    const auto occursInEitherForm = [&occurs](const WordPair& word) { return std::ranges::any_of(word, occurs); };
    return Require(std::ranges::any_of(Words().BankKinds, occursInEitherForm), BAD_BANK_NAME, code);
}

bool IsValidDate(int year, int month, int day)
{
    return year >= EARLIEST_YEAR && IsDateA(year, month, day);
}

bool IsDigitChar(int code)
{
    return code >= '0' && code <= '9';
}

bool IsLetterChar(int code)
{
    return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
}

bool IsChineseChar(int code)
{
    // This judges one byte, not a whole character: the second byte of a GBK character can lie
    // between 0x40 and 0x7E and fails here.
    return code >= 0x80;
}

bool IsExtraChar(char c, std::string_view extraChars)
{
    return extraChars.find(c) != std::string_view::npos;
}

bool IsSwiftText(std::string_view text)
{
    return IsAlphanumericOr(text, "\r\n '()+,-./:?");
}

} // namespace qx
