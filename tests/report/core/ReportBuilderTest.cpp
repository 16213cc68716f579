/*
 * Builds report files from rows held in memory and checks both what reaches the disk and the
 * upload records that come back with each file. The fixture pins what would change between runs,
 * namely the clock, the identifiers and the report directory, so the expected names and
 * identifiers can be written out in full. Each build makes a new ReportBuilder, while Subject and
 * RecordIds outlive it; that is how a sheet learns the identifiers of the package before it. Tests
 * alter Subject or the rows first and build afterwards. The last test calls the mapped export
 * directly, without a builder.
 */
#include "report/core/ReportBuilder.h"

#include "platform/system/Files.h"
#include "platform/system/Identifiers.h"
#include "support/FakeClock.h"
#include "support/WorkbookReader.h"
#include "support/host/ReportData.h"
#include "support/host/StandInHost.h"

#include <QProcess>
#include <gmock/gmock.h>

namespace qx {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// "id1", "id2" and so on.
class CountedIdentifiers : public IdentifierSource {
public:
    // The count is raised before it is used, so a fresh fixture hands out id1 first and the
    // numbers start again for each test.
    std::string CreateUuid() override { return "id" + std::to_string(++FCount); }

private:
    int FCount = 0;
    // Declared after the counter, so the counter is initialised before this object is given to the
    // seam and outlives the replacement.
    Seam<IdentifierSource>::Replacement FReplacement{IdentifierSeam(), *this};
};

// The values cover the conversions of a payment: markup characters in PAYNAM, outer blanks that
// RECNAM keeps and AMTUSE loses, quotes in USEEXP, and an amount with decimals. REMARK is absent
// on purpose of the format, which still writes an empty remark element.
QXProperty Payment()
{
    return {{"DTADAT", "2024-05-05"},      {"DTAYER", "2024"},        {"DAYIDX", "0505"},
            {"PAYNAM", "甲&乙<公司>"_gbk}, {"RECNAM", " =丙 "_gbk},   {"PAYAMT", "512.75"},
            {"AMTUSE", " 货款 "_gbk},      {"USEEXP", "说明\"'"_gbk}, {"OPRTYP", "03"}};
}

// OPRTYP holds the display text here, not a code. TOTMNT and TOTBIT are amounts and lose their
// decimals in the file (3.50 gives 3, .99 gives 0), while the count in BIGNUT is passed on as 3.0.
QXProperty Totals()
{
    return {{"DTADAT", "2024-05-05"}, {"DTAYER", "2024"}, {"DAYIDX", "0505"}, {"OPRTYP", "新增"_gbk},
            {"REMARK", "无"_gbk},     {"TOTMNT", "3.50"}, {"TOTBIT", ".99"},  {"BIGNUT", "3.0"}};
}

class ReportBuilderTest : public testing::Test {
protected:
    // Members are constructed before this body runs, so the host and the temporary directory
    // already exist when the property is set.
    ReportBuilderTest() { SetSysProperty(property::REPORT_DIRECTORY, Dir.Path()); }

    // A new builder for every call means that only Subject and RecordIds carry anything from one
    // build to the next. The sheet's callback fails the test if it is called, since the rows used
    // here must export without a problem.
    BuildResult Build(ReportFormat format, const QXPropertyVector& rows)
    {
        ReportBuilder builder(Subject, RecordIds);
        return format == ReportFormat::Package
                   ? builder.WritePackage(rows)
                   : builder.WriteSheet(rows, [](ExportProblem) { ADD_FAILURE() << "a problem was reported"; });
    }

    // For builds that must succeed: std::get throws when the result holds a BuildFailure, which
    // fails the test at that point instead of letting it go on with an empty file.
    ReportFile Built(ReportFormat format, const QXPropertyVector& rows)
    {
        return std::get<ReportFile>(Build(format, rows));
    }

