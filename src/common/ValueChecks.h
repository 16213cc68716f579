// The checks behind the typed inputs, and the character tests of their key filters. A check shows nothing and throws
// nothing: it names what is wrong by a "BLPUB" message code. They work on bytes, and any thread may call them.
#pragma once

#include "common/TextType.h"
#include "types/QXString.h"

namespace qx {

// The code with which the type's check refuses the value. It is empty when the value is acceptable, and for a number
// that is no TTextType or whose type has no check. An amount may be grouped or empty here.
QXString CheckValueByType(std::string_view value, int type);

// Each of these sets the code when it refuses the text, and leaves it alone otherwise.
bool CheckCurrency(std::string_view text, std::string& code);
bool CheckInterestRate(std::string_view text, std::string& code);
bool CheckAccountNo(std::string_view text, std::string& code);
bool CheckDate(std::string_view text, std::string& code);
bool CheckTime(std::string_view text, std::string& code);
bool CheckDateTime(std::string_view text, std::string& code);
bool CheckPassword(std::string_view text, std::string& code);
bool CheckMobilePhone(std::string_view text, std::string& code);
bool CheckEmail(std::string_view text, std::string& code);
bool CheckBankName(std::string_view text, std::string& code);

// A day of the years 1900 to 9999.
bool IsValidDate(int year, int month, int day);

// These take a byte as 0 to 255, so a char has to go through unsigned char.
bool IsDigitChar(int code);
bool IsLetterChar(int code);
bool IsChineseChar(int code);

bool IsExtraChar(char c, std::string_view extraChars);

// Whether every byte belongs to the SWIFT X character set.
bool IsSwiftText(std::string_view text);

} // namespace qx
