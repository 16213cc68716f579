/*
 * Checks when a run is due: a test hands RunSchedule a configuration and a time, then reads which
 * requests reached the bank and what was logged. Schedule is both the rig and the listener its own
 * FSchedule reports to, and each question starts with an empty log and journal.
 */
#include "report/auto/run/RunSchedule.h"

#include "host/comm/CReLoginHelper.h"
#include "platform/system/CodePage.h"
#include "support/host/ReportingRig.h"

#include <gmock/gmock.h>

namespace qx {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Notes the log lines, in UTF-8.
class Schedule : public ReportingRig, private RunListener {
public:
    bool IsDue(const QXProperty& config, TDateTime now)
    {
        Log.clear();
        Bank().ClearRequests();
        return FSchedule.IsDue(config, now);
    }

    std::vector<std::string> Log;

private:
    void WriteLog(const QXString& type, const QXString& text, bool /*show*/) override
    {
        Log.push_back(type + ' ' + AnsiToUtf8(text));
    }
    void AddTaskRow(const QXString&, const QXString&) override {}
    void ClearStatusText() override {}

    RunSchedule FSchedule{*this};
};

TEST(RunSchedule, IsDueFromTheConfiguredTimeOnceTheDayEndIsOver)
{
    Schedule schedule;
    const TDateTime beforeHalfPastNine = {2024, 5, 6, 9, 29, 59};
    const TDateTime afterHalfPastNine = {2024, 5, 6, 9, 30, 59};
    EXPECT_FALSE(schedule.IsDue({{"UPLTIM", "093000"}}, beforeHalfPastNine));
    // Both questions go out although the time is one second short of 093000.
    EXPECT_THAT(schedule.TakeRequests(), ElementsAre("SYTESTDT", "DYENDSTA"));
    EXPECT_TRUE(schedule.IsDue({{"UPLTIM", "093000"}}, afterHalfPastNine));
    // Four digits work like six, and the configured moment itself counts: 0930 is due at 09:30:00.
    EXPECT_TRUE(schedule.IsDue({{"UPLTIM", "0930"}}, {2024, 5, 6, 9, 30, 0}));
    EXPECT_TRUE(schedule.IsDue({}, beforeHalfPastNine)) << "an empty time is always";
    EXPECT_THAT(schedule.Log, IsEmpty());

    // A running day end outweighs the empty time that was due a moment ago.
    schedule.Data.SetDayEndRunning(true);
    EXPECT_FALSE(schedule.IsDue({}, afterHalfPastNine));
    EXPECT_THAT(schedule.Log, ElementsAre("ERR 正在进行日终或轧账！"));
}

TEST(RunSchedule, AsksNothingWhileAutomaticReportingIsOffAndWaitsForTheConnection)
{
    Schedule schedule;
    EXPECT_FALSE(schedule.IsDue({{"OPNFLG", "02"}}, {2024, 5, 6, 23, 0, 0}));
    EXPECT_THAT(schedule.TakeRequests(), IsEmpty());
    EXPECT_THAT(schedule.Log, IsEmpty());

    // Two failures are queued, yet one ERR line is expected, and the day-end question must not
    // follow.
    schedule.Bank().Fail({"SYTESTDT"});
    schedule.Bank().Fail({"SYTESTDT"});
    EXPECT_FALSE(schedule.IsDue({{"OPNFLG", "01"}}, {2024, 5, 6, 23, 0, 0}));
    EXPECT_THAT(schedule.Log, ElementsAre(testing::StartsWith("ERR ")));
    EXPECT_THAT(schedule.TakeRequests(), testing::Not(testing::Contains("DYENDSTA")));
}

} // namespace
} // namespace qx
