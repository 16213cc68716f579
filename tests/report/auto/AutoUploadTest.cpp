#include "report/auto/run/AutoUpload.h"

#include "platform/system/FileLock.h"
#include "platform/system/Files.h"
#include "platform/system/IoFaults.h"
#include "platform/system/Paths.h"
#include "report/core/DeliveryJournal.h"
#include "report/core/ManualUpload.h"
#include "support/WorkbookReader.h"
#include "support/host/ReportingRig.h"
#include "types/xml/RecordSetXml.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <system_error>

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

// The rows as the manual window lists them, with the operation's name in place of its code.
QXPropertyVector AsListed(QXPropertyVector rows)
{
    for (QXProperty& row : rows) {
        row.SetValue("OPRTYP", row.ValueView("OPRTYP") == "01" ? "新增"_gbk : "修改"_gbk);
    }
    return rows;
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
    // A sheet's record has the text of its type's package, which the journal hands over from the package's.
    for (const QXProperty& sheet : runs.Data.Files()) {
        for (const QXProperty& other : runs.Data.Files()) {
            if (sheet.ValueView("FILTYP") == "02" && other.ValueView("FILTYP") == "01" &&
                other.ValueView("DTATYP") == sheet.ValueView("DTATYP")) {
                EXPECT_FALSE(sheet.ValueView("FILCOT").empty());
                EXPECT_EQ(sheet.ValueView("FILCOT"), other.ValueView("FILCOT")) << sheet.GetValue("FILNAM");
            }
        }
    }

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
    // The row names the first file that failed, and why the server would not take it.
    EXPECT_THAT(runs.Run(), AllOf(StartsWith("未上报|文件:A001_0001_"), HasSubstr(".xml被FTP服务器拒绝存储"),
                                  HasSubstr("服务器答复：550 Refused. 待下次上报：A001_0001_")));
    EXPECT_THAT(runs.Log,
                Contains(AllOf(StartsWith("ERR 文件:0001_1000_20240506.xlsx"), EndsWith("上传失败，等待下次上报"))));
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

// Throws, once, at the first file or FTP step whose target ends with the given text, as a client whose memory or
// threads have run out would.
class ThrowingStep : public IoFaults {
public:
    ThrowingStep(std::string suffix, std::function<void()> fault) : FSuffix(std::move(suffix)), FFault(std::move(fault))
    {
    }

    bool Allow(IoStep /*step*/, std::string_view target) override
    {
        if (target.ends_with(FSuffix) && !FHasThrown.exchange(true)) {
            FFault();
        }
        return true;
    }

private:
    std::string FSuffix;
    std::function<void()> FFault;
    std::atomic<bool> FHasThrown = false;
    Seam<IoFaults>::Replacement FReplacement{IoFaultSeam(), *this};
};

TEST(AutoUpload, AnExceptionThatEndsABuildOrTheRunIsToldAndTheNextRunSendsNothingTwice)
{
    const auto outOfMemory = [] { throw std::bad_alloc(); };
    const auto noThread = [] {
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    };
    const struct {
        const char* Target;
        std::function<void()> Fault;
        const char* Row;
    } cases[] = {
        {"0001_1000_20240506.xlsx", outOfMemory, "未上报|大额支付数据Excel文件生成失败：内存不足"},
        {".xml", noThread, "未上报|大额支付数据XML文件生成失败：系统资源不足（"},
        {"0003_1000_20240506.xlsx", outOfMemory, "未上报|当日总额Excel文件生成失败：内存不足"},
        {"journal.txt", outOfMemory, "未上报|上报任务意外中止（内存不足），未完成的文件将随下次上报发送"},
    };
    for (const auto& [target, fault, row] : cases) {
        SCOPED_TRACE(target);
        Runs runs;
        {
            const ThrowingStep step(target, fault);
            EXPECT_THAT(runs.Run(), StartsWith(row));
        }
        EXPECT_THAT(runs.Log,
                    Contains(StartsWith("ERR " + std::string(row).substr(std::string_view("未上报|").size()))));
        // A type whose files were not all built sends none of them.
        for (const std::string& file : runs.Ftp.Files()) {
            EXPECT_THAT(Column(runs.Data.Files(), "FILNAM"), Contains(file));
        }
        EXPECT_THAT(runs.Run(), StartsWith("已上报|"));
        ExpectEachFileOnceAndRecorded(runs);
    }
}

TEST(AutoUpload, APaymentTooLongForACellIsNamedAndItsPackageGoesWithoutTheSheet)
{
    Runs runs;
    runs.Data.Synchronise();
    runs.Data.Settle({{"REMARK", QXString(CELL_CHARACTERS, 'r')}});
    const QXString number = runs.Data.Settle({{"REMARK", QXString(CELL_CHARACTERS + 1, 'r')}});
    runs.Data.Synchronise();

    EXPECT_EQ(runs.Run(),
              "已上报|大额支付数据Excel文件生成失败：第5笔（编号" + number + "）的备注超过单元格所能容纳的32767个字符");
    EXPECT_THAT(runs.Log, Contains("ERR 大额支付数据Excel文件生成失败：第5笔（编号" + number +
                                   "）的备注超过单元格所能容纳的32767个字符"));
    EXPECT_THAT(runs.Ftp.Files(),
                ElementsAre("0003_1000_20240506.xlsx", StartsWith("A001_0001_"), StartsWith("A001_0003_")));
    EXPECT_THAT(Column(runs.Data.Files(), "FILNAM"), UnorderedElementsAreArray(runs.Ftp.Files()));
    EXPECT_EQ(runs.Marks(), "yes yes");
    EXPECT_THAT(ReadFile(runs.Ftp.Path(runs.Ftp.Files()[1])).value(),
                HasSubstr("<remark>" + std::string(CELL_CHARACTERS + 1, 'r') + "</remark>"));
    EXPECT_EQ(runs.Run(), "");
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
    EXPECT_THAT(runs.Run(), StartsWith("未上报|修改总额数据上报状态失败 已上传并登记、待下次修改上报状态："));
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

// A file whose day and type were reported elsewhere, and whose cut put left a remnant that the server will not let go:
// the remnant is named at every run until someone removes it there, and then the file leaves without a put.
TEST(AutoUpload, AReplacedFileWhoseRemnantTheServerKeepsIsNamedAtEveryRun)
{
    Runs runs;
    runs.Configure({{"FILTYP", "01"}});
    runs.Ftp.Restart({.DroppedFiles = "A001_0001_*", .KeepsFiles = true});
    runs.Run();
    const std::vector<std::string> held = runs.Ftp.Files();
    const auto remnant =
        std::ranges::find_if(held, [](const std::string& name) { return name.starts_with("A001_0001_"); });
    ASSERT_NE(remnant, held.end());
    const std::string name = *remnant;
    runs.Data.StoreFile(FileByHand("0001")); // from another installation, meanwhile
    runs.Ftp.Restart({.KeepsFiles = true});

    const std::string named =
        "ERR 文件:" + name + "在FTP服务器上不完整，且服务器不允许删除或覆盖；请在FTP服务器上删除该文件";
    for (int run = 1; run <= 2; ++run) {
        runs.Advance(std::chrono::hours(24));
        runs.Run();
        EXPECT_THAT(runs.Log, Contains(StartsWith(named)).Times(1)) << "run " << run;
    }
    ASSERT_TRUE(RemoveFile(runs.Ftp.Path(name)));
    runs.Advance(std::chrono::hours(24));
    runs.Run();
    EXPECT_THAT(runs.Log, Contains("MSG 文件:" + name + "所报数据已另行上报，不再上传"));
    EXPECT_THAT(runs.Ftp.Commands(), Contains("STOR " + name).Times(1));
    EXPECT_THAT(runs.Ftp.Files(), Not(Contains(name)));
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

    // The row tells that this run has finished the day's waiting package, not that another report had made it.
    EXPECT_EQ(runs.Run(), "已上报|已补报该日等待中的文件");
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
    const std::string blocked =
        "未上报|文件:0001_1000_20240506.xlsx在FTP服务器上另有同名文件，且服务器既不允许删除也不允许"
        "覆盖，本系统不再以此名上传；请在FTP服务器上删除该同名文件，下次上报时将重新上传 待下次上报："
        "0001_1000_20240506.xlsx";
    EXPECT_EQ(runs.Run(), blocked);
    EXPECT_THAT(runs.Data.Files(), SizeIs(3));
    // Nothing more is stored under the name while it holds the other file.
    runs.Run();
    EXPECT_THAT(runs.Log, Contains(HasSubstr("本系统不再以此名上传")));
    EXPECT_THAT(runs.Ftp.Commands(), Contains("STOR 0001_1000_20240506.xlsx").Times(1));

    // Once the operator has removed it there, the next run delivers the sheet that was built.
    ASSERT_TRUE(RemoveFile(runs.Ftp.Path("0001_1000_20240506.xlsx")));
    EXPECT_EQ(runs.Run(), "已上报|");
    ExpectEachFileOnceAndRecorded(runs);
    EXPECT_EQ(ReadFile(runs.Ftp.Path("0001_1000_20240506.xlsx")),
              ReadFile(GetSysProperty(property::REPORT_DIRECTORY) + "0001_1000_20240506.xlsx"));
}

// The confirmation is the server's word, as for an inbox that the authority empties as soon as a file arrives.
TEST(AutoUpload, AFileThatTheServerConfirmsAndThenTakesAwayIsDeliveredOnce)
{
    Runs runs;
    runs.Ftp.Restart({.LostFiles = "0001_*.xlsx"});
    EXPECT_EQ(runs.Run(), "已上报|");
    EXPECT_THAT(Column(runs.Data.Files(), "FILNAM"), SizeIs(4));
    EXPECT_EQ(runs.Marks(), "yes yes");
    EXPECT_THAT(runs.Ftp.Commands(), Contains("STOR 0001_1000_20240506.xlsx").Times(1));
    EXPECT_EQ(runs.Run(), "");
    EXPECT_THAT(runs.Ftp.Commands(), Contains("STOR 0001_1000_20240506.xlsx").Times(1));
}

// A server that refuses to delete but stores over a name, and will not give a file back: its confirmation stands,
// since no copy of the file appears under another name.
TEST(AutoUpload, AServerThatStoresOverAnOlderFileItWillNotDeleteIsTakenAtItsWord)
{
    Runs runs;
    runs.Ftp.Stop();
    runs.Run();
    ASSERT_TRUE(WriteFile(runs.Ftp.Path("0001_1000_20240506.xlsx"), OlderSheetOfTheSameSize()));
    runs.Ftp.Restart({.RefusedCommands = {"DELE", "RETR"}});
    EXPECT_EQ(runs.Run(), "已上报|");
    ExpectEachFileOnceAndRecorded(runs);
    EXPECT_EQ(ReadFile(runs.Ftp.Path("0001_1000_20240506.xlsx")),
              ReadFile(GetSysProperty(property::REPORT_DIRECTORY) + "0001_1000_20240506.xlsx"));
}

TEST(AutoUpload, AServerThatStoresBesideAnOlderFileOfTheNameIsNotTakenAtItsWord)
{
    Runs runs;
    runs.Ftp.Stop();
    runs.Run();
    ASSERT_TRUE(WriteFile(runs.Ftp.Path("0001_1000_20240506.xlsx"), OlderSheetOfTheSameSize()));
    runs.Ftp.Restart({.RefusedCommands = {"DELE"}, .RenamesOnCollision = true});
    const std::string blocked =
        "未上报|文件:0001_1000_20240506.xlsx在FTP服务器上另有同名文件，且服务器既不允许删除也不允许"
        "覆盖，本系统不再以此名上传；请在FTP服务器上删除该同名文件，下次上报时将重新上传。服务器已将"
        "本文件另存为：0001_1000_20240506.xlsx.1 待下次上报：0001_1000_20240506.xlsx";
    EXPECT_EQ(runs.Run(), blocked);
    EXPECT_THAT(runs.Data.Files(), SizeIs(3));
    // No further copy is made, and the text still names the one that there is.
    runs.Run();
    EXPECT_THAT(runs.Log, Contains(HasSubstr("服务器已将本文件另存为：0001_1000_20240506.xlsx.1")));
    EXPECT_THAT(runs.Ftp.Files(),
                ElementsAre("0001_1000_20240506.xlsx", "0001_1000_20240506.xlsx.1", "0003_1000_20240506.xlsx",
                            StartsWith("A001_0001_"), StartsWith("A001_0003_")));
    EXPECT_EQ(ReadFile(runs.Ftp.Path("0001_1000_20240506.xlsx.1")),
              ReadFile(GetSysProperty(property::REPORT_DIRECTORY) + "0001_1000_20240506.xlsx"));

    // Once the operator has removed the older file, the sheet goes under its own name.
    ASSERT_TRUE(RemoveFile(runs.Ftp.Path("0001_1000_20240506.xlsx")));
    EXPECT_EQ(runs.Run(), "已上报|");
    EXPECT_EQ(ReadFile(runs.Ftp.Path("0001_1000_20240506.xlsx")),
              ReadFile(GetSysProperty(property::REPORT_DIRECTORY) + "0001_1000_20240506.xlsx"));
    EXPECT_THAT(runs.Data.Files(), SizeIs(4));
}

QXString JournalFolder()
{
    return GetSysProperty(property::ROOT_DIRECTORY) + "BankData\\Quorant\\Deliveries\\";
}

// What the back end is to be told of a file is checked before its first put: a file on the server that could never
// be recorded would be one that the authority has and the back end never hears of.
TEST(AutoUpload, AFileWhoseRequestsAreDamagedIsNotPut)
{
    Runs runs;
    runs.Configure({{"FILTYP", "01"}});
    runs.Ftp.Stop();
    runs.Run();
    for (const auto& item : std::filesystem::directory_iterator(NativePath(JournalFolder()))) {
        if (item.path().extension() == ".requests" &&
            ReadFile(AnsiPath(item.path()))->find("A001_0001_") != std::string::npos) {
            ASSERT_TRUE(WriteFile(AnsiPath(item.path()), *ReadFile(AnsiPath(item.path())) + " "));
        }
    }
    runs.Ftp.Restart();
    EXPECT_THAT(runs.Run(), MatchesRegex("未上报\\|文件:A001_0001_.*\\.xml在上报记录中的登记内容已丢失或损坏，未上传；"
                                         "请手动上报该日该类数据 待下次上报：A001_0001_.*"));
    EXPECT_THAT(runs.Ftp.Files(), ElementsAre(StartsWith("A001_0003_")));
    EXPECT_THAT(runs.Ftp.Commands(), Not(Contains(StartsWith("STOR A001_0001_"))));
}

// An upload by hand whose file stayed in doubt, then a change to a row: once the earlier file is settled, the list as
// it stands goes too, and the box says so.
TEST(AutoUpload, ACorrectionAfterAnUploadInDoubtIsSent)
{
    Runs runs;
    runs.Configure({{"FILTYP", "01"}});
    runs.Ftp.Restart({.RefusedCommands = {"SIZE", "MLST", "LIST"}, .LostReplies = "A001_0001_*"});
    ManualUpload byHand(DataType::LargePayments);
    byHand.SetDataDate("20240506");
    const auto upload = [&](const QXPropertyVector& rows) {
        byHand.RenewPackageId();
        ASSERT_TRUE(byHand.TakeRows(SharedListRows::Of(rows)) && byHand.BuildFile(ReportFormat::Package));
        byHand.Send({}, [] {});
    };
    runs.Data.Synchronise();
    const QXPropertyVector listed = AsListed(runs.Data.Payments());
    ASSERT_FALSE(listed.empty());
    upload(listed);
    EXPECT_THAT(runs.Boxes.TakeTexts(), ElementsAre(HasSubstr("无法确认是否已完整上传至FTP服务器")));

    QXPropertyVector corrected = listed;
    corrected.front().SetValue("OPRTYP", "修改"_gbk);
    runs.Ftp.Restart();
    upload(corrected);
    EXPECT_THAT(runs.Boxes.TakeTexts(),
                ElementsAre("该日此前的上报文件已在FTP服务器上，其上报已补全；本次列表与之不同，已另行上传"));
    EXPECT_THAT(runs.Ftp.Files(), ElementsAre(StartsWith("A001_0001_"), StartsWith("A001_0001_")));
    EXPECT_THAT(Column(runs.Data.Files(), "FILNAM"), UnorderedElementsAreArray(runs.Ftp.Files()));
    const auto texts = Column(runs.Data.Files(), "FILCOT");
    EXPECT_EQ(
        std::ranges::count_if(
            texts, [](const std::string& text) { return text.find("<operType>02</operType>") != std::string::npos; }),
        1);

    // The same list again is the file that is there.
    upload(corrected);
    EXPECT_THAT(runs.Boxes.TakeTexts(), IsEmpty());
    EXPECT_THAT(runs.Ftp.Files(), SizeIs(3)) << "a click sends the list as it stands";
}

// An upload by hand that waited for the automatic run of its day and type sends nothing that the run has sent.
TEST(AutoUpload, AnUploadByHandThatWaitedForTheRunOfItsDaySendsNothingTwice)
{
    Runs runs;
    runs.Configure({{"FILTYP", "01"}});
    std::optional<FileLock> other = DeliveryJournal(JournalFolder()).TakeRunLock();
    ASSERT_TRUE(other->IsTaken());
    ManualUpload byHand(DataType::LargePayments);
    byHand.SetDataDate("20240506");
    runs.Data.Synchronise();
    ASSERT_TRUE(byHand.TakeRows(SharedListRows::Of(AsListed(runs.Data.Payments()))) &&
                byHand.BuildFile(ReportFormat::Package));
    bool hasWaited = false;
    byHand.Send({}, [&] {
        // The other run delivers the day while this upload waits.
        hasWaited = true;
        other.reset();
        EXPECT_EQ(runs.Run(), "已上报|");
    });
    EXPECT_TRUE(hasWaited);
    EXPECT_THAT(runs.Boxes.TakeTexts(),
                ElementsAre(AllOf(StartsWith("另一上报已在本次上报等待期间上报了同样的数据（文件:A001_0001_"),
                                  EndsWith("），本次未再上传"))));
    EXPECT_THAT(runs.Ftp.Files(), ElementsAre(StartsWith("A001_0001_"), StartsWith("A001_0003_")));
    EXPECT_THAT(runs.Data.Files(), SizeIs(2));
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

// A server that gives every size one byte too large: the bytes read back decide, and where they cannot be read, the
// text says what the server confirmed and what it gives.
TEST(AutoUpload, AServerThatMisreportsSizesIsJudgedByTheBytesItGivesBack)
{
    Runs runs;
    runs.Ftp.Restart({.SizeError = 1});
    EXPECT_EQ(runs.Run(), "已上报|");
    ExpectEachFileOnceAndRecorded(runs);

    Runs unreadable;
    unreadable.Ftp.Restart({.RefusedCommands = {"RETR"}, .SizeError = 1});
    const std::string row = unreadable.Run();
    EXPECT_THAT(row, AllOf(StartsWith("未上报|文件:"), HasSubstr("已由FTP服务器确认收到，但服务器上的同名文件与之不符"),
                           HasSubstr("字节，本文件为"), Not(HasSubstr("无法删除或覆盖"))));
    EXPECT_THAT(unreadable.Data.Files(), IsEmpty());
}

// A package whose confirmation was lost, and of which the server could not say whether it holds it: no upload by hand
// makes a second one of its day until the server has said so.
TEST(AutoUpload, APackageInDoubtIsSettledBeforeAnUploadByHandOfItsDay)
{
    Runs runs;
    runs.Configure({{"FILTYP", "01"}});
    runs.Ftp.Restart({.RefusedCommands = {"SIZE", "MLST", "LIST"}, .LostReplies = "A001_0001_*"});
    EXPECT_THAT(runs.Run(), AllOf(StartsWith("未上报|文件:A001_"), HasSubstr("无法确认是否已完整上传至FTP服务器")));
    ManualUpload byHand(DataType::LargePayments);
    byHand.SetDataDate("20240506");
    const auto upload = [&] {
        ASSERT_TRUE(byHand.TakeRows(SharedListRows::Of(AsListed(runs.Data.Payments()))) &&
                    byHand.BuildFile(ReportFormat::Package));
        byHand.Send({}, [] {});
    };
    upload();
    EXPECT_THAT(runs.Boxes.TakeTexts(), ElementsAre(HasSubstr("无法确认是否已完整上传至FTP服务器")));
    EXPECT_THAT(runs.Ftp.Files(), ElementsAre(StartsWith("A001_0001_"), StartsWith("A001_0003_")));

    runs.Ftp.Restart();
    upload();
    // The totals' package was confirmed, and went with the run.
    EXPECT_THAT(runs.Boxes.TakeTexts(), ElementsAre(HasSubstr("本次未再上传")));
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

// Moves the installation's journal into the report directory as the version before this one kept it: a record set
// with flags, each file's requests holding every text, and no digests.
std::size_t WriteOlderJournal(const std::function<bool(const Delivery&)>& isOnServer)
{
    const QXString folder = GetSysProperty(property::ROOT_DIRECTORY) + "BankData\\Quorant\\Deliveries\\";
    const QXString older = GetSysProperty(property::REPORT_DIRECTORY) + "Deliveries\\";
    DeliveryJournal journal(folder);
    EXPECT_EQ(journal.Load(), JournalState::Ready);
    QXPropertyVector records;
    for (const Delivery& entry : journal.Entries()) {
        QXProperty record = {{"KEY", entry.Key},
                             {"DTATYP", DataTypeCode(entry.Type)},
                             {"FILTYP", entry.Format == ReportFormat::Package ? "01" : "02"},
                             {"ORIGIN", "A"},
                             {"DTADAT", entry.DataDate},
                             {"FILNAM", entry.Name},
                             {"FILSIZ", std::to_string(entry.Size)},
                             {"REPORT", entry.Report.Join(",")}};
        if (isOnServer(entry)) {
            record.SetValue("PUTTRY", "Y");
            record.SetValue("ONSRVR", "Y");
        }
        records.push_back(std::move(record));
        EXPECT_TRUE(ForceDirectories(older));
        EXPECT_TRUE(CopyFile(journal.CopyPath(entry), older + entry.Key + ".file"));
        EXPECT_TRUE(WriteFile(older + entry.Key + ".requests", IniPlusToXml(*journal.TakeRequests(entry))));
    }
    QXIniPlus text;
    text.SetSection("Deliveries", std::move(records));
    EXPECT_TRUE(WriteFile(older + "journal.txt", text.ToString()));
    std::filesystem::remove_all(NativePath(folder));
    return journal.Entries().size();
}

// What the version before left unfinished is taken over at the first run: each file once on the server, each
// record once on the back end, and the user is told.
TEST(AutoUpload, AnUpgradeTakesOverTheJournalThatTheVersionBeforeKeptInTheReportDirectory)
{
    Runs runs;
    runs.Ftp.Stop();
    EXPECT_THAT(runs.Run(), StartsWith("未上报|"));
    // The earlier version had put the totals' package, and then was stopped.
    runs.Ftp.Restart();
    const std::string built = GetSysProperty(property::REPORT_DIRECTORY);
    QXString putName;
    ASSERT_EQ(WriteOlderJournal([&](const Delivery& entry) {
                  const bool isPut = entry.Type == DataType::DailyTotals && entry.Format == ReportFormat::Package;
                  if (isPut) {
                      putName = entry.Name;
                      EXPECT_TRUE(CopyFile(built + entry.Name, runs.Ftp.Path(entry.Name)));
                  }
                  return isPut;
              }),
              4);

    EXPECT_EQ(runs.Run(), "已上报|");
    EXPECT_THAT(runs.Log, Contains(AllOf(StartsWith("MSG 已接续旧版本的上报记录 "), HasSubstr("Deliveries"),
                                         EndsWith(" 中未完成的4个文件，将随本次上报发送"))));
    ExpectEachFileOnceAndRecorded(runs);
    EXPECT_THAT(runs.Ftp.Commands(), Not(Contains("STOR " + putName)));
    EXPECT_FALSE(FileExists(built + "Deliveries\\journal.txt"));

    // Nothing is taken over or sent twice afterwards.
    runs.Advance(std::chrono::hours(24));
    runs.Run();
    EXPECT_THAT(Column(runs.Data.Files(), "DTADAT"), Contains("2024-05-06").Times(4));
}

// An older journal that this version cannot read stops every delivery, and is named.
TEST(AutoUpload, AnOlderJournalThatCannotBeReadStopsDeliveryAndIsNamed)
{
    Runs runs;
    const QXString older = GetSysProperty(property::REPORT_DIRECTORY) + "Deliveries\\";
    ASSERT_TRUE(ForceDirectories(older));
    ASSERT_TRUE(WriteFile(older + "journal.txt", "[Deliveries]\nKEY=../x\n"));
    // The folder stands apart from the words, with one kind of separator.
    QXString shown = older;
    std::ranges::replace(shown, '\\', '/');
    EXPECT_EQ(runs.Run(),
              "未上报|上报记录 " + shown + " 已损坏，本次未上报任何文件，其中内容均已保留；请联系系统管理员");
    EXPECT_THAT(runs.Ftp.Files(), IsEmpty());
    EXPECT_TRUE(FileExists(older + "journal.txt"));
}

} // namespace
} // namespace qx
