// Fails each step of an automatic run and of a manual upload in turn. Whatever fails, the back end must not hold a
// report that the authority lacks, the user must learn of it, and a later try must not deliver a package twice.
#include "platform/system/Files.h"
#include "platform/system/Paths.h"
#include "standin/Layout.h"
#include "standin/host/StepFaults.h"
#include "support/WorkbookReader.h"
#include "system/ReportingDesk.h"

#include <gmock/gmock.h>

#include <map>
#include <mutex>
#include <thread>

namespace qx {
namespace {

using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using Texts = std::vector<std::string>;

constexpr char PAYMENTS[] = "0001";
constexpr char TOTALS[] = "0003";

// What the authority has and what the back end believes. Files are named by kind, as in "0001.xml".
struct State {
    Texts Delivered; // whole on the server
    Texts Recorded;
    Texts Marked; // the data types of which a row is marked as reported

    bool operator==(const State&) const = default;
};

struct Fault {
    std::string Name;
    std::function<void(ReportingDesk&)> Provoke;
    std::function<void(ReportingDesk&)> End;
    std::string RequestError; // how the failed request reads in a box
};

// In the boxes of a case, stands for the fault's RequestError.
const std::string REQUEST_ERROR = "<request error>";

struct Job {
    std::string Name;
    PluginWindow Window;
    std::string Button; // none for the automatic window, which its timer drives
    State Done;
};

struct Outcome {
    Texts Boxes;
    Texts Errors;    // in the automatic window's log, oldest first
    std::string Row; // "status|error" in its list of runs
    State Left;
    std::optional<State> Recovered; // after further tries without the fault, unless that is the job's Done
};

struct Case {
    Job Work;
    Fault Cause;
    Outcome Expected;
};

const Texts ALL_FILES = {"0001.xlsx", "0001.xml", "0003.xlsx", "0003.xml"};
const State ALL_REPORTED = {ALL_FILES, ALL_FILES, {PAYMENTS, TOTALS}};
const Job AUTOMATIC_RUN = {"Automatic", PluginWindow::Automatic, {}, ALL_REPORTED};

Job PackageUpload(const std::string& name, PluginWindow window, const std::string& type)
{
    return {name + "Package", window, PACKAGE_BUTTON, {{type + ".xml"}, {type + ".xml"}, {type}}};
}

Job SheetUpload(const std::string& name, PluginWindow window, const std::string& type)
{
    return {name + "Sheet", window, SHEET_BUTTON, {{type + ".xlsx"}, {type + ".xlsx", type + ".xml"}, {type}}};
}

std::string ReportFolder(const ReportingDesk& desk)
{
    return desk.Home.Path("Reports\\");
}

Fault ReportFolderSetTo(std::string name, const char* folder)
{
    return {std::move(name), [folder](ReportingDesk&) { SetSysProperty(property::REPORT_DIRECTORY, folder); },
            [](ReportingDesk& desk) { SetSysProperty(property::REPORT_DIRECTORY, ReportFolder(desk)); }};
}

// By a folder of its name.
Fault WorkbookBlocked(const std::string& type)
{
    const std::string name = type + "_1000_20240506.xlsx";
    return {"WorkbookBlocked", [name](ReportingDesk& desk) { ForceDirectories(ReportFolder(desk) + name); },
            [name](ReportingDesk& desk) { RemoveFile(ReportFolder(desk) + name); }};
}

void RestartServer(ReportingDesk& desk)
{
    desk.Ftp.Restart();
}

Fault ServerFault(std::string name, const FtpFaults& faults)
{
    return {std::move(name), [faults](ReportingDesk& desk) { desk.Ftp.Restart(faults); }, RestartServer};
}

const Fault NO_REPORT_FOLDER = ReportFolderSetTo("NoReportFolder", "");
const Fault NOTHING_WRITABLE = ReportFolderSetTo("NothingWritable", "/dev/null/reports");
// A file where the journal's folder belongs.
const Fault JOURNAL_BLOCKED = {"JournalBlocked",
                               [](ReportingDesk& desk) {
                                   const std::string folder = desk.Home.Path(standin::layout::DELIVERIES);
                                   ForceDirectories(ExtractFilePath(folder.substr(0, folder.size() - 1)));
                                   (void)WriteFile(folder.substr(0, folder.size() - 1), "not a folder");
                               },
                               [](ReportingDesk& desk) {
                                   const std::string folder = desk.Home.Path(standin::layout::DELIVERIES);
                                   RemoveFile(folder.substr(0, folder.size() - 1));
                               }};
const Fault SERVER_DOWN = {"ServerDown", [](ReportingDesk& desk) { desk.Ftp.Stop(); }, RestartServer};
const Fault LOGIN_REFUSED = ServerFault("LoginRefused", {.RefusedCommands = {"PASS"}});
const Fault DIRECTORY_REFUSED = ServerFault("DirectoryRefused", {.RefusedCommands = {"CWD"}});
const Fault ALL_DROPPED = ServerFault("DroppedInMidFile", {.DroppedFiles = "*"});

const std::string NO_FOLDER_BOX = "尚未设置报表目录";
const std::string NO_CONNECTION = "连接FTP服务器失败！";
const std::string LOGIN_REFUSED_TEXT = "FTP服务器拒绝了登录";
const std::string NO_DIRECTORY = "改变FTP服务器的工作目录失败！";
const std::string NOT_STORED = "上传失败，等待下次上报";
const std::string STORE_REFUSED = "被FTP服务器拒绝存储";
const std::string WAITING = "等待下次上报";
const std::string MARKS_WAITING = "其数据上报状态等待下次修改";

// A case for each way in which a request can fail, every time after the first few.
void AddRequestCases(std::vector<Case>& cases, const Job& job, const char* function, const Outcome& outcome,
                     int after = 0)
{
    const std::tuple<const char*, FailureKind, const char*> kinds[] = {
        {"ErrorReply", FailureKind::ErrorReply, "SYS0004"},
        {"LibraryFailure", FailureKind::LibraryFailure, "No connection to the back end"},
        {"MalformedReply", FailureKind::MalformedReply, "Failure to parse"},
    };
    for (const auto& [name, kind, error] : kinds) {
        const standin::Failure failure{function, kind, after, standin::Failure::ALWAYS};
        const auto provoke = [failure](ReportingDesk& desk) { desk.Bank().Fail(failure); };
        const auto end = [](ReportingDesk& desk) { desk.Bank().ClearFailures(); };
        const std::string faultName = function + std::string(after > 0 ? "NextPage" : "") + name;
        cases.push_back({job, {faultName, provoke, end, error}, outcome});
    }
}

void AddAutomaticRequestCases(std::vector<Case>& cases)
{
    const auto add = [&](const char* function, const Outcome& outcome, int after = 0) {
        AddRequestCases(cases, AUTOMATIC_RUN, function, outcome, after);
    };
    const auto failedQuery = [](const char* error) { return Outcome{{REQUEST_ERROR}, {error}, "未上报|"}; };
    const std::string paymentMark = "修改大额数据上报状态失败";
    const std::string totalMark = "修改总额数据上报状态失败";
    const std::string store = "上报文件发送至后台存储失败";
    const State onlyTotalsMarked = {ALL_FILES, ALL_FILES, {TOTALS}};
    const State onlyPaymentsMarked = {ALL_FILES, ALL_FILES, {PAYMENTS}};

    // The configuration is read once, so this window never reports.
    add("JRCFGGET", {.Errors = {REQUEST_ERROR}, .Recovered = State()});
    add("SYTESTDT", {.Errors = {"未连接到后台"}});
    add("DYENDSTA", {});
    add("JRACCGET", failedQuery("结算数据同步失败"));
    add("JRPAYQRY", failedQuery("查询大额支付数据失败"));
    add("JRPAYQRY", failedQuery("查询大额支付数据失败"), 1);
    add("JRTOTQRY", failedQuery("查询当日总额数据失败"));
    add("JRFEXIST", {.Errors = {"查询后台已生成的上报文件失败，本次未生成文件"},
                     .Row = "未上报|查询后台已生成的上报文件失败，本次未生成文件"});
    // Whatever the back end did not take waits, and the next run gives it again.
    add("JRSUPFLG", {{REQUEST_ERROR, REQUEST_ERROR},
                     {paymentMark, paymentMark, MARKS_WAITING, MARKS_WAITING},
                     "未上报|" + paymentMark + " 已上传并登记、待下次修改上报状态",
                     onlyTotalsMarked});
    add("JRTUPFLG",
        {{}, {totalMark, totalMark, MARKS_WAITING, MARKS_WAITING}, "未上报|" + totalMark, onlyPaymentsMarked});
    add("JRFILEUP", {{REQUEST_ERROR},
                     {store, WAITING, WAITING, WAITING, WAITING},
                     "未上报|" + store,
                     {ALL_FILES, {}, {PAYMENTS, TOTALS}}});
}

void AddAutomaticFileCases(std::vector<Case>& cases)
{
    // The row shows the first error, and names the files that wait.
    const auto add = [&](const Fault& fault, const Texts& errors, Outcome outcome = {}) {
        outcome.Errors = errors;
        if (outcome.Row.empty()) {
            outcome.Row = "未上报|" + errors.front();
        }
        cases.push_back({AUTOMATIC_RUN, fault, std::move(outcome)});
    };
    const auto waiting = [](Texts errors, std::size_t files) {
        errors.insert(errors.end(), files, WAITING);
        return errors;
    };
    const Texts totalFiles = {"0003.xlsx", "0003.xml"};
    const State onlyTotals = {totalFiles, totalFiles, {TOTALS}};
    const Texts threeFiles = {"0001.xml", "0003.xlsx", "0003.xml"};
    const State withoutWorkbook = {threeFiles, threeFiles, {PAYMENTS, TOTALS}};

    add(NO_REPORT_FOLDER, {"获取系统暂存路径失败"}, {.Boxes = {NO_FOLDER_BOX}});
    add(NOTHING_WRITABLE,
        {"大额支付数据XML文件生成失败", "大额支付数据Excel文件生成失败", "当日总额XML文件生成失败",
         "当日总额Excel文件生成失败"},
        {.Row = "未上报|当日总额Excel文件生成失败"});
    add(JOURNAL_BLOCKED, {"无法读写"}, {.Row = "未上报|上报记录"});
    // A data type goes whole or not at all, so the back end never takes it for done while one of its files is missing.
    add(WorkbookBlocked(PAYMENTS), {"大额支付数据Excel文件生成失败"}, {.Left = onlyTotals});
    add(SERVER_DOWN, waiting({NO_CONNECTION}, 4));
    add(LOGIN_REFUSED, waiting({LOGIN_REFUSED_TEXT}, 4));
    add(DIRECTORY_REFUSED, waiting({NO_DIRECTORY}, 4));
    // A failure of a file's own names the file first.
    const std::string namedRow = "未上报|文件:";
    add(ALL_DROPPED, waiting(Texts(4, NOT_STORED), 4), {.Row = namedRow});
    add(ServerFault("PaymentsDropped", {.DroppedFiles = "*0001_1000_*"}), waiting(Texts(2, NOT_STORED), 2),
        {.Row = namedRow, .Left = onlyTotals});
    add(ServerFault("OneOfTwoFormsRefused", {.RefusedFiles = "0001_*.xlsx"}), waiting({STORE_REFUSED}, 1),
        {.Row = namedRow, .Left = withoutWorkbook});
    // Until the server lets the remnant go, the workbook is never taken for delivered.
    add(ServerFault("RemnantKept", {.DroppedFiles = "0001_*.xlsx", .KeepsFiles = true}), waiting({NOT_STORED}, 1),
        {.Row = namedRow, .Left = withoutWorkbook});
    // The files are whole on the server; only their confirmations are lost.
    cases.push_back({AUTOMATIC_RUN,
                     ServerFault("ConfirmationsLost", {.LostReplies = "*"}),
                     {.Row = "已上报|", .Left = ALL_REPORTED}});
}

// The two windows differ in these requests, and in what they add to the request's own error.
struct ManualRequests {
    const char* Mark;
    Texts MarkBoxes;
    const char* Query;
    std::string QueryBox;
};

void AddManualRequestCases(std::vector<Case>& cases, const Job& job, const ManualRequests& requests)
{
    const State unrecorded = {job.Done.Delivered, {}, job.Done.Marked};
    const State unmarked = {job.Done.Delivered, job.Done.Recorded, {}};
    AddRequestCases(cases, job, "JRCFGGET", {.Boxes = {REQUEST_ERROR}});
    AddRequestCases(cases, job, "JRFILEUP", {.Boxes = {REQUEST_ERROR, "上报文件发送后台失败！"}, .Left = unrecorded});
    AddRequestCases(cases, job, requests.Mark, {.Boxes = requests.MarkBoxes, .Left = unmarked});
    AddRequestCases(cases, job, requests.Query, {.Boxes = {REQUEST_ERROR, requests.QueryBox}, .Left = job.Done});
}

void AddManualFileCases(std::vector<Case>& cases, const Job& job)
{
    const auto add = [&](const Fault& fault, Texts boxes) { cases.push_back({job, fault, {std::move(boxes)}}); };
    add(NO_REPORT_FOLDER, {NO_FOLDER_BOX, "报表目录不可用"});
    if (job.Button == SHEET_BUTTON) {
        add(WorkbookBlocked(job.Done.Marked.front()), {"导出Excel失败"});
    } else {
        add(NOTHING_WRITABLE, {"无法创建上报文件"});
    }
    add(JOURNAL_BLOCKED, {"无法读写"});
    add(SERVER_DOWN, {NO_CONNECTION});
    add(LOGIN_REFUSED, {LOGIN_REFUSED_TEXT});
    add(DIRECTORY_REFUSED, {NO_DIRECTORY});
    add(ALL_DROPPED, {NOT_STORED});
}

std::vector<Case> AllCases()
{
    const Job paymentPackage = PackageUpload("Payments", PluginWindow::LargePayments, PAYMENTS);
    const Job paymentSheet = SheetUpload("Payments", PluginWindow::LargePayments, PAYMENTS);
    const Job totalPackage = PackageUpload("Totals", PluginWindow::DailyTotals, TOTALS);
    const Job totalSheet = SheetUpload("Totals", PluginWindow::DailyTotals, TOTALS);
    const std::string requestFailed = "后台请求失败";

    std::vector<Case> cases;
    AddAutomaticRequestCases(cases);
    AddAutomaticFileCases(cases);
    AddManualRequestCases(cases, paymentPackage,
                          {"JRSUPFLG", {REQUEST_ERROR, requestFailed}, "JRPAYQRY", requestFailed});
    AddManualRequestCases(cases, totalSheet, {"JRTUPFLG", {REQUEST_ERROR}, "JRTOTQRY", "数据查询失败"});
    for (const Job& job : {paymentPackage, paymentSheet, totalPackage, totalSheet}) {
        AddManualFileCases(cases, job);
    }
    return cases;
}

std::string KindOf(const std::string& fileName)
{
    return (fileName.find("0001_1000_") != std::string::npos ? PAYMENTS : TOTALS) +
           fileName.substr(fileName.rfind('.'));
}

class Faults : public testing::TestWithParam<Case> {
protected:
    Faults() { Desk.Bank().SetPageSize(ReportingRig::SAMPLE_COUNT - 1); }

