// What the answer to a function code is given and what it returns.
#pragma once

#include "standin/backend/Database.h"
#include "standin/cipher/Cipher.h"
#include "types/QXIniPlus.h"
#include "types/xml/RecordSetReader.h"

#include <functional>
#include <map>

namespace qx::standin {

// What a function works with. It runs inside one transaction.
struct Call {
    const QXIniPlus& Request;
    Database& Data;
    const Cipher& Secrets;
    // Values of more than a megabyte, such as whole report packages, are left in the request's text until they are
    // used: their records hold them empty.
    const LeftValues& Left;
};

// Returns the reply's own sections, which are sent in pages when they are long, or throws Refusal.
using Function = std::function<QXIniPlus(const Call&)>;
using FunctionTable = std::map<QXString, Function, std::less<>>;

} // namespace qx::standin
