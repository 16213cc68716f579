// The mouse cursor over all windows: one value, not a stack. Any thread may call it.
#pragma once

namespace qx {

enum TCursor { crDefault, crHourGlass };

TCursor ScreenCursor();
void SetScreenCursor(TCursor cursor);

// Shows the hourglass for as long as it lives, then the default cursor.
class HourGlass {
public:
    HourGlass() { SetScreenCursor(crHourGlass); }
    ~HourGlass() { SetScreenCursor(crDefault); }
    HourGlass(const HourGlass&) = delete;
    HourGlass& operator=(const HourGlass&) = delete;
};

} // namespace qx
