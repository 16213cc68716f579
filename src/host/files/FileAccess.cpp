/*
 * Reduces a C open mode to a few decisions: its first letter picks the operation, while "t" and
 * "+" count wherever they stand. Writing and reading both answer a mode that does not fit with
 * false, before the file is touched. GetSuffix works on the text alone and does not ask whether
 * such a file exists.
 */
#include "host/files/FileAccess.h"

#include "platform/system/Files.h"
#include "platform/system/Process.h"

namespace qx {
namespace {

bool HasFlag(std::string_view mode, char flag)
{
    return mode.find(flag) != std::string_view::npos;
}

} // namespace

QXString GetSuffix(std::string_view fileName)
{
    // The last dot counts, so "report.tar.gz" gives "GZ", and a name that ends in a dot gives the
    // empty text.
    const std::size_t dot = fileName.rfind('.');
    return dot == std::string_view::npos ? QXString() : StrUpper(fileName.substr(dot + 1));
}

QXString GetFileExt(std::string_view fileName)
{
    return GetSuffix(fileName);
}

QXString GetCurrentDir()
{
    return CurrentDirectory();
}

bool IsFileExist(std::string_view path)
{
    return FileExists(path) || DirectoryExists(path);
}

bool WriteToFile(std::string_view fileName, std::string_view text, std::string_view mode)
{
    const FileMode fileMode = HasFlag(mode, 't') ? FileMode::Text : FileMode::Binary;
    if (mode.starts_with('w')) {
        return WriteFile(fileName, text, fileMode);
    }
    if (mode.starts_with('a')) {
        return AppendFile(fileName, text, fileMode);
    }
    // "r+" and "rb+" may write, but a plain "r" gives false.
    return mode.starts_with('r') && HasFlag(mode, '+') && OverwriteFileStart(fileName, text, fileMode);
}

bool WriteStringToFile(std::string_view fileName, std::string_view text, std::string_view mode)
{
    return WriteToFile(fileName, text, mode);
}

bool ReadFromFile(std::string_view fileName, QXString& text, std::string_view mode)
{
    // "a+" may read as well. "w+" is refused, since in C that mode empties the file on opening.
    if (!mode.starts_with('r') && !(mode.starts_with('a') && HasFlag(mode, '+'))) {
        return false;
    }
    std::optional<std::string> bytes = ReadFile(fileName);
    if (!bytes || (HasFlag(mode, 't') && bytes->find("\r\n") != std::string::npos)) {
        return false;
    }
    text = std::move(*bytes);
    return true;
}

} // namespace qx
