// A labelled edit for choosing several entries. Its button drops a check list onto the form. The text, the checked
// keys joined by SepChar, is the stored choice; the marks follow it whenever the list opens.
#pragma once

#include "components/edit/choice/Choices.h"
#include "components/edit/typed/CustomQXLabeledEdit.h"
#include "platform/ui/controls/Buttons.h"
#include "platform/ui/controls/ListBox.h"

namespace qx {

class TCustomQXCheckComboBox : public TCustomQXLabeledEdit {
    Q_OBJECT

public:
    // An owner that is a windowed control becomes the parent too.
    explicit TCustomQXCheckComboBox(TComponent* owner);

    // Builds the rows anew, all unchecked; the other two replace the entries first (see Choices.h).
    void Init();
    void Init(const QXProperty& pairs);
    void Init(const QXStringVector& items, std::string_view separator);

    QXStringVector GetCheckedKeys() const { return Checked(&Choice::Key); }
    QXStringVector GetCheckedValues() const { return Checked(&Choice::Value); }

    // Between key and value in a row, and between the keys in the text.
    const QXString& LinkSymbol() const { return FLinkSymbol; }
    void SetLinkSymbol(std::string_view symbol) { FLinkSymbol = symbol; }
    const QXString& SepChar() const { return FSepChar; }
    void SetSepChar(std::string_view separator) { FSepChar = separator; }

    // The system parameter from which the base form fills the list.
    const QXString& SysParameter() const { return FSysParameter; }
    void SetSysParameter(std::string_view name) { FSysParameter = name; }

    TSpeedButton* Button() const { return FButton; }
    int ButtonSpacing() const { return FButtonSpacing; }
    void SetButtonSpacing(int spacing);
    TBitmap Glyph() const { return FButton ? FButton->Glyph() : TBitmap(); }
    void SetGlyph(const TBitmap& glyph);

    TCheckListBox* CheckList() const { return FList; }
    int CheckListHeight() const { return FCheckListHeight; }
    void SetCheckListHeight(int greatest) { FCheckListHeight = greatest; }

protected:
    void UpdateCompanions() override;

private:
    void ButtonOnClick();
    void CheckListBoxOnExit();
    void CheckListBoxOnClickCheck();

    QXStringVector Checked(QXString Choice::*field) const;
    void MarkFromText();
    void SetCheckListBoxPosition();

    QPointer<TSpeedButton> FButton;
    QPointer<TCheckListBox> FList;
    Choices FChoices;
    QXString FLinkSymbol = "-";
    QXString FSepChar = "; ";
    QXString FSysParameter;
    int FButtonSpacing = 0;
    int FCheckListHeight = 120;
};

} // namespace qx
