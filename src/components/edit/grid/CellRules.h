// What may be typed into, and left in, a cell of a typed column. CharacterChecks.h shows, beside the edits' choice,
// which test each type puts a character to.
#pragma once

#include "components/edit/CharacterChecks.h"
#include "components/edit/grid/GridColumns.h"

namespace qx {

class CellRules {
public:
    explicit CellRules(const TQXGridColumn& column) : FType(column.TextType()), FFormat(column.TextFormat) {}

    // Whether a character may be typed. It is judged by its first byte, 0 to 255; control characters always may.
    bool AcceptsKey(int code, const EditedText& editor) const;

    // Whether a whole text has the characters and the digits that the column's type and format allow.
    bool CheckAllType(std::string_view text) const;

    // The tests that those two choose from by the column's type. Unlike an edit's, an e-mail takes a typed Chinese
    // byte, an account number only what the format allows, and a number that is already too long only control keys.
    bool CheckString(int code) const { return FFormat.AllowsInText(code); }
    bool CheckEMail(int code) const { return CheckString(code); }
    bool CheckAccountNo(int code) const;
    static bool CheckDateTime(int code);
    static bool CheckPhone(int code) { return CheckDateTime(code); }
    static bool CheckPassword(int code) { return CheckDateTime(code); }
    static bool CheckBankName(int /*code*/) { return true; }
    bool CheckNumber(int code, const EditedText& editor) const;
    bool CheckInteger(int code, const EditedText& editor) const { return code != '.' && CheckNumber(code, editor); }
    bool CheckNumber(std::string_view text) const;
    bool CheckInteger(std::string_view text) const { return !NumberShape(text).HasPoint && CheckNumber(text); }

private:
    bool Fits(const NumberShape& number) const;

    TTextType FType;
    const TColumnFormat& FFormat;
};

} // namespace qx
