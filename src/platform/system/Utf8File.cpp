#include "platform/system/Utf8File.h"

#include "platform/system/Files.h"
#include "platform/system/Paths.h"
#include "platform/system/QtText.h"

#include <QSaveFile>

namespace qx {

bool WriteUtf8File(std::string_view path, std::string_view text)
{
    constexpr std::size_t SLICE_SIZE = 64 * 1024;
    // A device or a pipe must be written to, not replaced.
    if (std::error_code ignored; is_other(std::filesystem::status(NativePath(path), ignored))) {
        return WriteFile(path, AnsiToUtf8(text));
    }
    QSaveFile file(QtPath(path));
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    while (!text.empty()) {
        // A line feed is never the second byte of a character.
        const std::string_view slice = text.substr(0, text.find('\n', SLICE_SIZE));
        const std::string utf8 = AnsiToUtf8(slice);
        if (file.write(utf8.data(), std::ssize(utf8)) != std::ssize(utf8)) {
            return false;
        }
        text.remove_prefix(slice.size());
    }
    return file.flush() && file.commit();
}

} // namespace qx
