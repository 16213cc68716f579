#include "host/Services.h"
#include "host/comm/Requests.h"
#include "standin/Layout.h"
#include "standin/backend/Refusal.h"
#include "support/host/StandInHost.h"

#include <thread>

namespace qx::standin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr char TEST_FUNCTION[] = "SYTESTDT";

// Joins the SEQNBR values in the order of the records and without separators, so that one
// comparison finds a lost, repeated or misplaced record: the whole reply gives 12345, and a
// repeated second record would give 122345.
std::string Numbers(const QXIniPlus& reply)
{
    std::string numbers;
    for (const QXProperty& record : reply.Records("SYTESTDTZ")) {
        numbers += record.GetValue("SEQNBR");
    }
    return numbers;
}

TEST(BackEnd, PagesAReplyWithoutLosingOrRepeatingARecord)
{
    StandInHost host;
    // The reply has five records. Size 2 gives the pages 12, 34 and 5, hence three requests. Size
    // 5 is the edge: a last page that is exactly full must not lead to one more request for an
    // empty page.
    for (const auto& [pageSize, requests] : {std::pair{1U, 5U}, {2, 3}, {4, 2}, {5, 1}, {6, 1}}) {
        host.Bank().SetPageSize(pageSize);
        // Without this the count below would include the requests of the earlier page sizes.
        host.Bank().ClearRequests();
        QXIniPlus reply;
        ASSERT_TRUE(SendRequestEx(TEST_FUNCTION, {}, reply));
        EXPECT_EQ(Numbers(reply), "12345") << pageSize;
        EXPECT_EQ(host.Bank().Requests().size(), requests) << pageSize;
    }
}

TEST(BackEnd, RefusesAContinuationThatWasUsedAlready)
{
    StandInHost host(ENGLISH);
    host.Bank().SetPageSize(2);
    // The first page holds 1 and 2 and brings a continuation section. Sent back as the request,
    // that section asks for the records that follow, 3 and 4.
    const QXIniPlus second{{CONTINUATION_SECTION, QXCom().CommString(TEST_FUNCTION, {}).Records(CONTINUATION_SECTION)}};
    EXPECT_EQ(Numbers(QXCom().CommString(TEST_FUNCTION, second)), "34");

    // The same continuation once more. It is good for one use, so the answer is an error and not
    // 34 again.
    EXPECT_FALSE(SendRequest(TEST_FUNCTION, second));
    EXPECT_THAT(host.Boxes.TakeTexts(), ElementsAre(HasSubstr("SYS0003")));
}

TEST(BackEnd, SpeaksGbkToATraditionalChineseClient)
{
    StandInHost host(TRADITIONAL_CHINESE);
    QXIniPlus reply;
    // In Big5 the second byte of each of these three characters is a backslash, and the angle
    // brackets are markup in XML. The text must survive both on its way out.
    ASSERT_TRUE(SendRequestEx(TEST_FUNCTION, {{"SYTESTDTX", {{{"NAME", "許功蓋 <銀行>"_big5}}}}}, reply));
    EXPECT_EQ(reply.GetValue("SYTESTDTZ", "TSTDTA"), "通訊測試數據"_big5);
    EXPECT_EQ(host.Bank().Requests().at(0).Request.GetValue("SYTESTDTX", "NAME"), "许功盖 <银行>"_gbk);
}

// The back end reads a request from its bytes and does not ask whether GBK has each character, but its journal can
// keep a text only up to such a byte. What was read before it would look like the whole request.
// As a back end that reads its requests with an XML parser: a byte that is no GBK character makes the text unreadable.
TEST(BackEnd, RefusesARequestWithAByteThatIsNoCharacterAndJournalsNothing)
{
    StandInHost host;
    // The request is written by hand so that the byte 0xFF arrives as it is; in GBK it can neither
    // begin nor end a character. A raw string knows no escapes, hence the ordinary literal in the
    // middle.
    const std::string request = R"(<elXmlIniPlus><Section SectionName="A"/><Section SectionName="X"><elXmlProperty>)"
                                R"(<Attribute key="K" value="a)" +
                                std::string("\xFF") + R"("/></elXmlProperty></Section></elXmlIniPlus>)";
    // Exchange takes the request text as it stands, without the client's conversion. A refusal is
    // still a reply, so the optional holds a value and the error code is inside it.
    const std::optional<std::string> reply = host.Bank().Exchange(TEST_FUNCTION, request);
    ASSERT_TRUE(reply);
    EXPECT_NE(reply->find("SYS0001"), std::string::npos) << *reply;
    EXPECT_TRUE(host.Bank().Requests().empty());
}

TEST(BackEnd, FailsTheChosenRequestInTheChosenWay)
{
    StandInHost host;
    host.Bank().SetPageSize(2);
    for (const auto& [kind, shown] : {std::pair{FailureKind::ErrorReply, "后台暂时无法处理该请求 (SYS0004)"},
                                      {FailureKind::LibraryFailure, "No connection to the back end."},
                                      {FailureKind::MalformedReply, "Failure to parse package[xml]!"}}) {
        host.Bank().ClearRequests();
        // After = 1 lets the first request through and fails the second, the one for the next
        // page. The call as a whole then returns false, yet the records 1 and 2 of the first page
        // stay in the reply.
        host.Bank().Fail({.Function = TEST_FUNCTION, .Kind = kind, .After = 1});
        QXIniPlus reply;
        EXPECT_FALSE(SendRequestEx(TEST_FUNCTION, {}, reply));
        EXPECT_EQ(Numbers(reply), "12");
        EXPECT_THAT(host.Boxes.TakeTexts(), ElementsAre(shown));
        EXPECT_THAT(host.RequestedFunctions(), ElementsAre(TEST_FUNCTION, TEST_FUNCTION));
        // A chosen failure is used up by the request that it hits, so the same function answers
        // again without any reset.
        EXPECT_TRUE(SendRequest(TEST_FUNCTION, {}));
    }
}