    void RunAutomatically()
    {
        Cause.Provoke(Desk);
        TForm& form = Desk.Windows.Open(PluginWindow::Automatic);
        Desk.Tick(form);
        EXPECT_THAT(Desk.Boxes.TakeTexts(), ElementsAreArray(Containing(Expected.Boxes)));
        EXPECT_THAT(LoggedErrors(form), ElementsAreArray(Containing(Expected.Errors)));
        if (Expected.Row.empty()) {
            EXPECT_EQ(Rows(form), "");
        } else {
            EXPECT_THAT(Rows(form), StartsWith(Expected.Row));
        }
        ExpectState(Expected.Left);

        // The fault lasts for some ticks, and more follow after it.
        for (int tick = 0; tick < 2; ++tick) {
            Desk.Tick(form);
            ExpectState(Expected.Left);
        }
        Cause.End(Desk);
        Desk.Boxes.Shown.clear();
        for (int tick = 0; tick < 2; ++tick) {
            Desk.Tick(form);
            ExpectState(Expected.Recovered.value_or(Work.Done));
        }
        EXPECT_EQ(DeliveredKinds().size(), Desk.Ftp.Files().size()) << "a remnant stays";
        ExpectToClose(form);
    }

    void UploadByHand()
    {
        TForm& form = Desk.OpenSynchronised(Work.Window);
        Cause.Provoke(Desk);
        Upload(form, Work.Button);
        EXPECT_THAT(Desk.Boxes.TakeTexts(), ElementsAreArray(Containing(Expected.Boxes)));
        ExpectState(Expected.Left);

        // What the failed upload left is finished by the next one, which sends nothing twice.
        Cause.End(Desk);
        if (Expected.Left != Work.Done) {
            Upload(form, Work.Button);
            Desk.Boxes.Shown.clear();
            ExpectState(Work.Done);
        }
        ExpectToClose(form);
    }

private:
    std::vector<testing::Matcher<std::string>> Containing(const Texts& texts) const
    {
        std::vector<testing::Matcher<std::string>> matchers;
        for (const std::string& text : texts) {
            matchers.emplace_back(HasSubstr(text == REQUEST_ERROR ? Cause.RequestError : text));
        }
        return matchers;
    }