    // The clock is one day after the data date of the subject, so a test can tell which of the two
    // a name or field was made from.
    FakeClock Time{{2024, 5, 6, 9, 30, 15}};
    StandInHost Host;
    TempDir Dir;
    CountedIdentifiers Identifiers;
    // Filled and consumed across builds: one build leaves its record identifiers here and a
    // following sheet takes them up.
    QXStringVector RecordIds;
    // "pkg" is the package id, seen in the package's file name and at the start of each UNQKEY.
    // SUMLVL has decimals so that the cut to 300 shows in the files.
    ReportSubject Subject{DataType::LargePayments,
                          ReportOrigin::Automatic,
                          {{"COMCOD", "A001"}, {"COMNAM", "集团"_gbk}, {"DTACOP", "1000"}, {"SUMLVL", "300.00"}},
                          "20240505",
                          "pkg"};
};

TEST_F(ReportBuilderTest, WritesAnAutomaticPackageOfPayments)
{
    // The literal has LF line ends and the file must have CR LF, hence the replacement.
    // 20240505093015 joins the data date to the time of the clock, whereas FSSJ takes both date
    // and time from the clock. 512.75 becomes 512, so the amount is cut and not rounded. No line
    // break follows the closing tag.
    const std::string expected = StrReplace(R"(<?xml version="1.0" encoding="UTF-8"?>
<Package>
<PackageHead>
<BBH>1000</BBH>
<SJBH>A001_0001_1000_20240505093015_pkg</SJBH>
<SJLX>0001</SJLX>
<JLS>1</JLS>
<FSSJ>20240506093015</FSSJ>
</PackageHead>
<Records>
<Record>
<comCode>A001</comCode>
<comName>集团</comName>
<recordId>A001_0001_1000_20240505093015_id1</recordId>
<year>2024</year>
<dayIdx>0505</dayIdx>
<payUnitName>甲&amp;乙&lt;公司&gt;</payUnitName>
<receiveUnitName> =丙 </receiveUnitName>
<amountMoney>512</amountMoney>
<moneyUse>货款</moneyUse>
<moneyUseExplain>说明"'</moneyUseExplain>
<operType>03</operType>
<remark></remark>
<sumlevel>300</sumlevel>
<reserved1></reserved1>
<reserved2></reserved2>
<reserved3></reserved3>
<reserved4></reserved4>
<reserved5></reserved5>
</Record>
</Records>
</Package>)",
                                            "\n", "\r\n");
    const ReportFile file = Built(ReportFormat::Package, {Payment()});

    EXPECT_EQ(file.Name, "A001_0001_1000_20240505093015_pkg.xml");
    EXPECT_EQ(ReadFile(Dir.Path(file.Name)), expected);
    // The key is the package id with a two-digit number after it. FILCOT holds the same text as
    // the file but in the ANSI encoding of the database fields, while the file itself is UTF-8.
    // AUTOUP is there because the subject's origin is automatic.
    EXPECT_THAT(file.Records, ElementsAre(QXProperty{{"UNQKEY", "pkg_01"},
                                                     {"DTATYP", "0001"},
                                                     {"COMCOD", "A001"},
                                                     {"DTACOP", "1000"},
                                                     {"DTADAT", "2024-05-05"},
                                                     {"FILNAM", file.Name},
                                                     {"FILTYP", "01"},
                                                     {"UPLFLG", "02"},
                                                     {"FILCOT", Utf8ToAnsi(expected)},
                                                     {"UPLTIM", "2024-05-06 09:30:15"},
                                                     {"AUTOUP", "Y"}}));
}

