// A control's font, as a value. Sizes are in pixels at 96 dots per inch, as the windows are laid out.
#pragma once

#include "platform/ui/graphics/Color.h"

#include <QFont>

namespace qx {

constexpr int ANSI_CHARSET = 0;
constexpr int GB2312_CHARSET = 134;
constexpr int CHINESEBIG5_CHARSET = 136;

struct TFont {
    QString Name = QStringLiteral("宋体");
    int Height = -12; // the characters' height in pixels, negated
    TColor Color = clWindowText;
    int Charset = GB2312_CHARSET; // stored only: widgets show Unicode
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;

    // In points.
    int Size() const;
    void SetSize(int points);

    bool operator==(const TFont&) const = default;
};

// A face that is not installed gives way to an installed Chinese one.
QFont ToQFont(const TFont& font);

int TextWidth(const TFont& font, const QString& text);
int TextHeight(const TFont& font);

} // namespace qx
