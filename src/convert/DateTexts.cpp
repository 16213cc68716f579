/*
 * Cuts packed digits at fixed offsets and puts words or separators between the pieces. The
 * functions that write Chinese words fix the word form once per text, directly or through a
 * NumeralWriter, so that one text never mixes GBK and Big5. Lengths are settled before the local
 * helpers cut, since these check nothing themselves.
 */
#include "convert/DateTexts.h"

#include "common/Predicates.h"
#include "convert/ChineseNumerals.h"

namespace qx {
namespace {

constexpr int MONTHS_PER_YEAR = 12;
constexpr std::size_t DATE_LENGTH = 8;
constexpr std::size_t SEPARATED_DATE_LENGTH = 10;
constexpr std::size_t DATE_TIME_LENGTH = 14;

// A month or a day: 05 reads 伍, 15 拾伍 and 20 贰拾.
QXString TwoDigitWords(const NumeralWriter& writer, char tens, char ones)
{
    // Ten is written without a numeral before it, so '1' takes the bare word, while Counted gives
    // nothing for '0'. A zero in the ones place is left out: 20 ends after 拾.
    const WordPair& ten = Words().Places.CapitalTen();
    QXString text = tens == '1' ? writer.Word(ten) : writer.Counted(tens, ten);
    if (ones != '0') {
        text += writer.Digit(ones);
    }
    return text;
}

QXString WordedDate(const QXString& date, WordForm form)
{
    const DateWords& words = Words().Dates;
    return date.substr(0, 4) + words.Year[form] + date.substr(4, 2) + words.Month[form] + date.substr(6, 2) +
           words.Day[form];
}

QXString WordedTime(const QXString& time, bool withSeconds, WordForm form)
{
    const DateWords& words = Words().Dates;
    QXString text = time.substr(0, 2) + words.Hour[form];
    if (withSeconds) {
        text += time.substr(2, 2) + words.Minute[form] + time.substr(4, 2) + words.Second[form];
    }
    return text;
}

} // namespace

QXString Months2MHNO(std::int32_t months)
{
    const WordForm form = SystemWordForm();
    QXString text;
    if (months >= MONTHS_PER_YEAR) {
        text = IntToString(months / MONTHS_PER_YEAR) + Words().Dates.Year[form];
    }
    if (const int rest = months % MONTHS_PER_YEAR; rest != 0) {
        // 零 only joins years to months: 30 has both parts, 24 ends after 年 and 5 has months alone.
        if (!text.empty()) {
            text += Words().Numerals.Zero[form];
        }
        text += IntToString(rest) + Words().Dates.MonthCount[form];
    }
    return text;
}

QXString DateToUpcase(std::string_view date)
{
    if (date.size() != DATE_LENGTH || !IsDate(date)) {
        return date;
    }
    const NumeralWriter writer(/*capital=*/true);
    const DateWords& words = Words().Dates;
    QXString text = writer.Digits(date.substr(0, 4)) + writer.Word(words.Year);
    text += TwoDigitWords(writer, date[4], date[5]) + writer.Word(words.Month);
    text += TwoDigitWords(writer, date[6], date[7]) + writer.Word(words.Day);
    return text;
}

QXString DisplayDateTime(std::string_view dateTime, bool numeric, bool withSeconds, bool slashed)
{
    // Cutting and padding make exactly 14 characters, so the offsets below hold for any input:
    // "20240105" gets the time "000000".
    const QXString digits = StrPad(dateTime.substr(0, DATE_TIME_LENGTH), DATE_TIME_LENGTH, '0', /*right=*/true);
    const QXString date = digits.substr(0, DATE_LENGTH);
    const QXString time = digits.substr(DATE_LENGTH);
    // When both flags are set, numeric wins.
    if (!numeric && !slashed) {
        const WordForm form = SystemWordForm();
        return WordedDate(date, form) + WordedTime(time, withSeconds, form);
    }
    const QXString clock = withSeconds ? FormatTimeText(time, "hh:nn:ss") : StrSubstr(time, 0, 2);
    return numeric ? date + '-' + clock : FormatDateText(date, "yyyy/mm/dd") + ' ' + clock;
}

QXString DisplayDate(std::string_view date, bool dashed)
{
    if (date.size() != DATE_LENGTH) {
        return {};
    }
    return dashed ? FormatDateText(date, "yyyy-mm-dd") : WordedDate(date, SystemWordForm());
}

QXString ChangDateFormat(std::string_view date)
{
    QXString compact = date;
    if (date.size() == SEPARATED_DATE_LENGTH) {
        // The later separator goes first; erasing position 4 before it would move the other one
        // from 7 to 6.
        compact.erase(7, 1).erase(4, 1);
    }
    return compact;
}

} // namespace qx
