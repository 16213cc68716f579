// A memo whose runs of text have fonts of their own and whose paragraphs are aligned one by one. Only code formats it:
// what the user types or pastes is plain text.
#pragma once

#include "platform/ui/controls/Edit.h"

class QTextEdit;

namespace qx {

struct TTextAttributes {
    int Size = 0; // in points; 0 is that of the control's font
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;

    bool operator==(const TTextAttributes&) const = default;
};

class TCustomRichEdit : public TCustomMemo {
    Q_OBJECT

public:
    explicit TCustomRichEdit(TComponent* owner);

    // Those of the selection, which inserted text takes.
    TTextAttributes SelAttributes() const;
    void SetSelAttributes(const TTextAttributes& attributes);
    void ResetSelAttributes();

    // Of the paragraphs that the selection touches.
    TAlignment ParagraphAlignment() const;
    void SetParagraphAlignment(TAlignment alignment);

    // Replaces the selection, also in a read-only control, and puts the caret behind the text.
    void SetSelText(const TText& text);

    // What follows the last line break.
    std::string LastLine() const;

    // The room between the frame and the text.
    void SetBorderWidth(int width);

private:
    QTextEdit* FPage;
};

} // namespace qx
