/*
 * Loads pictures from memory or from a file. The held image is replaced only after decoding has
 * succeeded, so a load that throws leaves the previous picture in place.
 */
#include "platform/ui/graphics/Graphic.h"

#include "platform/system/Ascii.h"
#include "platform/system/Exception.h"
#include "platform/system/Files.h"
#include "platform/system/Paths.h"

namespace qx {
namespace {

constexpr std::pair<std::string_view, const char*> FORMATS[] = {
    {".bmp", "BMP"}, {".ico", "ICO"}, {".jpg", "JPEG"}, {".jpeg", "JPEG"}};

QImage Decode(std::string_view bytes, const char* format)
{
    QImage image = QImage::fromData(QByteArrayView(bytes), format);
    if (image.isNull()) {
        throw Exception("Image is not valid");
    }
    return image;
}

} // namespace

void TGraphic::LoadFromBytes(std::string_view bytes)
{
    // Without a format name Qt probes the header of the data to find the format.
    FImage = Decode(bytes, nullptr);
}

void TGraphic::LoadFromFile(std::string_view path)
{
    const std::string extension = ExtractFileExt(path);
    // Case does not matter, so ".JPG" is found as JPEG. An unknown extension is refused before the
    // file is read.
    const auto* format =
        std::ranges::find_if(FORMATS, [&](const auto& known) { return EqualsIgnoringCase(known.first, extension); });
    if (format == std::end(FORMATS)) {
        throw Exception("Unknown picture file extension (" + extension + ")");
    }
    const std::optional<std::string> bytes = ReadFile(path);
    if (!bytes) {
        throw Exception("Cannot open file " + std::string(path));
    }
    FImage = Decode(*bytes, format->second);
}

} // namespace qx
