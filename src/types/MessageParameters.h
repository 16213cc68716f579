// How a message code is given the parameters that the language library puts into its text.
#pragma once

#include "types/QXStringVector.h"
#include "types/TextConstants.h"

namespace qx {

// As in "BLXPP10  ;1 ;KEY".
inline QXString WithParameters(std::string_view code, const QXStringVector& parameters)
{
    return std::string(code) + ' ' + PROPERTY_SEPARATOR + parameters.Join(PROPERTY_SEPARATOR);
}

} // namespace qx
