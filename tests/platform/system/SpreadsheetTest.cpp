/*
 * Saves worksheets to xlsx files and reads them back through the test support, then hands damaged
 * copies of a saved package to CheckXlsxPackage, which has to throw an Exception for each.
 * SaveXlsxFile returns the bytes that it wrote, so a test can compare them with the file or go on
 * without one. The check tests share one large Sheet and its Package, built once for the suite and
 * left unchanged by the tests. The disk limit and the heap counters are state of the whole
 * process, so their users set and clear them around one piece of work. The last tests drive the
 * spreadsheet application by automation calls.
 */
#include "platform/system/CodePage.h"
#include "platform/system/Files.h"
#include "platform/system/spreadsheet/SpreadsheetApplication.h"
#include "platform/system/spreadsheet/XlsxCheck.h"
#include "platform/system/spreadsheet/XlsxFile.h"
#include "support/TempDir.h"
#include "support/WorkbookReader.h"

#include <gmock/gmock.h>

#include <atomic>
#include <csignal>
#include <cstdint>
#include <functional>
#include <sys/resource.h>

namespace qx {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using testing::Optional;

// Puts each text into a row of its own, so text number i, counted from zero, becomes cell A of row
// i + 1. The expected cells of the tests are built in the same shape, one row of one cell per
// text.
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
    // Both members are initialised before this body runs, so SIGXFSZ is already ignored when the
    // limit starts to hold. A write past the limit then fails with an error that the writer can
    // report; by default the signal would end the test process.
    explicit ScopedFileSizeLimit(rlim_t size)
    {
        getrlimit(RLIMIT_FSIZE, &FPrevious);
        // Lowers the soft limit alone. An unprivileged process can't raise a hard limit again, so
        // lowering that one too would keep the destructor from restoring the old value.
        const rlimit limit{size, FPrevious.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~ScopedFileSizeLimit()
    {
        // The limit goes first and the handler second, the reverse of the set-up, so the limit is
        // never in force while the signal could end the process.
        setrlimit(RLIMIT_FSIZE, &FPrevious);
        std::signal(SIGXFSZ, FHandler);
    }

private:
    rlimit FPrevious{};
    sighandler_t FHandler = std::signal(SIGXFSZ, SIG_IGN);
};

// Folder has to stand before Path, whose initialiser asks it for a name. The file name is in GBK
// bytes, so the tests also cover a path outside ASCII.
class XlsxFileTest : public testing::Test {
protected:
    TempDir Folder;
    std::string Path = Folder.Path("报表.xlsx"_gbk);
};

TEST_F(XlsxFileTest, TextsComeBackUnchangedAndNeverAsFormulas)
{
    // Texts that a spreadsheet likes to change: 007 would lose its zeros as a number, and eighteen
    // digits are more than a double keeps. _x0041_ is the file format's own escape for the letter
    // A, so it comes back whole only if the writer escapes it once more. The s suffix keeps the
    // text with the NUL at its full six characters, where a plain literal would end after "nul".
    const std::vector<std::string> texts = {"007",    "123456789012345678", "=1+1",    "<a>&\"", " blanks ", "华东公司",
                                            "a\r\nb", "nul\0in"s,           "_x0041_", "_x",     "<r>x</r>"};
    std::vector<std::string> ansi;
    WorkbookCells expected;
    for (const std::string& text : texts) {
        // The writer takes text in the ANSI code page and the reader gives UTF-8, so the expected
        // value is the text before the conversion.
        ansi.push_back(Utf8ToAnsi(text));
        expected.push_back({{text, "text", "@"}});
    }
    SaveXlsxFile(Path, Column(ansi), "");
    EXPECT_THAT(ReadWorkbook(Path), Optional(expected));
}

TEST_F(XlsxFileTest, AnAmountIsANumberOnlyWhenNothingIsLost)
{
    // 9,999,999,999,999.99 has 15 significant digits, which a double keeps, so it becomes a
    // number. 999,999,999,999,999.99 has 17 and stays a text, with its commas. Surrounding blanks
    // are dropped from a number, and an empty text gives an empty cell. The amount format stays on
    // the cell in each case.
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
    // The password is given in GBK here and in UTF-8 to the reader, so opening the file also
    // proves that it was converted before the key was made.
    const std::string saved = SaveXlsxFile(Path, Column({"secret"}), "口令1"_gbk);
    EXPECT_EQ(ReadFile(Path), saved);
    EXPECT_THAT(ReadWorkbookValues(Path, "口令1"), Optional(WorkbookValues{{"secret"}}));
    EXPECT_EQ(ReadWorkbookValues(Path, "口令2"), std::nullopt);
    EXPECT_EQ(ReadWorkbookValues(Path), std::nullopt);
}

TEST_F(XlsxFileTest, AFailedSaveThrowsAndKeepsTheOlderFile)
{
    ASSERT_TRUE(WriteFile(Path, "older"));
    // Three ways to fail: a text above the 32,767 characters that a cell may hold, a folder that
    // doesn't exist, and a device that answers each write with "no space left". The first aims at
    // Path itself, so the older content must outlive it.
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
    // The one row holds 30,000 characters. It can't fit in 20,000 bytes, while 30,300 leave room
    // for the row but not for the XML around it as well.
    for (const rlim_t limit : {20'000, 30'300}) {
        const ScopedFileSizeLimit fullDisk(limit);
        try {
            SaveXlsxFile(Path, Column({text}), "");
            ADD_FAILURE() << limit;
        } catch (const Exception& error) {
            EXPECT_THAT(error.Message, HasSubstr("Cannot save the workbook")) << limit;
            // The name of the sheet's part is asked for at the second limit alone, where the sheet
            // is cut short with no error from the library and has to be found out afterwards.
            if (limit == 30'300) {
                EXPECT_THAT(error.Message, HasSubstr("xl/worksheets/sheet1.xml"));
            }
        }
    }
    // Checks the whole folder and not just Path, so a half-written file under another name would
    // fail the test too.
    EXPECT_TRUE(std::filesystem::is_empty(Folder.Native()));

    // The same text under a limit that the sheet does fit in. It shows that the failures above
    // came from the size and not from having a limit at all.
    const ScopedFileSizeLimit roomyDisk(40'000);
    const std::string saved = SaveXlsxFile(Path, Column({text}), "");
    EXPECT_EQ(ReadFile(Path), saved);
    EXPECT_THAT(ReadWorkbookValues(Path), Optional(WorkbookValues{{text}}));
}

// The most heap that a piece of work takes beyond what was taken before it, on any thread, where a sanitizer counts it.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, std::size_t),
                                                         void (*onFree)(const volatile void*));
// The free hook is given a pointer without a size. It runs before the block is released, so the
// size can still be asked for here.
extern "C" std::size_t __sanitizer_get_allocated_size(const volatile void* block);

class HeapWatch {
public:
    // The hooks are installed once and stay for the life of the process; Watching decides whether
    // they count. The counters are static and reset here, so calls must not overlap, and the work
    // has to handle its own exceptions, because Watching is cleared only after it returns.
    static std::optional<std::intmax_t> PeakOf(const std::function<void()>& work)
    {
        static const bool installed = __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree) != 0;
        if (!installed) {
            return std::nullopt;
        }
        Current = 0;
        Peak = 0;
        Watching = true;
        work();
        Watching = false;
        return Peak.load();
    }

private:
    static void OnMalloc(const volatile void*, std::size_t size)
    {
        if (Watching) {
            const std::intmax_t now = Current += static_cast<std::intmax_t>(size);
            // Raises Peak to now without a lock. A failed exchange loads the newer Peak into peak,
            // and the loop ends once that is no lower. If one thread brings 500 and another has
            // just stored 700, the 500 is dropped.
            for (std::intmax_t peak = Peak; now > peak && !Peak.compare_exchange_weak(peak, now);) {
            }
        }
    }
    static void OnFree(const volatile void* block)
    {
        // A block taken before the watch and freed during it counts as well, so Current can fall
        // below zero; that is why the counters are signed. Freeing 100 old bytes and then taking
        // 300 gives a peak of 200.
        if (Watching && block != nullptr) {
            Current -= static_cast<std::intmax_t>(__sanitizer_get_allocated_size(block));
        }
    }

    static inline std::atomic<bool> Watching = false;
    static inline std::atomic<std::intmax_t> Current = 0;
    static inline std::atomic<std::intmax_t> Peak = 0;
};
#else
// Without a sanitizer there is nothing to count with, so the work still runs, but the empty result
// tells the caller to leave out its check of the heap.
class HeapWatch {
public:
    static std::optional<std::intmax_t> PeakOf(const std::function<void()>& work)
    {
        work();
        return std::nullopt;
    }
};
#endif

// A workbook as the writer builds it, and the same damaged as a failed write into one of its parts would leave it.
class XlsxCheckTest : public testing::Test {
protected:
    // Enough rows for the sheet to be read in several pieces, and rows and cells that the writer leaves out.
    static void SetUpTestSuite()
    {
        constexpr int ROW_COUNT = 12'000;
        // Three rows come before the payments, so payment n stands in row n + 3 and the first one
        // in row 4. Sheet has 12,003 rows in all, of which the messages below count 12,002 as
        // written, since one of the two blank rows is left out.
        Sheet = {{{"number"}, {"name", {NumberFormat::Text}}, {"amount"}}, {}, {{""}, {"", {NumberFormat::Text}}}};
        for (int row = 1; row <= ROW_COUNT; ++row) {
            Sheet.push_back({{std::to_string(row), {NumberFormat::Text}},
                             {"华东公司的第 "_gbk + std::to_string(row) + " 笔付款"_gbk, {NumberFormat::Text}},
                             {"1,234.50", {NumberFormat::Amount}}});
        }
        // The folder is needed just for the save; Package keeps the returned bytes after it is
        // gone.
        const TempDir folder;
        Package = SaveXlsxFile(folder.Path("a.xlsx"), Sheet, "");
    }

