// A whole number within a range, typed or stepped with two arrows.
#pragma once

#include "platform/ui/model/WinControl.h"

#include <QSpinBox>

namespace qx {

class TSpinEdit : public TWinControl {
    Q_OBJECT
    QX_PUBLISH_CONTROL
    QX_PUBLISH(int, Value)

public:
    explicit TSpinEdit(TComponent* owner) : TWinControl(owner), FBox(Wrap<QSpinBox>())
    {
        MakeFocusable();
        SetColor(clWindow);
        TControl::SetBounds(0, 0, 121, 22);
    }

    int Value() const { return FBox->value(); }
    void SetValue(int value) { FBox->setValue(value); }
    void SetRange(int minValue, int maxValue) { FBox->setRange(minValue, maxValue); }

private:
    QSpinBox* FBox;
};

} // namespace qx
