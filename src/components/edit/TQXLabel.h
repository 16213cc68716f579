// A label that, without AutoSize, wraps its caption to its width and shortens it to its height. That happens when the
// caption is set, so size the label first. The hint holds the whole caption.
#pragma once

#include "components/edit/LanguageType.h"
#include "platform/ui/controls/Label.h"
#include "types/QXString.h"

namespace qx {

class TQXLabel : public TCustomLabel {
    Q_OBJECT
    QX_PUBLISH(bool, AutoSize)
    QX_PUBLISH(std::string, Caption)
    QX_PUBLISH(std::string, DataField)
    QX_PUBLISH(qx::TLanguageType, Language)
    QX_PUBLISH(qx::TFont, Font)
    QX_PUBLISH(bool, ParentFont)
    QX_PUBLISH(bool, Visible)
    QX_PUBLISH(bool, WordWrap)
    QX_PUBLISH(bool, Transparent)
    QX_PUBLISH(qx::TAlign, Align)
    QX_PUBLISH(qx::TAlignment, Alignment)

public:
    using TCustomLabel::TCustomLabel;

    // The caption as it was set; Text is what is shown.
    QXString Caption() const { return FCaption.Bytes(); }

    const QXString& DataField() const { return FDataField; }
    void SetDataField(std::string_view key) { FDataField = key; }
    TLanguageType Language() const { return FLanguage; }
    void SetLanguage(TLanguageType language) { FLanguage = language; }

protected:
    void SetControlText(const TText& text) override;

private:
    QString Fitted(const QString& caption) const;

    TText FCaption;
    QXString FDataField;
    TLanguageType FLanguage = ltAnsi;
};

} // namespace qx
