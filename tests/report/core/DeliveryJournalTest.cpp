/*
 * Takes a delivery journal through entering, reopening, damage and injected faults, often by
 * loading a second DeliveryJournal on the same folder, as a next run would. The fixture offers a
 * package that lies on the disk and a sheet held in memory, and EnterReport enters both in one
 * call. An entry is a line in journal.txt with a .file copy and a .requests file beside it. Load
 * comes before entering, and SetUp does that for the shared journal. What counts is mostly what
 * the folder holds afterwards, not what the first object remembers.
 */
#include "report/core/DeliveryJournal.h"

#include "platform/system/CodePage.h"
#include "platform/system/Digest.h"
#include "platform/system/Files.h"
#include "platform/system/Utf8File.h"
#include "standin/host/StepFaults.h"
#include "support/ScopedCodePage.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

#include <regex>

namespace qx {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The digits 20240506 agree with the data date 2024-05-06 of the entry. Tests that change one of
// them have to keep the other in step, or the name itself gets the line refused.
constexpr char PACKAGE_NAME[] = "A001_0001_v1_20240506101010_p1.xml";
constexpr char SHEET_NAME[] = "0001_v1_20240506.xlsx";

// Each test gets its own temporary folder and a loaded, empty journal in it.
class DeliveryJournalTest : public testing::Test {
protected:
    void SetUp() override
    {
        // These ten bytes are what the journal copies, which is where the size=10 in the journal
        // text comes from.
        ASSERT_TRUE(WriteFile(Dir.Path("built.xml"), "<Package/>"));
        // A folder with neither a journal nor copies is Ready; copies without a journal are not.
        ASSERT_EQ(Journal.Load(), JournalState::Ready);
    }

    // A payment package and its sheet, entered together, as the automatic run does.
    bool EnterReport(DeliveryJournal& journal, const QXString& packageKey = "p1_01", const QXString& sheetKey = "p1_02")
    {
        QXIniPlus packageRequests;
        // FILCOT mixes a space, a semicolon, a line break and angle brackets, and has to come back
        // from the .requests file byte for byte.
        packageRequests.SetSection(RECORDS_SECTION, {{{"UNQKEY", packageKey}, {"FILCOT", "a ;b\r\n<c>"}}});
        QXIniPlus sheetRequests;
        sheetRequests.SetSection(RECORDS_SECTION, {{{"UNQKEY", sheetKey}}});
        // Both entries carry both keys, so that either one names the whole report it belongs to.
        const QXStringVector report{packageKey, sheetKey};
        std::vector<Entering> files;
        files.push_back({.Entry = {.Key = packageKey, .DataDate = "2024-05-06", .Report = report},
                         .File = Package,
                         .Requests = std::move(packageRequests)});
        files.push_back(
            {.Entry = {.Key = sheetKey, .Format = ReportFormat::Sheet, .DataDate = "2024-05-06", .Report = report},
             .File = Sheet,
             .Requests = std::move(sheetRequests)});
        return journal.Enter(std::move(files));
    }

    std::vector<std::string> FolderFiles() const
    {
        std::vector<std::string> names;
        for (const auto& item : std::filesystem::directory_iterator(Dir.Native() / "Deliveries")) {
            names.push_back(item.path().filename().string());
        }
        // directory_iterator gives names in no fixed order; without the sort the comparisons would
        // depend on the file system.
        std::ranges::sort(names);
        return names;
    }

    std::string JournalPath() const { return Dir.Path("Deliveries\\journal.txt"); }