    static Texts LoggedErrors(const TForm& form)
    {
        Texts errors;
        for (const Texts& line : CellsOf(form, "lvInfo")) {
            if (line.at(0) == "ERR") {
                errors.insert(errors.begin(), line.at(1));
            }
        }
        return errors;
    }

    static std::string Rows(const TForm& form)
    {
        std::string rows;
        for (const Texts& run : CellsOf(form, "lvTask")) {
            rows += run.at(2) + '|' + run.at(3);
        }
        return rows;
    }

    bool IsWholeOnServer(const std::string& name) const
    {
        const std::optional<std::string> content = ReadFile(Desk.Ftp.Path(name));
        return content && (name.ends_with(".xml") ? content->ends_with("</Package>")
                                                  : ReadWorkbookValues(Desk.Ftp.Path(name)).has_value());
    }

    Texts DeliveredKinds() const
    {
        Texts kinds;
        for (const std::string& name : Desk.Ftp.Files()) {
            if (IsWholeOnServer(name)) {
                kinds.push_back(KindOf(name));
            }
        }
        std::ranges::sort(kinds);
        return kinds;
    }

    // Also checks that each record is of the very file that the server has.
    Texts RecordedKinds()
    {
        Texts kinds;
        for (const QXProperty& record : Desk.Data.Files()) {
            const std::string name = record.GetValue("FILNAM");
            if (name.ends_with(".xlsx") || Work.Button == SHEET_BUTTON) {
                EXPECT_TRUE(IsWholeOnServer(name.substr(0, name.rfind('.')) + ".xlsx")) << name;
            } else {
                EXPECT_EQ(ReadFile(Desk.Ftp.Path(name)), AnsiToUtf8(record.GetValue("FILCOT"))) << name;
            }
            kinds.push_back(KindOf(name));
        }
        std::ranges::sort(kinds);
        return kinds;
    }

