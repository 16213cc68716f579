// The loaded plug-in between a back end and an FTP server, at an hour when the automatic report is due.
#pragma once

#include "platform/ui/model/Timer.h"
#include "report/manual/ManualWindows.h"

namespace qx {

inline constexpr char PACKAGE_BUTTON[] = "btUploadXML";
inline constexpr char SHEET_BUTTON[] = "btUploadExcel";

class ReportingDesk : public ManualWindows {
public:
    explicit ReportingDesk(const standin::Language& language = SIMPLIFIED_CHINESE) : ManualWindows(language)
    {
        Set({2024, 5, 6, 18, 30, 0});
    }

    // Lets a minute pass for the automatic window, and waits for the run that it starts.
    void Tick(const TForm& automatic)
    {
        Advance(std::chrono::minutes(1));
        if (const auto& timer = Find<TTimer>(automatic, "tmUpload"); timer.Enabled()) {
            timer.OnTimer();
            WaitUntil([&timer] { return timer.Enabled(); });
        }
    }
};

} // namespace qx