    TempDir Dir;
    // Declared after Dir, whose path it needs; the order of the members is the order in which they
    // are built.
    DeliveryJournal Journal{Dir.Path("Deliveries\\")};
    ReportFile Package{.Path = Dir.Path("built.xml"), .Name = PACKAGE_NAME};
    // The bytes come from Workbook, and built.xlsx is not written to the disk by the fixture.
    // Resetting Workbook makes the journal turn to the path.
    ReportFile Sheet{.Path = Dir.Path("built.xlsx"), .Name = SHEET_NAME, .Workbook = std::string("PK\3\4sheet")};
};

TEST_F(DeliveryJournalTest, KeepsEntriesWithTheirCopiesAndRequestsAcrossOpenings)
{
    ASSERT_TRUE(EnterReport(Journal));
    Delivery entry = *Journal.Find("p1_01");
    // A new entry is written as put=waiting, so reading InDoubt later shows that Update reached
    // the disk.
    entry.Put = PutState::InDoubt;
    entry.Records = RecordState::InDoubt;
    ASSERT_TRUE(Journal.Update({entry}));

    DeliveryJournal reopened(Dir.Path("Deliveries\\"));
    ASSERT_EQ(reopened.Load(), JournalState::Ready);
    ASSERT_EQ(reopened.Entries().size(), 2);
    const Delivery read = reopened.Entries().front();
    EXPECT_EQ(read.Name, PACKAGE_NAME);
    EXPECT_EQ(read.Size, 10);
    EXPECT_EQ(read.Digest, DigestOf("<Package/>"));
    EXPECT_EQ(read.Put, PutState::InDoubt);
    EXPECT_EQ(read.Records, RecordState::InDoubt);
    EXPECT_FALSE(read.RowsMarked);
    // The key was read from the journal and not entered through this object, which is the
    // difference that IsEnteredHere tells.
    EXPECT_FALSE(reopened.IsEnteredHere(read.Key));
    EXPECT_THAT(read.Report, ElementsAre("p1_01", "p1_02"));
    EXPECT_TRUE(reopened.IsCopyWhole(read));
    // The sheet's copy holds the bytes that were in memory, though its path names no file.
    EXPECT_EQ(ReadFile(reopened.CopyPath(reopened.Entries().back())), "PK\3\4sheet");
    const std::optional<QXIniPlus> requests = reopened.TakeRequests(read);
    ASSERT_TRUE(requests.has_value());
    EXPECT_EQ(requests->GetValue(RECORDS_SECTION, "FILCOT"), "a ;b\r\n<c>");

    // Remove takes the copies and the requests with the entries; journal.txt stays and still
    // loads, now without entries.
    ASSERT_TRUE(reopened.Remove({"p1_01", "p1_02"}));
    EXPECT_THAT(FolderFiles(), ElementsAre("journal.txt"));
    DeliveryJournal emptied(Dir.Path("Deliveries\\"));
    ASSERT_EQ(emptied.Load(), JournalState::Ready);
    EXPECT_TRUE(emptied.IsEmpty());
}

TEST_F(DeliveryJournalTest, OneRunAtATimeHoldsTheLock)
{
    {
        // The lock lasts as long as this object. A second journal on the same folder is refused
        // meanwhile, even within one process, and the end of the block frees it for the next call.
        const FileLock first = Journal.TakeRunLock();
        ASSERT_TRUE(first.IsTaken());
        EXPECT_EQ(DeliveryJournal(Dir.Path("Deliveries\\")).TakeRunLock().State(), LockState::HeldByAnother);
    }
    EXPECT_TRUE(Journal.TakeRunLock().IsTaken());
    // No file can be made below /dev/null, and that is told apart from a lock that another run
    // holds.
    EXPECT_EQ(DeliveryJournal("/dev/null/").TakeRunLock().State(), LockState::Unavailable);
}

TEST_F(DeliveryJournalTest, ClearsWhatAKilledRunLeftBesideAWholeJournal)
{
    ASSERT_TRUE(EnterReport(Journal));
    // Neither this file nor the temporary one below belongs to an entry. Loading a whole journal
    // removes both and keeps the copy and the requests of each entry.
    ASSERT_TRUE(WriteFile(Dir.Path("Deliveries\\stray_01.file"), "x"));
    ASSERT_TRUE(WriteFile(Dir.Path("Deliveries\\journal.txt.tmp-0123456789abcdef"), "cut"));
    DeliveryJournal reopened(Dir.Path("Deliveries\\"));
    ASSERT_EQ(reopened.Load(), JournalState::Ready);
    EXPECT_THAT(FolderFiles(),
                ElementsAre("journal.txt", "p1_01.file", "p1_01.requests", "p1_02.file", "p1_02.requests"));
}

// Whatever is wrong with the journal, nothing is delivered and nothing in its folder is removed.
TEST_F(DeliveryJournalTest, RefusesAJournalThatItDidNotWriteAndRemovesNothing)
{
    ASSERT_TRUE(EnterReport(Journal));
    const std::string whole = *ReadFile(JournalPath());
    // The first line names the layout, so the first entry starts after the first line break. It is
    // cut out with its own line break, ready to be appended again.
    const std::size_t secondLine = whole.find('\n') + 1;
    const std::string firstEntry = whole.substr(secondLine, whole.find('\n', secondLine) + 1 - secondLine);
    // Changes the first occurrence and leaves the END line as it was, so size=11 no longer agrees
    // with the digest.
    const auto replaced = [&](std::string_view from, std::string_view to) {
        std::string text = whole;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // A change that keeps the digest right, as a careless repair would.
    const auto resealed = [&](const std::string& body, std::size_t entries) {
        return body + "END " + std::to_string(entries) + ' ' + DigestOf(body) + '\n';
    };
    // Everything before the END line, which is exactly the part that its digest covers.
    const std::string bodyOf = whole.substr(0, whole.rfind("END "));
    // A wrong count says 3 over two entries, while the repeated key has three lines and a count of
    // 3, so that there the repetition alone is at fault. The cut texts lose the END line or the
    // last five bytes of it.
    const struct {
        const char* Name;
        std::string Text;
    } broken[] = {
        {"empty", ""},
        {"foreign", "[Deliveries]\nKEY=p1_01\n"},
        {"byte-order mark", "\xEF\xBB\xBF" + whole},
        {"cut at a line end", whole.substr(0, whole.rfind("END "))},
        {"cut in a line", whole.substr(0, whole.size() - 5)},
        {"a changed byte", replaced("size=10", "size=11")},
        {"a wrong count", resealed(bodyOf, 3)},
        {"one key twice", resealed(bodyOf + firstEntry, 3)},
        {"a name that leaves the folder", resealed(replaced(PACKAGE_NAME, "..%5CA001_20240506.xml"), 2)},
        {"a name without the date", resealed(replaced(PACKAGE_NAME, "A001.xml"), 2)},
        {"a name of another form", resealed(replaced(PACKAGE_NAME, "A001_20240506.xlsx"), 2)},
        {"no date", resealed(replaced("date=2024-05-06", "date="), 2)},
        {"a day that does not exist", resealed(replaced("date=2024-05-06", "date=2024-02-30"), 2)},
    };
    // Taken once before the loop: a damaged journal must not set off the clearing that a whole one
    // does, since it cannot tell which copies still matter.
    const std::vector<std::string> files = FolderFiles();
    for (const auto& [name, text] : broken) {
        ASSERT_TRUE(WriteFile(JournalPath(), text)) << name;
        EXPECT_EQ(DeliveryJournal(Dir.Path("Deliveries\\")).Load(), JournalState::Damaged) << name;
        EXPECT_EQ(FolderFiles(), files) << name;
    }

    // With the journal gone the copies still lie there, so an empty start would forget files that
    // may be waiting. The folder therefore counts as damaged and not as new.
    ASSERT_TRUE(RemoveFile(JournalPath()));
    EXPECT_EQ(DeliveryJournal(Dir.Path("Deliveries\\")).Load(), JournalState::Damaged) << "lost beside its copies";
    // Possible only after the file of that name is removed above; a folder cannot be read as a
    // journal.
    ASSERT_TRUE(ForceDirectories(JournalPath()));
    EXPECT_EQ(DeliveryJournal(Dir.Path("Deliveries\\")).Load(), JournalState::Damaged) << "a folder in its place";
}

// A line that the journal would have written otherwise, the same in meaning, is not one that it wrote: the next write
// would give other bytes. The canonical forms of the same values read, so that it is the form that is refused.
TEST_F(DeliveryJournalTest, RefusesALineInAFormThatItDoesNotWrite)
{
    // The lines are made from a journal that was really written, so that whatever is not changed
    // stays in its proper form.
    ASSERT_TRUE(EnterReport(Journal));
    const std::string whole = *ReadFile(JournalPath());
    const std::string body = whole.substr(0, whole.rfind("END "));
    // Takes the text without its END line and adds one with a fresh digest. The count stays 2,
    // since the changes touch no line break.
    const auto resealed = [](std::string text,
                             std::initializer_list<std::pair<std::string_view, std::string_view>> changes) {
        for (const auto& [from, to] : changes) {
            // Replaces all occurrences and goes on behind the inserted text, so that a replacement
            // is not itself searched again.
            for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
                text.replace(at, from.size(), to);
            }
        }
        return text + "END 2 " + DigestOf(text) + '\n';
    };
    // Changes the date field and the digits in both file names together. They still agree, and the
    // calendar alone decides: 2024-02-29 with 20240229 is read, 2025-02-29 with 20250229 is not.
    const auto dated = [&](std::string_view date, std::string_view digits) {
        return resealed(body, {{"2024-05-06", date}, {"20240506", digits}});
    };
    // Escapes are written in upper case and just where needed: %2B is read and %2b is not, and
    // neither an underscore as %5F nor a letter p as %70 is accepted. The year 1900 divides by 100
    // but not by 400, so it has no 29th of February.
    const struct {
        const char* Name;
        std::string Text;
        JournalState State;
    } lines[] = {
        {"an escape in upper case", resealed(body, {{"_p1.xml", "%2Bp1.xml"}}), JournalState::Ready},
        {"an escape in lower case", resealed(body, {{"_p1.xml", "%2bp1.xml"}}), JournalState::Damaged},
        {"a Chinese name in lower case", resealed(body, {{"_p1.xml", "%b4%f3.xml"}}), JournalState::Damaged},
        {"an escaped underscore", resealed(body, {{"_p1.xml", "%5Fp1.xml"}}), JournalState::Damaged},
        {"an escaped letter", resealed(body, {{"_p1.xml", "_%701.xml"}}), JournalState::Damaged},
        {"a size with a leading zero", resealed(body, {{"size=10 ", "size=010 "}}), JournalState::Damaged},
        {"a size of zeros", resealed(body, {{"size=10 ", "size=00 "}}), JournalState::Damaged},
        {"a leap day", dated("2024-02-29", "20240229"), JournalState::Ready},
        {"the 29th of February of a common year", dated("2025-02-29", "20250229"), JournalState::Damaged},
        {"the 29th of February of 1900", dated("1900-02-29", "19000229"), JournalState::Damaged},
        {"the year 0", dated("0000-01-01", "00000101"), JournalState::Damaged},
    };
    for (const auto& [name, text, state] : lines) {
        const std::vector<std::string> files = FolderFiles();
        ASSERT_TRUE(WriteFile(JournalPath(), text)) << name;
        EXPECT_EQ(DeliveryJournal(Dir.Path("Deliveries\\")).Load(), state) << name;
        // Holds for the Ready cases too, since all the files in the folder belong to the two
        // entries.
        EXPECT_EQ(FolderFiles(), files) << name;
    }
}

TEST_F(DeliveryJournalTest, AFileThatCannotBeEnteredLeavesNothingOfItsReport)
{
    // Without a workbook the sheet is read from its path, where nothing lies. The package comes
    // first in the report, so whatever was stored for it has to be taken back.
    Sheet.Workbook.reset();
    Sheet.Path = Dir.Path("missing.xlsx");
    EXPECT_FALSE(EnterReport(Journal));
    EXPECT_FALSE(EnterReport(Journal, "../p", "p1_02"));
    EXPECT_TRUE(Journal.IsEmpty());
    EXPECT_THAT(FolderFiles(), ElementsAre("journal.txt"));

    // With its bytes in memory again the sheet is entered, although its path still names a missing
    // file.
    Sheet.Workbook = "PK";
    ASSERT_TRUE(EnterReport(Journal));
    // p2_02 would be new, but the known p1_01 refuses the pair as a whole; the reopened journal
    // still has two entries.
    EXPECT_FALSE(EnterReport(Journal, "p1_01", "p2_02")) << "a key is entered once";
    DeliveryJournal reopened(Dir.Path("Deliveries\\"));
    ASSERT_EQ(reopened.Load(), JournalState::Ready);
    EXPECT_EQ(reopened.Entries().size(), 2);
}

TEST_F(DeliveryJournalTest, ACopyOrRequestsChangedOnTheDiskAreNotTakenForTheFile)
{
    ASSERT_TRUE(EnterReport(Journal));
    DeliveryJournal reopened(Dir.Path("Deliveries\\"));
    ASSERT_EQ(reopened.Load(), JournalState::Ready);
    const Delivery package = reopened.Entries().front();
    // One letter differs and the length stays ten bytes, so the size cannot show the change and
    // the digest has to.
    ASSERT_TRUE(WriteFile(reopened.CopyPath(package), "<Packagf/>"));
    EXPECT_FALSE(reopened.IsCopyWhole(package));
    ASSERT_TRUE(RemoveFile(reopened.CopyPath(package)));
    EXPECT_FALSE(reopened.IsCopyWhole(package));
    // Well-formed XML that is not what was entered gives no requests at all, instead of an empty
    // set that could be sent.
    ASSERT_TRUE(WriteFile(Dir.Path("Deliveries\\p1_01.requests"), "<?xml version=\"1.0\"?><R/>"));
    EXPECT_EQ(reopened.TakeRequests(package), std::nullopt);
}

// A busy day's package text is kept once, in the copy, and its requests take it from there again, whatever code page
// the next run has. A text that the copy does not hold stays in the requests (see the first test).
TEST_F(DeliveryJournalTest, APackageTextIsKeptOnlyInItsCopy)
{
    // The text is held in GBK although its heading says UTF-8; the conversion happens when the
    // file is written.
    QXString text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"_gbk;
    while (text.size() < 3'000'000) {
        text += "<Record>\r\n<FKRMC>大额支付&lt;测试&gt;公司</FKRMC>\r\n</Record>\r\n"_gbk;
    }
    // The file has the text in UTF-8 and the request has it in GBK. Their bytes differ, so the
    // journal has to recognise the same text across the two encodings.
    ASSERT_TRUE(WriteUtf8File(Package.Path, text));
    QXIniPlus requests;
    requests.SetSection(RECORDS_SECTION, {{{"UNQKEY", "p1_01"}, {"FILCOT", text}}});
    requests.SetSection(MARKS_SECTION, {{{"FKRBH", "1"}}});
    std::vector<Entering> files;
    files.push_back({.Entry = {.Key = "p1_01", .DataDate = "2024-05-06", .Report = {"p1_01"}},
                     .File = Package,
                     .Requests = std::move(requests)});
    ASSERT_TRUE(Journal.Enter(std::move(files)));
    // The text has at least 3,000,000 bytes, so requests below 1000 bytes cannot contain it.
    EXPECT_LT(*FileSize(Dir.Path("Deliveries\\p1_01.requests")), 1000);

    const std::optional<QXIniPlus> entered = Journal.TakeRequests(Journal.Entries().front());
    ASSERT_TRUE(entered.has_value());
    // Compared inside EXPECT_TRUE, because EXPECT_EQ would print both long texts on a failure.
    EXPECT_TRUE(entered->GetValue(RECORDS_SECTION, "FILCOT") == text);
    EXPECT_EQ(entered->Records(MARKS_SECTION).size(), 1);
    {
        // Under Big5 the text must still come back as the GBK bytes that were entered, not
        // converted to the code page of the moment.
        const ScopedCodePage big5(CODE_PAGE_BIG5);
        DeliveryJournal reopened(Dir.Path("Deliveries\\"));
        ASSERT_EQ(reopened.Load(), JournalState::Ready);
        const std::optional<QXIniPlus> read = reopened.TakeRequests(reopened.Entries().front());
        ASSERT_TRUE(read.has_value());
        // Both sections are back, the records and the marks.
        EXPECT_EQ(read->size(), 2);
        EXPECT_TRUE(read->GetValue(RECORDS_SECTION, "FILCOT") == text);
    }
    // A copy damaged after its put gives way to the file that the builder wrote, while that has the same bytes.
    const QXString copy = Journal.CopyPath(Journal.Entries().front());
    // Without its first byte the copy has neither the size nor the digest of its entry.
    ASSERT_TRUE(WriteFile(copy, ReadFile(copy)->substr(1)));
    DeliveryJournal damaged(Dir.Path("Deliveries\\"));
    ASSERT_EQ(damaged.Load(), JournalState::Ready);
    const std::optional<QXIniPlus> built = damaged.TakeRequests(damaged.Entries().front());
    ASSERT_TRUE(built.has_value());
    EXPECT_TRUE(built->GetValue(RECORDS_SECTION, "FILCOT") == text);
    // Now neither the copy nor the built file has the entered bytes, and the requests are withheld
    // rather than returned with another text.
    ASSERT_TRUE(WriteUtf8File(Package.Path, text + "a"));
    EXPECT_EQ(damaged.TakeRequests(damaged.Entries().front()), std::nullopt);
}

// Journals of the earlier layouts, without what a name held before the put, are still read; the requests of layout 2
// hold every text.
TEST_F(DeliveryJournalTest, ReadsAJournalOfTheEarlierLayouts)
{
    ASSERT_TRUE(EnterReport(Journal));
    const std::string current = *ReadFile(JournalPath());
    ASSERT_TRUE(current.starts_with("QUORANT DELIVERY JOURNAL 4\n"));
    // Drops the old END line and writes one for the changed text, so that the digest is no reason
    // to refuse it.
    const auto sealed = [](const std::string& text) {
        const std::size_t end = text.rfind("END ");
        return text.substr(0, end) + "END 2 " + DigestOf(text.substr(0, end)) + "\n";
    };
    for (const char layout : {'2', '3'}) {
        // Takes out the two fields that layouts 2 and 3 do not have.
        std::string text = std::regex_replace(current, std::regex(" before=[^ \n]* copies=[^ \n]*"), "");
        // The first 4 in the text is the layout number in the heading, so this turns the journal
        // into layout 2 or 3.
        text[text.find('4')] = layout;
        text = sealed(text);
        ASSERT_TRUE(WriteFile(JournalPath(), text));
        DeliveryJournal reopened(Dir.Path("Deliveries\\"));
        ASSERT_EQ(reopened.Load(), JournalState::Ready) << layout;
        ASSERT_EQ(reopened.Entries().size(), 2);
        // What the line does not say is read as Unknown and not guessed.
        EXPECT_EQ(reopened.Entries().front().Before, NameBefore::Unknown);
        EXPECT_EQ(reopened.TakeRequests(reopened.Entries().front())->GetValue(RECORDS_SECTION, "FILCOT"),
                  "a ;b\r\n<c>");
        // An older journal cannot say what only the newer layout can.
        ASSERT_TRUE(
            WriteFile(JournalPath(), sealed(std::regex_replace(text, std::regex("put=waiting"), "put=blocked"))));
        EXPECT_EQ(DeliveryJournal(Dir.Path("Deliveries\\")).Load(), JournalState::Damaged);
    }
}

// A fault at any step of an entering leaves both files entered with whole copies, or neither and nothing of them.
TEST_F(DeliveryJournalTest, AFaultAtAnyStepOfEnteringEntersAllOrNothing)
{
    // A run without a fault counts the steps first; the loop then enters the same report once for
    // each step and lets that step fail.
    int steps = 0;
    {
        DeliveryJournal counted(Dir.Path("Counted\\"));
        ASSERT_EQ(counted.Load(), JournalState::Ready);
        const standin::StepFaults counting;
        ASSERT_TRUE(EnterReport(counted));
        steps = counting.Count();
    }
    // Keeps the test from passing idly: with no steps counted the loop below would not run at all.
    ASSERT_GT(steps, 10);
    for (int step = 1; step <= steps; ++step) {
        // A folder of its own for each step, so that what one fault leaves behind cannot affect
        // the next.
        DeliveryJournal journal(Dir.Path("Walk" + std::to_string(step) + "\\"));
        ASSERT_EQ(journal.Load(), JournalState::Ready);
        {
            // Ends with the block, so that the reopening below runs without a fault.
            const standin::StepFaults failing({standin::StepAction::Fail, step});
            EXPECT_FALSE(EnterReport(journal)) << step;
        }
        // The state is judged from the disk. A false from Enter does not mean that nothing was
        // entered, since the fault may strike after the journal is written; then both entries must
        // be whole.
        DeliveryJournal reopened(journal.Directory());
        ASSERT_EQ(reopened.Load(), JournalState::Ready) << step;
        if (reopened.IsEmpty()) {
            // The default iterator is the end, so the distance is the number of files in the
            // folder.
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(NativePath(journal.Directory())), {}), 1)
                << step << ": only the journal";
        } else {
            ASSERT_EQ(reopened.Entries().size(), 2) << step;
            EXPECT_TRUE(reopened.IsCopyWhole(reopened.Entries().front())) << step;
            EXPECT_TRUE(reopened.IsCopyWhole(reopened.Entries().back())) << step;
            EXPECT_TRUE(reopened.TakeRequests(reopened.Entries().back())) << step;
        }
    }
}

} // namespace
} // namespace qx
