// What may be typed into, and left in, a cell of a typed column. The rules differ from those of the edits on purpose.
#pragma once

#include "components/edit/grid/GridColumns.h"

namespace qx {

// The cell as it is being edited. Positions are in characters.
struct CellEditor {
    std::string Text;
    int SelStart = 0;
    int SelLength = 0;
};

class CellRules {
public:
    explicit CellRules(const TQXGridColumn& column) : FType(column.TextType()), FFormat(column.TextFormat) {}

    // Whether a character may be typed. It is judged by its first byte, 0 to 255; control characters always may.
    bool AcceptsKey(int code, const CellEditor& editor) const;

    // Whether a whole text has the characters and the digits that the column's type and format allow.
    bool CheckAllType(std::string_view text) const;

private:
    bool CheckCharacter(int code) const;
    bool CheckString(int code) const;
    bool CheckAccountNo(int code) const;
    bool CheckNumber(int code, const CellEditor& editor) const;
    bool CheckNumber(std::string_view text) const;
    bool IsNumeric() const;

    TTextType FType;
    const TColumnFormat& FFormat;
};

} // namespace qx
