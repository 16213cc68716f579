/*
 * Adds character and paragraph formatting to the memo by way of its QTextEdit. Character
 * attributes apply to the selection or, without one, to text inserted next.
 */
#include "platform/ui/controls/RichEdit.h"

#include <QTextBlock>
#include <QTextEdit>

namespace qx {

// The cast relies on the base class creating a QTextEdit when given true.
TCustomRichEdit::TCustomRichEdit(TComponent* owner) : TCustomMemo(owner, true), FPage(static_cast<QTextEdit*>(Widget()))
{
    FPage->setAcceptRichText(false);
    SetHideScrollBars(true);
}

TTextAttributes TCustomRichEdit::SelAttributes() const
{
    const QTextCharFormat format = FPage->currentCharFormat();
    // A negative Height holds the size in pixels, and Size() converts it.
    const TFont sized{.Height = -format.intProperty(QTextFormat::FontPixelSize)};
    // Attributes the format leaves unset come from the widget's font.
    const QFont font = format.font().resolve(FPage->font());
    return {sized.Size(), font.bold(), font.italic(), font.underline(), font.strikeOut()};
}

void TCustomRichEdit::SetSelAttributes(const TTextAttributes& attributes)
{
    QTextCharFormat format;
    // A size of 0 or less is left out of the format, so the text's present size stays.
    if (attributes.Size > 0) {
        TFont sized;
        sized.SetSize(attributes.Size);
        format.setProperty(QTextFormat::FontPixelSize, -sized.Height);
    }
    format.setFontWeight(attributes.Bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(attributes.Italic);
    format.setFontUnderline(attributes.Underline);
    format.setFontStrikeOut(attributes.StrikeOut);
    FPage->setCurrentCharFormat(format);
}

void TCustomRichEdit::ResetSelAttributes()
{
    FPage->setCurrentCharFormat({});
}

TAlignment TCustomRichEdit::ParagraphAlignment() const
{
    const Qt::Alignment alignment = FPage->alignment();
    return alignment == Qt::AlignRight ? taRightJustify : alignment == Qt::AlignHCenter ? taCenter : taLeftJustify;
}

void TCustomRichEdit::SetParagraphAlignment(TAlignment alignment)
{
    FPage->setAlignment(ToQtAlignment(alignment));
}

void TCustomRichEdit::SetSelText(const TText& text)
{
    // Replaces the selection, if there is one.
    FPage->insertPlainText(text.Unicode());
}

std::string TCustomRichEdit::LastLine() const
{
    // A block is a paragraph, so a wrapped last paragraph is returned whole, and text ending in a
    // line break gives an empty string.
    return FromQString(FPage->document()->lastBlock().text());
}

void TCustomRichEdit::SetBorderWidth(int width)
{
    FPage->document()->setDocumentMargin(PAGE_MARGIN + width);
}

} // namespace qx
