// The filter text of a file dialog: descriptions and patterns in turn, joined by "|", as in
// "Text files (*.txt)|*.txt|All files (*.*)|*.*". Pairs count from 1, and a description is known by its "(".
#pragma once

#include "platform/ui/desktop/FileDialogs.h"
#include "types/Export.h"
#include "types/QXString.h"

namespace qx {

std::vector<FileFilter> ParseFilter(std::string_view filter);

// What follows the first "." of the pair's pattern; empty when there is no such pair or no ".".
QX_EXPORT QXString GetFilterExtension(std::string_view filter, unsigned index);

// The pair that suits the file name's extension, or else 1.
QX_EXPORT int DefaultFilterIndex(std::string_view filter, std::string_view fileName);

// The filter with the pair that suits the file name moved to the front.
QX_EXPORT QXString DefaultFilter(std::string_view filter, std::string_view fileName);

} // namespace qx
