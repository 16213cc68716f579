/*
 * Expects 32 lower-case hexadecimal digits without hyphens, with the version digit 4 and the
 * variant digit in place.
 */
#include "host/UUIDGenerate.h"

#include <gmock/gmock.h>

namespace qx {
namespace {

TEST(UUIDGenerateTest, GivesNewLowerCaseDigitsEachTime)
{
    const QXString first = UUIDGenerate::Generate();
    EXPECT_THAT(first, testing::MatchesRegex("[0-9a-f]{12}4[0-9a-f]{3}[89ab][0-9a-f]{15}"));
    EXPECT_NE(UUIDGenerate::Generate(), first);
}

} // namespace
} // namespace qx
