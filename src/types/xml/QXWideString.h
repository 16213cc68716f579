// The UTF-16 values that pass between the framework's byte strings and the platform's XML layer.
#pragma once

#include "platform/system/CodePage.h"
#include "types/QXString.h"

#include <optional>
#include <variant>

namespace qx {

// A counted UTF-16 text that may be null.
using BSTR = std::optional<std::u16string>;

class QXWideString : public std::u16string {
public:
    QXWideString() = default;
    QXWideString(const char16_t* text, std::size_t length) : std::u16string(text, length) {}

    // Empty when the text is null or does not convert. A negative length throws TException.
    QXWideString(const char* text, int length, int codePage = AnsiCodePage());

    // A null or empty text gives false and changes nothing.
    bool FromBSTR(BSTR& text, bool release);

    // Null for an empty string.
    BSTR ToBSTR() const;

    // A character that the code page lacks becomes "?".
    QXString ToString(int codePage = AnsiCodePage()) const;
};

// The length of a byte text as the converting constructor takes it; throws TException when it does not fit.
int CheckedLength(std::size_t length);

class QXBSTRWrapper {
public:
    explicit QXBSTRWrapper(const char16_t* text) : FText(text == nullptr ? BSTR() : BSTR(text)) {}
    virtual ~QXBSTRWrapper() = default;

    // A null text reads as an empty one.
    operator std::u16string_view() const { return FText ? std::u16string_view(*FText) : std::u16string_view(); }

private:
    BSTR FText;
};

// A node type or a node value.
class QXVariant {
public:
    // Holds nothing for a text that does not convert, so that it cannot be taken for an empty one.
    using View = std::variant<std::monostate, std::int32_t, std::u16string_view>;

    explicit QXVariant(std::int32_t value) : FValue(value) {}

    // Takes the ANSI text up to its first zero byte.
    explicit QXVariant(const QXString& text, int codePage = AnsiCodePage());
    virtual ~QXVariant() = default;

    // A text stays owned by this object.
    View GetVariant() const;

private:
    std::variant<std::monostate, std::int32_t, std::u16string> FValue;
};

} // namespace qx