    static std::string RowOf(const std::string& xml, int number)
    {
        // The closing quote belongs to the search, or row 4 would also match row 40. The 6 is the
        // length of the closing tag. The row has to exist: substr throws when the start isn't
        // found.
        const std::size_t start = xml.find("<row r=\"" + std::to_string(number) + '"');
        return xml.substr(start, xml.find("</row>", start) + 6 - start);
    }

    static inline Worksheet Sheet;
    static inline std::string Package;
};

TEST_F(XlsxCheckTest, TakesTheWholeWorkbook)
{
    // The counterpart of the refusals below, which a check that refused everything would pass too.
    EXPECT_NO_THROW(CheckXlsxPackage(Package, Sheet));
}

TEST_F(XlsxCheckTest, RefusesEveryDamagedWorkbook)
{
    constexpr char SHEET[] = "xl/worksheets/sheet1.xml";
    // If the part isn't there, find gives npos and erase throws, so a damage that no longer
    // matches the written XML can't pass as an unchanged workbook.
    const auto erase = [](std::string xml, const std::string& part) { return xml.erase(xml.find(part), part.size()); };
    struct Damage {
        const char* Name;
        const char* Part; // none for a change to the archive
        std::function<std::string(std::string)> Change;
        std::string Fault;
    };
    // Changes to a part go through ChangeWorkbookPart, so they test what the check makes of the
    // content; those without a part alter the bytes of the archive directly. Fault is a piece of
    // the expected message, so a refusal for some other reason fails the test.
    const std::vector<Damage> damages = {
        {"empty types", "[Content_Types].xml", [](const std::string&) { return ""; }, "[Content_Types].xml"},
        {"styles cut short", "xl/styles.xml", [](const std::string& xml) { return xml.substr(0, xml.size() / 2); },
         "xl/styles.xml"},
        {"sheet cut short", SHEET, [](const std::string& xml) { return xml.substr(0, xml.size() * 2 / 3); }, SHEET},
        {"4 KiB lost in the middle of the sheet", SHEET,
         [](std::string xml) { return xml.erase(xml.size() / 2, 4096); }, SHEET},
        {"rows lost at the end", SHEET,
         [](const std::string& xml) {
             // Cuts behind the first row that ends past the middle and closes the sheet properly.
             // The XML stays well formed, so the loss shows only in the number of rows.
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
             // Takes out the cell from its opening tag to the end of its closing one, 4 characters
             // long. The reference B11000 is part of the piece, so erase finds this cell and no
             // other.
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
             // An archive holds each name twice, in the entry's own header and in the central
             // directory, and both are changed. The new name is as long as the old one, so no
             // offset moves; at + 5 is the digit after "sheet".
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

// The archive's own structure damaged, or its sizes changed to claim more than the writer can have written: each is
// refused with an error, soon and within little memory, whatever the archive declares.
TEST_F(XlsxCheckTest, RefusesADamagedArchiveWithinBoundedMemory)
{
    const Worksheet small = Column({"1", "华东公司"_gbk, "<a>&\""});
    const TempDir folder;
    const std::string workbook = SaveXlsxFile(folder.Path("small.xlsx"), small, "");
    const auto offsets = [](const std::string& zip, std::string_view signature) {
        std::vector<std::size_t> found;
        for (std::size_t at = zip.find(signature); at != std::string::npos; at = zip.find(signature, at + 1)) {
            found.push_back(at);
        }
        return found;
    };
    // Reads the little-endian numbers of the ZIP format. The cast to unsigned char matters where
    // char is signed: the byte 0x80 would otherwise widen to 0xFFFFFF80 and spoil the higher
    // bytes.
    const auto readWord = [](const std::string& zip, std::size_t at) {
        std::uint32_t word = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            word |= static_cast<std::uint32_t>(static_cast<unsigned char>(zip[at + i])) << (8 * i);
        }
        return word;
    };
    const auto writeWord = [](std::string& zip, std::size_t at, std::uint32_t word) {
        for (std::size_t i = 0; i < 4; ++i) {
            zip[at + i] = static_cast<char>((word >> (8 * i)) & 0xFF);
        }
    };
    const std::vector<std::size_t> local = offsets(workbook, "PK\3\4");
    const std::vector<std::size_t> central = offsets(workbook, "PK\1\2");
    ASSERT_GE(local.size(), 5);
    // The loop below uses one index for both lists, so they must match in length. A signature that
    // turned up by chance in compressed data would show here.
    ASSERT_EQ(local.size(), central.size());

    struct Damage {
        std::string Name;
        std::string Bytes;
        const Worksheet* Sheet;
    };
    std::vector<Damage> damages;
    for (std::size_t entry = 0; entry < local.size(); ++entry) {
        std::string zeroed = workbook;
        zeroed.replace(local[entry], 4, 4, '\0');
        damages.push_back({"zeros over local header " + std::to_string(entry), zeroed, &small});
        // The declared size of an entry, where the central directory and the entry's own header give it.
        for (const std::uint32_t raise : {2U, 0xC800'0000U}) {
            std::string raised = workbook;
            // The uncompressed size stands 24 bytes into a central record and 22 into a local
            // header. A raise of 2 is a small lie; 0xC8000000 claims another 3,200 MiB, which
            // nothing may allocate on the archive's word.
            writeWord(raised, central[entry] + 24, readWord(raised, central[entry] + 24) + raise);
            // Zero here means that the local header leaves the size to a record after the data, as
            // the format allows, so there is nothing to raise.
            if (readWord(raised, local[entry] + 22) != 0) {
                writeWord(raised, local[entry] + 22, readWord(raised, local[entry] + 22) + raise);
            }
            damages.push_back(
                {"size of entry " + std::to_string(entry) + " raised by " + std::to_string(raise), raised, &small});
            // Byte 28 is the low byte of the extra field's length, and one more makes the data
            // seem to start a byte late. The damage added before holds its own copy, so this one
            // comes on top of the raised size without changing that case.
            raised[local[entry] + 28] = static_cast<char>(raised[local[entry] + 28] + 1);
            damages.push_back({"size and extra field of entry " + std::to_string(entry) + " raised", raised, &small});
        }
    }
    // The end record of an archive without a comment takes 22 bytes, so the first cut spoils it
    // and the second removes it whole. The last leaves 30 bytes, the fixed part of one local
    // header.
    for (const std::size_t cut : {workbook.size() - 1, workbook.size() - 22, workbook.size() / 2, std::size_t{30}}) {
        damages.push_back({"cut to " + std::to_string(cut) + " bytes", workbook.substr(0, cut), &small});
    }
    // Parts that inflate a hundredfold and more: one of no rows at all, and a sheet whose first row never ends.
    constexpr std::size_t INFLATED = 12 << 20; // less than the sheet could be, more than any other part
    const std::optional<std::string> types = ChangeWorkbookPart(Package, "[Content_Types].xml", [](const std::string&) {
        return "<Types>" + std::string(INFLATED, ' ') + "</Types>";
    });
    const std::optional<std::string> endless =
        ChangeWorkbookPart(Package, "xl/worksheets/sheet1.xml", [](const std::string& xml) {
            return xml.substr(0, xml.find("<row ")) + "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>" +
                   std::string(INFLATED, ' ') + "</t></is></c>";
        });
    ASSERT_TRUE(types && endless);
    // Makes sure that the filling did shrink to under a hundredth, about 125,000 bytes. Otherwise
    // the case wouldn't test a small archive that inflates to a large part.
    ASSERT_LT(types->size(), Package.size() + INFLATED / 100);
    ASSERT_LT(endless->size(), Package.size() + INFLATED / 100);
    damages.push_back({"types that inflate without rows", *types, &Sheet});
    damages.push_back({"a sheet whose first row never ends", *endless, &Sheet});

    // 8 MiB, less than the 12 MiB that the two swollen parts inflate to, so a check that held such
    // a part whole in memory would go over it.
    constexpr std::intmax_t MOST_HEAP = 8 << 20;
    for (const Damage& damage : damages) {
        bool refused = false;
        const std::optional<std::intmax_t> peak = HeapWatch::PeakOf([&] {
            try {
                CheckXlsxPackage(damage.Bytes, *damage.Sheet);
            } catch (const Exception& error) {
                // An exception with an empty message doesn't count as a refusal.
                refused = !error.Message.empty();
            }
        });
        EXPECT_TRUE(refused) << damage.Name;
        if (peak) {
            EXPECT_LT(*peak, MOST_HEAP) << damage.Name;
        }
    }
}

TEST(SpreadsheetApplicationTest, RunsUntilItQuitsOrIsLetGo)
{
    // The returned object is dropped at the end of the statement, which lets the application go,
    // so no active one may be found on the next line.
    CreateAutomationObject(SPREADSHEET_PROGRAM_ID);
    EXPECT_TRUE(GetActiveAutomationObject(SPREADSHEET_PROGRAM_ID).IsEmpty());

    const Variant application = CreateAutomationObject(SPREADSHEET_PROGRAM_ID);
    EXPECT_FALSE(GetActiveAutomationObject(SPREADSHEET_PROGRAM_ID).IsEmpty());
    application.Call("Quit");
    // The variable still holds the object here, so it is Quit that takes it off the list of active
    // ones.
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
    // One book was added, so index 2 is past the end; the next line shows that a text isn't taken
    // for an index. Rows count from 1 to 1,048,576, and the calls for cells try the number just
    // outside each end.
    EXPECT_THROW(books.Get("Item", {2}), Exception);
    EXPECT_THROW(books.Get("Item", {"1"}), Exception);
    EXPECT_THROW(book.Call("Save"), Exception);
    EXPECT_THROW(sheet.Get("Cells", {0, 1}), Exception);
    EXPECT_THROW(sheet.Get("Cells", {1'048'577, 1}), Exception);
    EXPECT_THROW(sheet.Get("Range", {book, book}), Exception);
}

} // namespace
} // namespace qx
