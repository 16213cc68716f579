/*
 * Holds a fixed table of currencies and finds an entry by its letter code. The entries live as
 * long as the program, so callers may keep the returned pointer and compare pointers to tell
 * currencies apart.
 */
#include "components/edit/money/Currencies.h"

#include <algorithm>

namespace qx {
namespace {

// Code is the lookup key and has to stay unique, since the search stops at the first match. Signs
// are no key: KRW and TWD share one.
constexpr Currency CURRENCIES[] = {
    {"32", "USD", u"US$", u"美元"},
    {"10", "RMB", u"￥", u"人民币"},
    {"65", "JPY", u"J", u"日元"},
    {"21", "HKD", u"HK$", u"港币"},
    {"29", "AUD", u"A$", u"澳元"},
    {"35", "EUR", u"EUR", u"欧元"},
    {"69", "SGD", u"S$", u"新加坡元"},
    {"85", "DKK", u"DKr", u"丹麦克朗"},
    {"87", "CHF", u"SF", u"瑞士法朗"},
    {"88", "SEK", u"SKR", u"瑞典克朗"},
    {"43", "GBP", u"￡", u"英镑"},
    {"39", "CAD", u"CAN$", u"加拿大元"},
    {"11", "ASF", u"ASF", u"记帐瑞士法朗"},
    {"12", "BRL", u"BRL", u"巴西里亚尔"},
    {"13", "IDR", u"rps", u"印度尼西亚卢比"},
    {"14", "INR", u"rs", u"印度卢比"},
    {"15", "IRR", u"ri", u"伊朗里亚尔"},
    {"16", "JOD", u"jdr", u"约旦第纳尔"},
    {"17", "KRW", u"$", u"韩国圆"},
    {"18", "KWD", u"kd", u"科威特第纳尔"},
    {"19", "MOP", u"pat", u"澳门元"},
    {"20", "MXP", u"mex$", u"墨西哥比索"},
    {"22", "MYR", u"m$", u"马来西亚林吉特"},
    {"83", "NOK", u"nkr", u"挪威克朗"},
    {"24", "NZD", u"$nz", u"新西兰元"},
    {"25", "PHP", u"phil", u"菲律宾比索"},
    {"26", "PKR", u"prs", u"巴基斯坦卢比"},
    {"27", "RUB", u"RUB", u"俄国卢布"},
    {"28", "SDR", u"SDR", u"特别提款权"},
    {"30", "THB", u"bt", u"泰国铢"},
    {"31", "TWD", u"$", u"台湾元"},
    {"33", "TZS", u"tsh", u"坦桑尼亚先令"},
    {"23", "NPR", u"nrs", u"尼泊尔卢比"},
};

} // namespace

// The whole code must match, including its case, so "usd" or a longer text gives null.
const Currency* FindCurrency(std::string_view code)
{
    const Currency* found = std::ranges::find(CURRENCIES, code, &Currency::Code);
    return found == std::end(CURRENCIES) ? nullptr : found;
}

} // namespace qx
