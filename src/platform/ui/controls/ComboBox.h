// An edit with a list to choose from. Nothing is chosen at first, and the text need not be an entry. OnChange follows
// the user's changes only.
#pragma once

#include "platform/ui/controls/TextControl.h"
#include "platform/ui/model/Strings.h"

namespace qx {

class ComboWidget;

// csSimple has no list to drop; csDropDownList cannot be typed into.
enum TComboBoxStyle : int { csDropDown, csSimple, csDropDownList };

class TCustomComboBox : public TTextControl {
    Q_OBJECT

public:
    explicit TCustomComboBox(TComponent* owner);

    // Items and SetItemIndex call HandleNeeded first.
    TStrings& Items();

    // -1 for none, which empties the text. Setting the text chooses the entry that has it, if there is one.
    int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int index);

    TComboBoxStyle Style() const { return FStyle; }
    void SetStyle(TComboBoxStyle style);
    bool DroppedDown() const;
    void SetDroppedDown(bool dropped);

    // The height follows the font.
    void SetBounds(int left, int top, int width, int height) override;

protected:
    // The list has closed.
    virtual void CloseUp() {}

    void SetControlText(const TText& text) override;
    void FontChanged() override;
    bool TypeChar(std::string_view character) override;
    bool AcceptsPaste(std::string_view) override { return FStyle != csDropDownList; }
    bool FilterEvent(QWidget& target, QEvent& event) override;

private:
    void MirrorChange(TStringList::Change change, int index);
    void Select(int index, const QString& text);

    ComboWidget* FBox;
    TStringList FItems;
    int FItemIndex = -1;
    TComboBoxStyle FStyle = csDropDown;
};

} // namespace qx
