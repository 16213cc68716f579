// The base of the controls that are typed into. Whatever the user enters passes a filter: typed and committed
// characters AcceptsChar, and text that is pasted, by whatever means, or dropped AcceptsPaste.
#pragma once

#include "platform/ui/controls/TextField.h"
#include "platform/ui/model/WinControl.h"

namespace qx {

class TTextControl : public TWinControl {
    Q_OBJECT

public:
    // Line breaks read as CR LF.
    TText ControlText() const override;
    void Clear() { SetText({}); }

    // In characters; 0 is no limit. It binds only the user's input.
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int length) { FMaxLength = length; }

    bool ReadOnly() const { return FField->ReadOnly(); }
    void SetReadOnly(bool readOnly) { FField->SetReadOnly(readOnly); }

    // In characters. Without a selection the start is the caret.
    int SelStart() const { return FField->SelectionStart(); }
    int SelLength() const { return FField->SelectionLength(); }
    void SetSelection(int start, int length);
    void SelectAll() { SetSelection(0, std::numeric_limits<int>::max()); }

    void PasteFromClipboard();

    TNotifyEvent OnChange;

protected:
    explicit TTextControl(TComponent* owner);

    virtual void Change() { Fire(OnChange); }
    virtual bool AcceptsPaste(std::string_view /*text*/) { return true; }

    // Puts the user's text in place of the selection, as far as MaxLength and ReadOnly allow.
    void Enter(std::string_view text);

    // The height that one line of the font needs.
    int LineHeight() const { return std::abs(Font().Height) + 9; }

    bool TypeChar(std::string_view character) override;
    bool FilterEvent(QWidget& target, QEvent& event) override;

    std::unique_ptr<TextField> FField;

private:
    void Paste(const QString& text);
    void ShowEditMenu(QPoint screenPosition);

    int FMaxLength = 0;
};

} // namespace qx
