/*
 * Checks how TranslateCodeToName writes names into records, with a StandInHost made first in each
 * test. Translated turns text into rows, translates field C and gives the rows back as UTF-8 text.
 */
#include "common/CodeToName.h"

#include "support/host/StandInHost.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

// The rows before and after, as record texts joined by "|".
std::string Translated(const char* text, const char* nameKey, int kind, bool codeIfEmpty = false)
{
    QXPropertyVector rows(text, PROPERTY_SEPARATOR, "|");
    TranslateCodeToName(rows, nameKey, "C", "SCUPLFLG", kind, codeIfEmpty);
    return AnsiToUtf8(rows.ToString(PROPERTY_SEPARATOR, "|"));
}

TEST(TranslateCodeToName, LooksEachKindUpInItsOwnTable)
{
    const StandInHost host;
    // With C as both code and name field, the name replaces the code; the unknown 77 leaves it
    // empty.
    EXPECT_EQ(Translated("C=02|C=01|C=02|C=77", "C", ckSysParam), "C=已上报|C=未上报|C=已上报|C=|");
    EXPECT_EQ(Translated("C=65 ;N=old", "N", ckCountry), "C=65 ;N=新加坡|");
    EXPECT_EQ(Translated("C=44", "C", ckProvince), "C=广东省|");
    EXPECT_EQ(Translated("C=4401", "C", ckCity), "C=广州市|");
    // Code 65 was a country above and is a currency here: the kind alone picks the table.
    EXPECT_EQ(Translated("C=65", "C", ckCurrency), "C=日元|");
    EXPECT_EQ(Translated("C=100", "C", ckBranch), "C=总行|");
}

TEST(TranslateCodeToName, CopesWithUnknownCodesAndKinds)
{
    const StandInHost host;
    EXPECT_EQ(Translated("C=77|C=01", "C", ckSysParam, true), "C=77|C=未上报|");
    // The code stands in for a missing name only where both share a field; a separate N stays
    // empty.
    EXPECT_EQ(Translated("C=77", "N", ckCity, true), "C=77 ;N=|");
    EXPECT_EQ(Translated("X=1", "N", ckSysParam), "C= ;N= ;X=1|");
    // An unknown kind leaves the row as it is, without even adding the fields.
    EXPECT_EQ(Translated("X=1", "N", 0), "X=1|");
    EXPECT_EQ(Translated("X=1", "N", 7), "X=1|");
}

} // namespace
} // namespace qx
