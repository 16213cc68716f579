#include "host/comm/Requests.h"

#include "platform/ui/desktop/Cursor.h"
#include "support/host/StandInHost.h"
#include "support/host/TestLibraries.h"

namespace qx {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr char FUNCTION[] = "SYTESTDT";

TEST(Requests, GatherEveryPageAndHandEachContinuationBack)
{
    StandInHost host;
    host.Bank().SetPageSize(2);
    // The earlier section must be gone afterwards, as the reply is replaced and not added to.
    QXIniPlus reply{{"Earlier", {}}};
    const QXIniPlus request{{"SYTESTDTX", {QXProperty("A=1")}}};
    ASSERT_TRUE(SendRequestEx(FUNCTION, request, reply));
    EXPECT_EQ(request, (QXIniPlus{{"SYTESTDTX", {QXProperty("A=1")}}}));
    EXPECT_THAT(reply.GetSectionNames(), ElementsAre("SYCOMRETZ", "SYCONTRSY", "SYTESTDTZ"));
    // Five records in pages of two take three replies (2 + 2 + 1), hence three SYCOMRETZ records.
    // The first two replies each bring a continuation, which goes back with the next request.
    EXPECT_EQ(reply.GetPropertyCount("SYCOMRETZ"), 3);
    EXPECT_EQ(reply.GetPropertyCount("SYTESTDTZ"), 5);

    QXPropertyVector handedBack;
    for (const standin::JournalEntry& entry : host.Bank().Requests()) {
        std::ranges::copy(entry.Request.Records(CONTINUATION_SECTION), std::back_inserter(handedBack));
        EXPECT_EQ(entry.Request.Records("SYTESTDTX"), request.Records("SYTESTDTX"));
    }
    EXPECT_EQ(handedBack.size(), 2U);
    EXPECT_EQ(handedBack, reply.Records(CONTINUATION_SECTION));
}

TEST(Requests, APartialReplyCountsOnlyWhenAskedForAndNotEmpty)
{
    StandInHost host;
    host.Bank().SetPageSize(2);
    // Without a good page the call fails even if partial replies are wanted. With one good page
    // the reply holds its two records in both cases; keepPartial only decides the result. The
    // error is shown each time.
    for (const auto& [goodPages, keepPartial, result] :
         {std::tuple{0, true, false}, {1, true, true}, {1, false, false}}) {
        host.Bank().Fail({.Function = FUNCTION, .After = goodPages});
        QXIniPlus reply;
        EXPECT_EQ(SendRequestEx(FUNCTION, {}, reply, CONTINUATION_SECTION, keepPartial), result);
        EXPECT_EQ(std::ssize(reply.Records("SYTESTDTZ")), 2 * goodPages);
        EXPECT_THAT(host.Boxes.TakeTexts(), ElementsAre(HasSubstr("SYS0004")));
    }
}

TEST(Requests, AFailureThatIsThrownOnIsNotShownAndEndsTheHourglass)
{
    StandInHost host;
    TCursor duringRequest = crDefault;
    // The cursor is read inside the bank's function, the one moment when the request is surely
    // under way.
    host.Bank().SetFunction(FUNCTION, [&](const standin::Call&) {
        duringRequest = ScreenCursor();
        return QXIniPlus();
    });
    EXPECT_TRUE(SendRequest(FUNCTION, {}));
    EXPECT_EQ(duringRequest, crHourGlass);

    host.Bank().Fail({.Function = FUNCTION, .Kind = FailureKind::LibraryFailure});
    QXIniPlus reply;
    // The last argument makes the call throw, so no box appears, and the cursor must be restored
    // on this way out too.
    EXPECT_EQ(FailureOf([&] { SendRequestEx(FUNCTION, {}, reply, CONTINUATION_SECTION, true, true); }),
              "No connection to the back end.");
    EXPECT_TRUE(host.Boxes.Shown.empty());
    EXPECT_EQ(ScreenCursor(), crDefault);
}

} // namespace
} // namespace qx
