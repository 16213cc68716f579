// The host's day reported to each kind of server that the authority may run: the trial server and real ones in the
// set-ups that their administrators choose, which answer, refuse and keep files each in their own way.
#include "system/HostProgram.h"

namespace qx {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;

class OnEachServer : public testing::TestWithParam<FtpServerKind> {
protected:
    void SetUp() override
    {
        if (const std::string reason = GetParam().Unavailable(); !reason.empty()) {
            GTEST_SKIP() << reason;
        }
    }
};

TEST_P(OnEachServer, ACleanDayIsDeliveredOnce)
{
    Host host(GetParam());
    EXPECT_EQ(host.ReportNow(), EXIT_SUCCESS) << host.Output;
    ExpectTheDayOnceAndWhole(host);
    EXPECT_EQ(host.ReportNow(), EXIT_SUCCESS) << host.Output;
    ExpectTheDayOnceAndWhole(host);
}

// The name of the day's large payments sheet that the host has built.
std::string BuiltSheet(const Host& host)
{
    for (const auto& entry :
         std::filesystem::directory_iterator(NativePath(host.Home.Path(standin::layout::REPORTS)))) {
        const std::string name = entry.path().filename();
        if (testing::Matches(MatchesRegex("0001_1000_[0-9]{8}\\.xlsx"))(name)) {
            return name;
        }
    }
    return {};
}

// An older workbook of the name, as long as the new one, is on the server when the day's files go out: the server
// must end with the new one. Where it can neither be removed nor stored over, the operator is told to remove it, and
// once that is done the next run delivers.
TEST_P(OnEachServer, AnOlderSheetOfTheSameNameAndSizeGivesWayToTheNewOne)
{
    Host host(GetParam());
    host.Ftp.Stop();
    EXPECT_NE(host.ReportNow(), EXIT_SUCCESS) << host.Output;
    const std::string sheet = BuiltSheet(host);
    ASSERT_FALSE(sheet.empty());
    std::string older = host.Built(sheet).value();
    older[older.size() / 2] ^= 1;
    ASSERT_TRUE(WriteFile(host.Ftp.Path(sheet), older));
    host.Ftp.Restart();

    const int exitCode = host.ReportNow();
    if (GetParam().KeepsFiles()) {
        EXPECT_NE(exitCode, EXIT_SUCCESS);
        EXPECT_THAT(host.Output, HasSubstr("文件:" + sheet +
                                           "在FTP服务器上另有同名文件，且服务器既不允许删除也不允许覆盖，"
                                           "本系统不再以此名上传；请在FTP服务器上删除该同名文件"));
        ASSERT_TRUE(RemoveFile(host.Ftp.Path(sheet)));
        EXPECT_EQ(host.ReportNow(), EXIT_SUCCESS) << host.Output;
        // The store that the server refused, and the one after the operator removed the older sheet.
        ExpectTheDayOnceAndWhole(host, sheet);
    } else {
        EXPECT_EQ(exitCode, EXIT_SUCCESS) << host.Output;
        ExpectTheDayOnceAndWhole(host);
    }
    EXPECT_EQ(host.ReportNow(), EXIT_SUCCESS) << host.Output;
    ExpectTheDayOnceAndWhole(host, GetParam().KeepsFiles() ? sheet : std::string());
}

INSTANTIATE_TEST_SUITE_P(Servers, OnEachServer, testing::ValuesIn(FTP_SERVER_KINDS),
                         [](const auto& info) { return info.param.Name; });

// An inbox on the authority's side that takes each file away as soon as the server has confirmed it: each goes once,
// and the day is recorded and marked.
TEST(AnInboxEmptiedAtEachArrival, GetsEachFileOnceAndTheDayIsRecorded)
{
    Host host;
    host.Trial().Restart({.LostFiles = "*"});
    EXPECT_EQ(host.ReportNow(), EXIT_SUCCESS) << host.Output;
    EXPECT_EQ(host.ReportNow(), EXIT_SUCCESS) << host.Output;

    EXPECT_THAT(host.Ftp.Files(), IsEmpty());
    host.WithBank([&](ReportData& data) {
        const std::vector<std::string> names = Column(data.Files(), "FILNAM");
        EXPECT_THAT(names, testing::UnorderedElementsAre(
                               MatchesRegex("0001_1000_[0-9]{8}\\.xlsx"), MatchesRegex("0003_1000_[0-9]{8}\\.xlsx"),
                               MatchesRegex("A001_0001_.*\\.xml"), MatchesRegex("A001_0003_.*\\.xml")));
        for (const std::string& name : names) {
            EXPECT_EQ(host.Ftp.Stores(name), 1) << name;
        }
        ExpectEachRecordSentOnce(data, data.Files());
        EXPECT_THAT(Column(data.Payments(), "UPLFLG"), testing::Each("02"));
        EXPECT_THAT(Column(data.Totals(), "UPLFLG"), testing::ElementsAre("02"));
    });
    const auto stores = std::ranges::count_if(host.Ftp.Commands(),
                                              [](const std::string& command) { return command.starts_with("STOR "); });
    EXPECT_EQ(stores, 4);
}

} // namespace
} // namespace qx
