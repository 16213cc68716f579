/*
 * Forks a child that holds an upload and checks that this process sees it as under way. Two pipes
 * set the order: the constructor returns only after the child has said that it holds the upload,
 * and End lets the child go and waits until it has exited.
 */
#include "report/core/UploadUnderWay.h"

#include "support/host/StandInHost.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace qx {
namespace {

// Another process of the installation, holding an upload of large payments until it is told to end.
class OtherProcess {
public:
    OtherProcess()
    {
        int ready[2] = {-1, -1};
        if (::pipe(ready) != 0 || ::pipe(FEnd) != 0) {
            throw std::runtime_error("no pipe");
        }
        FChild = ::fork();
        if (FChild == 0) {
            {
                // The inner block matters: _exit runs no destructors, so the upload has to be
                // released at the end of this scope. The child holds it while the read below
                // blocks.
                const UploadUnderWay upload({DataType::LargePayments});
                char byte = 1;
                (void)!::write(ready[1], &byte, 1);
                (void)!::read(FEnd[0], &byte, 1);
            }
            ::_exit(0);
        }
        // Blocks until the child's byte arrives, so the tests never look before the upload is
        // held.
        char byte = 0;
        (void)!::read(ready[0], &byte, 1);
        ::close(ready[0]);
        ::close(ready[1]);
    }

    void End()
    {
        if (FChild > 0) {
            const char byte = 1;
            (void)!::write(FEnd[1], &byte, 1);
            ::waitpid(FChild, nullptr, 0);
            // Marks the child as ended, so the destructor's call after an explicit End does
            // nothing.
            FChild = -1;
        }
    }

    ~OtherProcess() { End(); }
    // A copy would signal and wait for the same child a second time.
    OtherProcess(const OtherProcess&) = delete;
    OtherProcess& operator=(const OtherProcess&) = delete;

private:
    int FEnd[2] = {-1, -1};
    pid_t FChild = -1;
};

TEST(UploadUnderWay, AnUploadInAnotherProcessOfTheInstallationIsUnderWayHereToo)
{
    // Set up before the fork, so the child inherits the same installation.
    const StandInHost host;
    OtherProcess other;
    EXPECT_TRUE(UploadUnderWay::IsUnderWay(DataType::LargePayments));
    EXPECT_FALSE(UploadUnderWay::IsUnderWay(DataType::DailyTotals));
    {
        // This process may report the same kind meanwhile; its own holders count as before.
        const UploadUnderWay here({DataType::LargePayments, DataType::DailyTotals});
        EXPECT_TRUE(UploadUnderWay::IsUnderWay(DataType::DailyTotals));
    }
    EXPECT_FALSE(UploadUnderWay::IsUnderWay(DataType::DailyTotals));
    other.End();
    EXPECT_FALSE(UploadUnderWay::IsUnderWay(DataType::LargePayments));
}

} // namespace
} // namespace qx
