#include "platform/system/CodePage.h"
#include "platform/system/Files.h"
#include "platform/system/spreadsheet/SpreadsheetApplication.h"
#include "platform/system/spreadsheet/XlsxFile.h"
#include "support/TempDir.h"
#include "support/WorkbookReader.h"

#include <gmock/gmock.h>

#include <csignal>
#include <sys/resource.h>

namespace qx {
namespace {

using namespace std::string_literals;
using testing::Optional;

Worksheet Column(const std::vector<std::string>& texts, NumberFormat format = NumberFormat::Text)
{
    Worksheet sheet;
    for (const std::string& text : texts) {
        sheet.push_back({{text, {format}}});
    }
    return sheet;
}

// Acts as a disk that is full once a file reaches the size.
class ScopedFileSizeLimit {
public:
    explicit ScopedFileSizeLimit(rlim_t size)
    {
        getrlimit(RLIMIT_FSIZE, &FPrevious);
        const rlimit limit{size, FPrevious.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~ScopedFileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &FPrevious);
        std::signal(SIGXFSZ, FHandler);
    }

private:
    rlimit FPrevious{};
    sighandler_t FHandler = std::signal(SIGXFSZ, SIG_IGN);
};

class XlsxFileTest : public testing::Test {
protected:
    TempDir Folder;
    std::string Path = Folder.Path("报表.xlsx"_gbk);
};

TEST_F(XlsxFileTest, TextsComeBackUnchangedAndNeverAsFormulas)
{
    const std::vector<std::string> texts = {"007",    "123456789012345678", "=1+1",    "<a>&\"", " blanks ", "华东公司",
                                            "a\r\nb", "nul\0in"s,           "_x0041_", "_x",     "<r>x</r>"};
    std::vector<std::string> ansi;
    WorkbookCells expected;
    for (const std::string& text : texts) {
        ansi.push_back(Utf8ToAnsi(text));
        expected.push_back({{text, "text", "@"}});
    }
    SaveXlsxFile(Path, Column(ansi), "");
    EXPECT_THAT(ReadWorkbook(Path), Optional(expected));
}

TEST_F(XlsxFileTest, AnAmountIsANumberOnlyWhenNothingIsLost)
{
    const std::vector<std::array<std::string, 3>> cases = {
        {"1,234.50", "1234.5", "number"},
        {" -0.07 ", "-0.07", "number"},
        {"9,999,999,999,999.99", "9999999999999.99", "number"},
        {"999,999,999,999,999.99", "999,999,999,999,999.99", "text"},
        {"1.2.3", "1.2.3", "text"},
        {"nan", "nan", "text"},
        {"=1+1", "=1+1", "text"},
        {"", "", "empty"},
    };
    std::vector<std::string> texts;
    WorkbookCells expected;
    for (const auto& [text, value, kind] : cases) {
        texts.push_back(text);
        expected.push_back({{value, kind, "#,##0.00"}});
    }
    SaveXlsxFile(Path, Column(texts, NumberFormat::Amount), "");
    EXPECT_THAT(ReadWorkbook(Path), Optional(expected));
}

TEST_F(XlsxFileTest, APasswordEncryptsTheFile)
{
    SaveXlsxFile(Path, Column({"secret"}), "口令1"_gbk);
    EXPECT_THAT(ReadWorkbookValues(Path, "口令1"), Optional(WorkbookValues{{"secret"}}));
    EXPECT_EQ(ReadWorkbookValues(Path, "口令2"), std::nullopt);
    EXPECT_EQ(ReadWorkbookValues(Path), std::nullopt);
}

TEST_F(XlsxFileTest, AFailedSaveThrowsAndKeepsTheOlderFile)
{
    ASSERT_TRUE(WriteFile(Path, "older"));
    EXPECT_THROW(SaveXlsxFile(Path, Column({std::string(40'000, 'x')}), ""), Exception);
    EXPECT_THROW(SaveXlsxFile(Folder.Path("missing\\a.xlsx"), Column({"a"}), ""), Exception);
    EXPECT_THROW(SaveXlsxFile("/dev/full", Column({"a"}), ""), Exception);
    EXPECT_EQ(ReadFile(Path), "older");
}

TEST_F(XlsxFileTest, AFullTemporaryFolderNeverGivesAShortenedSheet)
{
    // The limits pass the size of the rows, then that of the whole sheet; the compressed file is far below both.
    const std::string text(30'000, 'x');
    int failures = 0;
    for (const rlim_t limit : {20'000, 30'300, 40'000}) {
        try {
            const ScopedFileSizeLimit fullDisk(limit);
            SaveXlsxFile(Path, Column({text}), "");
        } catch (const Exception&) {
            ++failures;
        }
    }
    EXPECT_EQ(failures, 2);
    EXPECT_THAT(ReadWorkbookValues(Path), Optional(WorkbookValues{{text}}));
}

TEST(SpreadsheetApplicationTest, RunsUntilItQuitsOrIsLetGo)
{
    CreateAutomationObject(SPREADSHEET_PROGRAM_ID);
    EXPECT_TRUE(GetActiveAutomationObject(SPREADSHEET_PROGRAM_ID).IsEmpty());

    const Variant application = CreateAutomationObject(SPREADSHEET_PROGRAM_ID);
    EXPECT_FALSE(GetActiveAutomationObject(SPREADSHEET_PROGRAM_ID).IsEmpty());
    application.Call("Quit");
    EXPECT_TRUE(GetActiveAutomationObject(SPREADSHEET_PROGRAM_ID).IsEmpty());
}

TEST(SpreadsheetApplicationTest, RefusesWhatItCannotDo)
{
    const Variant application = CreateAutomationObject(SPREADSHEET_PROGRAM_ID);
    const Variant books = application.Get("Workbooks");
    const Variant book = books.Call("Add");
    const Variant sheet = book.Get("Worksheets").Get("Item", {1});

    EXPECT_THROW(CreateAutomationObject("Other.Application"), Exception);
    EXPECT_THROW(Variant().Get("Count"), Exception);
    EXPECT_THROW(application.Call("Print"), Exception);
    EXPECT_THROW(books.Get("Item", {2}), Exception);
    EXPECT_THROW(books.Get("Item", {"1"}), Exception);
    EXPECT_THROW(book.Call("Save"), Exception);
    EXPECT_THROW(sheet.Get("Cells", {0, 1}), Exception);
    EXPECT_THROW(sheet.Get("Cells", {1'048'577, 1}), Exception);
    EXPECT_THROW(sheet.Get("Range", {book, book}), Exception);
}

} // namespace
} // namespace qx
