// Paths as the framework writes them: ANSI bytes, joined with a backslash. A slash is accepted everywhere too.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace qx {

// Every file call and library load goes through this. It decodes before it maps the separators, since the second
// byte of a Chinese character can be a backslash. A path holding a NUL names nothing and gives the empty path.
std::filesystem::path NativePath(std::string_view path);
std::string AnsiPath(const std::filesystem::path& path);

// A path as the platform shows paths to its users, with its own separator throughout, for texts that name one.
std::string ShownPath(std::string_view path);

bool EndsWithPathSeparator(std::string_view path);
std::string WithTrailingSeparator(std::string_view path);

// Of "a\b.c.xml" these are "a\", "b.c.xml" and ".xml".
std::string ExtractFilePath(std::string_view path);
std::string ExtractFileName(std::string_view path);
std::string ExtractFileExt(std::string_view path);

} // namespace qx
