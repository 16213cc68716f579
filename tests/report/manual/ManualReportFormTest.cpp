/*
 * Works the manual report windows as a user does, by clicks, keys and typed dates, with a rig that
 * plays the bank's functions, the FTP server, the message boxes and the clock. A test opens a
 * window, acts, and compares the controls, the boxes, the requests sent, the stored records and
 * the files on the server. Uploads run beside the UI thread, so tests wait for a control, the
 * cursor or the status text to change. TakeTexts and TakeRequests empty what they return, which
 * lets each check see only what came since the last. Restart options of the FTP server hold an
 * upload at a chosen point.
 */
#include "common/Translation.h"
#include "platform/system/FileLock.h"
#include "platform/system/Files.h"
#include "platform/system/FtpSession.h"
#include "platform/system/IoFaults.h"
#include "platform/ui/desktop/Cursor.h"
#include "platform/ui/desktop/UiThread.h"
#include "platform/ui/model/Timer.h"
#include "report/manual/ManualWindows.h"
#include "standin/Layout.h"
#include "standin/backend/Functions.h"

#include <QCoreApplication>
#include <QDir>
#include <atomic>
#include <gmock/gmock.h>
#include <thread>

namespace qx {
namespace {

using testing::_;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

using Names = std::vector<std::string>;

// Written in UTF-8, as the boxes show it; the log is in the ANSI encoding, so a search there
// converts this text first.
constexpr char BROKEN[] = "上报任务意外中止，未完成的文件将随下次上报发送";

// The code table gives ANSI text, while boxes and controls are compared in UTF-8.
std::string Message(std::string_view code)
{
    return AnsiToUtf8(GetCodeText(code));
}

Names DisabledControls(const TForm& form)
{
    Names names;
    for (const TComponent* component : form.Components()) {
        // Components that are not controls, such as timers, fail the cast and are passed over.
        if (const auto* control = dynamic_cast<const TControl*>(component); control != nullptr && !control->Enabled()) {
            names.push_back(control->Name());
        }
    }
    return names;
}

// The module's daily log of every day. A process keeps the installation of its first start for it, which may be an
// earlier test's: so every installation that a test of this program has made is searched.
std::string DailyLog()
{
    const std::string prefix = QCoreApplication::applicationName().toStdString() + '-';
    std::string lines;
    for (const auto& home : std::filesystem::directory_iterator(QDir::tempPath().toStdString())) {
        if (!home.path().filename().string().starts_with(prefix)) {
            continue;
        }
        // Other test programs remove their homes meanwhile.
        std::error_code error;
        // The overloads with an error code are used so that a directory which vanishes during the
        // walk ends the search of that home and does not throw into the test.
        for (std::filesystem::recursive_directory_iterator entry(home.path(), error), end; !error && entry != end;
             entry.increment(error)) {
            if (entry->path().filename() == "Quorant.txt") {
                // A log that can no longer be read counts as empty.
                lines += ReadFile(AnsiPath(entry->path())).value_or("");
            }
        }
    }
    return lines;
}

// The window is gone when this returns, so a test calls it as the last step on that form.
void ExpectIdleAndClosable(TForm& form)
{
    EXPECT_THAT(DisabledControls(form), IsEmpty());
    EXPECT_EQ(ScreenCursor(), crDefault);
    EXPECT_EQ(TextOf(form, "StatusBar"), "");
    // QPointer turns null when the form is destroyed, which makes the wait below possible without
    // touching a dead object.
    const QPointer<TForm> alive = &form;
    user::Click(form, "btnExit");
    WaitUntil([&alive] { return alive.isNull(); });
}

TEST(ManualReportForm, QueriesByTheAccountingDateAndOnlyTheChosenFilters)
{
    ManualWindows rig;
    // Pages of two rows force the three sample rows to arrive in more than one answer; the list
    // must still show all three.
    rig.Bank().SetPageSize(2);
    TForm& form = rig.Windows.Open(PluginWindow::LargePayments);
    EXPECT_EQ(TextOf(form, "edDTADAT"), "20240506");
    Query(form, "btSync");
    // The date typed as 20240506 is sent with dashes. Synchronising first asks for the accounts of
    // that day and then queries the list.
    EXPECT_EQ(rig.Sent("JRACCGET", "JRACCGETX").ToString(),
              QXPropertyVector({{{"DTADAT", "2024-05-06"}, {"GETTYP", "02"}}}).ToString());
    // Filters left unchosen are missing from the request and not sent as empty values.
    EXPECT_THAT(rig.Sent("JRPAYQRY", "JRPAYQRYX"), ElementsAre(QXProperty{{"DTADAT", "2024-05-06"}}));
    ASSERT_THAT(CellsOf(form, RESULTS), SizeIs(3));
    EXPECT_THAT(CellsOf(form, RESULTS)[0],
                ElementsAre("2024-05-06", "示例集团有限公司", "样本重型机械有限公司", "81803398.87", "发电机组进度款",
                            "结算系统", "未上报", "上报", "新增"));

    user::Choose(form, "cbxUPLFLG", "01-未上报");
    user::Choose(form, "cbxOPRTYP", "01-新增");
    user::Choose(form, "cbxDTASRC", "02-票据系统");
    user::Choose(form, "cbxDESUPL", "Y-上报");
    Query(form);
    // Of a choice such as "01-未上报" only the part before the dash is the filter's value; for the
    // operation the text after it goes along too, as C_OPRTYP.
    EXPECT_TRUE(
        rig.Sent("JRPAYQRY", "JRPAYQRYX")
            .at(0)
            .Matches(
                {{"UPLFLG", "01"}, {"OPRTYP", "01"}, {"DTASRC", "02"}, {"DESUPL", "Y"}, {"C_OPRTYP", "新增"_gbk}}));
    EXPECT_THAT(CellsOf(form, RESULTS), IsEmpty());
}

TEST(ManualReportForm, TabGoesThroughFiltersListAndButtons)
{
    const std::pair<PluginWindow, Names> cases[] = {
        {PluginWindow::LargePayments,
         {"cbxUPLFLG", "cbxOPRTYP", "btnQuery", "cbxDTASRC", "edDTADAT", "cbxDESUPL", RESULTS, "cbSelectAll", "btSync",
          "Button1", "btOperaMt", "btnNotUpload", "btUploadXML", "btUploadExcel", "btnExit"}},
        {PluginWindow::DailyTotals,
         {"cbxUPLFLG", "cbxOPRTYP", "btnQuery", "edDTADAT", RESULTS, "cbSelectAll", "btSync", "btOperaMt",
          "btUploadXML", "btUploadExcel", "btnExit"}},
    };
    ManualWindows rig;
    for (const auto& [window, order] : cases) {
        const TForm& form = rig.Windows.Open(window);
        Names visited;
        while (visited.size() < order.size()) {
            // The name is noted before Tab is pressed, so the first entry is the control that has
            // the focus when the window opens.
            visited.push_back(form.ActiveControl()->Name());
            user::Press(Qt::Key_Tab);
        }
        EXPECT_EQ(visited, order);
    }
}

TEST(ManualReportForm, TheListGrowsWithTheWindowAndTheButtonsKeepToItsCorner)
{
    ManualWindows rig;
    TForm& form = rig.Windows.Open(PluginWindow::LargePayments);
    const QSize list = Find(form, RESULTS).size();
    // Mapped to the form, so the position is right even if the button lies inside another
    // container.
    const QPoint exit = Find(form, "btnExit").mapTo(&form, QPoint());
    form.SetClientSize(form.ClientWidth() + 100, form.ClientHeight() + 50);
    // The list takes up the whole growth in both directions, while the button keeps its size of
    // margin to the lower right corner by moving as far.
    EXPECT_EQ(Find(form, RESULTS).size(), list + QSize(100, 50));
    EXPECT_EQ(Find(form, "btnExit").mapTo(&form, QPoint()), exit + QPoint(100, 50));
}

TEST(ManualReportForm, ABadDateSendsNothingAndKeepsTheList)
{
    ManualWindows rig;
    const TForm& form = rig.OpenSynchronised(PluginWindow::LargePayments);
    // An empty date and one whose month 13 and day 99 do not exist have different complaints.
    for (const auto& [date, complaint] : {std::pair{"", "不能为空"}, {"20241399", "日期格式错误"}}) {
        user::Fill(form, "edDTADAT", date);
        Query(form);
        Query(form, "btSync");
        // Two boxes for each date: one from the query and one from the synchronisation.
        EXPECT_THAT(rig.Boxes.TakeTexts(), ElementsAre(HasSubstr(complaint), HasSubstr(complaint)));
    }
    // The date is checked before anything is sent, so neither button has reached the bank.
    EXPECT_THAT(rig.TakeRequests(), IsEmpty());
    EXPECT_THAT(CellsOf(form, RESULTS), SizeIs(3));
}

TEST(ManualReportForm, EachWindowAddsItsOwnTextToAFailedRequest)
{
    ManualWindows rig;
    // Each case names the window's query function, then the text added when the query fails and
    // the text added when the synchronisation fails. Only the window of payments uses the same
    // text for both.
    const std::tuple<PluginWindow, const char*, std::string, std::string> cases[] = {
        {PluginWindow::LargePayments, "JRPAYQRY", Message("YQMRM01"), Message("YQMRM01")},
        {PluginWindow::DailyTotals, "JRTOTQRY", "数据查询失败", "同步失败"},
    };
    for (const auto& [window, query, queryText, syncText] : cases) {
        const TForm& form = rig.OpenSynchronised(window);
        rig.Bank().Fail({"JRACCGET"});
        Query(form, "btSync");
        EXPECT_THAT(rig.Boxes.TakeTexts(), ElementsAre(HasSubstr("SYS0004"), syncText));
        // A synchronisation that fails at its first request does not go on to the query.
        EXPECT_THAT(rig.TakeRequests(), ElementsAre("JRACCGET"));

        rig.Bank().Fail({query});
        Query(form);
        EXPECT_THAT(rig.Boxes.TakeTexts(), ElementsAre(HasSubstr("SYS0004"), queryText));
        // A failed query empties the list, unlike a bad date, which leaves the old rows in place.
        EXPECT_THAT(CellsOf(form, RESULTS), IsEmpty());
        EXPECT_EQ(TextOf(form, "StatusBar"), Message("YQMRA01"));
    }
}

TEST(ManualReportForm, DialogsAskForTheRightNumberOfCheckedRows)
{
    ManualWindows rig;
    const TForm& payments = rig.OpenSynchronised(PluginWindow::LargePayments);
    user::ClickRow(payments, RESULTS, 0);
    user::Click(payments, "Button1");
    EXPECT_THAT(rig.Boxes.TakeTexts(), IsEmpty());
    user::Click(payments, "cbSelectAll");
    Query(payments);
    user::Click(payments, "Button1");
    // The second click on the box takes the checks off again, so btOperaMt finds no checked row.
    user::Click(payments, "cbSelectAll");
    user::Click(payments, "btOperaMt");
    EXPECT_THAT(rig.Boxes.TakeTexts(), ElementsAre("只能选取一条记录", "请至少选择一条记录"));

    // Two days are answered so that checking all rows gives more than one.
    rig.Answer("JRTOTQRY", {{"JRTOTQRYZ", {{{"DTADAT", "2024-05-05"}}, {{"DTADAT", "2024-05-06"}}}}});
    const TForm& totals = rig.OpenSynchronised(PluginWindow::DailyTotals);
    // For totals the operation dialog wants exactly one row: none and two are refused with
    // different texts. For payments it asked for at least one.
    user::Click(totals, "btOperaMt");
    user::Click(totals, "cbSelectAll");
    user::Click(totals, "btOperaMt");
    EXPECT_THAT(rig.Boxes.TakeTexts(), ElementsAre("请选择一条记录", "只能选择一条记录"));
}

TEST(ManualReportForm, FilesAreNamedByTheLastQuery)
{
    ManualWindows rig;
    const TForm& form = rig.OpenSynchronised(PluginWindow::LargePayments);
    Upload(form, "btUploadXML");
    Upload(form, "btUploadXML");
    EXPECT_THAT(rig.Ftp.Files(), SizeIs(2)); // the clock stands still, so only the package id tells them apart

    // The date is typed but not queried, so the first sheet still bears 20240506, the day of the
    // listed rows. The list is queried again after an upload, now with the typed date, and the
    // second sheet therefore bears 20240505.
    user::Fill(form, "edDTADAT", "20240505");
    Upload(form, "btUploadExcel");
    Upload(form, "btUploadExcel");
    EXPECT_THAT(rig.Ftp.Files(), ElementsAre("0001_1000_20240505.xlsx", "0001_1000_20240506.xlsx", _, _));
}

TEST(ManualReportForm, OnlyLargePaymentsAreUploadedFromAnEmptyList)
{
    ManualWindows rig;
    // Drops whatever the rig has sent so far, so the next check sees the upload alone.
    rig.TakeRequests();
    Upload(rig.Windows.Open(PluginWindow::DailyTotals), "btUploadXML");
    EXPECT_THAT(rig.TakeRequests(), IsEmpty());
    Upload(rig.Windows.Open(PluginWindow::LargePayments), "btUploadXML");
    // An empty payments report is a real one: the configuration is read, the file is recorded, the
    // flags are set and the list is queried again.
    EXPECT_THAT(rig.TakeRequests(), ElementsAre("JRCFGGET", "JRFILEUP", "JRSUPFLG", "JRPAYQRY"));
    EXPECT_THAT(Column(rig.Data.Files(), "DTADAT"), ElementsAre("2024-05-06"));
    EXPECT_THAT(rig.Boxes.TakeTexts(), IsEmpty());
}

TEST(ManualReportForm, IsBusyButAliveWhileTheServerIsSlow)
{
    // The controls that must be disabled during an upload. btSync is not among them, as
    // synchronising stays possible.
    const std::pair<PluginWindow, Names> cases[] = {
        {PluginWindow::LargePayments,
         {"btnQuery", "btOperaMt", "btUploadXML", "btUploadExcel", "btnExit", "btnNotUpload"}},
        {PluginWindow::DailyTotals, {"btnQuery", "btOperaMt", "btUploadXML", "btUploadExcel", "btnExit"}},
    };
    for (const auto& [window, disabled] : cases) {
        // Each window gets a rig of its own, because the FTP server is stopped at the end of the
        // round.
        ManualWindows rig;
        rig.Ftp.Restart({.IgnoredCommand = "STOR"});
        TForm& form = rig.OpenSynchronised(window);
        user::Click(form, "btUploadXML");
        EXPECT_THAT(DisabledControls(form), testing::UnorderedElementsAreArray(disabled));
        EXPECT_EQ(ScreenCursor(), crHourGlass);
        // The running clock in the status bar shows that the window still handles its events while
        // the upload hangs.
        WaitUntil([&form] { return TextOf(form, "StatusBar").starts_with("(00:"); });

        // Closing is refused with a message as long as the upload runs.
        form.close();
        EXPECT_TRUE(form.isVisible());
        EXPECT_THAT(rig.Boxes.TakeTexts(), ElementsAre(Message("YQMRM16")));
        Query(form, "btSync");
        // The first request belongs to the upload, the other two to the synchronisation made
        // meanwhile.
        EXPECT_THAT(rig.TakeRequests(), ElementsAre("JRCFGGET", "JRACCGET", _));

        // Without the server the hanging upload fails, which ends it with a single box.
        rig.Ftp.Stop();
        WaitUntil([&form] { return Find(form, "btnExit").Enabled(); });
        EXPECT_THAT(rig.Boxes.TakeTexts(), SizeIs(1));
        ExpectIdleAndClosable(form);
    }
}

TEST(ManualReportForm, AWindowThatTheHostClosesAbandonsAStalledTransferAtOnce)
{
    ManualWindows rig;
    rig.Ftp.Restart({.StalledFiles = "*"});
    TForm& form = rig.OpenSynchronised(PluginWindow::LargePayments);
    user::Click(form, "btUploadXML");
    // Waits until the server has the file, so that the window is destroyed in the middle of a
    // transfer and not before it.
    WaitUntil([&rig] { return !rig.Ftp.Files().empty(); });
    const auto start = std::chrono::steady_clock::now();
    delete &form;
    // Only the session's patience would end the stalled put otherwise; a machine however busy closes the window well
    // within half of it, and the test does not hang on how fast it is.
    EXPECT_LT(std::chrono::steady_clock::now() - start, FtpSession::DEFAULT_PATIENCE / 2);
    // A transfer that was abandoned leaves no record, and no box appears for a window that is
    // gone.
    EXPECT_THAT(rig.Data.Files(), IsEmpty());
    EXPECT_THAT(rig.Boxes.TakeTexts(), IsEmpty());

    rig.Ftp.Restart();
    // A second window must be able to upload, which shows that the abandoned run has left nothing
    // locked.
    TForm& again = rig.OpenSynchronised(PluginWindow::LargePayments);
    Upload(again, "btUploadXML");
    EXPECT_THAT(rig.Ftp.Files(), SizeIs(1));
    EXPECT_THAT(rig.Data.Files(), SizeIs(1));
    EXPECT_THAT(rig.Boxes.Shown, IsEmpty());
}

// What another run holds while it delivers.
std::optional<FileLock> TakeTheRunLock(ManualWindows& rig)
{
    const std::string folder = rig.Home.Path(standin::layout::DELIVERIES);
    // The folder may not exist yet, as no upload has necessarily run in this home.
    if (!ForceDirectories(folder)) {
        return std::nullopt;
    }
    std::optional<FileLock> lock = FileLock::TryTake(folder + "run.lock");
    // A lock that could not be had and one that is not taken both come back as nullopt, so a test
    // needs a single check.
    return lock && lock->IsTaken() ? std::move(lock) : std::nullopt;
}

constexpr char WAITING[] = "另一上报正在进行，本次上报将在其结束后开始";

TEST(ManualReportForm, AnUploadSaysThatItWaitsWhileAnotherRunDelivers)
{
    ManualWindows rig;
    TForm& form = rig.OpenSynchronised(PluginWindow::LargePayments);
    std::optional<FileLock> otherRun = TakeTheRunLock(rig);
    ASSERT_TRUE(otherRun);
    user::Click(form, "btUploadXML");
    // The clock stands before the text, hence the comparison with the end of the status only.
    WaitUntil([&] { return TextOf(form, "StatusBar").ends_with(WAITING); });
    SaveScreenshot(form, "manual-upload-waits");
    EXPECT_THAT(rig.Ftp.Files(), IsEmpty());

    // Once the other run has ended, this one sends, and says no longer that it waits.
    rig.Ftp.Restart({.IgnoredCommand = "STOR"});
    // STOR is left unanswered, so this upload cannot finish once it gets its turn. The text
    // therefore has to change because the wait is over, and the button is still disabled when that
    // is checked.
    otherRun.reset();
    WaitUntil([&] { return !TextOf(form, "StatusBar").ends_with(WAITING); });
    EXPECT_FALSE(Find(form, "btUploadXML").Enabled());
    rig.Ftp.Restart();
    WaitUntil([&] { return Find(form, "btUploadXML").Enabled(); });
}

TEST(ManualReportForm, ASyncDuringAnUploadLeavesTheUploadItsClockHourglassAndText)
{
    ManualWindows rig;
    TForm& form = rig.OpenSynchronised(PluginWindow::LargePayments);
    std::optional<FileLock> otherRun = TakeTheRunLock(rig);
    ASSERT_TRUE(otherRun);
    // The caller's location is passed on, so a wait that runs out is reported at the line that
    // asked for it.
    const auto shows = [&form](const std::string& text, std::source_location at = std::source_location::current()) {
        WaitUntil([&] { return TextOf(form, "StatusBar") == text; }, at);
    };
    user::Click(form, "btUploadXML");
    rig.Advance(std::chrono::seconds(3));
    // The upload's clock follows the rig's time: three seconds here, and two more after the
    // synchronisation give 00:05. A restarted clock would show 00:02.
    shows("(00:03)" + std::string(WAITING));

    Query(form, "btSync");
    EXPECT_THAT(CellsOf(form, RESULTS), SizeIs(3));
    rig.Advance(std::chrono::seconds(2));
    shows("(00:05)" + std::string(WAITING));
    // The synchronisation has ended, but the hourglass belongs to the upload and must stay.
    EXPECT_EQ(ScreenCursor(), crHourGlass);

    otherRun.reset();
    WaitUntil([&] { return Find(form, "btUploadXML").Enabled(); });
    const std::vector<std::string> requests = rig.TakeRequests();
    // A function that was not sent gets the position past the end, so a synchronisation that never
    // went out fails the comparison.
    const auto position = [&requests](std::string_view function) {
        return std::ranges::find(requests, function) - requests.begin();
    };
    EXPECT_LT(position("JRACCGET"), position("JRFILEUP")) << "the sync went while the upload waited";
    EXPECT_THAT(ColumnOf(form, RESULTS, 6), Each("已上报"));
    ExpectIdleAndClosable(form);
}

// Clicks the button; a dialog that it opens is closed.
bool OpensADialog(const TForm& form, std::string_view button)
{
    // InDialog throws a runtime_error when no dialog appears; here that is an ordinary answer, and
    // the flag stays false.
    bool opened = false;
    try {
        user::InDialog([&] { user::Click(form, button); }, [&opened](TForm&) { opened = true; });
    } catch (const std::runtime_error&) {
        // none has opened
    }
    return opened;
}

TEST(ManualReportForm, NoWindowChangesRowsOfAKindThatIsBeingReported)
{
    const std::string refused = "正在上报此类数据，请在上报结束后再修改";
    ManualWindows rig;
    rig.Ftp.Restart({.IgnoredCommand = "STOR"});
    const TForm& uploading = rig.OpenSynchronised(PluginWindow::LargePayments);
    // A second window of the same kind, since the refusal must reach windows other than the one
    // that uploads.
    const TForm& payments = rig.OpenSynchronised(PluginWindow::LargePayments);
    const TForm& totals = rig.OpenSynchronised(PluginWindow::DailyTotals);
    // Rows are checked beforehand, so a dialog that does not open is due to the upload and not to
    // a missing choice.
    user::Click(payments, "cbSelectAll");
    user::Click(totals, "cbSelectAll");
    user::Click(uploading, "btUploadXML");
    EXPECT_FALSE(OpensADialog(payments, "btnNotUpload"));
    EXPECT_FALSE(OpensADialog(payments, "btOperaMt"));
    EXPECT_THAT(rig.Boxes.TakeTexts(), ElementsAre(refused, refused));
    EXPECT_TRUE(OpensADialog(totals, "btOperaMt")) << "another kind";

    rig.Ftp.Stop();
    // Once the upload has ended, even by failing, the rows may be changed again.
    WaitUntil([&] { return Find(uploading, "btUploadXML").Enabled(); });
    EXPECT_TRUE(OpensADialog(payments, "btnNotUpload"));

    rig.Ftp.Restart({.IgnoredCommand = "STOR"});
    const TForm& automatic = rig.Windows.Open(PluginWindow::Automatic);
    // The automatic upload covers daily totals as well, so their window is refused this time.
    user::Click(automatic, "btnUpload");
    // Clears the boxes of the upload that was stopped, leaving only the refusal for the check
    // below.
    rig.Boxes.TakeTexts();
    EXPECT_FALSE(OpensADialog(totals, "btOperaMt"));
    EXPECT_THAT(rig.Boxes.TakeTexts(), ElementsAre(refused));
    rig.Ftp.Stop();
    // The timer is enabled again when the automatic upload is over; waiting for it keeps the rig
    // alive until then.
    WaitUntil([&] { return Find<TTimer>(automatic, "tmUpload").Enabled(); });
}

// Breaks the upload's task off with an unexpected error at its first file step once the server holds a file.
class BreakAfterPut : public IoFaults {
public:
    // The server is held by reference and must outlive this object.
    explicit BreakAfterPut(const FtpServer& server) : FServer(server) {}

