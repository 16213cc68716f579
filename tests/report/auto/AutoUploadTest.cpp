#include "report/auto/run/AutoUpload.h"

#include "platform/system/Files.h"
#include "platform/system/IoFaults.h"
#include "report/core/ManualUpload.h"
#include "support/WorkbookReader.h"
#include "support/host/ReportingRig.h"

#include <gmock/gmock.h>

namespace qx {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;
using testing::UnorderedElementsAreArray;

// Notes what a window would show, in UTF-8.
class Runs : public ReportingRig, private RunListener {
public:
    using ReportingRig::ReportingRig;

    // A minute after the last one. Returns the run's row as "status|error text", or the empty text for none.
    std::string Run(bool isManualRun = false)
    {
        if (!Upload.Config()) {
            Upload.LoadConfig();
        }
        Bank().ClearRequests();
        Log.clear();
        FRow.clear();
        Advance(std::chrono::minutes(1));
        Upload.RunUpload(isManualRun);
        return FRow;
    }

    // Whether the payments, and the totals, are marked as reported; "partly" when the rows disagree.
    std::string Marks() { return Mark(Data.Payments()) + ' ' + Mark(Data.Totals()); }

    AutoUpload Upload{*this};
    std::vector<std::string> Log; // of the last run

private:
    static std::string Mark(const QXPropertyVector& rows)
    {
        const auto marked = std::ranges::count(Column(rows, "UPLFLG"), "02");
        return marked == 0 ? "no" : marked == std::ssize(rows) ? "yes" : "partly";
    }

    void WriteLog(const QXString& type, const QXString& text, bool /*show*/) override
    {
        Log.push_back(type + ' ' + AnsiToUtf8(text));
    }

    void AddTaskRow(const QXString& errorText, const QXString& status) override
    {
        FRow += AnsiToUtf8(status + '|' + errorText);
    }

    void ClearStatusText() override {}

