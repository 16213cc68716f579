/*
 * Checks that an amount is cut as text at its dot.
 */
#include "report/core/CutAtDot.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

TEST(CutAtDot, CutsAndNeverRounds)
{
    // Without a whole part .99 gives 0, but .abc only loses its dot.
    const std::pair<const char*, const char*> cases[] = {
        {"99.99", "99"},   {"20000000", "20000000"},
        {"-12.5", "-12"},  {"1,234.56", "1,234"},
        {".99", "0"},      {"-.5", "0"},
        {"abc.99", "abc"}, {".abc", "abc"},
        {".", "."},        {"..", ".."},
        {"", ""},
    };
    for (const auto& [amount, whole] : cases) {
        EXPECT_EQ(CutAtDot(amount), whole) << amount;
    }
}

} // namespace
} // namespace qx
