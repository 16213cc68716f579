#include "host/comm/CReLoginHelper.h"

#include "platform/system/Process.h"
#include "support/host/StandInHost.h"
#include "types/TException.h"

#include <thread>

namespace qx {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::StartsWith;

class CReLoginHelperTest : public testing::Test {
protected:
    CReLoginHelperTest() { SetReloginCriticalSection(&Lock); }
    // Takes back the registered pointer before Lock is destroyed.
    ~CReLoginHelperTest() override { SetReloginCriticalSection(nullptr); }

    StandInHost Host;
    CriticalSection Lock;
    CReLoginHelper Helper;
    std::vector<TMessage>& AskedOfHost = Host.MainWindow.Received;
};

TEST_F(CReLoginHelperTest, OnlyAFullTestReachesTheBackEnd)
{
    EXPECT_TRUE(Helper.CheckConnection(false));
    EXPECT_THAT(Host.RequestedFunctions(), IsEmpty());
    EXPECT_TRUE(Helper.CheckConnection(true));
    EXPECT_THAT(Host.RequestedFunctions(), ElementsAre("SYTESTDT"));
    EXPECT_THAT(Host.LogLines(), IsEmpty());
}

TEST_F(CReLoginHelperTest, AsksForALoginAfterTwoFailedTests)
{
    // A single failure is made good by the second attempt, so nobody is asked. With two failures
    // in a row, the check fails and the window gets message 2025.
    Host.Bank().Fail({.Function = "SYTESTDT"});
    EXPECT_TRUE(Helper.CheckConnection(true));
    EXPECT_THAT(AskedOfHost, IsEmpty());

    Host.Bank().Fail({.Function = "SYTESTDT", .Times = 2});
    EXPECT_FALSE(Helper.CheckConnection(true));
    EXPECT_THAT(Helper.Message(), StartsWith("%SERVER%\r\nSYS0004"));
    EXPECT_THAT(AskedOfHost, ElementsAre(Field(&TMessage::Msg, 2025)));
}

TEST_F(CReLoginHelperTest, WaitsWhileTheHostReconnects)
{
    // In state "0" the helper neither tests the back end nor asks for a login; it only leaves a
    // message for the caller.
    SetSysProperty(property::CONNECT_STATE, "0");
    EXPECT_FALSE(Helper.CheckConnection(true));
    EXPECT_EQ(Helper.Message(), "Reconnecting, please wait...");
    EXPECT_THAT(Host.RequestedFunctions(), IsEmpty());
    EXPECT_THAT(AskedOfHost, IsEmpty());
}

TEST_F(CReLoginHelperTest, ALoginThatItAskedForCountsFromTheNextCheck)
{
    SetSysProperty(property::CONNECT_STATE, "5");
    // The login happens while the window handles the message, so before the first check returns.
    // That check still fails, and the next one succeeds.
    Host.MainWindow.OnMessage = [this](TMessage&) { Host.Host.LogIn(); };
    EXPECT_FALSE(Helper.CheckConnection(true));
    EXPECT_TRUE(Helper.CheckConnection(true));
    EXPECT_THAT(Host.LogLines(), ElementsAre("INFO CReLoginHelper::sendReloginMessage() starts ...",
                                             "INFO CReLoginHelper::sendReloginMessage(), Before SendMessage() ...",
                                             "INFO CReLoginHelper::sendReloginMessage(), After SendMessage() ...",
                                             "INFO CReLoginHelper::sendReloginMessage() ends ..."));
}

// With a wrong main thread, each adoption shows as a failure.
TEST_F(CReLoginHelperTest, AdoptsOnlyALoginThatIsNewToIt)
{
    SetSysProperty(property::MAIN_THREAD, std::to_string(CurrentThreadId() + 1));
    // The first call adopts the existing login and so throws. The next two find nothing new and
    // pass, until LogIn() gives the helper something to adopt again.
    EXPECT_THROW(Helper.sendReloginMessage(false), TException);
    EXPECT_TRUE(Helper.CheckConnection(false));
    EXPECT_TRUE(Helper.sendReloginMessage(false));
    Host.Host.LogIn();
    EXPECT_THROW(Helper.CheckConnection(false), TException);

    // Checks that the exception left the lock free. It takes another thread, because a critical
    // section lets its owner in again.
    std::thread([this] { EXPECT_TRUE(std::unique_lock(Lock, std::try_to_lock).owns_lock()); }).join();
}

TEST_F(CReLoginHelperTest, LeavesTheAskingToTheThreadThatHoldsTheLock)
{
    const std::scoped_lock held(Lock);
    // The lock is held here until after the join, so the thread must give up at once instead of
    // waiting; otherwise the test would hang.
    std::thread([this] { EXPECT_FALSE(Helper.sendReloginMessage(true)); }).join();
    EXPECT_THAT(Host.RequestedFunctions(), IsEmpty());
    EXPECT_THAT(AskedOfHost, IsEmpty());
}

} // namespace
} // namespace qx