// An XML reader turns a line break of CR LF, or a lone CR, into LF, so a CR in a value must travel as a reference
// for the authority to read what was stored.
TEST_F(ReportBuilderTest, ALineBreakInAValueReadsBackAsItWasStored)
{
    QXProperty payment = Payment();
    // Two kinds of break are tried: a CR LF pair here, then a lone CR and a lone LF in USEEXP.
    payment.SetValue("REMARK", "第一行\r\n第二行"_gbk);
    payment.SetValue("USEEXP", "a\rb\nc"_gbk);
    const ReportFile file = Built(ReportFormat::Package, {payment});
    // Only the CR becomes a reference; the LF of the value stays as it is, and the CR LF after the
    // closing tag belongs to the layout of the file and is not escaped.
    EXPECT_THAT(file.Records.front().GetValue("FILCOT"), HasSubstr("<remark>第一行&#13;\n第二行</remark>\r\n"_gbk));

    // A separate XML reader judges the file, so the check does not depend on the program's own
    // idea of escaping. The two values are joined with "|" to come back in one output.
    QProcess reader;
    reader.start("xmllint", {"--xpath", "concat(//remark, '|', //moneyUseExplain)",
                             QString::fromStdString((Dir.Native() / std::string(file.Name)).string())});
    // This is also false when xmllint could not be started, so a machine without it stops here and
    // not at a puzzling comparison.
    ASSERT_TRUE(reader.waitForFinished());
    EXPECT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
    EXPECT_EQ(reader.readAllStandardOutput().toStdString(),
              "第一行\r\n第二行|a\rb\nc\n"); // xmllint ends what it prints with a line
}

TEST_F(ReportBuilderTest, AManualSheetOfTotalsCodesTheOperationAndHasTwoRecords)
{
    // Build reads Subject anew each time, so changing the fixture's subject before the call is
    // enough.
    Subject.Type = DataType::DailyTotals;
    Subject.Origin = ReportOrigin::Manual;
    QXProperty amended = Totals();
    // An empty operation is the second case beside 新增: the first row must come out as 01 and this
    // one as 02.
    amended.SetValue("OPRTYP", "");
    const ReportFile file = Built(ReportFormat::Sheet, {Totals(), amended});

    const WorkbookValues sheet = ReadWorkbookValues(Dir.Path("0003_1000_20240505.xlsx")).value();
    // Two heading rows, the field names and their Chinese titles, come before the two rows of
    // data.
    ASSERT_EQ(sheet.size(), 4);
    EXPECT_THAT(sheet[0], ElementsAre("comCode", "comName", "recordId", "year", "dayIdx", "operType", "remark",
                                      "totalMoney", "largeTotalMoney", "numberOfLargeMoney", "sumlevel", "reserved1",
                                      "reserved2", "reserved3", "reserved4", "reserved5"));
    EXPECT_THAT(sheet[1], ElementsAre("上报单位编码", "上报单位名称", "上报资金唯一标识", "数据年度", "数据所属日期",
                                      "操作类型", "备注", "当日支付总金额", "当日大额资金总金额", "当日大额资金笔数",
                                      "金额筛选额度", "预留字段1", "预留字段2", "预留字段3", "预留字段4", "预留字段5"));
    // The record identifier keeps the company and the full time, although the name of a sheet has
    // neither.
    EXPECT_THAT(sheet[2], ElementsAre("A001", "集团", "A001_0003_1000_20240505093015_id1", "2024", "0505", "01", "无",
                                      "3", "0", "3.0", "300", "", "", "", "", ""));
    EXPECT_EQ(sheet[3][5], "02");

    // A manual sheet yields two records, one under an .xml name and one under the .xlsx name,
    // numbered in that order. Both carry the XML text of the whole report, so each counts two
    // rows.
    EXPECT_THAT(Column(file.Records, "UNQKEY"), ElementsAre("pkg_01", "pkg_02"));
    EXPECT_THAT(Column(file.Records, "FILNAM"), ElementsAre("0003_1000_20240505.xml", "0003_1000_20240505.xlsx"));
    EXPECT_THAT(Column(file.Records, "FILTYP"), ElementsAre("01", "02"));
    EXPECT_THAT(Column(file.Records, "FILCOT"), testing::Each(HasSubstr("<JLS>2</JLS>")));
    // A manual report leaves the key out altogether; it is not stored with another value.
    EXPECT_FALSE(file.Records[1].HasKey("AUTOUP"));
}

