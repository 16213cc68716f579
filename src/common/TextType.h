// The kind of value that an input holds.
#pragma once

#include <cstdint>

namespace qx {

// Forms read the type of a control as a number, so the order is fixed.
enum TTextType : std::int32_t {
    ttAny,
    ttString,
    ttDigit,
    ttInteger,
    ttNumber,
    ttCurrency,
    ttAccountNo,
    ttInterestRate,
    ttDateTime,
    ttDate,
    ttTime,
    ttPassword,
    ttTelephone,
    ttMobilePhone,
    ttEmail,
    ttBankName,
    ttSwift,
    ttCltnbr
};

} // namespace qx
