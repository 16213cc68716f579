#include "platform/system/Paths.h"

#include "platform/system/CodePage.h"

#include <algorithm>

namespace qx {
namespace {

constexpr std::string_view SEPARATORS = "\\/";

std::size_t FileNameStart(std::string_view path)
{
    const std::size_t separator = FindLastChar(path, SEPARATORS);
    return separator == std::string_view::npos ? 0 : separator + 1;
}

} // namespace

std::filesystem::path NativePath(std::string_view path)
{
    if (path.find('\0') != std::string_view::npos) {
        return {};
    }
    std::string decoded = AnsiToUtf8(path);
    std::replace(decoded.begin(), decoded.end(), '\\', '/');
    return decoded;
}

std::string AnsiPath(const std::filesystem::path& path)
{
    return Utf8ToAnsi(path.native());
}

std::string ShownPath(std::string_view path)
{
    constexpr char shown = std::filesystem::path::preferred_separator == '\\' ? '\\' : '/';
    std::string text(path);
    for (std::size_t at = FindChar(text, SEPARATORS); at != std::string::npos;
         at = FindChar(text, SEPARATORS, at + 1)) {
        text[at] = shown;
    }
    return text;
}

bool EndsWithPathSeparator(std::string_view path)
{
    return !path.empty() && FileNameStart(path) == path.size();
}

std::string WithTrailingSeparator(std::string_view path)
{
    return std::string(path) + (EndsWithPathSeparator(path) ? "" : "\\");
}

std::string ExtractFilePath(std::string_view path)
{
    return std::string(path.substr(0, FileNameStart(path)));
}

std::string ExtractFileName(std::string_view path)
{
    return std::string(path.substr(FileNameStart(path)));
}

std::string ExtractFileExt(std::string_view path)
{
    const std::string name = ExtractFileName(path);
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot);
}

} // namespace qx
