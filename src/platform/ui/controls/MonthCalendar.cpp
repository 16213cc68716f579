/*
 * Wraps a QCalendarWidget as a control; the chosen date is held by the widget alone and converted
 * at each read and write.
 */
#include "platform/ui/controls/MonthCalendar.h"

#include <QCalendarWidget>
#include <QHeaderView>
#include <QToolButton>

namespace qx {

TMonthCalendar::TMonthCalendar(TComponent* owner) : TWinControl(owner), FCalendar(Wrap<QCalendarWidget>())
{
    MakeFocusable();
    FCalendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    for (QHeaderView* header : FCalendar->findChildren<QHeaderView*>()) {
        header->setMinimumSectionSize(1); // or a low calendar would lose its last week
    }
    TControl::SetBounds(0, 0, 267, 153);
}

TDateTime TMonthCalendar::Date() const
{
    const QDate date = FCalendar->selectedDate();
    return {date.year(), date.month(), date.day()};
}

void TMonthCalendar::SetDate(const TDateTime& date)
{
    FCalendar->setSelectedDate({date.Year, date.Month, date.Day});
}

void TMonthCalendar::SetTitleBackColor(TColor color)
{
    // Qt offers no access to the title bar, so it is found as the parent of a tool button on it,
    // which must exist. The bar paints its background in the Highlight colour.
    QWidget* title = FCalendar->findChild<QToolButton*>()->parentWidget();
    QPalette colors;
    colors.setColor(QPalette::Highlight, ToQColor(color));
    title->setPalette(colors);
}

void TMonthCalendar::SetLocale(const QLocale& locale)
{
    FCalendar->setLocale(locale);
}

} // namespace qx
