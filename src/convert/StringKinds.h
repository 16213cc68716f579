// Between the platform layer's strings and the framework's. Both hold counted ANSI bytes, so nothing is lost, not even
// a zero byte.
#pragma once

#include "types/QXString.h"

namespace qx {

inline QXString AnsiToStdString(const std::string& text)
{
    return text;
}

inline std::string StdToAnsiString(const QXString& text)
{
    return text;
}

} // namespace qx
