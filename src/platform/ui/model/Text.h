// A text for a control: ANSI bytes from data, or a designed caption written as u"确定", which reads the same under
// every code page.
#pragma once

#include "platform/system/QtText.h"

#include <variant>

namespace qx {

class TText {
public:
    TText() = default;
    TText(const char16_t* designed) : FText(QString::fromUtf16(designed)) {}
    TText(QString text) : FText(std::move(text)) {}
    TText(const std::convertible_to<std::string_view> auto& bytes) : FText(std::string(std::string_view(bytes))) {}
    TText(std::string&& bytes) : FText(std::move(bytes)) {}

    std::string Bytes() const
    {
        return IsUnicode() ? FromQString(std::get<QString>(FText)) : std::get<std::string>(FText);
    }
    // The same, moved out of a text that goes away.
    std::string TakeBytes() &&
    {
        return IsUnicode() ? FromQString(std::get<QString>(FText)) : std::move(std::get<std::string>(FText));
    }
    QString Unicode() const { return IsUnicode() ? std::get<QString>(FText) : ToQString(std::get<std::string>(FText)); }

private:
    bool IsUnicode() const { return std::holds_alternative<QString>(FText); }

    std::variant<std::string, QString> FText;
};

} // namespace qx
