// What the tests of the manual windows share: a configured host with the plug-in loaded, and the user's usual steps.
#pragma once

#include "support/host/PluginWindows.h"
#include "support/host/ReportingRig.h"

namespace qx {

inline constexpr char RESULTS[] = "plResult";

// Clicks btnQuery or btSync and waits for the query that it starts on a worker; btSync is off while one runs.
inline void Query(const TForm& form, std::string_view button = "btnQuery")
{
    user::Click(form, button);
    WaitUntil([&] { return Find(form, "btSync").Enabled(); });
}

class ManualWindows : public ReportingRig {
public:
    using ReportingRig::ReportingRig;

    // Opens a reporting window and fills its list. The journal is empty afterwards.
    TForm& OpenSynchronised(PluginWindow window)
    {
        TForm& form = Windows.Open(window);
        Query(form, "btSync");
        Bank().ClearRequests();
        return form;
    }

    // What the latest request of the function had in a section.
    QXPropertyVector Sent(std::string_view function, std::string_view section)
    {
        QXPropertyVector records;
        for (const standin::JournalEntry& entry : Bank().Requests()) {
            if (entry.Function == function) {
                records = entry.Request.Records(section);
            }
        }
        return records;
    }

    PluginWindows Windows{*this};
};

inline void Upload(const TForm& form, std::string_view button)
{
    user::Click(form, button);
    WaitUntil([&] { return Find(form, button).Enabled(); });
}

// A button that makes the dialog's content ready on a worker is disabled until it shows the dialog. Then waits for the
// query with which a reporting window shows what the dialog changed.
inline void ClickAndWork(const TForm& form, std::string_view button, const std::function<void(TForm& dialog)>& work)
{
    user::InDialog(
        [&] {
            user::Click(form, button);
            WaitUntil([&] { return Find(form, button).Enabled(); });
        },
        work);
    if (form.FindComponent("btSync") != nullptr) {
        WaitUntil([&] { return Find(form, "btSync").Enabled(); });
    }
}

} // namespace qx
