// Digits and integers in Chinese numerals, capital (壹贰叁) or small (一二三). The exported functions write Big5 under
// that code page and GBK under any other. Any thread may call them.
#pragma once

#include "convert/WordTables.h"
#include "types/Export.h"

namespace qx {

// One numeral for each digit; other characters give nothing.
QX_EXPORT QXString Change_to_Ucase(char digit, bool capital);
QX_EXPORT QXString Change_to_Ucase(std::string_view digits, bool capital);

// In small numerals, despite the name: 1050 gives 一千零五十.
QX_EXPORT QXString IntToUpcase(std::int32_t number);

// Writes in one style and one form, whatever becomes of the code page meanwhile.
class NumeralWriter {
public:
    explicit NumeralWriter(bool capital) : FCapital(capital) {}

    const QXString& Word(const WordPair& word) const { return word[FForm]; }

    QXString Digit(char digit) const;
    QXString Digits(std::string_view digits) const;

    // The numeral and the word after it; nothing for '0' or for what is no digit.
    QXString Counted(char digit, const WordPair& unit) const;

    // Up to 13 digits, with their place words. Zero gives the empty text.
    QXString Integer(std::string_view digits) const;

private:
    const WordPair& PlaceWord(std::size_t power) const;
    QXString ZeroPlace(std::string_view digits, std::size_t power) const;

    bool FCapital;
    WordForm FForm = SystemWordForm();
};

} // namespace qx
