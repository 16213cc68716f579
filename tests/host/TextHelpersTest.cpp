/*
 * Translates a table in place for a Traditional Chinese host: a known code becomes its text, GBK
 * text becomes Big5, and "comCode" stays unchanged.
 */
#include "host/TextHelpers.h"

#include "support/host/StandInHost.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

TEST(TextHelpers, EveryCellIsTranslatedAsACodeOrMappedAsAText)
{
    const StandInHost host(TRADITIONAL_CHINESE);
    QXStringVector2D table{{"BFPT004", "comCode"}, {"金额"_gbk}};
    TranslateStringVector2D(table);
    EXPECT_EQ(table, (QXStringVector2D{{"列印時間"_big5, "comCode"}, {"金額"_big5}}));
}

} // namespace
} // namespace qx
