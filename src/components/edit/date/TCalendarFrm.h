// The dialog behind a date edit's button. The user picks the day and the hour; minutes and seconds run by themselves.
#pragma once

#include "components/edit/LanguageType.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/MonthCalendar.h"
#include "platform/ui/controls/SpinEdit.h"
#include "platform/ui/model/Form.h"

namespace qx {

class TCalendarFrm : public TForm {
    Q_OBJECT

public:
    // Starts at a text of 8 or 14 digits, or else now.
    TCalendarFrm(TComponent* owner, TLanguageType language, std::string_view dateText);

    // What the controls show.
    TDateTime DateTime() const;

private:
    void LayOut(TLanguageType language);
    void ShowValue(const TDateTime& value);
    void TmTimer();

    TMonthCalendar* FCalendar = nullptr;
    TSpinEdit* FHourSed = nullptr;
    TEdit* FMinEd = nullptr;
    TEdit* FSecEd = nullptr;
};

} // namespace qx