    Texts MarkedTypes()
    {
        Texts types;
        for (const auto& [type, rows] : {std::pair(PAYMENTS, Desk.Data.Payments()), {TOTALS, Desk.Data.Totals()}}) {
            if (const auto marked = std::ranges::count(Column(rows, "UPLFLG"), "02"); marked > 0) {
                EXPECT_EQ(marked, std::ssize(rows)) << type;
                types.emplace_back(type);
            }
        }
        return types;
    }

    void ExpectState(const State& state)
    {
        EXPECT_EQ(DeliveredKinds(), state.Delivered);
        EXPECT_EQ(RecordedKinds(), state.Recorded);
        EXPECT_EQ(MarkedTypes(), state.Marked);
    }

    void ExpectToClose(TForm& form) const
    {
        const QPointer<TForm> open = &form;
        user::Click(form, "btnExit");
        WaitUntil([&] { return open.isNull(); });
        EXPECT_THAT(Desk.Boxes.Shown, IsEmpty());
    }

    const Job& Work = GetParam().Work;
    const Fault& Cause = GetParam().Cause;
    const Outcome& Expected = GetParam().Expected;
    ReportingDesk Desk;
};

TEST_P(Faults, NothingIsLostDoubledOrFalselyReported)
{
    if (GetParam().Work.Window == PluginWindow::Automatic) {
        RunAutomatically();
    } else {
        UploadByHand();
    }
}

std::string NameOf(const Case& test)
{
    return test.Work.Name + '_' + test.Cause.Name;
}

void PrintTo(const Case& test, std::ostream* stream)
{
    *stream << NameOf(test);
}

INSTANTIATE_TEST_SUITE_P(EachStep, Faults, testing::ValuesIn(AllCases()),
                         [](const auto& info) { return NameOf(info.param); });

std::vector<std::string> RecordedNames(ReportingDesk& desk)
{
    std::vector<std::string> names = Column(desk.Data.Files(), "FILNAM");
    std::ranges::sort(names);
    return names;
}

TEST(SecondWindow, WaitsWhileTheFirstRunsAndNothingIsSentTwice)
{
    ReportingDesk desk;
    TForm& first = desk.Windows.Open(PluginWindow::Automatic);
    TForm& second = desk.Windows.Open(PluginWindow::Automatic);
    // The box of the failed mark holds the first run between its puts and its records.
    desk.Bank().Fail({"JRSUPFLG"});
    desk.Boxes.WhileShown = [&] { desk.Tick(second); };
    desk.Tick(first);
    EXPECT_THAT(CellsOf(second, "lvInfo"), testing::Contains(testing::Contains(HasSubstr("另一上报正在进行"))));
    EXPECT_THAT(CellsOf(second, "lvTask"), IsEmpty());

    for (int tick = 0; tick < 2; ++tick) {
        desk.Tick(second);
        desk.Tick(first);
    }
    EXPECT_THAT(desk.Ftp.Files(), testing::SizeIs(4));
    EXPECT_EQ(RecordedNames(desk), desk.Ftp.Files());
    EXPECT_THAT(Column(desk.Data.Payments(), "UPLFLG"), testing::Each("02"));
}

TEST(WaitingFiles, AReportByHandOfTheirDayAndTypeTakesTheirPlace)
{
    ReportingDesk desk;
    TForm& automatic = desk.Windows.Open(PluginWindow::Automatic);
    desk.Ftp.Stop();
    desk.Tick(automatic);
    desk.Ftp.Restart();

    TForm& byHand = desk.OpenSynchronised(PluginWindow::LargePayments);
    Upload(byHand, PACKAGE_BUTTON);
    for (int tick = 0; tick < 2; ++tick) {
        desk.Tick(automatic);
    }
    // The waiting package and sheet of the payments are dropped; those of the totals go.
    const std::vector<std::string> files = desk.Ftp.Files();
    ASSERT_THAT(files, testing::ElementsAre(StartsWith("0003_"), StartsWith("A001_0001_"), StartsWith("A001_0003_")));
    EXPECT_EQ(RecordedNames(desk), files);
    EXPECT_THAT(Column(desk.Data.Payments(), "UPLFLG"), testing::Each("02"));
    EXPECT_THAT(Column(desk.Data.Totals(), "UPLFLG"), testing::Each("02"));
    // The upload took the waiting totals along, and says so, so that nobody reports them by hand again.
    EXPECT_THAT(desk.Boxes.TakeTexts(),
                ElementsAreArray({testing::MatchesRegex(
                    "本次上报同时补报了以下等待中的文件：\n2024-05-06　当日总额数据：A001_0003_.*\n"
                    "2024-05-06　当日总额数据：0003_1000_20240506\\.xlsx")}));
}

// Each file and FTP step of a manual upload fails in turn; the user is told, uploads again, as often as it takes, and
// the day's payments then reach the server once and as they were built, recorded once and marked.
// The steps are shared out among the tests, which ctest runs side by side.
constexpr int UPLOAD_SHARDS = 3;

struct UploadWalk {
    const char* Button;
    int Shard;
};

class ManualUploadStep : public testing::TestWithParam<UploadWalk> {};

// Each step of an upload, as the N-th of its kind.
std::vector<standin::StepFault> StepsOfUpload(const char* button)
{
    ReportingDesk desk;
    TForm& form = desk.OpenSynchronised(PluginWindow::LargePayments);
    const standin::StepFaults counting;
    Upload(form, button);
    std::vector<standin::StepFault> steps;
    for (const IoStep kind : standin::STEP_KINDS) {
        for (int number = 1; number <= counting.Count(kind); ++number) {
            steps.push_back({standin::StepAction::Fail, number, kind});
        }
    }
    return steps;
}

// The bytes of each build of the file, in the report folder after each upload: an upload that finds a file of its
// list on the server already leaves that one there, and its own build stays in the folder.
using Builds = std::vector<std::string>;

void NoteBuild(const ReportingDesk& desk, const char* button, Builds& builds)
{
    std::error_code none;
    for (const auto& item : std::filesystem::directory_iterator(NativePath(ReportFolder(desk)), none)) {
        const bool isOfForm = item.path().extension() == (std::string(button) == SHEET_BUTTON ? ".xlsx" : ".xml");
        if (isOfForm && item.is_regular_file()) {
            if (std::optional<std::string> bytes = ReadFile(AnsiPath(item.path()));
                bytes && std::ranges::find(builds, *bytes) == builds.end()) {
                builds.push_back(std::move(*bytes));
            }
        }
    }
}

bool IsOnTheServerAsBuilt(const ReportingDesk& desk, const std::string& name, const Builds& builds)
{
    const std::optional<std::string> sent = ReadFile(desk.Ftp.Path(name));
    return sent && std::ranges::find(builds, *sent) != builds.end();
}

TEST_P(ManualUploadStep, AFailureAtAnyStepIsToldAndMendedByUploadingAgain)
{
    const char* const button = GetParam().Button;
    const std::vector<standin::StepFault> steps = StepsOfUpload(button);
    ASSERT_GT(steps.size(), 10U);
    for (std::size_t at = GetParam().Shard; at < steps.size(); at += UPLOAD_SHARDS) {
        const standin::StepFault& step = steps[at];
        SCOPED_TRACE("failing " + std::string(standin::NameOf(*step.Kind)) + " step " + std::to_string(step.Number));
        ReportingDesk desk;
        TForm& form = desk.OpenSynchronised(PluginWindow::LargePayments);
        Builds builds;
        {
            const standin::StepFaults failing(step);
            Upload(form, button);
        }
        NoteBuild(desk, button, builds);
        const auto isReported = [&] {
            const std::vector<std::string> marks = Column(desk.Data.Payments(), "UPLFLG");
            return !desk.Data.Files().empty() && std::ranges::all_of(marks, [](const auto& m) { return m == "02"; });
        };
        // No box announces success, so an upload without one says that it went through.
        if (desk.Boxes.TakeTexts().empty()) {
            // A removal that fails leaves only a file that a later upload lets go, and a question that fails after the
            // server confirmed the file takes nothing from its word; any other failure is told.
            EXPECT_THAT(standin::NameOf(*step.Kind), testing::AnyOf("remove", "ftp"))
                << "a failure that nobody was told of";
            EXPECT_TRUE(isReported());
            EXPECT_THAT(desk.Ftp.Files(), testing::Each(testing::Truly([&](const std::string& name) {
                            return IsOnTheServerAsBuilt(desk, name, builds);
                        })));
        }
        for (int again = 0; again < 2 && !isReported(); ++again) {
            Query(form, "btSync");
            Upload(form, button);
            NoteBuild(desk, button, builds);
        }
        const std::vector<std::string> files = desk.Ftp.Files();
        ASSERT_THAT(files, testing::SizeIs(1));
        EXPECT_TRUE(IsOnTheServerAsBuilt(desk, files.front(), builds)) << files.front();
        // A sheet is recorded with the package of its rows, which is not sent.
        const std::vector<std::string> recorded = RecordedNames(desk);
        EXPECT_THAT(recorded, testing::Contains(files.front()));
        EXPECT_THAT(recorded, testing::SizeIs(std::string(button) == SHEET_BUTTON ? 2 : 1));
        EXPECT_THAT(Column(desk.Data.Payments(), "UPLFLG"), testing::Each("02"));
        if (HasFailure()) {
            return;
        }
    }
}

std::vector<UploadWalk> UploadWalks(const char* button)
{
    std::vector<UploadWalk> walks;
    for (int shard = 0; shard < UPLOAD_SHARDS; ++shard) {
        walks.push_back({button, shard});
    }
    return walks;
}

std::string UploadWalkName(const testing::TestParamInfo<UploadWalk>& info)
{
    return (std::string(info.param.Button) == PACKAGE_BUTTON ? "Package" : "Sheet") + std::to_string(info.param.Shard);
}

std::vector<UploadWalk> BothForms()
{
    std::vector<UploadWalk> walks = UploadWalks(PACKAGE_BUTTON);
    std::ranges::copy(UploadWalks(SHEET_BUTTON), std::back_inserter(walks));
    return walks;
}

INSTANTIATE_TEST_SUITE_P(EachForm, ManualUploadStep, testing::ValuesIn(BothForms()), UploadWalkName);

// Every file step, with its target and thread, in the order asked.
class StepLog : public IoFaults {
public:
    struct Entry {
        std::thread::id Thread;
        IoStep Kind;
        std::string Target;
    };