    std::string FRow;
};

void ExpectEachFileOnceAndRecorded(Runs& runs)
{
    EXPECT_THAT(runs.Ftp.Files(), ElementsAre("0001_1000_20240506.xlsx", "0003_1000_20240506.xlsx",
                                              StartsWith("A001_0001_"), StartsWith("A001_0003_")));
    EXPECT_THAT(Column(runs.Data.Files(), "FILNAM"), UnorderedElementsAreArray(runs.Ftp.Files()));
    EXPECT_EQ(runs.Marks(), "yes yes");
}

void ExpectNothingReported(Runs& runs)
{
    EXPECT_THAT(runs.Data.Files(), IsEmpty());
    EXPECT_EQ(runs.Marks(), "no no");
}

QXProperty FileByHand(const char* dataType)
{
    return {{"UNQKEY", dataType}, {"DTATYP", dataType}, {"DTADAT", "2024-05-06"},
            {"FILTYP", "01"},     {"FILNAM", "x.xml"},  {"UPLFLG", "02"}};
}

TEST(AutoUpload, DeliversTheDayOnce)
{
    Runs runs;
    EXPECT_EQ(runs.Run(), "已上报|");
    ExpectEachFileOnceAndRecorded(runs);
    EXPECT_EQ(runs.Upload.DataDate(), "2024-05-06");
    EXPECT_THAT(runs.TakeRequests(), ElementsAre("JRACCGET", "JRPAYQRY", "JRTOTQRY", "JRFEXIST", "JRSUPFLG", "JRSUPFLG",
                                                 "JRTUPFLG", "JRTUPFLG", "JRFILEUP"));
    EXPECT_THAT(runs.Log,
                ElementsAre("MSG 结算数据同步成功", "MSG 查询大额支付数据成功", "MSG 查询当日总额数据成功",
                            "MSG 大额支付数据XML文件生成成功", "MSG 大额支付数据Excel文件生成成功",
                            "MSG 当日总额XML文件生成成功", "MSG 当日总额Excel文件生成成功",
                            MatchesRegex("MSG 文件:A001_0001_1000_20240506093115_[0-9a-f]{32}\\.xml成功上传FTP"),
                            "MSG 文件:0001_1000_20240506.xlsx成功上传FTP", StartsWith("MSG 文件:A001_0003_"),
                            "MSG 文件:0003_1000_20240506.xlsx成功上传FTP", "MSG 上报文件发送至后台存储"));
    const QXProperty package = runs.Data.Files().front();
    EXPECT_EQ(ReadFile(runs.Ftp.Path(package.GetValue("FILNAM"))), AnsiToUtf8(package.GetValue("FILCOT")));

    EXPECT_EQ(runs.Run(), "");
    EXPECT_THAT(runs.TakeRequests(), ElementsAre("JRACCGET"));
    EXPECT_THAT(runs.Log, IsEmpty());
    EXPECT_THAT(runs.Boxes.Shown, IsEmpty());

    EXPECT_EQ(runs.Run(true), "");
    EXPECT_THAT(runs.Boxes.TakeTexts(), ElementsAre("当日已执行过自动报送，如需执行请进行手动报送！"));
}

TEST(AutoUpload, BuildsOnlyTheConfiguredFileType)
{
    for (const auto& [fileType, extension] : {std::pair("01", ".xml"), std::pair("02", ".xlsx")}) {
        Runs runs;
        runs.Configure({{"FILTYP", fileType}});
        EXPECT_EQ(runs.Run(), "已上报|");
        EXPECT_THAT(runs.Ftp.Files(), ElementsAre(EndsWith(extension), EndsWith(extension)));
    }
}

TEST(AutoUpload, LeavesOutExcludedPaymentsAndConvertsItsTextsOnceInEveryLanguage)
{
    for (const standin::Language& language : standin::LANGUAGES) {
        SCOPED_TRACE(language.Tag);
        const bool isBig5 = language.Charset == CHARSET_BIG5;
        Runs runs(language);
        runs.Data.Synchronise();
        runs.Data.Exclude(runs.Data.Payments()[1].GetValue("DTANBR"));

        EXPECT_EQ(runs.Run(), isBig5 ? "已上報|" : "已上报|");
        EXPECT_THAT(runs.Log, Contains(isBig5 ? "MSG 文件:0001_1000_20240506.xlsx成功上傳FTP"
                                              : "MSG 文件:0001_1000_20240506.xlsx成功上传FTP"));
        EXPECT_THAT(Column(runs.Data.Payments(), "UPLFLG"), ElementsAre("02", "01", "02"));
        const WorkbookValues sheet = ReadWorkbookValues(runs.Ftp.Path("0001_1000_20240506.xlsx")).value();
        ASSERT_THAT(sheet, SizeIs(4));
        EXPECT_EQ(sheet[1][0], isBig5 ? "上報單位編碼" : "上报单位编码");
        EXPECT_EQ(sheet[2][1], isBig5 ? "示例集團有限公司" : "示例集团有限公司");
    }
}

TEST(AutoUpload, AnOutageOfSeveralRunsDeliversNothingTwice)
{
    Runs runs;
    runs.Ftp.Stop();
    EXPECT_THAT(runs.Run(), StartsWith("未上报|连接FTP服务器失败！ 待下次上报：A001_0001_"));
    EXPECT_THAT(runs.Log, Contains("ERR 文件:0003_1000_20240506.xlsx等待下次上报"));
    runs.Ftp.Restart({.RefusedCommands = {"CWD"}});
    EXPECT_THAT(runs.Run(), EndsWith("、0003_1000_20240506.xlsx"));
    EXPECT_THAT(runs.Log, Contains("ERR 改变FTP服务器的工作目录失败！"));
    ExpectNothingReported(runs);

    // From the button too: the day is done now, so no box sends the user to report by hand.
    runs.Ftp.Restart();
    EXPECT_EQ(runs.Run(true), "已上报|");
    ExpectEachFileOnceAndRecorded(runs);
    EXPECT_THAT(runs.Boxes.Shown, IsEmpty());
}

TEST(AutoUpload, FilesThatWaitedOvernightAreDeliveredWithTheirRowsAndRecords)
{
    Runs runs;
    runs.Configure({{"FILTYP", "01"}});
    runs.Ftp.Stop();
    runs.Run();
    runs.Advance(std::chrono::hours(24));
    runs.Ftp.Restart();

    EXPECT_EQ(runs.Run(), "已上报|");
    EXPECT_THAT(Column(runs.Data.Files(), "DTADAT"),
                ElementsAre("2024-05-06", "2024-05-06", "2024-05-07", "2024-05-07"));
    EXPECT_THAT(Column(runs.Data.Files(), "FILNAM"), UnorderedElementsAreArray(runs.Ftp.Files()));
    EXPECT_THAT(Column(runs.Data.Payments("2024-05-06"), "UPLFLG"), ElementsAre("02", "02", "02"));
}

TEST(AutoUpload, AWaitingWorkbookGoesOutAsItWasBuiltThoughAnotherHasTakenItsName)
{
    Runs runs;
    runs.Configure({{"FILTYP", "02"}});
    runs.Ftp.Stop();
    runs.Run();

    ManualUpload byHand(DataType::LargePayments);
    byHand.SetDataDate("20240506");
    ASSERT_TRUE(byHand.TakeRows(SharedListRows::Of({runs.Data.Payments().front()})) &&
                byHand.BuildFile(ReportFormat::Sheet));

    runs.Advance(std::chrono::hours(24));
    runs.Ftp.Restart();
    const auto rowsOnServer = [&] {
        constexpr std::size_t HEAD_ROWS = 2;
        return ReadWorkbookValues(runs.Ftp.Path("0001_1000_20240506.xlsx")).value().size() - HEAD_ROWS;
    };
    EXPECT_EQ(runs.Run(), "已上报|");
    EXPECT_THAT(Column(runs.Data.Payments("2024-05-06"), "UPLFLG"), ElementsAre("02", "02", "02"));
    EXPECT_EQ(rowsOnServer(), 3);

    byHand.Send({}, [] {});
    EXPECT_EQ(rowsOnServer(), 1);
}

TEST(AutoUpload, AFailedPutIsNeitherMarkedNorRecordedAndGoesWithTheNextRun)
{
    Runs runs;
    runs.Ftp.Restart({.RefusedFiles = "A001_0001_*", .DroppedFiles = "0001_*"});
    EXPECT_THAT(runs.Run(), StartsWith("未上报|文件上传失败！ 待下次上报：A001_0001_"));
    EXPECT_EQ(runs.Marks(), "no yes");
    EXPECT_THAT(Column(runs.Data.Files(), "DTATYP"), ElementsAre("0003", "0003"));
    EXPECT_THAT(runs.Ftp.Files(), Not(Contains("0001_1000_20240506.xlsx")));

    runs.Ftp.Restart();
    EXPECT_EQ(runs.Run(), "已上报|");
    ExpectEachFileOnceAndRecorded(runs);
}

// Counts the renames into the journal's own file, and fails each from the given one on, as a disk that has just
// filled up would.
class JournalRenames : public IoFaults {
public:
    explicit JournalRenames(int firstFailing = 0) : FFirstFailing(firstFailing) {}

