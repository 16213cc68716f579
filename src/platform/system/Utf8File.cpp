#include "platform/system/Utf8File.h"

#include "platform/system/Files.h"
#include "platform/system/Paths.h"
#include "platform/system/QtText.h"

namespace qx {

bool WriteUtf8File(std::string_view path, std::string_view text)
{
    constexpr std::size_t SLICE_SIZE = 64 * 1024;
    // A device or a pipe must be written to, not replaced.
    if (std::error_code ignored; is_other(std::filesystem::status(NativePath(path), ignored))) {
        return WriteFile(path, AnsiToUtf8(text));
    }
    NewFile file(path);
    while (!text.empty()) {
        // A line feed is never the second byte of a character.
        const std::string_view slice = text.substr(0, text.find('\n', SLICE_SIZE));
        if (!file.Write(AnsiToUtf8(slice))) {
            return false;
        }
        text.remove_prefix(slice.size());
    }
    return file.Commit();
}

} // namespace qx
