// The mouse cursor over all windows: the hourglass while anything waits, else the default. Waits overlap, as a
// window's background task and the requests inside it do, so the hourglass stays until the last of them is over.
// Any thread may call these.
#pragma once

namespace qx {

enum TCursor { crDefault, crHourGlass };

TCursor ScreenCursor();

// Shows the hourglass for as long as it lives, and as long as any other lives.
class HourGlass {
public:
    HourGlass();
    ~HourGlass();
    HourGlass(const HourGlass&) = delete;
    HourGlass& operator=(const HourGlass&) = delete;
};

} // namespace qx