// A sheet writes the same from rows that it only reads and from rows that it takes and lets go.
class ReportSheetTest : public ReportBuilderTest, public testing::WithParamInterface<bool> {};

TEST_P(ReportSheetTest, ASheetTakesTheIdentifiersOfThePackageBeforeIt)
{
    // The package has a single payment, so it uses id1 and leaves just that one in RecordIds for
    // the sheet.
    Built(ReportFormat::Package, {Payment()});
    // One row more than the package had: the first row takes the id1 left behind, and for the
    // second a new identifier, id2, must be made.
    QXPropertyVector rows{Payment(), Payment()};
    ReportBuilder builder(Subject, RecordIds);
    const auto noProblem = [](ExportProblem) { ADD_FAILURE() << "a problem was reported"; };
    const bool takesRows = GetParam();
    // The cast-like move picks the overload that takes the rows; the plain call leaves them to the
    // caller. Everything checked below up to the last condition must hold for both.
    const ReportFile file = std::get<ReportFile>(takesRows ? builder.WriteSheet(std::move(rows), noProblem)
                                                           : builder.WriteSheet(rows, noProblem));

    const WorkbookValues sheet = ReadWorkbookValues(file.Path).value();
    ASSERT_EQ(sheet.size(), 4);
    EXPECT_THAT(sheet[2],
                ElementsAre("A001", "集团", "A001_0001_1000_20240505093015_id1", "2024", "0505", "甲&乙<公司>", " =丙 ",
                            "512", "货款", "说明\"'", "03", "", "300", "", "", "", "", ""));
    EXPECT_EQ(sheet[3][2], "A001_0001_1000_20240505093015_id2");
    // The returned file carries the workbook's bytes as well as its path, and they must equal what
    // was written.
    EXPECT_EQ(file.Workbook, ReadFile(file.Path));
    // An automatic sheet gives one record, numbered 02, as the package before it has already had
    // 01.
    EXPECT_THAT(Column(file.Records, "UNQKEY"), ElementsAre("pkg_02"));
    // The record's own text identifies the rows anew, and leaves those identifiers to the next sheet.
    const QXString text = file.Records[0].GetValue("FILCOT");
    EXPECT_THAT(text, HasSubstr("<JLS>2</JLS>"));
    EXPECT_THAT(text, HasSubstr("_id3</recordId>"));
    EXPECT_THAT(text, HasSubstr("_id4</recordId>"));
    EXPECT_EQ(file.Records[0].GetValue("DTADAT"), "2024-05-05");
    // id1 and id2 are spent on the sheet. The XML text made for the record drew id3 and id4, and
    // these replace the old entries rather than being added to them.
    EXPECT_THAT(RecordIds, ElementsAre("id3", "id4"));
    if (takesRows) {
        // The matcher accepts emptied rows and also a vector with no rows left, so how the builder
        // lets go of them is open.
        EXPECT_THAT(rows, testing::Each(IsEmpty())); // NOLINT(bugprone-use-after-move): it is what is checked
    }
}

INSTANTIATE_TEST_SUITE_P(ReadOrTaken, ReportSheetTest, testing::Bool());

TEST_F(ReportBuilderTest, AnEmptyPackageIsRecordedUnderTheDataDate)
{
    // With no row to take a date from, the record's DTADAT comes from the subject: 20240505 is
    // stored as 2024-05-05.
    const ReportFile file = Built(ReportFormat::Package, {});
    EXPECT_THAT(ReadFile(file.Path).value(), testing::EndsWith("<Records>\r\n</Records>\r\n</Package>"));
    EXPECT_EQ(file.Records[0].GetValue("DTADAT"), "2024-05-05");

    // A data date that is not eight digits long cannot be split into year, month and day, and is
    // stored as it stands.
    Subject.DataDate = "2024";
    EXPECT_EQ(Built(ReportFormat::Package, {}).Records[0].GetValue("DTADAT"), "2024");
}