TEST(BackEnd, ARefusedRequestChangesNothing)
{
    StandInHost host;
    host.Bank().WithData([](Database& data, const Cipher&) { data.Execute("CREATE TABLE notes (text TEXT)"); });
    // The handler inserts before it decides to refuse. The row has to be undone when Refusal
    // leaves the handler, or the query of the next call would return it too.
    host.Bank().SetFunction("ADDNOTES", [](const Call& call) -> QXIniPlus {
        call.Data.Execute("INSERT INTO notes VALUES (?)", {call.Request.GetValue("X", "TEXT")});
        if (call.Request.HasSection("REFUSE")) {
            throw Refusal{"SYS0004"};
        }
        // The alias names the column as the request names the value, so the records that come back
        // can be compared with those that were sent.
        return {{"Z", call.Data.Query("SELECT text AS TEXT FROM notes")}};
    });

    EXPECT_FALSE(SendRequest("ADDNOTES", {{"X", {{{"TEXT", "lost"}}}}, {"REFUSE", {}}}));
    // The quote would end the string if the text were pasted into the statement. Bound to the
    // placeholder, it is stored like any other text.
    const QXPropertyVector note{{{"TEXT", "备注'); DROP TABLE notes; --"_gbk}}};
    // The reply lists the whole table, so equality with this one note shows that "lost" is gone
    // and that the text came back unchanged.
    EXPECT_EQ(QXCom().CommString("ADDNOTES", {{"X", note}}).Records("Z"), note);
}

TEST(BackEnd, JournalsAnUnknownRequestWithoutItsPassword)
{
    StandInHost host(ENGLISH);
    EXPECT_FALSE(SendRequest("NOTTHERE", {{"X", {{{"PSWORD", "open-sesame"}, {"FTPUSR", "alibaba"}}}}}));
    EXPECT_THAT(host.Boxes.TakeTexts(), ElementsAre("The back end has no function NOTTHERE. (SYS0002)"));
    // Looks at the raw bytes of the database file. Finding the user name shows that the unknown
    // request was journaled there; without that, the missing password would prove nothing.
    EXPECT_THAT(ReadFile(host.Home.Path(layout::DATABASE)).value(),
                AllOf(HasSubstr("alibaba"), Not(HasSubstr("open-sesame"))));
}

TEST(BackEnd, KeepsThePagesOfSeveralWorkersApart)
{
    StandInHost host(TRADITIONAL_CHINESE);
    host.Bank().SetPageSize(1);
    // Declared outside the block below because the workers write into these replies and must end
    // before the replies do.
    std::array<QXIniPlus, 4> replies;
    {
        // A jthread joins when it is destroyed, so the end of this block waits for all the
        // workers, and the replies are read afterwards without a lock.
        std::vector<std::jthread> workers;
        for (QXIniPlus& reply : replies) {
            // Capturing the loop's reference by reference binds to the array element itself, so it
            // stays valid when the loop has moved on.
            workers.emplace_back([&reply] {
                QXIniPlus request;
                // The empty first request starts at record 1, and the continuation of each page
                // becomes the next request. The last page brings none, which empties the section
                // and ends the loop. At page size 1 each worker needs five rounds, mixed with
                // those of the others.
                do {
                    const QXIniPlus page = QXCom().CommString(TEST_FUNCTION, request);
                    request.SetSection(CONTINUATION_SECTION, page.Records(CONTINUATION_SECTION));
                    reply.Merge(page);
                } while (!request.Records(CONTINUATION_SECTION).empty());
            });
        }
    }
    for (const QXIniPlus& reply : replies) {
        EXPECT_EQ(Numbers(reply), "12345");
    }
}

// A test counts with the noted keys how often a record was sent, which the refusal of a second store would hide.
TEST(BackEnd, NotesTheKeyOfEveryRecordThatItWasSentToStore)
{
    StandInHost host;
    const QXIniPlus request{{"JRFILEUPX",
                             {{{"UNQKEY", "K1"},
                               {"DTATYP", "0001"},
                               {"DTADAT", "2024-05-06"},
                               {"FILTYP", "01"},
                               {"UPLFLG", "02"},
                               {"FILNAM", "a.xml"}},
                              {{"UNQKEY", "K2"},
                               {"DTATYP", "0003"},
                               {"DTADAT", "2024-05-06"},
                               {"FILTYP", "01"},
                               {"UPLFLG", "02"},
                               {"FILNAM", "b.xml"}}}}};
    EXPECT_TRUE(SendRequest("JRFILEUP", request));
    EXPECT_FALSE(SendRequest("JRFILEUP", request)) << "a second store of a key is refused";
    // A request that fails before it is served is not counted, and clearing the journal leaves the notes.
    host.Bank().Fail({"JRFILEUP"});
    EXPECT_FALSE(SendRequest("JRFILEUP", request));
    host.Bank().ClearRequests();
    host.Boxes.TakeTexts();
    // The first store and the refused second one were both served, which gives each key twice. The
    // third request failed before it was served and adds nothing.
    EXPECT_THAT(host.Bank().ServedKeys("JRFILEUP"), ElementsAre("K1", "K2", "K1", "K2"));
    EXPECT_THAT(host.Bank().ServedKeys("JRFILQRY"), testing::IsEmpty());
}

} // namespace
} // namespace qx::standin
