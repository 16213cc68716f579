// A rich edit for notices and summaries, written in a small markup of its own that docs/formats.md describes.
#pragma once

#include "common/TextType.h"
#include "components/edit/typed/DataEntry.h"
#include "platform/ui/controls/RichEdit.h"
#include "types/QXProperty.h"

namespace qx {

class TQXRichEdit : public TCustomRichEdit, public DataEntry {
    Q_OBJECT
    QX_PUBLISH(bool, ReadOnly)
    QX_PUBLISH(bool, WordWrap)
    QX_PUBLISH(int, MaxLength)
    QX_PUBLISH(qx::TColor, Color)
    QX_PUBLISH(qx::TFont, Font)
    QX_PUBLISH(bool, ParentFont)
    QX_PUBLISH(std::string, ImeName)
    QX_PUBLISH(qx::TTextType, TextType)
    QX_PUBLISH_DATA_ENTRY

public:
    explicit TQXRichEdit(TComponent* owner);

    // Inserts marked-up text at the selection and returns its length in bytes, without tags and column filling. A key
    // that the text refers to and the record lacks is added to it. A malformed tag throws Exception; what precedes the
    // tag has been inserted by then.
    int Add(const QXString& text, QXProperty& record);

    // Applies one tag, given without its brackets.
    void SetAttributes(const QXString& tag);

    // Stored only: the control filters no input.
    TTextType TextType() const { return FTextType; }
    void SetTextType(TTextType type) { FTextType = type; }

private:
    int Flush(std::string& run);
    int ApplyTag(std::string_view tag);
    int TakeNumber(std::string_view& rest, std::string_view errorCode) const;
    void SkipQuotedText(std::string_view& rest) const;
    [[noreturn]] void Fail(std::string_view code, std::string_view detail = {}) const;

    TTextType FTextType = ttAny;
};

} // namespace qx