TEST_F(ReportBuilderTest, AByteThatDoesNotConvertDoesNotCutTheFile)
{
    // 0x81 begins a two-byte character in GBK, but the value ends there. It must turn into a
    // question mark, with the rest of the document still following it.
    const ReportFile file = Built(ReportFormat::Package, {{{"REMARK", "a\x81"}}});
    EXPECT_THAT(ReadFile(file.Path).value(), HasSubstr("<remark>a?</remark>\r\n<sumlevel>"));
}

TEST_F(ReportBuilderTest, RefusesNamesThatLeadElsewhere)
{
    // With this folder the names with a separator could be written.
    ForceDirectories(Dir.Path("A001_0001_"));
    ForceDirectories(Dir.Path("0001_"));
    // DTACOP is part of both file names, so each value puts a separator or a control character
    // into the package's name and the sheet's name. The trailing line break and the tab show that
    // more than separators are refused.
    for (const char* version : {"/1", "\\1", "1\r\n", "1\t"}) {
        Subject.Config.SetValue("DTACOP", version);
        for (const ReportFormat format : {ReportFormat::Package, ReportFormat::Sheet}) {
            EXPECT_EQ(std::get<BuildFailure>(Build(format, {})), BuildFailure::NotWritten) << version;
        }
    }
    // The check for separators must go by characters and not by bytes, or this legitimate value
    // would be refused as well.
    Subject.Config.SetValue("DTACOP", "診"_gbk); // its second byte is a backslash
    // Guards the premise: if the encoding gave other bytes, the next check would prove nothing.
    ASSERT_EQ(Subject.Config.GetValue("DTACOP").back(), '\\');
    EXPECT_TRUE(FileExists(Built(ReportFormat::Package, {}).Path));
}

TEST_F(ReportBuilderTest, AFileThatCannotBeWrittenIsAFailure)
{
    // On Linux /dev/full can be opened but every write to it fails for lack of space. The builder
    // therefore has to notice an error that comes after a successful open.
    create_symlink("/dev/full", Dir.Native() / "A001_0001_1000_20240505093015_pkg.xml");
    EXPECT_EQ(std::get<BuildFailure>(Build(ReportFormat::Package, {})), BuildFailure::NotWritten);

    // A directory in the sheet's place gives the other kind of failure, where the file cannot be
    // created at all.
    ForceDirectories(Dir.Path("0001_1000_20240505.xlsx"));
    EXPECT_EQ(std::get<BuildFailure>(Build(ReportFormat::Sheet, {})), BuildFailure::NotWritten);
    // The builder tells of a failure through its result alone; showing a box is left to the
    // caller.
    EXPECT_THAT(Host.Boxes.Shown, IsEmpty());
}

TEST_F(ReportBuilderTest, TheExportChecksItsParametersAndFollowsTheMapping)
{
    std::vector<ExportProblem> problems;
    const auto note = [&](ExportProblem problem) { problems.push_back(problem); };
    const QXString path = Dir.Path("a.xlsx");
    const QXPropertyVector records = {{{"A", "1"}, {"B", "2"}}};

    // An unknown name that begins with an underscore is a problem and stops the export before a
    // file is made.
    EXPECT_FALSE(ExportMappedFile(records, {{"_FieldMappings", "A"}, {"_Other", ""}}, path, note));
    EXPECT_FALSE(FileExists(path));
    // The same name without the underscore is let through, and so is _File. In the mapping, "B|b"
    // gives column B the heading b, the empty entry is skipped, and A without a heading keeps its
    // own name.
    EXPECT_TRUE(ExportMappedFile(records, {{"_FieldMappings", "B|b,,A"}, {"_File", "x"}, {"Other", ""}}, path, note));
    // Columns stand in the order of the mapping, not of the record: B's 2 comes before A's 1.
    EXPECT_EQ(ReadWorkbookValues(path), WorkbookValues({{"b", "A"}, {"2", "1"}}));
    // One entry in all, from the refused call; the second call has added none.
    EXPECT_THAT(problems, ElementsAre(ExportProblem::UnknownParameter));
}

} // namespace
} // namespace qx
