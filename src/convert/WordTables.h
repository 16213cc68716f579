// The words that the conversions write and the checks look for, each Chinese one in GBK and in Big5. The tables are
// built while the module loads and freed when it unloads; in between any thread may read them.
#pragma once

#include "platform/system/CodePage.h"
#include "types/QXString.h"

#include <array>
#include <cstdint>

namespace qx {

enum WordForm : std::uint8_t { wfGB, wfBig5 };

// One word, indexed by WordForm.
using WordPair = std::array<QXString, 2>;

// Big5 under its code page, GBK under any other. Ask once for a text, so that it never mixes the two.
WordForm SystemWordForm();

struct RegionSuffixWords {
    WordPair Province{"省"_gbk, "省"_big5};
    WordPair City{"市"_gbk, "市"_big5};
    WordPair AutonomousRegion{"自治区"_gbk, "自治區"_big5};
    WordPair County{"县"_gbk, "縣"_big5};
    WordPair Prefecture{"州"_gbk, "州"_big5};
    WordPair League{"盟"_gbk, "盟"_big5};
    WordPair District{"地区"_gbk, "地區"_big5};
    WordPair Port{"口岸"_gbk, "口岸"_big5};
    WordPair ForestDistrict{"林区"_gbk, "林區"_big5};
};

struct NumeralWords {
    WordPair Minus{"负"_gbk, "負"_big5};
    WordPair Zero{"零"_gbk, "零"_big5};
    // One to nine.
    std::array<WordPair, 9> Capital{{
        {"壹"_gbk, "壹"_big5},
        {"贰"_gbk, "貳"_big5},
        {"叁"_gbk, "參"_big5},
        {"肆"_gbk, "肆"_big5},
        {"伍"_gbk, "伍"_big5},
        {"陆"_gbk, "陸"_big5},
        {"柒"_gbk, "柒"_big5},
        {"捌"_gbk, "捌"_big5},
        {"玖"_gbk, "玖"_big5},
    }};
    std::array<WordPair, 9> Small{{
        {"一"_gbk, "一"_big5},
        {"二"_gbk, "二"_big5},
        {"三"_gbk, "三"_big5},
        {"四"_gbk, "四"_big5},
        {"五"_gbk, "五"_big5},
        {"六"_gbk, "六"_big5},
        {"七"_gbk, "七"_big5},
        {"八"_gbk, "八"_big5},
        {"九"_gbk, "九"_big5},
    }};
};

struct PlaceWords {
    // Ten, hundred, thousand.
    std::array<WordPair, 3> Capital{{{"拾"_gbk, "拾"_big5}, {"佰"_gbk, "佰"_big5}, {"仟"_gbk, "仟"_big5}}};
    std::array<WordPair, 3> Small{{{"十"_gbk, "十"_big5}, {"百"_gbk, "百"_big5}, {"千"_gbk, "千"_big5}}};
    WordPair TenThousand{"万"_gbk, "萬"_big5};
    WordPair HundredMillion{"亿"_gbk, "億"_big5};
    WordPair Whole{"整"_gbk, "整"_big5};

    const WordPair& CapitalTen() const { return Capital.front(); }
};

struct CurrencyWords {
    WordPair Yuan{"元"_gbk, "元"_big5};
    WordPair Jiao{"角"_gbk, "角"_big5};
    WordPair Fen{"分"_gbk, "分"_big5};
    WordPair Euro{"欧元"_gbk, "歐元"_big5};
    WordPair Pound{"镑"_gbk, "鎊"_big5};
    WordPair Penny{"便士"_gbk, "便士"_big5};
    WordPair Krone{"克郎"_gbk, "克郎"_big5};
    WordPair Ore{"欧尔"_gbk, "歐爾"_big5};
    WordPair Franc{"法郎"_gbk, "法郎"_big5};
    WordPair Dollar{"美元"_gbk, "美元"_big5};
    WordPair Cent{"美分"_gbk, "美分"_big5};
};

struct DateWords {
    WordPair Year{"年"_gbk, "年"_big5};
    WordPair Month{"月"_gbk, "月"_big5};
    WordPair Day{"日"_gbk, "日"_big5};
    WordPair Hour{"时"_gbk, "時"_big5};
    WordPair Minute{"分"_gbk, "分"_big5};
    WordPair Second{"秒"_gbk, "秒"_big5};
    WordPair MonthCount{"个月"_gbk, "個月"_big5};
};

struct WordTables {
    RegionSuffixWords RegionSuffixes;
    NumeralWords Numerals;
    PlaceWords Places;
    CurrencyWords Currencies;
    DateWords Dates;
    // GBK, Big5, English.
    std::array<QXString, 3> OverwritePrompts{"文件存在，是否要覆盖？"_gbk, "文件已經存在﹐是否要覆蓋﹖"_big5,
                                             "exists, replace it or not?"};
    // The name of a bank holds one of these.
    std::array<WordPair, 6> BankKinds{{
        {"行"_gbk, "行"_big5},
        {"信用社"_gbk, "信用社"_big5},
        {"合作社"_gbk, "合作社"_big5},
        {"联社"_gbk, "聯社"_big5},
        {"信托"_gbk, "信託"_big5},
        {"金库"_gbk, "金庫"_big5},
    }};
    std::array<std::string_view, 20> EngSmallNumbers{
        "",    "ONE",    "TWO",    "THREE",    "FOUR",     "FIVE",    "SIX",     "SEVEN",     "EIGHT",    "NINE",
        "TEN", "ELEVEN", "TWELVE", "THIRTEEN", "FOURTEEN", "FIFTEEN", "SIXTEEN", "SEVENTEEN", "EIGHTEEN", "NINETEEN"};
    // For the tens digits 2 to 9.
    std::array<std::string_view, 8> EngTens{"TWENTY", "THIRTY",  "FORTY",  "FIFTY",
                                            "SIXTY",  "SEVENTY", "EIGHTY", "NINETY"};
    // By the group of three digits, counted from the right.
    std::array<std::string_view, 5> EngScales{"", "THOUSAND", "MILLION", "BILLION", "TRILLION"};
};

const WordTables& Words();

// The question that follows the name of a file that exists: in Chinese under a Chinese code page, else in English.
const QXString& OverwritePrompt();

// Loading and unloading the module call these. Tables that exist are not built a second time.
void InitBasefuncTables();
void FreeBasefuncTables();

} // namespace qx
