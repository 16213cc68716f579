// Gives the rows of a reply the names that a list shows in place of their codes.
#pragma once

#include "types/QXPropertyVector.h"

#include <cstdint>

namespace qx {

// What a code stands for.
enum CodeKind : std::int32_t { ckSysParam = 1, ckCountry, ckProvince, ckCity, ckCurrency, ckBranch };

// Sets nameKey in every row to the name of the code under codeKey, which may be the same key; an unknown code has the
// empty name. Only ckSysParam looks at paramType and at codeIfEmpty, which puts the code in the place of an empty name.
// A kind that is no CodeKind changes nothing.
void TranslateCodeToName(QXPropertyVector& rows, const QXString& nameKey, const QXString& codeKey,
                         const QXString& paramType, std::int32_t kind = ckSysParam, bool codeIfEmpty = false);

} // namespace qx
