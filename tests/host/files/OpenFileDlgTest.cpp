#include "host/files/OpenFileDlg.h"

#include "host/files/FileAccess.h"
#include "host/files/FileFilters.h"
#include "platform/system/CodePage.h"
#include "platform/system/Files.h"
#include "support/ScopedCodePage.h"
#include "support/ScriptedBoxes.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

namespace qx {
namespace {

using testing::ElementsAre;

const std::string TXT = "Text files (*.txt)|*.txt";
const std::string XLS = "Excel 97-2003 files (*.xls)|*.xls";
const std::string XLSX = "Excel files (*.xlsx)|*.xlsx";
const std::string FILTER = TXT + '|' + XLS + '|' + XLSX;

TEST(FileFiltersTest, FindsThePairThatSuitsAName)
{
    const std::tuple<const char*, int, std::string> cases[] = {
        {"a.txt", 1, FILTER},
        {"a.xls", 2, XLS + '|' + TXT + '|' + XLSX},
        {"a.XLSX", 3, XLSX + '|' + TXT + '|' + XLS},
        {"a.doc", 1, FILTER},
        {"a", 1, FILTER},
    };
    for (const auto& [name, index, reordered] : cases) {
        EXPECT_EQ(DefaultFilterIndex(FILTER, name), index) << name;
        EXPECT_EQ(DefaultFilter(FILTER, name), reordered) << name;
    }
    EXPECT_EQ(DefaultFilterIndex("Text|*.txt|Data|*.dat", "a.dat"), 1);
    EXPECT_EQ(DefaultFilter("Text|*.txt|Data|*.dat", "a.dat"), "Text|*.txt|Data|*.dat");
    EXPECT_EQ(DefaultFilter("Text (t)|*.txt|Data (d)|*.dat", "a.dat"), "Data (d)|*.dat|Text (t)|*.txt");
}

TEST(FileFiltersTest, GivesTheExtensionOfAPair)
{
    EXPECT_EQ(GetFilterExtension(FILTER, 3), "xlsx");
    EXPECT_EQ(GetFilterExtension(FILTER, 4), "");
    EXPECT_EQ(GetFilterExtension(FILTER, 0), "");
    EXPECT_EQ(GetFilterExtension("All|*|Text|*.txt", 1), "");

    const ScopedCodePage big5(CODE_PAGE_BIG5); // where the second byte of 會 is a bar
    EXPECT_EQ(GetFilterExtension("會計 (*.txt)|*.txt|B (*.b)|*.b"_big5, 2), "b");
}

class OpenFileDlgTest : public testing::Test {
protected:
    QXString Save(std::string_view filter, std::size_t pair, std::string_view name)
    {
        Dialogs.Files = {{Folder.Path(name)}, pair};
        return OpenFileDlg(nullptr, true, filter, "");
    }

    TempDir Folder;
    ScriptedFileDialogs Dialogs;
    ScriptedBoxes Boxes;
};

TEST_F(OpenFileDlgTest, StartsFromTheInitialPath)
{
    const std::string existing = Folder.Path("a.xls");
    const std::string missing = Folder.Path("b.xlsx");
    ASSERT_TRUE(WriteFile(existing, ""));
    const std::tuple<bool, std::string, std::string, std::string> cases[] = {
        {true, "", GetCurrentDir(), ""}, {true, Folder.Path(), Folder.Path(), ""}, {true, Folder.Path("new\\"), "", ""},
        {true, missing, "", missing},    {false, missing, Folder.Path(), ""},      {false, existing, "", existing},
    };
    for (const auto& [save, initialPath, folder, fileName] : cases) {
        EXPECT_EQ(OpenFileDlg(nullptr, save, FILTER, initialPath), "");
        EXPECT_EQ(Dialogs.LastRequest.Folder, folder) << initialPath;
        EXPECT_EQ(Dialogs.LastRequest.FileName, fileName) << initialPath;
    }
    EXPECT_EQ(Dialogs.LastRequest.Filters.at(Dialogs.LastRequest.FilterIndex).Pattern, "*.xls");
}

TEST_F(OpenFileDlgTest, SavingGivesTheNameTheChosenExtension)
{
    EXPECT_EQ(Save(FILTER, 1, "v1.0\\report"), Folder.Path("v1.0\\report.xls"));
    EXPECT_EQ(Save(FILTER, 0, "a.b.txt"), Folder.Path("a.txt"));
    EXPECT_EQ(Save("All (*.*)|*.*", 0, "a.b.c"), Folder.Path("a.b.c"));
    EXPECT_EQ(Save("All (*.*)|*.*", 0, "v1.0\\report"), Folder.Path("v1.0\\report.lll"));
    EXPECT_EQ(Save("", 0, "report"), Folder.Path("report.lll"));
    EXPECT_EQ(Save("Pictures|*.jpg;*.png", 0, "a"), Folder.Path("a.jpg"));
    EXPECT_TRUE(Boxes.Shown.empty());
}

TEST_F(OpenFileDlgTest, SavingAsksWheneverTheResultingFileExists)
{
    ASSERT_TRUE(WriteFile(Folder.Path("a.txt"), "") && WriteFile(Folder.Path("bare.lll"), ""));
    const std::array<std::string, 3> cases[] = {
        {FILTER, "a", "a.txt"}, {"", "a.txt", "a.txt"}, {"All|*.*", "bare", "bare.lll"}};
    for (const auto& [filter, typed, result] : cases) {
        Boxes.Answer = IDCANCEL;
        EXPECT_EQ(Save(filter, 0, typed), "");
        Boxes.Answer = IDOK;
        EXPECT_EQ(Save(filter, 0, typed), Folder.Path(result));
        const std::string question = Folder.Path(result) + "文件存在，是否要覆盖？";
        EXPECT_THAT(Boxes.TakeTexts(), ElementsAre(question, question));
    }

    const ScopedCodePage big5(CODE_PAGE_BIG5);
    Save(FILTER, 0, "a");
    EXPECT_THAT(Boxes.TakeTexts(), ElementsAre(Folder.Path("a.txt") + "文件已經存在﹐是否要覆蓋﹖"));
}

TEST_F(OpenFileDlgTest, OpeningSeveralJoinsTheFolderAndTheNames)
{
    Dialogs.Files = {{"/data/a.doc"}};
    EXPECT_EQ(OpenFileDlg(nullptr, false, FILTER, ""), "/data/a.doc");
    EXPECT_EQ(OpenFileDlg(nullptr, false, FILTER, "", true), "/data|a.doc");
    Dialogs.Files->Paths.emplace_back("/data/b.txt");
    EXPECT_EQ(OpenFileDlg(nullptr, false, FILTER, "", true), "/data|a.doc|b.txt");
}

} // namespace
} // namespace qx
