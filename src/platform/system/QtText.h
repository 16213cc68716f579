// ANSI bytes to the text of a widget and back, and framework paths as Qt takes them.
#pragma once

#include "platform/system/CodePage.h"
#include "platform/system/Paths.h"

#include <QString>

namespace qx {

inline QString ToQString(std::string_view text, int codePage = AnsiCodePage())
{
    return QString::fromStdU16String(AnsiToUtf16(text, codePage));
}

inline std::string FromQString(QStringView text, int codePage = AnsiCodePage())
{
    return Utf16ToAnsi({text.utf16(), static_cast<std::size_t>(text.size())}, codePage);
}

inline QString QtPath(std::string_view path)
{
    return QString::fromStdString(NativePath(path).native());
}

} // namespace qx
