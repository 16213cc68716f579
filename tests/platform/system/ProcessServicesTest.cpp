/*
 * Checks the services a process uses from its platform: a registry kept in a JSON file, the
 * loading of libraries, and instance names that one holder at a time can claim. Failures show in
 * return values and, for libraries, in GetLastError.
 */
#include "platform/system/Files.h"
#include "platform/system/Identifiers.h"
#include "platform/system/Library.h"
#include "platform/system/Process.h"
#include "platform/system/Registry.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

#include <cerrno>

namespace qx {
namespace {

TEST(Registry, KeysIgnoreCaseAndKeepTheirOtherValues)
{
    const TempDir home;
    SetRegistryFile(home.Native() / "new/registry.json");
    ASSERT_TRUE(WriteRegistryValues(HKEY_LOCAL_MACHINE, "SOFTWARE\\A", {{"One", "1"}, {"Two", "old"}}));
    // Other case and extra backslashes still name the same key, and the write replaces "Two"
    // without touching "One".
    ASSERT_TRUE(WriteRegistryValues(HKEY_LOCAL_MACHINE, "\\software\\a\\", {{"Two", "2"}}));
    EXPECT_EQ(ReadRegistryKey(HKEY_LOCAL_MACHINE, "Software\\a"), (RegistryValues{{"One", "1"}, {"Two", "2"}}));
    EXPECT_FALSE(ReadRegistryKey(HKEY_CURRENT_USER, "SOFTWARE\\A"));
}

TEST(Registry, ADamagedFileIsNotWrittenOver)
{
    const TempDir home;
    ASSERT_TRUE(WriteFile(home.Path("registry.json"), "{\"machine/a\": {"));
    SetRegistryFile(home.Native() / "registry.json");
    EXPECT_FALSE(ReadRegistryKey(HKEY_LOCAL_MACHINE, "a"));
    EXPECT_FALSE(WriteRegistryValues(HKEY_LOCAL_MACHINE, "a", {}));
    // The write has to fail and leave the damaged bytes in place, so that they can still be
    // rescued.
    EXPECT_EQ(ReadFile(home.Path("registry.json")), "{\"machine/a\": {");
}

TEST(Library, NeverSearchesTheSystemOrTheProcess)
{
    EXPECT_EQ(FindSymbol(nullptr, "malloc"), nullptr);
    // Given a bare name, dlopen would search the system's folders and find this library.
    EXPECT_EQ(LoadLibrary("libc.so.6"), nullptr);
    EXPECT_EQ(GetLastError(), ENOENT);

    const TempDir folder;
    ASSERT_TRUE(WriteFile(folder.Path("text.dll"), "no library"));
    EXPECT_EQ(LoadLibrary(folder.Path("text.dll")), nullptr);
    EXPECT_EQ(GetLastError(), ENOEXEC);
}

TEST(Process, AnInstanceNameIsFreeAgainWhenItsHolderEnds)
{
    const std::string name = CreateUuid();
    EXPECT_THAT(name, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    // The claim runs in a child process that leaves through _Exit without any cleanup, so only its
    // end can free the name.
    EXPECT_EXIT(std::_Exit(ClaimInstanceName(name) ? 0 : 1), testing::ExitedWithCode(0), "");
    EXPECT_TRUE(ClaimInstanceName(name));
    EXPECT_FALSE(ClaimInstanceName(name));
}

} // namespace
} // namespace qx
