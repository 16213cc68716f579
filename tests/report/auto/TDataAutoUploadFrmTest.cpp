/*
 * Drives the automatic report window through its timer and its button and checks what reaches the
 * FTP server, the bank data, the two lists and the status line. Tick and RunNow start the work and
 * return once the window's timer is enabled again, which is how the tests know that a run on the
 * worker has ended. AutoWindows opens the window through the plug-in, while LinkedWindow creates
 * it directly for tests that need its members or this program's globals. The rig's clock starts at
 * 2024-05-06 09:30:15, so expected times are exact.
 */
#include "report/auto/TDataAutoUploadFrm.h"

#include "host/comm/CReLoginHelper.h"
#include "platform/system/Exception.h"
#include "platform/system/Files.h"
#include "platform/system/Paths.h"
#include "platform/ui/desktop/Cursor.h"
#include "report/core/DailyLog.h"
#include "report/core/Directories.h"
#include "support/WorkbookReader.h"
#include "support/host/PluginWindows.h"
#include "support/host/ReportingRig.h"

#include <gmock/gmock.h>

namespace qx {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAreArray;

// Added to the record count when a workbook's size is checked: three payments make 2 + 3 = 5 rows.
constexpr int HEADING_ROWS = 2;
constexpr QPoint IN_FIRST_LINE(50, 8);
constexpr char RUNS[] = "lvTask";
constexpr char LOG[] = "lvInfo";
constexpr char ALREADY_REPORTED[] = "当日已执行过自动报送，如需执行请进行手动报送！";

class AutoWindows : public ReportingRig {
public:
    using ReportingRig::ReportingRig;

    // Through the plug-in. The journal is empty afterwards.
    TForm& Open()
    {
        TForm& form = Windows.Open(PluginWindow::Automatic);
        Bank().ClearRequests();
        return form;
    }

    // Built after the rig it refers to and destroyed before it.
    PluginWindows Windows{*this};
};

// The window on this program's own copy of the framework, so that a test can call its members.
class LinkedWindow : public ReportingRig {
public:
    // The form below is a member, so it already exists when this body runs; the path counts for
    // what is looked up afterwards.
    LinkedWindow() { ModuleDataPath = InstallDataDirectory(); }

