// One month of days, from which one is chosen.
#pragma once

#include "platform/system/Clock.h"
#include "platform/ui/model/WinControl.h"

class QCalendarWidget;

namespace qx {

class TMonthCalendar : public TWinControl {
    Q_OBJECT
    QX_PUBLISH_CONTROL

public:
    explicit TMonthCalendar(TComponent* owner);

    // The time of day is 0 when read and ignored when set.
    TDateTime Date() const;
    void SetDate(const TDateTime& date);

    void SetTitleBackColor(TColor color);

    // The language of the names of months and days.
    void SetLocale(const QLocale& locale);

private:
    QCalendarWidget* FCalendar;
};

} // namespace qx
