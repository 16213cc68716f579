/*
 * Checks the limits on what is read from the registry and the clipboard, and the codes given to
 * system versions. The registry test works on a file in a temporary directory, so it begins
 * without the key.
 */
#include "host/SystemInfo.h"

#include "platform/ui/desktop/Clipboard.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

TEST(SystemInfo, RegistryValuesAreBounded)
{
    const TempDir home;
    SetRegistryFile(home.Native() / "registry.json");
    QXProperty values("Earlier=1");
    EXPECT_FALSE(GetRegValues(HKEY_LOCAL_MACHINE, "Key", values));
    EXPECT_EQ(values, QXProperty("Earlier=1"));

    // 256 bytes is the longest value read: A fits, while B with 257 is left out without failing
    // the call. C ends at its zero byte. A success replaces the earlier content of values.
    const std::string full(256, 'x');
    ASSERT_TRUE(WriteRegistryValues(HKEY_LOCAL_MACHINE, "Key", {{"A", full}, {"B", full + 'x'}, {"C", {"c\0d", 3}}}));
    const QXProperty expected{{"A", full}, {"C", "c"}};
    EXPECT_TRUE(GetRegValues(HKEY_LOCAL_MACHINE, "Key", values));
    EXPECT_EQ(values, expected);

    ASSERT_TRUE(WriteRegistryValues(HKEY_LOCAL_MACHINE, "Key", {{full, "name too long"}}));
    // A name of 256 bytes fails the whole read, and values keeps its last result.
    EXPECT_FALSE(GetRegValues(HKEY_LOCAL_MACHINE, "Key", values));
    EXPECT_EQ(values, expected);
}

TEST(SystemInfo, VersionCodes)
{
    // Each version is platform, major, minor. The platform matters: 4.0 is 499 on platform 2 but
    // 400 on platform 1. Unlisted combinations such as 5.3 give -1.
    const std::pair<SystemVersion, int> cases[] = {
        {{2, 6, 1}, 600}, {{2, 5, 2}, 520}, {{2, 5, 1}, 510}, {{2, 5, 0}, 500},  {{2, 4, 0}, 499},
        {{2, 5, 3}, -1},  {{2, 10, 0}, -1}, {{1, 4, 0}, 400}, {{1, 4, 10}, 410}, {{1, 4, 90}, 490},
        {{1, 4, 3}, -1},  {{1, 6, 0}, -1},  {{0, 3, 1}, 300},
    };
    for (const auto& [version, code] : cases) {
        EXPECT_EQ(OSVersionCode(version), code) << version.Platform << ' ' << version.Major << '.' << version.Minor;
    }
}

TEST(SystemInfo, TheClipboardGetsATextUpToItsFirstZeroByte)
{
    CopyToClipboard({"ab\0c", 4});
    EXPECT_EQ(ClipboardText(), "ab");
}

} // namespace
} // namespace qx
