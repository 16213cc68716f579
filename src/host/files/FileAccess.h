// File names, and whole files written and read with a C open mode such as "w+t", "a" or "rb". Only a mode with "t"
// treats line ends: it stores a line feed as CR LF. Any thread may call it.
#pragma once

#include "types/Export.h"
#include "types/QXString.h"

namespace qx {

// What follows the last "." of the whole text, in upper case.
QX_EXPORT QXString GetSuffix(std::string_view fileName);
QXString GetFileExt(std::string_view fileName);

QX_EXPORT QXString GetCurrentDir();

// True for a folder too.
QX_EXPORT bool IsFileExist(std::string_view path);

// True only when every byte is stored and the file is closed.
QX_EXPORT bool WriteToFile(std::string_view fileName, std::string_view text, std::string_view mode);
bool WriteStringToFile(std::string_view fileName, std::string_view text, std::string_view mode);

// Gives exactly the file's bytes, or false with the text as it was. So a mode with "t" fails on a file with CR LF.
QX_EXPORT bool ReadFromFile(std::string_view fileName, QXString& text, std::string_view mode);

} // namespace qx
