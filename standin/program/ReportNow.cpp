/*
 * Makes the automatic report by working its window as a user would, then prints what the window
 * shows. ReportNow opens the window, finds its controls by name, clicks the button and runs the
 * event loop until the worker has finished. Log, task rows and status line all go through
 * PrintLine. Success needs three things together: the click was handled, the log has no failure
 * line, and the back end holds the day's files.
 */
#include "standin/program/ReportNow.h"

#include "platform/system/CodePage.h"
#include "platform/system/Exception.h"
#include "platform/ui/model/Timer.h"
#include "standin/backend/report/ReportFunctions.h"

#include <QCoreApplication>

#include <array>
#include <iostream>
#include <span>

namespace qx::standin {
namespace {

constexpr int AUTOMATIC_REPORT_ENTRY = 4;
constexpr std::string_view FAILURE_LINE = "ERR";

// The plug-in carries its own framework, so its controls are known only by name and as the platform's classes.
template <typename Control>
Control& ControlOf(const TForm& form, const std::string& name)
{
    // The cast gives null both for a missing component and for one of another class, so the two
    // share one message.
    auto* control = dynamic_cast<Control*>(form.FindComponent(name));
    if (control == nullptr) {
        throw Exception("The automatic window has no " + name);
    }
    return *control;
}

void PrintLine(std::span<const std::string_view> parts)
{
    QXStringVector shown;
    for (const std::string_view part : parts) {
        // Empty cells are left out, so "09:30", "", "ERR" prints as "09:30 ERR", and a row of
        // empty cells prints nothing.
        if (!part.empty()) {
            shown.emplace_back(part);
        }
    }
    if (!shown.empty()) {
        std::cout << AnsiToUtf8(shown.Join(" ")) << '\n';
    }
}

// Oldest first. False when a line tells of a failure.
bool PrintLog(const TListItems& lines)
{
    bool isClean = true;
    // The list has its newest line at index 0, so it is walked backwards.
    for (int index = lines.Count() - 1; index >= 0; --index) {
        const TListItem* line = lines[index];
        PrintLine(line->Cells());
        isClean = isClean && line->Caption() != FAILURE_LINE;
    }
    return isClean;
}

} // namespace

// Every box is answered with OK at once, whatever buttons its type asks for, so nothing waits for
// a user.
int PrintedBoxes::Show(const QString& text, const QString& caption, int /*type*/)
{
    std::cout << '[' << caption.toStdString() << "] " << text.toStdString() << '\n';
    return IDOK;
}

bool ReportNow(MainWindow& mainWindow, BackEnd& bank)
{
    const TForm* window = mainWindow.OpenEntry(AUTOMATIC_REPORT_ENTRY);
    if (window == nullptr) {
        throw Exception("The automatic window did not open");
    }
    auto& button = ControlOf<TControl>(*window, "btnUpload");
    const bool hasEnded = button.HandleEvent([&button] { button.Click(); });
    // The run goes on a worker, and gives the timer back when it ends.
    const auto& timer = ControlOf<TTimer>(*window, "tmUpload");
    // The enabled timer is the sign of the end. The loop must process events, not just sleep, so
    // that what the worker leaves to this thread gets done.
    while (!timer.Enabled()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    const bool isClean = PrintLog(ControlOf<TCustomListView>(*window, "lvInfo").Items());
    for (const TListItem* run : ControlOf<TCustomListView>(*window, "lvTask").Items().All()) {
        PrintLine(run->Cells());
    }
    const std::string status = ControlOf<TControl>(*window, "StatusBar").Text();
    PrintLine(std::array{std::string_view(status)});

    bool isOnRecord = false;
    bank.WithData([&isOnRecord](Database& data, const Cipher&) { isOnRecord = HoldsTheDaysFiles(data); });
    return hasEnded && isClean && isOnRecord;
}

} // namespace qx::standin
