#include "platform/system/Utf8File.h"

#include "platform/system/Files.h"
#include "platform/system/Paths.h"
#include "platform/system/QtText.h"

namespace qx {
namespace {

constexpr int SLICE_SIZE = 64 * 1024;

// Slice by slice, each a whole number of characters, with "?" in the place of what does not convert.
bool WriteSubstituting(NewFile& file, std::string_view text)
{
    while (!text.empty()) {
        // A line feed is never the second byte of a character.
        const std::string_view slice = text.substr(0, text.find('\n', SLICE_SIZE));
        if (!file.Write(AnsiToUtf8(slice))) {
            return false;
        }
        text.remove_prefix(slice.size());
    }
    return true;
}

} // namespace

bool WriteUtf8File(std::string_view path, std::string_view text)
{
    // A device or a pipe must be written to, not replaced.
    if (std::error_code ignored; is_other(std::filesystem::status(NativePath(path), ignored))) {
        return WriteFile(path, AnsiToUtf8(text));
    }
    NewFile file(path);
    AnsiToUtf8Pieces pieces(text);
    std::string buffer(SLICE_SIZE, '\0');
    for (int size = pieces.Read(buffer.data(), SLICE_SIZE); size != 0; size = pieces.Read(buffer.data(), SLICE_SIZE)) {
        if (size < 0) {
            return WriteSubstituting(file, pieces.Rest()) && file.Commit();
        }
        if (!file.Write({buffer.data(), static_cast<std::size_t>(size)})) {
            return false;
        }
    }
    return file.Commit();
}

} // namespace qx
