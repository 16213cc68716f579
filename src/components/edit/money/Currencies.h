// The currencies that a money edit knows.
#pragma once

#include <string_view>

namespace qx {

struct Currency {
    std::string_view Number; // the bank's own code
    std::string_view Code;
    const char16_t* Sign;
    const char16_t* Name;
};

// Null for an unknown code.
const Currency* FindCurrency(std::string_view code);

} // namespace qx