    const std::unique_ptr<TDataAutoUploadFrm> Form = CreateForm<TDataAutoUploadFrm>(nullptr);
};

// Lets the window's own timer fire once, without waiting for the minute.
void Tick(const TForm& form)
{
    auto& timer = Find<TTimer>(form, "tmUpload");
    // Guards the value that is put back below. A failure here leaves this helper but not the
    // calling test.
    ASSERT_EQ(timer.Interval(), 60'000);
    const TNotifyEvent handler = timer.OnTimer;
    bool ticked = false;
    timer.OnTimer = [&] {
        ticked = true;
        // The minute is restored before the window's handler runs, so the short interval causes
        // one tick and the handler meets its usual setting.
        timer.SetInterval(60'000);
        timer.OnTimer = handler;
        handler();
    };
    timer.SetInterval(1);
    WaitUntil([&ticked] { return ticked; });
    // The flag is set before the handler starts, so it doesn't show that the work is over. A run
    // keeps the timer disabled until it ends, hence the second wait.
    WaitUntil([&timer] { return timer.Enabled(); });
}

// Presses the button and waits for the run that it starts on a worker.
void RunNow(const TForm& form)
{
    user::Click(form, "btnUpload");
    // Relies on the click having disabled the timer by the time it returns; otherwise this wait
    // would end before the run does.
    WaitUntil([&form] { return Find<TTimer>(form, "tmUpload").Enabled(); });
}

// How many records xmllint finds.
std::string RecordCount(std::string_view path)
{
    QProcess xmllint;
    xmllint.start("xmllint", {"--xpath", "count(/Package/Records/Record)", NativePath(path).c_str()});
    // If xmllint can't be started, the output stays empty and the caller's comparison with a
    // number fails.
    xmllint.waitForFinished();
    return xmllint.readAllStandardOutput().trimmed().toStdString();
}

void ExpectTheDayDelivered(AutoWindows& rig)
{
    const std::vector<std::string> files = rig.Ftp.Files();
    // Fatal, because the lines below index four files. The payments come first in each pair: three
    // records, then one total.
    ASSERT_THAT(files, ElementsAre(EndsWith(".xlsx"), EndsWith(".xlsx"), EndsWith(".xml"), EndsWith(".xml")));
    EXPECT_THAT(ReadWorkbookValues(rig.Ftp.Path(files[0])).value(), SizeIs(HEADING_ROWS + 3));
    EXPECT_THAT(ReadWorkbookValues(rig.Ftp.Path(files[1])).value(), SizeIs(HEADING_ROWS + 1));
    EXPECT_EQ(RecordCount(rig.Ftp.Path(files[2])), "3");
    EXPECT_EQ(RecordCount(rig.Ftp.Path(files[3])), "1");
    EXPECT_THAT(Column(rig.Data.Files(), "FILNAM"), UnorderedElementsAreArray(files));
    EXPECT_THAT(Column(rig.Data.Payments(), "UPLFLG"), ElementsAre("02", "02", "02"));
    EXPECT_THAT(Column(rig.Data.Totals(), "UPLFLG"), ElementsAre("02"));
}

TEST(TDataAutoUploadFrm, TheButtonReportsOnceEvenWhenTheTimerIsSwitchedOff)
{
    AutoWindows rig;
    // Midnight has long passed at 09:30:15, so it is the flag alone that keeps the tick from
    // asking the bank anything.
    rig.Configure({{"OPNFLG", "02"}, {"UPLTIM", "000000"}});
    const QPointer<TForm> form = &rig.Open();
    Tick(*form);
    EXPECT_THAT(rig.TakeRequests(), IsEmpty());

    RunNow(*form);
    ExpectTheDayDelivered(rig);
    EXPECT_THAT(CellsOf(*form, RUNS), ElementsAre(ElementsAre("2024-05-06", "09:30:15", "已上报", "", "2024-05-06")));
    EXPECT_THAT(CellsOf(*form, LOG).front(), ElementsAre("MSG", "2024-05-06 09:30:15 上报文件发送至后台存储"));

    // Kept for comparison: the second press must end in a message box without sending the FTP
    // server a single further command.
    const std::vector<std::string> commands = rig.Ftp.Commands();
    RunNow(*form);
    EXPECT_THAT(rig.Boxes.TakeTexts(), ElementsAre(ALREADY_REPORTED));
    EXPECT_EQ(rig.Ftp.Commands(), commands);
    EXPECT_THAT(CellsOf(*form, RUNS), SizeIs(1));

    user::Click(*form, "btnExit");
    WaitUntil([&form] { return form.isNull(); });
}

TEST(TDataAutoUploadFrm, TheClockLeavesTheStatusLineWhenTheRunEnds)
{
    AutoWindows rig;
    rig.Ftp.Restart({.IgnoredCommand = "STOR"});
    const TForm& form = rig.Open();
    // Clicked directly because RunNow would wait for the end of a run that hangs in its upload
    // until the server stops.
    user::Click(form, "btnUpload");
    rig.Advance(std::chrono::seconds(10));
    WaitUntil([&form] { return TextOf(form, "StatusBar") == "(00:10)"; });
    rig.Ftp.Stop();
    WaitUntil([&form] { return Find<TTimer>(form, "tmUpload").Enabled(); });
    EXPECT_EQ(TextOf(form, "StatusBar"), "");
    EXPECT_EQ(ScreenCursor(), crDefault);
}

TEST(TDataAutoUploadFrm, TheTimerReportsOnceFromTheConfiguredTimeOn)
{
    for (const char* time : {"093100", "0931"}) {
        AutoWindows rig;
        rig.Configure({{"UPLTIM", time}});
        const TForm& form = rig.Open();
        // One second before 09:31:00, so the tick asks its two questions and stops there;
        // advancing by one second makes the run due.
        rig.Set({2024, 5, 6, 9, 30, 59});
        Tick(form);
        EXPECT_THAT(rig.TakeRequests(), ElementsAre("SYTESTDT", "DYENDSTA"));

        rig.Advance(std::chrono::seconds(1));
        Tick(form);
        ExpectTheDayDelivered(rig);

        rig.Bank().ClearRequests();
        Tick(form);
        // The schedule still says yes on the next tick, so one request more goes out, but no
        // second run is listed.
        EXPECT_THAT(rig.TakeRequests(), ElementsAre("SYTESTDT", "DYENDSTA", "JRACCGET"));
        EXPECT_THAT(CellsOf(form, RUNS), SizeIs(1));
        EXPECT_THAT(rig.Boxes.Shown, IsEmpty());
    }
}

TEST(TDataAutoUploadFrm, TheTimerWaitsForTheConnectionAndTheDayEnd)
{
    AutoWindows rig;
    // An empty time is due at once, which leaves the connection and the day end as the reasons to
    // wait.
    rig.Configure({{"UPLTIM", ""}});
    const TForm& form = rig.Open();

    rig.Bank().SetUp(false);
    Tick(form);
    EXPECT_EQ(rig.MainWindow.Received.back().Msg, WM_RELOGIN);
    rig.Bank().SetUp(true);
    rig.Bank().Fail({"DYENDSTA"});
    Tick(form);
    rig.Data.SetDayEndRunning(true);
    Tick(form);
    // Newest line first: the day end of the third tick stands above the connection error. Three
    // ticks leave two lines.
    EXPECT_THAT(CellsOf(form, LOG), ElementsAre(ElementsAre("ERR", EndsWith(" 正在进行日终或轧账！")),
                                                ElementsAre("ERR", EndsWith(" 未连接到后台，请重新登录。"))));
    EXPECT_THAT(rig.Boxes.Shown, IsEmpty());
    EXPECT_THAT(rig.Ftp.Files(), IsEmpty());

    rig.Data.SetDayEndRunning(false);
    Tick(form);
    EXPECT_THAT(rig.Ftp.Files(), SizeIs(4));
}

TEST(TDataAutoUploadFrm, WithoutItsConfigurationItOnlySaysSo)
{
    AutoWindows rig;
    // Set before the window opens, since that is when it asks for its configuration. Neither the
    // tick nor the button asks again afterwards.
    rig.Bank().Fail({"JRCFGGET"});
    const TForm& form = rig.Open();
    Tick(form);
    RunNow(form);
    EXPECT_THAT(rig.TakeRequests(), IsEmpty());
    EXPECT_THAT(CellsOf(form, LOG), ElementsAre(Contains("ERR")));
    EXPECT_THAT(TextOf(form, "StatusBar"), HasSubstr("未取得上报配置"));

    RunNow(rig.Open()); // another window has a configuration of its own
    EXPECT_THAT(rig.Ftp.Files(), SizeIs(4));
    EXPECT_THAT(CellsOf(form, RUNS), IsEmpty());
}

// Runs a step in place of the first box; later ones pass.
class InterruptingBox : public MessageBoxes {
public:
    explicit InterruptingBox(std::function<void()> step) : FStep(std::move(step)) {}

    int Show(const QString&, const QString&, int) override
    {
        // The step is taken out before it runs, so a box shown during the step, or after it has
        // thrown, doesn't run it again.
        Fire(std::exchange(FStep, nullptr));
        return IDOK;
    }

private:
    std::function<void()> FStep;
    // Declared after FStep, so the step is in place before this box takes over, and the
    // replacement ends before the step is destroyed.
    Seam<MessageBoxes>::Replacement FReplacement{MessageBoxSeam(), *this};
};

TEST(TDataAutoUploadFrm, ARunLocksTheWindowAndAnExceptionUnlocksIt)
{
    AutoWindows rig;
    rig.Configure({{"UPLTIM", "000000"}});
    const TForm& form = rig.Open();
    rig.Bank().Fail({"JRPAYQRY"});
    bool wasLocked = false;
    {
        // Lives in its own block so that later boxes go to the rig again, where the last check
        // expects none. The failed payment query makes the run show the box, and the exception
        // leaves from inside it.
        const InterruptingBox box([&] {
            wasLocked = !Find(form, "btnUpload").CanFocus() && !Find<TTimer>(form, "tmUpload").Enabled();
            throw Exception("No box can be shown");
        });
        RunNow(form);
    }
    EXPECT_TRUE(wasLocked);
    EXPECT_THAT(CellsOf(form, RUNS),
                ElementsAre(ElementsAre("2024-05-06", "09:30:15", "未上报",
                                        "上报任务意外中止（No box can be shown），未完成的文件将随下次上报发送",
                                        "2024-05-06")));
    EXPECT_TRUE(Find(form, "btnUpload").CanFocus());

    // The aborted run doesn't use up the day: the timer still delivers the four files, and two
    // ticks don't deliver them twice.
    Tick(form);
    Tick(form);
    EXPECT_THAT(rig.Ftp.Files(), SizeIs(4));
    EXPECT_THAT(rig.Boxes.Shown, IsEmpty());
}

TEST(TDataAutoUploadFrm, ClosedDuringARunItStopsTheRunAndTheNextFinishesIt)
{
    AutoWindows rig;
    const QPointer<TForm> form = &rig.Open();
    rig.Bank().Fail({"JRSUPFLG"});
    const InterruptingBox box([&form] {
        form->close();
        // Delivers what the close has posted while the run is still inside its box.
        QCoreApplication::sendPostedEvents();
    });
    user::Click(*form, "btnUpload");
    WaitUntil([&form] { return form.isNull(); });
    RunNow(rig.Open());
    EXPECT_THAT(rig.Ftp.Files(), SizeIs(4));
    // Four records for four files: the finishing run registers none of them a second time.
    EXPECT_THAT(rig.Data.Files(), SizeIs(4));
}

TEST(TDataAutoUploadFrm, ATickGivesTheReloginLockBack)
{
    LinkedWindow rig;
    const auto& form = rig.Form;
    CriticalSection hostsLock;
    SetReloginCriticalSection(&hostsLock);
    rig.Bank().SetUp(false);
    Tick(*form);
    // The call returns the lock set before, so it proves that the tick put it back, and it also
    // unregisters hostsLock before that local goes out of scope.
    EXPECT_EQ(SetReloginCriticalSection(nullptr), &hostsLock);
}

TEST(TDataAutoUploadFrm, TheListStartsAnewWhenFullAndTheDailyLogKeepsEveryLine)
{
    const LinkedWindow rig;
    const auto& form = rig.Form;
    // 101 lines still fit; the next listed one clears the list and stands alone. The unlisted line
    // goes to the file only, which makes 101 + 1 + 1 = 103 lines there.
    for (int line = 1; line <= 101; ++line) {
        form->WriteLog(LOG_MESSAGE, "line " + IntToString(line), true);
    }
    form->WriteLog(LOG_SYSTEM, "unlisted", false);
    EXPECT_THAT(CellsOf(*form, LOG), SizeIs(101));
    form->WriteLog(LOG_ERROR, "last", true);
    EXPECT_THAT(CellsOf(*form, LOG), ElementsAre(ElementsAre("ERR", "2024-05-06 09:30:15 last")));

    const std::string file = ReadFile(DailyLogPath("Quorant")).value();
    EXPECT_EQ(std::ranges::count(file, '\n'), 103);
    EXPECT_THAT(file, HasSubstr("09:30:15 unlisted"));
}

TEST(TDataAutoUploadFrm, LinesAreDrawnInTheColourOfTheirType)
{
    const LinkedWindow rig;
    const auto& form = rig.Form;
    auto& list = Find<TCustomListView>(*form, LOG);
    for (const auto& [type, color] :
         {std::pair("SYS", clBlack), std::pair("MSG", clBlue), std::pair("ERR", clRed), std::pair("err", clGreen)}) {
        form->WriteLog(type, "text", true);
        bool defaultDraw = true;
        // Green is set beforehand to show that the unknown type "err" leaves the colour alone;
        // types are case-sensitive.
        list.Canvas().FontColor = clGreen;
        list.OnCustomDrawItem(list.Items()[0], 0, defaultDraw);
        EXPECT_EQ(list.Canvas().FontColor, color) << type;
        EXPECT_TRUE(defaultDraw);
    }
}

TEST(TDataAutoUploadFrm, ShowsItsRunsAndItsLogInEachLanguage)
{
    const struct {
        standin::Language Chosen;
        const char* Caption;
        const char* Delivered;
        const char* DayEnd;
        const char* ViewerCaption;
    } cases[] = {
        {SIMPLIFIED_CHINESE, "衡审委数据自动上传", "已上报", "正在进行日终或轧账！", "日志详细信息"},
        {TRADITIONAL_CHINESE, "衡審委資料自動上傳", "已上報", "正在進行日終或軋賬！", "日誌詳細資訊"},
        {ENGLISH, "Automatic Report", "已上报", "正在进行日终或轧账！", "Log Entry"},
    };
    for (const auto& each : cases) {
        AutoWindows rig(each.Chosen);
        TForm& form = rig.Open();
        EXPECT_EQ(form.windowTitle().toStdString(), each.Caption);
        user::DoubleClick(Find(form, LOG)); // no line, so no viewer

        // With the server down the first run leaves its files waiting; the second, a minute later
        // at 09:31:15, delivers them.
        rig.Ftp.Stop();
        RunNow(form);
        rig.Ftp.Restart();
        rig.Advance(std::chrono::minutes(1));
        RunNow(form);
        EXPECT_EQ(CellsOf(form, RUNS).at(1).at(2), each.Delivered);
        EXPECT_EQ(CellsOf(form, RUNS).at(1).at(4), "2024-05-06") << "the day of the files that waited";
        SaveScreenshot(form, "automatic-" + std::string(each.Chosen.Tag));

        rig.Data.SetDayEndRunning(true);
        Tick(form);
        // The day-end line is the newest and therefore the first, so the double click opens the
        // viewer on it.
        user::InDialog([&] { user::DoubleClick(Find(form, LOG), IN_FIRST_LINE); },
                       [&](TForm& viewer) {
                           EXPECT_EQ(viewer.windowTitle().toStdString(), each.ViewerCaption);
                           EXPECT_THAT(TextOf(viewer, "Memo1"), HasSubstr("09:31:15 " + std::string(each.DayEnd)));
                           SaveScreenshot(viewer, "log-line-" + std::string(each.Chosen.Tag));
                           user::Click(viewer, "btnExit");
                       });
        EXPECT_THAT(rig.LogLines(), Each(testing::Not(HasSubstr("SetComponetsStrings"))));
    }
}

} // namespace
} // namespace qx
