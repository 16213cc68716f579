// Opens the plug-in's windows as a host does and works them as a user does; link qx_test_plugin. The plug-in carries
// its own copy of the framework, so its controls are reached by name and through the platform's classes alone.
// All texts are UTF-8. What cannot be found, or does not happen in time, throws.
#pragma once

#include "platform/ui/controls/ComboBox.h"
#include "support/UserInput.h"
#include "support/host/StandInHost.h"

#include <source_location>
#include <stdexcept>

namespace qx {

// By the commands of the plug-in's menu.
enum class PluginWindow { Configuration = 1, LargePayments, DailyTotals, Automatic, Files };

// Declare it after the host: it frees the windows that are left.
class PluginWindows {
public:
    explicit PluginWindows(const StandInHost& host) : FPlugin(host.LoadPlugin()) {}
    ~PluginWindows();
    PluginWindows(const PluginWindows&) = delete;
    PluginWindows& operator=(const PluginWindows&) = delete;

    // Returns when the window is active and has been through its first-show step.
    TForm& Open(PluginWindow window) const;

private:
    LoadedPlugin FPlugin;
};

template <typename Component = TWinControl>
Component& Find(const TForm& form, std::string_view name)
{
    auto* found = dynamic_cast<Component*>(form.FindComponent(name));
    if (found == nullptr) {
        throw std::runtime_error(form.ClassName() + " has no such " + std::string(name));
    }
    return *found;
}

// A control's caption or text; of "StatusBar", the status text.
std::string TextOf(const TForm& form, std::string_view name);

// What a list shows: its cells row by row, and one column of them.
std::vector<std::vector<std::string>> CellsOf(const TForm& form, std::string_view list);
std::vector<std::string> ColumnOf(const TForm& form, std::string_view list, int column);

// Handles events until the condition holds.
void WaitUntil(const std::function<bool()>& condition, std::source_location caller = std::source_location::current());

// Writes <folder>/<name>.png when the environment's QX_SCREENSHOTS names a folder.
void SaveScreenshot(TForm& form, std::string_view name);

namespace user {

void Click(const TForm& form, std::string_view name);

// Clicks into an edit and types over its text.
void Fill(const TForm& form, std::string_view edit, std::string_view ascii);

// Drops a combo box's list and clicks the first entry that contains the text.
void Choose(const TForm& form, std::string_view comboBox, std::string_view text);

void ClickRow(const TForm& form, std::string_view list, int row);
void DoubleClickRow(const TForm& form, std::string_view list, int row);
void ClickCheckBox(const TForm& form, std::string_view list, int row);
void ClickHeader(const TForm& form, std::string_view list, int column);

// Runs open, which must show a modal form, and then work once that form is ready. A form that work leaves open is
// closed. Returns when open has.
void InDialog(const std::function<void()>& open, const std::function<void(TForm& dialog)>& work);

} // namespace user

} // namespace qx
