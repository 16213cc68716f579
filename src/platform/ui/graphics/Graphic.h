// Pictures: bitmaps, icons and JPEG images.
#pragma once

#include <QImage>

#include <string_view>

namespace qx {

class TGraphic {
public:
    TGraphic() = default;
    TGraphic(QImage image) : FImage(std::move(image)) {}

    bool Empty() const { return FImage.isNull(); }
    int Width() const { return FImage.width(); }
    int Height() const { return FImage.height(); }
    const QImage& Image() const { return FImage; }

    // These throw Exception for what cannot be read or decoded. A file's extension must be that of a bitmap, an icon
    // or a JPEG image.
    void LoadFromBytes(std::string_view bytes);
    void LoadFromFile(std::string_view path);

private:
    QImage FImage;
};

using TIcon = TGraphic;
using TBitmap = TGraphic;
using TPicture = TGraphic;

} // namespace qx
