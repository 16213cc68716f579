// Edits and memos. OnChange follows every change of the text, also one by code.
#pragma once

#include "platform/ui/controls/TextControl.h"
#include "platform/ui/model/Form.h"
#include "platform/ui/model/Strings.h"

namespace qx {

// bsNone or bsSingle.
using TBorderStyle = TFormBorderStyle;

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

class TCustomEdit : public TTextControl {
    Q_OBJECT

public:
    explicit TCustomEdit(TComponent* owner);

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment alignment);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle style);

    // Whether the height follows the font.
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool autoSize) { FAutoSize = autoSize; }

    // Any character but 0 hides the text.
    char PasswordChar() const { return FPasswordChar; }
    void SetPasswordChar(char mask);

    bool MultiLine() const { return FMultiLine; }
    void SetMultiLine(bool multiLine);

protected:
    void SetControlText(const TText& text) override;
    void FontChanged() override;
    bool TypeChar(std::string_view character) override;
    bool WantsKey(int key) const override;

private:
    void CreateField();
    void ApplyLook();

    TAlignment FAlignment = taLeftJustify;
    TBorderStyle FBorderStyle = bsSingle;
    char FPasswordChar = '\0';
    bool FAutoSize = true;
    bool FMultiLine = false;
    bool FSettingText = false;
};

class TEdit : public TCustomEdit {
    Q_OBJECT
    QX_PUBLISH_CONTROL
    QX_PUBLISH_IME
    QX_PUBLISH(std::string, Text)
    QX_PUBLISH(qx::TColor, Color)
    QX_PUBLISH(bool, ReadOnly)

public:
    using TCustomEdit::TCustomEdit;
};

class TCustomMemo : public TCustomEdit {
    Q_OBJECT

public:
    explicit TCustomMemo(TComponent* owner);

    TStrings& Lines() const { return *FLines; }

    bool WordWrap() const;
    void SetWordWrap(bool wrap);
    void SetScrollBars(TScrollStyle style);

    bool WantReturns = true;
    bool WantTabs = false;

protected:
    bool TypeChar(std::string_view character) override;
    bool WantsKey(int key) const override;

private:
    std::unique_ptr<TStrings> FLines;
};

} // namespace qx
