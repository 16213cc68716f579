// The input rules that typed edits and typed grid columns have in common. A character is judged by its first byte.
#pragma once

#include "types/QXString.h"

namespace qx {

// Backspace and the like, which every rule lets pass.
constexpr bool IsControlCode(int code)
{
    return code > 0 && code < ' ';
}

// A text as it is being typed into. Positions are in characters.
struct EditedText {
    std::string Text;
    int SelStart = 0;
    int SelLength = 0;
};

// How a text that is meant as a number divides.
struct NumberShape {
    explicit NumberShape(std::string_view text);

    bool Negative;
    int Point; // the text's length when it has none
    bool HasPoint;
    int IntegerDigits;
    int DecimalDigits;
};

struct InputLimits {
    bool AllowsExtra(int code) const;
    bool AllowsInText(int code) const;
    bool AllowsInNumber(int code, const EditedText& edited) const;

    int IntLength = 0; // digits before the point; with 0 a number takes none
    int DecLength = 0; // digits after it
    bool CanBeNegative = false;
    bool ContainsLetter = false;
    bool ContainsNumber = false;
    bool ContainsChinese = false;
    bool ContainsExtraChar = false;
    QXString ExtraChar;
};

} // namespace qx
