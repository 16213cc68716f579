#include "platform/system/CodePage.h"
#include "platform/system/Files.h"
#include "platform/system/spreadsheet/SpreadsheetApplication.h"
#include "platform/system/spreadsheet/XlsxCheck.h"
#include "platform/system/spreadsheet/XlsxFile.h"
#include "support/TempDir.h"
#include "support/WorkbookReader.h"

#include <gmock/gmock.h>

#include <csignal>
#include <sys/resource.h>

namespace qx {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;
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
    const std::string saved = SaveXlsxFile(Path, Column({"secret"}), "口令1"_gbk);
    EXPECT_EQ(ReadFile(Path), saved);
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

TEST_F(XlsxFileTest, AFullTemporaryFolderFailsTheSaveAndLeavesNoFile)
{
    // The limits pass the size of the rows, then that of the whole sheet, which libxlsxwriter cuts short without
    // noticing; the compressed file is far below both.
    const std::string text(30'000, 'x');
    for (const rlim_t limit : {20'000, 30'300}) {
        const ScopedFileSizeLimit fullDisk(limit);
        try {
            SaveXlsxFile(Path, Column({text}), "");
            ADD_FAILURE() << limit;
        } catch (const Exception& error) {
            EXPECT_THAT(error.Message, HasSubstr("Cannot save the workbook")) << limit;
            if (limit == 30'300) {
                EXPECT_THAT(error.Message, HasSubstr("xl/worksheets/sheet1.xml"));
            }
        }
    }
    EXPECT_TRUE(std::filesystem::is_empty(Folder.Native()));

    const ScopedFileSizeLimit roomyDisk(40'000);
    const std::string saved = SaveXlsxFile(Path, Column({text}), "");
    EXPECT_EQ(ReadFile(Path), saved);
    EXPECT_THAT(ReadWorkbookValues(Path), Optional(WorkbookValues{{text}}));
}

// A workbook as the writer builds it, and the same damaged as a failed write into one of its parts would leave it.
class XlsxCheckTest : public testing::Test {
protected:
    // Enough rows for the sheet to be read in several pieces, and rows and cells that the writer leaves out.
    static void SetUpTestSuite()
    {
        constexpr int ROW_COUNT = 12'000;
        Sheet = {{{"number"}, {"name", {NumberFormat::Text}}, {"amount"}}, {}, {{""}, {"", {NumberFormat::Text}}}};
        for (int row = 1; row <= ROW_COUNT; ++row) {
            Sheet.push_back({{std::to_string(row), {NumberFormat::Text}},
                             {"华东公司的第 "_gbk + std::to_string(row) + " 笔付款"_gbk, {NumberFormat::Text}},
                             {"1,234.50", {NumberFormat::Amount}}});
        }
        const TempDir folder;
        Package = SaveXlsxFile(folder.Path("a.xlsx"), Sheet, "");
    }

    static std::string RowOf(const std::string& xml, int number)
    {
        const std::size_t start = xml.find("<row r=\"" + std::to_string(number) + '"');
        return xml.substr(start, xml.find("</row>", start) + 6 - start);
    }

    static inline Worksheet Sheet;
    static inline std::string Package;
};

TEST_F(XlsxCheckTest, TakesTheWholeWorkbook)
{
    EXPECT_NO_THROW(CheckXlsxPackage(Package, Sheet));
}

TEST_F(XlsxCheckTest, RefusesEveryDamagedWorkbook)
{
    constexpr char SHEET[] = "xl/worksheets/sheet1.xml";
    const auto erase = [](std::string xml, const std::string& part) { return xml.erase(xml.find(part), part.size()); };
    struct Damage {
        const char* Name;
        const char* Part; // none for a change to the archive
        std::function<std::string(std::string)> Change;
        std::string Fault;
    };
    const std::vector<Damage> damages = {
        {"empty types", "[Content_Types].xml", [](const std::string&) { return ""; }, "[Content_Types].xml"},
        {"styles cut short", "xl/styles.xml", [](const std::string& xml) { return xml.substr(0, xml.size() / 2); },
         "xl/styles.xml"},
        {"sheet cut short", SHEET, [](const std::string& xml) { return xml.substr(0, xml.size() * 2 / 3); }, SHEET},
        {"4 KiB lost in the middle of the sheet", SHEET,
         [](std::string xml) { return xml.erase(xml.size() / 2, 4096); }, SHEET},
        {"rows lost at the end", SHEET,
         [](const std::string& xml) {
             return xml.substr(0, xml.find("</row>", xml.size() / 2) + 6) + "</sheetData></worksheet>";
         },
         "rows where 12002 were written"},
        {"first payment missing", SHEET, [&](const std::string& xml) { return erase(xml, RowOf(xml, 4)); },
         "row 5 with 3 cells where row 4 with 3 cells was written"},
        {"a payment missing in the middle", SHEET, [&](const std::string& xml) { return erase(xml, RowOf(xml, 6000)); },
         "row 6001 with 3 cells where row 6000"},
        {"a cell missing near the end", SHEET,
         [&](const std::string& xml) {
             const std::string row = RowOf(xml, 11'000);
             const std::size_t cell = row.find("<c r=\"B");
             return erase(xml, row.substr(cell, row.find("</c>", cell) + 4 - cell));
         },
         "row 11000 with 2 cells where row 11000 with 3 cells"},
        {"archive cut short", nullptr, [](const std::string& zip) { return zip.substr(0, zip.size() - 100); },
         "not a whole archive"},
        {"compressed sheet changed", nullptr, [](std::string zip) { return zip.replace(zip.size() / 2, 8, 8, 'x'); },
         SHEET},
        {"sheet under another name", nullptr,
         [](std::string zip) {
             for (std::size_t at = zip.find("sheet1.xml"); at != std::string::npos; at = zip.find("sheet1.xml", at)) {
                 zip[at + 5] = '9';
             }
             return zip;
         },
         "lacks its part xl/worksheets/sheet1.xml"},
    };
    for (const Damage& damage : damages) {
        const std::optional<std::string> damaged =
            damage.Part == nullptr ? damage.Change(Package) : ChangeWorkbookPart(Package, damage.Part, damage.Change);
        ASSERT_TRUE(damaged) << damage.Name;
        try {
            CheckXlsxPackage(*damaged, Sheet);
            ADD_FAILURE() << damage.Name << " was taken";
        } catch (const Exception& error) {
            EXPECT_THAT(error.Message, HasSubstr(damage.Fault)) << damage.Name;
        }
    }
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
