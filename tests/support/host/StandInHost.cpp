#include "support/host/StandInHost.h"

#include "standin/Layout.h"
#include "types/Pieces.h"

#include <QApplication>
#include <QTextBlock>
#include <QTextDocument>
#include <QWidget>

#include <stdexcept>

namespace qx {
namespace {

QWidget* OpenPrintPreview()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto found = std::ranges::find_if(windows, [](QWidget* w) { return w->inherits("QPrintPreviewDialog"); });
    return found == windows.end() ? nullptr : *found;
}

std::runtime_error StartFailure(const ScriptedBoxes& boxes)
{
    return std::runtime_error("Start-up failed: " + (boxes.Shown.empty() ? "" : boxes.Shown.back().Text));
}

} // namespace

void RecordingWindow::WndProc(TMessage& message)
{
    // Noted before the handler runs, so Received keeps the message as it arrived even if OnMessage
    // changes it.
    Received.push_back(message);
    if (OnMessage) {
        OnMessage(message);
    }
}

StandInHost::StandInHost(const standin::Language& language, Start start) : Host(Home.Native(), language)
{
    // Set before the host starts, so that start-up already finds the main window.
    SetSysPropertyPtr(property::MAIN_FORM, MainWindow.Handle());
    if (start == Start::Now && !Host.Start()) {
        throw StartFailure(Boxes);
    }
}

StandInHost::~StandInHost()
{
    // Deleting a preview takes it off the list of top-level windows, so the loop ends after the
    // last one.
    while (const QWidget* preview = OpenPrintPreview()) {
        delete preview;
    }
}

void StandInHost::Answer(const QXString& function, QXIniPlus reply)
{
    Bank().SetFunction(function, [reply = std::move(reply)](const standin::Call&) { return reply; });
}

std::vector<std::string> StandInHost::RequestedFunctions()
{
    std::vector<std::string> functions;
    for (const standin::JournalEntry& entry : Bank().Requests()) {
        functions.push_back(entry.Function);
    }
    return functions;
}

std::vector<std::string> StandInHost::LogLines() const
{
    constexpr std::size_t TIME_LENGTH = std::string_view("yyyy-mm-dd hh:nn:ss ").size();
    std::vector<std::string> lines;
    ForEachPiece(ReadFile(Home.Path(standin::layout::LOG)).value_or(""), "\n", [&](std::string_view line) {
        // "2024-05-06 09:30:15 INFO Ready" becomes "INFO Ready". A line without a leading year and
        // dash continues the entry before it, so a text of several lines stays one element.
        const bool startsEntry = line.size() > TIME_LENGTH && StrIsDigits(line.substr(0, 4)) && line[4] == '-';
        if (startsEntry) {
            lines.emplace_back(line.substr(TIME_LENGTH));
        } else if (!line.empty()) {
            lines.back().append("\n").append(line);
        }
    });
    return lines;
}

void StandInHost::SetWindowTexts(std::string_view formClass, std::string_view utf8Text) const
{
    const std::string folder = Home.Path(standin::layout::LANGUAGE) + "Quorant\\";
    if (!ForceDirectories(folder) || !WriteFile(folder + std::string(formClass) + ".INI", utf8Text)) {
        throw std::runtime_error("Cannot write into " + folder);
    }
}

std::vector<std::string> StandInHost::TakePrintPreview()
{
    std::vector<std::string> texts;
    if (const std::unique_ptr<QWidget> preview{OpenPrintPreview()}) {
        // Direct children only, so that a document belonging to a control inside the dialog is not
        // taken for the printed one.
        const auto* document = preview->findChild<QTextDocument*>({}, Qt::FindDirectChildrenOnly);
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            texts.push_back(block.text().toStdString());
        }
    }
    return texts;
}

} // namespace qx
