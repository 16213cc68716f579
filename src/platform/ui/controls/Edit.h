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

    static constexpr int PAGE_MARGIN = 2;

    // Whether a field of several lines, made from now on, can show formatted text.
    bool FRichText = false;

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
    explicit TCustomMemo(TComponent* owner) : TCustomMemo(owner, false) {}

    TStrings& Lines() const { return *FLines; }

    bool WordWrap() const;
    void SetWordWrap(bool wrap);
    void SetScrollBars(TScrollStyle style);

    // Whether those scroll bars go while the text fits.
    void SetHideScrollBars(bool hide);

    bool WantReturns = true;
    bool WantTabs = false;

protected:
    TCustomMemo(TComponent* owner, bool richText);

    bool TypeChar(std::string_view character) override;
    bool WantsKey(int key) const override;

private:
    std::unique_ptr<TStrings> FLines;
    TScrollStyle FScrollBars = ssNone;
    bool FHideScrollBars = false;
};

} // namespace qx
