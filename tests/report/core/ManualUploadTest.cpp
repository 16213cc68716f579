/*
 * Takes a report from listed rows to the back end as a window does: TakeRows picks the rows,
 * BuildFile makes a package or a sheet, and Send transfers it, records it and marks the rows. The
 * helper Upload runs these steps in that order after setting the data date. ReportingRig supplies
 * the bank, the FTP server and the message boxes. The tests judge an upload by the requests sent,
 * the files on the server, the flags in the data and the boxes shown.
 */
#include "report/core/ManualUpload.h"

#include "common/CodeToName.h"
#include "host/comm/Requests.h"
#include "platform/system/Files.h"
#include "platform/system/IoFaults.h"
#include "support/FtpServerKinds.h"
#include "support/WorkbookReader.h"
#include "support/host/ReportingRig.h"

#include <gmock/gmock.h>

namespace qx {
namespace {

using Texts = std::vector<std::string>;

using testing::_;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Pair;
using testing::SizeIs;
using testing::StartsWith;
using testing::UnorderedElementsAreArray;

// The day's rows as a window lists them.
QXPropertyVector ListedRows(ReportingRig& rig, DataType type)
{
    rig.Data.Synchronise();
    const QXString function = type == DataType::LargePayments ? "JRPAYQRY" : "JRTOTQRY";
    QXIniPlus reply;
    SendRequestEx(function, {{function + "X", {{{"DTADAT", "2024-05-06"}}}}}, reply);
    QXPropertyVector rows = reply.Records(function + "Z");
    // The upload receives names as the list shows them, not codes; a later test excludes a row by
    // the name 不上报 in DESUPL.
    TranslateCodeToName(rows, "OPRTYP", "OPRTYP", "SCOPRTYP");
    TranslateCodeToName(rows, "DESUPL", "DESUPL", "SCDESUPL");
    // Drops the query made just now, so that the tests see the requests of the upload alone.
    rig.TakeRequests();
    return rows;
}

// False when the upload stops before the transfer.
bool Upload(ReportingRig& rig, DataType type, ReportFormat format)
{
    ManualUpload upload(type);
    upload.SetDataDate("20240506");
    // The file is built only from rows that were accepted; a refusal by TakeRows ends here.
    if (!upload.TakeRows(SharedListRows::Of(ListedRows(rig, type))) || !upload.BuildFile(format)) {
        return false;
    }
    upload.Send({}, [] {});
    // True says that Send was reached and not that the file arrived: a failed transfer also ends
    // here and shows in the boxes.
    return true;
}

TEST(ManualUpload, ReportsAllButTheExcludedPaymentsInEveryLanguage)
{
    for (const standin::Language& language : standin::LANGUAGES) {
        SCOPED_TRACE(language.Tag);
        ReportingRig rig(language);
        rig.Data.Synchronise();
        // Leaves out the second of three payments: the package counts two, and its flag stays 01
        // while the others become 02.
        rig.Data.Exclude(rig.Data.Payments()[1].GetValue("DTANBR"));

        ASSERT_TRUE(Upload(rig, DataType::LargePayments, ReportFormat::Package));
        // The order matters: the file is recorded before the payments are marked as reported.
        EXPECT_THAT(rig.TakeRequests(), ElementsAre("JRCFGGET", "JRFILEUP", "JRSUPFLG"));
        ASSERT_THAT(rig.Ftp.Files(), ElementsAre(MatchesRegex("A001_0001_1000_20240506093015_[0-9a-f]{32}\\.xml")));
        const std::string text = ReadFile(rig.Ftp.Path(rig.Ftp.Files()[0])).value();
        EXPECT_THAT(text, HasSubstr("<JLS>2</JLS>"));
        EXPECT_THAT(text, HasSubstr("<operType>01</operType>"));
        EXPECT_THAT(Column(rig.Data.Payments(), "UPLFLG"), ElementsAre("02", "01", "02"));
        EXPECT_EQ(Column(rig.Data.Files(), "FILNAM"), rig.Ftp.Files());
        EXPECT_THAT(rig.Boxes.Shown, IsEmpty());
    }
}

TEST(ManualUpload, ReportsTotalsAsASheetButNotWithoutARow)
{
    ReportingRig rig;
    ASSERT_TRUE(Upload(rig, DataType::DailyTotals, ReportFormat::Sheet));
    EXPECT_THAT(rig.TakeRequests(), ElementsAre("JRCFGGET", "JRFILEUP", "JRTUPFLG"));
    EXPECT_EQ(ReadWorkbookValues(rig.Ftp.Path("0003_1000_20240506.xlsx")).value().size(), 3);
    EXPECT_THAT(Column(rig.Data.Totals(), "UPLFLG"), ElementsAre("02"));
    // One sheet makes two file records, of types 01 and 02.
    EXPECT_THAT(Column(rig.Data.Files(), "FILTYP"), ElementsAre("01", "02"));

    // The only row is excluded, so there is nothing to report. One row that is not excluded is
    // enough for totals, whereas payments may be reported with no rows at all.
    EXPECT_FALSE(ManualUpload(DataType::DailyTotals).TakeRows(SharedListRows::Of({{{"DESUPL", "不上报"_gbk}}})));
    EXPECT_TRUE(ManualUpload(DataType::DailyTotals).TakeRows(SharedListRows::Of({{}, {{"DESUPL", "不上报"_gbk}}})));
    EXPECT_TRUE(ManualUpload(DataType::LargePayments).TakeRows({}));
}

TEST(ManualUpload, AFailedTransferIsShownAndLeavesTheBackEndAlone)
{
    // One box tells why, and names the file that waits.
    const std::pair<FtpFaults, const char*> cases[] = {
        {{.RefusedCommands = {"PASS"}}, "FTP服务器拒绝了登录，请检查数据上报配置中的FTP用户名和密码！\n文件:A001_"},
        {{.RefusedCommands = {"CWD"}}, "改变FTP服务器的工作目录失败！\n文件:A001_"},
        {{.DroppedFiles = "*"}, "文件:A001_"},
    };
    ReportingRig rig;
    for (const auto& [faults, text] : cases) {
        // After the first, the back end is asked of the day of the file that waits.
        const bool isFirst = rig.Ftp.Commands().empty();
        rig.Ftp.Restart(faults);
        ASSERT_TRUE(Upload(rig, DataType::LargePayments, ReportFormat::Package));
        // A refused login or directory stops before the file is sent, so the text just says that
        // it waits; a transfer that breaks off is called failed as well.
        const char* outcome = faults.DroppedFiles.empty() ? ".xml等待下次上报" : ".xml上传失败，等待下次上报";
        EXPECT_THAT(rig.Boxes.TakeTexts(), ElementsAre(AllOf(StartsWith(text), EndsWith(outcome))));
        // Neither JRFILEUP nor JRSUPFLG is among them: nothing is recorded or marked for a file
        // that did not arrive.
        const Texts expected = isFirst ? Texts{"JRCFGGET"} : Texts{"JRCFGGET", "JRFILQRY"};
        EXPECT_EQ(rig.TakeRequests(), expected);
    }
}

// A file named after another day than its rows' is refused as such, and is no fault of the journal.
TEST(ManualUpload, AFileNamedAfterAnotherDayThanItsRowsIsRefusedAsSuch)
{
    ReportingRig rig;
    ManualUpload upload(DataType::LargePayments);
    // One day before the rows' 2024-05-06. Taking the rows and building the file both succeed, so
    // the refusal comes from Send.
    upload.SetDataDate("20240505");
    ASSERT_TRUE(upload.TakeRows(SharedListRows::Of(ListedRows(rig, DataType::LargePayments))) &&
                upload.BuildFile(ReportFormat::Package));
    upload.Send({}, [] {});
    EXPECT_THAT(rig.Boxes.TakeTexts(),
                ElementsAre(MatchesRegex("文件:A001_0001_1000_20240505.*[.]xml的名称与其数据所属日期不符，未上传")));
    EXPECT_THAT(rig.Ftp.Files(), IsEmpty());
}

TEST(ManualUpload, StopsWithoutAFileOrAConfiguration)
{
    ReportingRig rig;
    // Nothing can be created below /dev/null, so the directory is set but cannot be used.
    SetSysProperty(property::REPORT_DIRECTORY, "/dev/null/reports");
    EXPECT_FALSE(Upload(rig, DataType::LargePayments, ReportFormat::Package));
    EXPECT_FALSE(Upload(rig, DataType::LargePayments, ReportFormat::Sheet));
    EXPECT_THAT(rig.Boxes.TakeTexts(), ElementsAre(AnsiToUtf8(GetCodeText("YQUPD00")), "导出Excel失败"));

    // A blank directory shows two boxes, first for the missing setting and then for the export
    // that failed because of it.
    SetSysProperty(property::REPORT_DIRECTORY, "");
    EXPECT_FALSE(Upload(rig, DataType::LargePayments, ReportFormat::Sheet));
    EXPECT_THAT(rig.Boxes.TakeTexts(),
                ElementsAre(AnsiToUtf8(GetCodeText("RPPDC06")), AnsiToUtf8(GetCodeText("YQUPD13"))));

    // The directory is still blank, yet the failed request is all that is shown: the configuration
    // is asked for before the directory is looked at.
    rig.Bank().Fail({"JRCFGGET"});
    EXPECT_FALSE(Upload(rig, DataType::LargePayments, ReportFormat::Package));
    EXPECT_THAT(rig.Boxes.TakeTexts(), ElementsAre(HasSubstr("SYS0004")));

    // An empty configuration stops the upload without a box.
    rig.Data.SetConfiguration({});
    EXPECT_FALSE(Upload(rig, DataType::LargePayments, ReportFormat::Package));
    EXPECT_THAT(rig.Boxes.Shown, IsEmpty());
}

// Throws at the first file step of the report directory, as a client whose memory has run out would.
class OutOfMemoryInReports : public IoFaults {
public:
    bool Allow(IoStep /*step*/, std::string_view target) override
    {
        if (target.starts_with(GetSysProperty(property::REPORT_DIRECTORY))) {
            // Thrown instead of returning false, since a refused step would look like an ordinary
            // file error and not like want of memory.
            throw std::bad_alloc();
        }
        return true;
    }

private:
    // Puts this object into the seam while it lives; the block in the test below ends the fault.
    Seam<IoFaults>::Replacement FReplacement{IoFaultSeam(), *this};
};

TEST(ManualUpload, AFileThatCannotBeBuiltForWantOfMemoryOrForAValueTooLongForACellSaysWhy)
{
    ReportingRig rig;
    {
        const OutOfMemoryInReports fault;
        EXPECT_FALSE(Upload(rig, DataType::LargePayments, ReportFormat::Package));
        EXPECT_FALSE(Upload(rig, DataType::DailyTotals, ReportFormat::Sheet));
    }
    EXPECT_THAT(rig.Boxes.TakeTexts(),
                ElementsAre("大额支付数据XML文件生成失败：内存不足", "当日总额Excel文件生成失败：内存不足"));

    // One character more than a cell holds, 32768 against 32767. The rig already has three
    // payments, so this one is the fourth that the message names.
    const QXString number = rig.Data.Settle({{"REMARK", QXString(CELL_CHARACTERS + 1, 'r')}});
    EXPECT_FALSE(Upload(rig, DataType::LargePayments, ReportFormat::Sheet));
    EXPECT_THAT(rig.Boxes.TakeTexts(), ElementsAre("大额支付数据Excel文件生成失败：第4笔（编号" + number +
                                                   "）的备注超过单元格所能容纳的32767个字符"));
    // The same rows go out as a package, which has no cells and so no such limit.
    EXPECT_TRUE(Upload(rig, DataType::LargePayments, ReportFormat::Package));
    EXPECT_THAT(rig.Boxes.Shown, IsEmpty());
    EXPECT_THAT(rig.Ftp.Files(), ElementsAre(HasSubstr("A001_0001_")));
}

TEST(ManualUpload, FailedRequestsAfterTheTransferAreShownAndDoNotStopEachOther)
{
    ReportingRig rig;
    rig.Bank().Fail({"JRFILEUP"});
    ASSERT_TRUE(Upload(rig, DataType::LargePayments, ReportFormat::Package));
    EXPECT_THAT(rig.Boxes.TakeTexts(), ElementsAre(_, "上报文件发送后台失败！"));
    // The payments are marked although the file could not be recorded.
    EXPECT_THAT(Column(rig.Data.Payments(), "UPLFLG"), Each("02"));

    rig.Bank().Fail({"JRTUPFLG"});
    ASSERT_TRUE(Upload(rig, DataType::DailyTotals, ReportFormat::Package));
    EXPECT_THAT(rig.Boxes.TakeTexts(), ElementsAre(HasSubstr("SYS0004")));

    // A new rig, so that nothing left unfinished by the two uploads above takes part.
    ReportingRig other;
    other.Bank().Fail({"JRSUPFLG"});
    ASSERT_TRUE(Upload(other, DataType::LargePayments, ReportFormat::Package));
    EXPECT_THAT(other.Boxes.TakeTexts(), ElementsAre(_, AnsiToUtf8(GetCodeText("YQMRM01"))));
    // The failed marking does not undo the record of the file.
    EXPECT_THAT(other.Data.Files(), testing::SizeIs(1));
}

TEST(ManualUpload, AnUploadAgainFinishesTheFileOnTheServerInsteadOfSendingAnother)
{
    ReportingRig rig;
    rig.Bank().Fail({"JRFILEUP"});
    ASSERT_TRUE(Upload(rig, DataType::LargePayments, ReportFormat::Sheet));
    rig.Boxes.TakeTexts();
    // Kept to show that the second upload sends no further command to the FTP server.
    const std::vector<std::string> commands = rig.Ftp.Commands();

    ASSERT_TRUE(Upload(rig, DataType::LargePayments, ReportFormat::Sheet));
    EXPECT_THAT(rig.Boxes.TakeTexts(), ElementsAre(HasSubstr("本次未再上传")));
    // The back end is asked about the file, and then the recording that failed is repeated. The
    // rows were marked the first time, so JRSUPFLG is not sent again.
    EXPECT_THAT(rig.TakeRequests(), ElementsAre("JRCFGGET", "JRFILQRY", "JRFILEUP"));
    EXPECT_EQ(rig.Ftp.Commands(), commands);
    EXPECT_THAT(Column(rig.Data.Files(), "FILTYP"), ElementsAre("01", "02"));

    // Once it is finished, the user may report the day anew.
    ASSERT_TRUE(Upload(rig, DataType::LargePayments, ReportFormat::Sheet));
    EXPECT_THAT(rig.Boxes.Shown, IsEmpty());
    // Two sheets by now, with two records each.
    EXPECT_THAT(rig.Data.Files(), testing::SizeIs(4));
}

// A server that will not answer SIZE, whatever its reply, as against one that does: the package that it confirmed is
// delivered, recorded and marked, so that a click after it reports the day anew instead of making up for a package
// taken for lost. Every package on the server is a recorded one, stored once.
class UploadsInARow : public testing::TestWithParam<FtpServerKind> {};

TEST_P(UploadsInARow, EachClickLeavesOneRecordedPackageAndNoneThatWasTakenForLost)
{
    // A server that cannot run on this machine skips the test with its reason instead of failing
    // it.
    if (const std::string reason = GetParam().Unavailable(); !reason.empty()) {
        GTEST_SKIP() << reason;
    }
    ReportingRig rig;
    const std::unique_ptr<LocalFtp> server = GetParam().Start();
    rig.ReportTo(*server);
    for (std::size_t click = 1; click <= 3; ++click) {
        SCOPED_TRACE("click " + std::to_string(click));
        ASSERT_TRUE(Upload(rig, DataType::LargePayments, ReportFormat::Package));
        EXPECT_THAT(rig.Boxes.TakeTexts(), IsEmpty());
        EXPECT_THAT(Column(rig.Data.Payments(), "UPLFLG"), Each("02"));
        const std::vector<std::string> files = server->Files();
        // After click n there are n packages, so three at the end. A package wrongly taken for
        // lost would show as a box, a second store or a key sent twice.
        EXPECT_THAT(files, SizeIs(click));
        EXPECT_THAT(Column(rig.Data.Files(), "FILNAM"), UnorderedElementsAreArray(files));
        for (const std::string& name : files) {
            EXPECT_EQ(server->Stores(name), 1) << name;
        }
        EXPECT_THAT(rig.Data.FileKeysSent(), Each(Pair(_, 1)));
    }
}

// TRIAL_SERVER is the case that does answer SIZE; the others turn the command down in different
// ways.
const FtpServerKind WITH_AND_WITHOUT_SIZE[] = {
    TRIAL_SERVER,
    {"TrialDenyingSize", FtpFaults{.DeniedCommands = {"SIZE"}}},
    {"TrialWithoutSize", FtpFaults{.RefusedCommands = {"SIZE"}}},
    {"VsftpdDenyingSize", std::nullopt, {.DeniesSize = true}},
    {"VsftpdDenyingSizeKeepingFiles", std::nullopt, {.KeepsFiles = true, .DeniesSize = true}},
};

// The kind's name becomes part of the test's name, where GoogleTest allows letters and digits but
// no spaces or hyphens.
INSTANTIATE_TEST_SUITE_P(Servers, UploadsInARow, testing::ValuesIn(WITH_AND_WITHOUT_SIZE),
                         [](const auto& info) { return info.param.Name; });

} // namespace
} // namespace qx