    bool Allow(IoStep step, std::string_view target) override
    {
        const std::scoped_lock lock(FMutex);
        FEntries.push_back({std::this_thread::get_id(), step, std::string(target)});
        return true;
    }

    std::vector<Entry> Entries() const
    {
        const std::scoped_lock lock(FMutex);
        return FEntries;
    }

private:
    mutable std::mutex FMutex;
    std::vector<Entry> FEntries;
    Seam<IoFaults>::Replacement FReplacement{IoFaultSeam(), *this};
};

// What the thread that opened a new file did with it, up to the step after its rename.
Texts LifeOfNewFile(const std::vector<StepLog::Entry>& log, std::size_t open)
{
    const StepLog::Entry& opened = log.at(open);
    Texts life;
    for (std::size_t at = open + 1; at < log.size(); ++at) {
        const auto& [thread, kind, target] = log[at];
        if (thread != opened.Thread) {
            continue;
        }
        if (!life.empty() && life.back() == "renamed") {
            const bool isFolder = kind == IoStep::Sync && target == ExtractFilePath(opened.Target);
            life.push_back(isFolder ? "folder synced" : std::string(standin::NameOf(kind)) + ' ' + target);
            break;
        }
        if (target != opened.Target) {
            continue;
        }
        const std::map<IoStep, std::string> words = {
            {IoStep::Write, "written"}, {IoStep::Sync, "synced"}, {IoStep::Rename, "renamed"}};
        const std::string word = words.contains(kind) ? words.at(kind) : std::string(standin::NameOf(kind));
        if (life.empty() || life.back() != word) {
            life.push_back(word); // a file is written in pieces
        }
        if (kind == IoStep::Open) {
            break;
        }
    }
    return life;
}

// Only a file that is synced before it takes its name, and whose folder is synced after, is sure to be there whole
// after a power cut. Every new file that the desk writes, for its set-up, an automatic run and both uploads, is.
TEST(NewFiles, AreWrittenSyncedRenamedAndTheirFolderSyncedInThatOrder)
{
    const StepLog log;
    {
        ReportingDesk desk;
        desk.Tick(desk.Windows.Open(PluginWindow::Automatic));
        EXPECT_THAT(desk.Ftp.Files(), testing::SizeIs(4));
    }
    {
        ReportingDesk desk;
        TForm& form = desk.OpenSynchronised(PluginWindow::LargePayments);
        Upload(form, PACKAGE_BUTTON);
        Upload(form, SHEET_BUTTON);
        EXPECT_THAT(desk.Ftp.Files(), testing::SizeIs(2));
    }
    const std::vector<StepLog::Entry> entries = log.Entries();
    Texts files;
    for (std::size_t at = 0; at < entries.size(); ++at) {
        if (entries[at].Kind == IoStep::Open) {
            files.push_back(entries[at].Target);
            EXPECT_THAT(LifeOfNewFile(entries, at), ElementsAreArray({"written", "synced", "renamed", "folder synced"}))
                << entries[at].Target;
        }
    }
    EXPECT_THAT(files, testing::Contains(testing::EndsWith(".xlsx")));
    EXPECT_THAT(files, testing::Contains(testing::EndsWith(".xml")));
    EXPECT_THAT(files, testing::Contains(HasSubstr("Deliveries")));
}

} // namespace
} // namespace qx
