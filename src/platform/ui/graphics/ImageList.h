// Pictures of one size, which menus and lists refer to by index.
#pragma once

#include "platform/ui/graphics/Graphic.h"
#include "platform/ui/model/Component.h"

namespace qx {

class TImageList : public TNonVisualComponent {
    Q_OBJECT

public:
    using TNonVisualComponent::TNonVisualComponent;

    QSize Size() const { return FSize; }

    // A list whose size changes loses its images.
    void SetSize(QSize size)
    {
        if (std::exchange(FSize, size) != size) {
            Clear();
        }
    }

    int Count() const { return static_cast<int>(FImages.size()); }
    void Clear() { FImages.clear(); }

    // Returns the index, or -1 for an empty picture.
    int Add(const TGraphic& graphic)
    {
        if (graphic.Empty()) {
            return -1;
        }
        FImages.push_back(graphic.Image().scaled(FSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        return Count() - 1;
    }

    // A null image for an index outside the list.
    QImage Image(int index) const { return FImages.value(index); }

private:
    QSize FSize{16, 16};
    QList<QImage> FImages;
};

} // namespace qx
