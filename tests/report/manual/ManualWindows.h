// What the tests of the manual windows share: a configured host with the plug-in loaded, and the user's usual steps.
#pragma once

#include "support/host/PluginWindows.h"
#include "support/host/ReportingRig.h"

namespace qx {

inline constexpr char RESULTS[] = "plResult";

class ManualWindows : public ReportingRig {
public:
    using ReportingRig::ReportingRig;

    // Opens a reporting window and fills its list. The journal is empty afterwards.
    TForm& OpenSynchronised(PluginWindow window)
    {
        TForm& form = Windows.Open(window);
        user::Click(form, "btSync");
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

inline void ClickAndWork(const TForm& form, std::string_view button, const std::function<void(TForm& dialog)>& work)
{
    user::InDialog([&] { user::Click(form, button); }, work);
}

} // namespace qx