    bool Allow(IoStep step, std::string_view /*target*/) override
    {
        // FTP commands and steps on the UI thread pass, and so does everything until a file has
        // arrived. The exchange comes last, so the flag is used up only by the step that really
        // throws, and the error happens once.
        if (step != IoStep::FtpCommand && !IsUiThread() && !FServer.Files().empty() && !FHasBroken.exchange(true)) {
            throw std::runtime_error("broken off");
        }
        return true;
    }

private:
    const FtpServer& FServer;
    // Atomic because Allow is called from the upload's thread.
    std::atomic<bool> FHasBroken = false;
    // Declared last, so the other members are ready before the first step can be reported here.
    Seam<IoFaults>::Replacement FReplacement{IoFaultSeam(), *this};
};

TEST(ManualReportForm, AnUploadThatBreaksOffAfterItsPutLeavesTheNextAPackageIdOfItsOwn)
{
    ManualWindows rig;
    TForm& form = rig.OpenSynchronised(PluginWindow::LargePayments);
    {
        // The block takes the fault out again before the second upload starts.
        const BreakAfterPut fault(rig.Ftp);
        Upload(form, "btUploadXML");
    }
    // The text of the exception stands in brackets inside the usual message.
    EXPECT_THAT(rig.Boxes.TakeTexts(), ElementsAre("上报任务意外中止（broken off），未完成的文件将随下次上报发送"));
    ASSERT_THAT(rig.Ftp.Files(), ElementsAre(EndsWith(".xml")));
    // A package is named by its id after the last "_"; a record's id begins with the package id of its upload.
    const std::string putName = rig.Ftp.Files()[0];
    // The five characters taken off are the "_" and ".xml". For "a_xyz.xml" the size is 9 and the
    // "_" is at 1, so 9 - 1 - 5 = 3 characters remain: "xyz".
    const std::string putId = putName.substr(putName.rfind('_') + 1, putName.size() - putName.rfind('_') - 5);
    ASSERT_EQ(putId.size(), 32U);

    Upload(form, "btUploadExcel");
    std::vector<std::string> sheetIds;
    for (const QXProperty& record : rig.Data.Files()) {
        // The first package may have a record too, so only those of the sheet are looked at.
        if (record.ValueView("FILNAM").ends_with(".xlsx")) {
            const std::string_view key = record.ValueView("UNQKEY");
            sheetIds.emplace_back(key.substr(0, key.find('_')));
        }
    }
    // Exactly one sheet record, under another id: the server already holds a file with the first
    // one.
    EXPECT_THAT(sheetIds, ElementsAre(testing::Ne(putId)));
}

TEST(ManualReportForm, WithTheServerDownTheUserSeesWhyAndCanTryAgain)
{
    ManualWindows rig;
    TForm& form = rig.OpenSynchronised(PluginWindow::LargePayments);
    rig.Ftp.Stop();
    Upload(form, "btUploadXML");
    // One box says why, and names the file that waits.
    EXPECT_THAT(rig.Boxes.TakeTexts(),
                ElementsAre(testing::MatchesRegex("连接FTP服务器失败！\n文件:A001_0001_.*[.]xml等待下次上报")));
    // The list is queried again even after a failure, but no file is recorded and no flag is set,
    // so the rows remain open for the next try.
    EXPECT_THAT(rig.TakeRequests(), ElementsAre("JRCFGGET", "JRPAYQRY"));
    EXPECT_THAT(Column(rig.Data.Payments(), "UPLFLG"), Each("01"));
    EXPECT_THAT(rig.Data.Files(), IsEmpty());

    rig.Ftp.Restart();
    Upload(form, "btUploadXML");
    EXPECT_THAT(ColumnOf(form, RESULTS, 6), ElementsAre("已上报", "已上报", "已上报"));
    ExpectIdleAndClosable(form);
}

TEST(ManualReportForm, AnUploadThatStopsBeforeItsTaskLeavesTheWindowUsable)
{
    ManualWindows rig;
    TForm& form = rig.OpenSynchronised(PluginWindow::LargePayments);
    // /dev/null is not a directory, so no folder can be made below it and the sheet cannot be
    // written.
    SetSysProperty(property::REPORT_DIRECTORY, "/dev/null/reports");
    Upload(form, "btUploadExcel");
    EXPECT_THAT(rig.Boxes.TakeTexts(), ElementsAre("导出Excel失败"));
    rig.Data.SetConfiguration({});
    Upload(form, "btUploadXML");
    // Each of the two attempts read the configuration and went no further; neither recorded a file
    // nor queried the list again.
    EXPECT_THAT(rig.TakeRequests(), ElementsAre("JRCFGGET", "JRCFGGET"));
    ExpectIdleAndClosable(form);
}

TEST(ManualReportForm, ABrokenTaskIsToldLoggedAndFreesTheWindow)
{
    ManualWindows rig;
    TForm& form = rig.OpenSynchronised(PluginWindow::DailyTotals);
    SetSysProperty(property::MAIN_THREAD, "0"); // the worker cannot take over the login
    user::Click(form, "btUploadXML");
    // The upload's hourglass goes away when the task has ended, here by breaking off.
    WaitUntil([] { return ScreenCursor() == crDefault; });
    EXPECT_THAT(rig.Boxes.TakeTexts(), ElementsAre(BROKEN));
    EXPECT_THAT(DailyLog(), testing::HasSubstr(Utf8ToAnsi(BROKEN)));
    EXPECT_THAT(DisabledControls(form), IsEmpty());
    EXPECT_THAT(rig.Ftp.Files(), IsEmpty());
    ExpectIdleAndClosable(form);
}

// The listed rows are of the day that their query asked for: the filters cannot change until it has answered, and
// the files are named after that day.
TEST(ManualReportForm, ADateTypedWhileADayLoadsChangesNeitherTheFilesNorTheirDay)
{
    ManualWindows rig;
    const TForm& form = rig.OpenSynchronised(PluginWindow::LargePayments);
    // Shared between the test and the thread that serves the query, which waits on it so that the
    // UI thread can go on.
    std::atomic<bool> answer = false;
    // The standard function is copied into the replacement, which delays it and then lets it
    // answer as usual.
    rig.Bank().SetFunction("JRPAYQRY",
                           [&answer, query = standin::StandardFunctions().at("JRPAYQRY")](const standin::Call& call) {
                               while (!answer) {
                                   std::this_thread::sleep_for(std::chrono::milliseconds(5));
                               }
                               return query(call);
                           });
    // A plain click, because the query has to remain unanswered during the next checks.
    user::Click(form, "btnQuery");
    for (const char* filter : {"cbxUPLFLG", "cbxOPRTYP", "cbxDTASRC", "edDTADAT", "cbxDESUPL", "btnQuery"}) {
        EXPECT_FALSE(Find(form, filter).isEnabled()) << filter;
    }
    // The date field is disabled, so the typing must leave its text unchanged.
    user::Fill(form, "edDTADAT", "20240505");
    EXPECT_EQ(TextOf(form, "edDTADAT"), "20240506");
    answer = true;
    WaitUntil([&] { return Find(form, "btnQuery").isEnabled(); });
    EXPECT_THAT(DisabledControls(form), IsEmpty());

    Upload(form, "btUploadXML");
    Upload(form, "btUploadExcel");
    EXPECT_THAT(rig.Boxes.TakeTexts(), IsEmpty());
    // One sheet and one package, both named after the day that was queried.
    EXPECT_THAT(rig.Ftp.Files(), ElementsAre("0001_1000_20240506.xlsx", HasSubstr("_20240506")));
    for (const QXProperty& file : rig.Data.Files()) {
        EXPECT_EQ(file.GetValue("DTADAT"), "2024-05-06") << file.GetValue("FILNAM");
    }
}

// A user at the keyboard goes on where they were after a sync, a row dialog or an upload, which disable the button
// that started them while they run.
TEST(ManualReportForm, TheFocusStaysWhereItWasAfterEachStepOfAKeyboardReport)
{
    ManualWindows rig;
    const TForm& form = rig.Windows.Open(PluginWindow::LargePayments);
    const auto tabTo = [&form](std::string_view name) {
        // The limit of 20 steps makes a control that Tab cannot reach fail the check below, where
        // an open loop would never end.
        for (int step = 0; step < 20 && form.ActiveControl()->Name() != name; ++step) {
            user::Press(Qt::Key_Tab);
        }
        ASSERT_EQ(form.ActiveControl()->Name(), name);
    };
    const auto focusedAfterWork = [&form] {
        // Both buttons are needed: btSync stays enabled during an upload, so on its own it would
        // not show that the work is over.
        WaitUntil([&] { return Find(form, "btSync").Enabled() && Find(form, "btnExit").Enabled(); });
        // A window without a focused control gives "nothing", which makes the failed comparison
        // readable.
        return form.ActiveControl() != nullptr ? form.ActiveControl()->Name() : "nothing";
    };

    tabTo("btSync");
    user::Press(Qt::Key_Space);
    EXPECT_EQ(focusedAfterWork(), "btSync");
    ASSERT_THAT(CellsOf(form, RESULTS), SizeIs(ReportingRig::SAMPLE_COUNT));
    // The requests of the synchronisation are dropped, so that the following checks see those of
    // the dialogs only.
    rig.Bank().ClearRequests();

    tabTo("cbSelectAll");
    user::Press(Qt::Key_Space);
    tabTo("btOperaMt");
    // The dialog starts at its first code; Tab goes on to 确定.
    const auto confirm = [](TForm& dialog) {
        user::Press(Qt::Key_Tab);
        ASSERT_EQ(dialog.ActiveControl()->Name(), "btnOper");
        user::Press(Qt::Key_Space);
        EXPECT_NE(dialog.ModalResult(), mrNone);
    };
    // The key press opens the dialog from the focused button; confirm then finishes it by keyboard
    // too.
    user::InDialog([] { user::Press(Qt::Key_Space); }, confirm);
    EXPECT_EQ(focusedAfterWork(), "btOperaMt");
    // A confirmed dialog sends its change and the list is queried again, which is the work during
    // which the focus could be lost.
    EXPECT_THAT(rig.TakeRequests(), ElementsAre("JROPTSET", "JRPAYQRY"));

    tabTo("btnNotUpload");
    user::InDialog([] { user::Press(Qt::Key_Space); }, confirm);
    EXPECT_EQ(focusedAfterWork(), "btnNotUpload");
    EXPECT_THAT(rig.TakeRequests(), ElementsAre("JRDUPSET", "JRPAYQRY"));

    tabTo("btUploadXML");
    user::Press(Qt::Key_Space);
    EXPECT_EQ(focusedAfterWork(), "btUploadXML");
    EXPECT_THAT(rig.Ftp.Files(), SizeIs(1));
    EXPECT_THAT(rig.Boxes.TakeTexts(), IsEmpty());
}

} // namespace
} // namespace qx
