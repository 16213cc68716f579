// A group box with one radio button for each of its items. OnClick follows every choice, also one by code.
#pragma once

#include "platform/ui/controls/Buttons.h"
#include "platform/ui/controls/Containers.h"
#include "platform/ui/model/Strings.h"

namespace qx {

class TRadioGroup : public TCustomGroupBox {
    Q_OBJECT
    QX_PUBLISH_CONTROL
    QX_PUBLISH(std::string, Caption)
    QX_PUBLISH(qx::TColor, Color)
    QX_PUBLISH(int, Columns)
    QX_PUBLISH(int, ItemIndex)

public:
    explicit TRadioGroup(TComponent* owner);

    TStrings& Items() { return FItems; }

    // -1 for none.
    int ItemIndex() const;
    void SetItemIndex(int index);

    // The buttons fill one column after the other.
    int Columns() const { return FColumns; }
    void SetColumns(int columns);

protected:
    void FontChanged() override;
    void Resized() override;

private:
    void UpdateButtons();
    void ArrangeButtons();

    TStringList FItems;
    std::vector<TRadioButton*> FButtons;
    int FColumns = 1;
};

} // namespace qx