    bool Allow(IoStep step, std::string_view target) override
    {
        if (step != IoStep::Rename || !target.ends_with("journal.txt")) {
            return true;
        }
        return ++FCount < FFirstFailing || FFirstFailing == 0;
    }

    int Count() const { return FCount; }

private:
    int FFirstFailing;
    std::atomic<int> FCount = 0;
    Seam<IoFaults>::Replacement FReplacement{IoFaultSeam(), *this};
};

TEST(AutoUpload, ADayDeliveredWholeIsReportedThoughTheJournalCannotLetItsFilesGo)
{
    int renames = 0;
    {
        Runs counted;
        const JournalRenames count;
        EXPECT_EQ(counted.Run(), "已上报|");
        renames = count.Count();
    }
    Runs runs;
    {
        // The last rename is the one that lets the finished files go.
        const JournalRenames fault(renames);
        EXPECT_THAT(runs.Run(), AllOf(StartsWith("已上报|上报记录"), HasSubstr("无法读写")));
        EXPECT_EQ(fault.Count(), renames);
    }
    ExpectEachFileOnceAndRecorded(runs);

    // The next run lets them go, and sends nothing again.
    EXPECT_EQ(runs.Run(), "");
    EXPECT_THAT(runs.TakeRequests(), ElementsAre("JRACCGET"));
    ExpectEachFileOnceAndRecorded(runs);
}

TEST(AutoUpload, RecordsThatWereNotStoredComeFirstInTheNextRun)
{
    Runs runs;
    runs.Bank().Fail({.Function = "JRFILEUP", .Times = 2});
    EXPECT_THAT(runs.Run(), StartsWith("未上报|上报文件发送至后台存储失败 已上传、待下次登记："));
    EXPECT_THAT(runs.Run(), StartsWith("未上报|上报文件发送至后台存储失败 已上传、待下次登记："));
    // The day's own work goes on beside the waiting files, and builds nothing that they report already.
    EXPECT_THAT(runs.TakeRequests(),
                ElementsAre("JRFILQRY", "JRFILEUP", "JRACCGET", "JRPAYQRY", "JRTOTQRY", "JRFEXIST"));

    EXPECT_EQ(runs.Run(), "已上报|");
    EXPECT_THAT(runs.TakeRequests(), ElementsAre("JRFILQRY", "JRFILEUP", "JRACCGET"));
    ExpectEachFileOnceAndRecorded(runs);
}

TEST(AutoUpload, AFailedBuildIsNotSentButTheOtherFilesAre)
{
    Runs runs;
    runs.Configure({{"FILTYP", "02"}});
    ForceDirectories(GetSysProperty(property::REPORT_DIRECTORY) + "0001_1000_20240506.xlsx");

    EXPECT_EQ(runs.Run(), "未上报|大额支付数据Excel文件生成失败");
    EXPECT_THAT(runs.Log, Not(Contains("MSG 大额支付数据Excel文件生成成功")));
    EXPECT_THAT(runs.Ftp.Files(), ElementsAre("0003_1000_20240506.xlsx"));
    EXPECT_EQ(runs.Marks(), "no yes");

    // That the totals are on the back end by now must not hide the failure.
    EXPECT_EQ(runs.Run(), "未上报|大额支付数据Excel文件生成失败");
}

TEST(AutoUpload, WithoutAReportDirectoryNothingIsReported)
{
    Runs runs;
    SetSysProperty(property::REPORT_DIRECTORY, " ");
    EXPECT_EQ(runs.Run(), "未上报|获取系统暂存路径失败");
    EXPECT_THAT(runs.Log, ElementsAre("ERR 获取系统暂存路径失败"));
    EXPECT_THAT(runs.TakeRequests(), IsEmpty());
    EXPECT_THAT(runs.Ftp.Files(), IsEmpty());
    ExpectNothingReported(runs);
}

TEST(AutoUpload, AFailedQueryEndsTheRun)
{
    const std::pair<const char*, const char*> cases[] = {{"JRACCGET", "ERR 结算数据同步失败"},
                                                         {"JRPAYQRY", "ERR 查询大额支付数据失败"},
                                                         {"JRTOTQRY", "ERR 查询当日总额数据失败"}};
    Runs runs;
    for (const auto& [function, line] : cases) {
        runs.Bank().Fail({function});
        EXPECT_EQ(runs.Run(), "未上报|");
        EXPECT_EQ(runs.Log.back(), line);
        EXPECT_EQ(runs.TakeRequests().back(), function);
        EXPECT_THAT(runs.Boxes.TakeTexts(), SizeIs(1));
    }

    runs.Bank().Fail({"JRFEXIST"});
    EXPECT_EQ(runs.Run(), "未上报|查询后台已生成的上报文件失败，本次未生成文件");
    EXPECT_THAT(runs.Log, Contains("ERR 查询后台已生成的上报文件失败，本次未生成文件"));
    EXPECT_THAT(runs.Boxes.Shown, IsEmpty());

    for (const char* date : {"", "20240506", "../../0506"}) {
        runs.Answer("JRACCGET", {{"JRACCGETZ", {{{"DTADAT", date}}}}});
        EXPECT_EQ(runs.Run(), "未上报|");
        EXPECT_THAT(runs.Log, ElementsAre("ERR 结算数据同步失败"));
    }
    EXPECT_THAT(runs.Ftp.Commands(), IsEmpty());
}

TEST(AutoUpload, AFailedMarkIsToldAndRepeatedButTheFilesAreRecordedOnce)
{
    Runs runs;
    runs.Configure({{"FILTYP", "01"}});
    runs.Bank().Fail({"JRSUPFLG"});
    runs.Bank().Fail({"JRTUPFLG"});
    EXPECT_THAT(runs.Run(), StartsWith("未上报|修改总额数据上报状态失败 已上传、待下次登记："));
    EXPECT_THAT(runs.Log, Contains("ERR 修改大额数据上报状态失败"));
    EXPECT_THAT(runs.Boxes.TakeTexts(), SizeIs(1));
    EXPECT_THAT(runs.Data.Files(), SizeIs(2));
    EXPECT_EQ(runs.Marks(), "no no");

    EXPECT_EQ(runs.Run(), "已上报|");
    EXPECT_THAT(runs.TakeRequests(), ElementsAre("JRSUPFLG", "JRTUPFLG", "JRACCGET"));
    EXPECT_THAT(runs.Data.Files(), SizeIs(2));
    EXPECT_EQ(runs.Marks(), "yes yes");
}

TEST(AutoUpload, ADayWithoutPaymentsSendsAnEmptyPackageUnlessItHasAFile)
{
    Runs runs;
    runs.Configure({{"FILTYP", "01"}});
    runs.Data.SetSampleCount(0);
    runs.Data.StoreFile(FileByHand("0003"));
    EXPECT_EQ(runs.Run(), "未上报|");
    EXPECT_THAT(runs.Ftp.Commands(), IsEmpty());

    runs.Advance(std::chrono::hours(24));
    EXPECT_EQ(runs.Run(), "已上报|");
    ASSERT_THAT(runs.Ftp.Files(), ElementsAre(HasSubstr("_0001_1000_20240506"), HasSubstr("_0001_1000_20240507")));
    EXPECT_THAT(ReadFile(runs.Ftp.Path(runs.Ftp.Files()[1])).value(), HasSubstr("<JLS>0</JLS>"));
}

TEST(AutoUpload, ADayWithATypeReportedByHandIsOverOnceTheOtherIsDelivered)
{
    Runs runs;
    runs.Data.Synchronise();
    runs.Data.StoreFile(FileByHand("0001"));
    EXPECT_EQ(runs.Run(), "已上报|已生成文件，不自动补报");
    EXPECT_THAT(Column(runs.Data.Files(), "DTATYP"), ElementsAre("0001", "0003", "0003"));

    EXPECT_EQ(runs.Run(), "");
    EXPECT_THAT(runs.TakeRequests(), ElementsAre("JRACCGET"));
    EXPECT_THAT(runs.Log, IsEmpty());
}

TEST(AutoUpload, WaitingFilesOfADayAndTypeThatWereReportedElsewhereAreDropped)
{
    Runs runs;
    runs.Ftp.Stop();
    runs.Run();
    runs.Data.StoreFile(FileByHand("0001")); // from another installation, meanwhile
    runs.Ftp.Restart();

    EXPECT_EQ(runs.Run(), "已上报|");
    EXPECT_THAT(runs.Ftp.Files(), ElementsAre("0003_1000_20240506.xlsx", StartsWith("A001_0003_")));
    EXPECT_THAT(Column(runs.Data.Files(), "DTATYP"), ElementsAre("0001", "0003", "0003"));
    EXPECT_THAT(runs.Log, Contains(MatchesRegex("MSG 文件:A001_0001_.*所报数据已另行上报，不再上传")));
    EXPECT_THAT(runs.Log, Contains("MSG 文件:0001_1000_20240506.xlsx所报数据已另行上报，不再上传"));
}

TEST(AutoUpload, AManualUploadWhoseRecordFailedIsFinishedAndNotSentAgain)
{
    Runs runs;
    runs.Data.Synchronise();
    runs.Bank().Fail({"JRFILEUP"});
    ManualUpload byHand(DataType::LargePayments);
    byHand.SetDataDate("20240506");
    ASSERT_TRUE(byHand.TakeRows(SharedListRows::Of(runs.Data.Payments())) && byHand.BuildFile(ReportFormat::Package));
    byHand.Send({}, [] {});
    runs.Boxes.TakeTexts();
    EXPECT_THAT(runs.Data.Files(), IsEmpty());

    EXPECT_EQ(runs.Run(), "已上报|已生成文件，不自动补报");
    EXPECT_THAT(runs.Ftp.Files(),
                ElementsAre("0003_1000_20240506.xlsx", StartsWith("A001_0001_"), StartsWith("A001_0003_")));
    EXPECT_THAT(Column(runs.Data.Files(), "DTATYP"), ElementsAre("0001", "0003", "0003"));
    EXPECT_EQ(runs.Marks(), "yes yes");
}

// The run's copy of the new sheet, with one byte changed: an older sheet of the same name and size.
std::string OlderSheetOfTheSameSize()
{
    std::string bytes = ReadFile(GetSysProperty(property::REPORT_DIRECTORY) + "0001_1000_20240506.xlsx").value();
    bytes[bytes.size() / 2] ^= 1;
    return bytes;
}

TEST(AutoUpload, AnOlderSheetOfTheSameNameAndSizeIsNotTakenForTheNewOne)
{
    Runs runs;
    runs.Ftp.Stop();
    runs.Run();
    ASSERT_TRUE(WriteFile(runs.Ftp.Path("0001_1000_20240506.xlsx"), OlderSheetOfTheSameSize()));
    runs.Ftp.Restart({.KeepsFiles = true});
    EXPECT_EQ(runs.Run(), "未上报|文件:0001_1000_20240506.xlsx在FTP服务器上不完整或另有同名文件，且无法删除或覆盖；"
                          "请在FTP服务器上删除该文件 待下次上报：0001_1000_20240506.xlsx");
    EXPECT_THAT(runs.Data.Files(), SizeIs(3));

    // Once the operator has removed it there, the next run delivers the sheet that was built.
    ASSERT_TRUE(RemoveFile(runs.Ftp.Path("0001_1000_20240506.xlsx")));
    EXPECT_EQ(runs.Run(), "已上报|");
    ExpectEachFileOnceAndRecorded(runs);
    EXPECT_EQ(ReadFile(runs.Ftp.Path("0001_1000_20240506.xlsx")),
              ReadFile(GetSysProperty(property::REPORT_DIRECTORY) + "0001_1000_20240506.xlsx"));
}

TEST(AutoUpload, AFileThatTheServerConfirmsButDoesNotKeepIsPutAgain)
{
    Runs runs;
    runs.Ftp.Restart({.LostFiles = "0001_*.xlsx"});
    EXPECT_EQ(runs.Run(), "未上报|文件:0001_1000_20240506.xlsx上传后不在FTP服务器上，等待下次上报 "
                          "待下次上报：0001_1000_20240506.xlsx");
    runs.Ftp.Restart();
    EXPECT_EQ(runs.Run(), "已上报|");
    ExpectEachFileOnceAndRecorded(runs);
}

TEST(AutoUpload, AServerThatStoresBesideAnOlderFileOfTheNameIsNotTakenAtItsWord)
{
    Runs runs;
    runs.Ftp.Stop();
    runs.Run();
    ASSERT_TRUE(WriteFile(runs.Ftp.Path("0001_1000_20240506.xlsx"), OlderSheetOfTheSameSize()));
    runs.Ftp.Restart({.RefusedCommands = {"DELE"}, .RenamesOnCollision = true});
    EXPECT_THAT(runs.Run(), StartsWith("未上报|文件:0001_1000_20240506.xlsx在FTP服务器上不完整或另有同名文件"));
    EXPECT_THAT(runs.Data.Files(), SizeIs(3));
    EXPECT_THAT(runs.Ftp.Files(), Contains("0001_1000_20240506.xlsx.1"));
}

TEST(AutoUpload, AFileThatCanNeverGoStopsNeitherTheOthersNorTheDaysAfter)
{
    Runs runs;
    runs.Configure({{"FILTYP", "01"}});
    runs.Ftp.Stop();
    runs.Run();
    const std::string folder = GetSysProperty(property::ROOT_DIRECTORY) + "BankData\\Quorant\\Deliveries\\";
    for (const auto& item : std::filesystem::directory_iterator(NativePath(folder))) {
        if (item.path().extension() == ".file" &&
            ReadFile(AnsiPath(item.path()))->find("<SJLX>0001<") != std::string::npos) {
            ASSERT_TRUE(WriteFile(AnsiPath(item.path()), "lost"));
        }
    }
    runs.Advance(std::chrono::hours(24));
    runs.Ftp.Restart();

    EXPECT_THAT(runs.Run(), MatchesRegex("已上报\\|文件:A001_0001_1000_20240506.*\\.xml在上报记录中的副本已丢失或损坏，"
                                         "无法上传；请手动上报该日该类数据 待下次上报：A001_0001_1000_20240506.*"));
    EXPECT_THAT(Column(runs.Data.Files(), "DTADAT"), ElementsAre("2024-05-06", "2024-05-07", "2024-05-07"));
    EXPECT_THAT(Column(runs.Data.Payments("2024-05-07"), "UPLFLG"), Each("02"));

    // The user reports that day's payments by hand, and the file that could not go leaves.
    ManualUpload byHand(DataType::LargePayments);
    byHand.SetDataDate("20240506");
    ASSERT_TRUE(byHand.TakeRows(SharedListRows::Of(runs.Data.Payments("2024-05-06"))) &&
                byHand.BuildFile(ReportFormat::Package));
    byHand.Send({}, [] {});
    EXPECT_THAT(runs.Boxes.Shown, IsEmpty());
    EXPECT_THAT(Column(runs.Data.Files(), "DTADAT"),
                ElementsAre("2024-05-06", "2024-05-07", "2024-05-07", "2024-05-06"));
    EXPECT_EQ(runs.Run(), "");
    EXPECT_THAT(runs.Log, IsEmpty());
}

// A package whose confirmation was lost, and of which the server could not say whether it holds it: no upload by hand
// makes a second one of its day until the server has said so.
TEST(AutoUpload, APackageInDoubtIsSettledBeforeAnUploadByHandOfItsDay)
{
    Runs runs;
    runs.Configure({{"FILTYP", "01"}});
    runs.Ftp.Restart({.RefusedCommands = {"SIZE"}, .LostReplies = "A001_0001_*"});
    EXPECT_THAT(runs.Run(), AllOf(StartsWith("未上报|文件:A001_"), HasSubstr("无法确认是否已完整上传至FTP服务器")));
    ManualUpload byHand(DataType::LargePayments);
    byHand.SetDataDate("20240506");
    const auto upload = [&] {
        ASSERT_TRUE(byHand.TakeRows(SharedListRows::Of(runs.Data.Payments())) &&
                    byHand.BuildFile(ReportFormat::Package));
        byHand.Send({}, [] {});
    };
    upload();
    EXPECT_THAT(runs.Boxes.TakeTexts(), ElementsAre(HasSubstr("无法确认是否已完整上传至FTP服务器")));
    EXPECT_THAT(runs.Ftp.Files(), ElementsAre(StartsWith("A001_0001_"), StartsWith("A001_0003_")));

    runs.Ftp.Restart();
    upload();
    EXPECT_THAT(runs.Boxes.TakeTexts(),
                ElementsAre(HasSubstr("本次未再上传"),
                            StartsWith("本次上报同时补报了以下等待中的文件：\n2024-05-06　当日总额数据：A001_0003_")));
    EXPECT_THAT(runs.Ftp.Files(), ElementsAre(StartsWith("A001_0001_"), StartsWith("A001_0003_")));
    EXPECT_THAT(Column(runs.Data.Files(), "FILNAM"), UnorderedElementsAreArray(runs.Ftp.Files()));
    EXPECT_EQ(runs.Marks(), "yes yes");
}

// A sheet by hand takes the place of a waiting automatic one of its name: that one is never put, and the run after
// does not touch the sheet on the server, even where the server refuses to delete.
TEST(AutoUpload, ASheetByHandOverAWaitingOneOfItsNameIsLeftAlone)
{
    Runs runs;
    runs.Configure({{"FILTYP", "02"}});
    runs.Ftp.Stop();
    runs.Run();
    runs.Ftp.Restart({.RefusedCommands = {"DELE"}});
    ManualUpload byHand(DataType::LargePayments);
    byHand.SetDataDate("20240506");
    ASSERT_TRUE(byHand.TakeRows(SharedListRows::Of({runs.Data.Payments().front()})) &&
                byHand.BuildFile(ReportFormat::Sheet));
    byHand.Send({}, [] {});
    ASSERT_THAT(runs.Boxes.Shown, testing::SizeIs(1));
    EXPECT_EQ(runs.Boxes.Shown.front().Caption, "提示");
    EXPECT_THAT(runs.Boxes.TakeTexts(),
                ElementsAre("本次上报同时补报了以下等待中的文件：\n2024-05-06　当日总额数据：0003_1000_20240506.xlsx"));
    const std::optional<std::string> byHandOnServer = ReadFile(runs.Ftp.Path("0001_1000_20240506.xlsx"));

    EXPECT_EQ(runs.Run(), "");
    EXPECT_EQ(ReadFile(runs.Ftp.Path("0001_1000_20240506.xlsx")), byHandOnServer);
    EXPECT_EQ(ReadWorkbookValues(runs.Ftp.Path("0001_1000_20240506.xlsx")).value().size(), 3);
    EXPECT_THAT(runs.Ftp.Commands(), Not(Contains(StartsWith("DELE"))));
}

TEST(AutoUpload, DoesNothingWithoutAConfiguration)
{
    Runs runs;
    runs.Bank().Fail({.Function = "JRCFGGET", .Times = 2});
    runs.Upload.LoadConfig();
    EXPECT_THAT(runs.Log, ElementsAre(StartsWith("ERR ")));
    EXPECT_EQ(runs.Run(true), "");
    EXPECT_THAT(runs.TakeRequests(), IsEmpty());
}

} // namespace
} // namespace qx
