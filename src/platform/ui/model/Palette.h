// The component palette of a design environment, on which a package offers its classes.
#pragma once

#include "platform/system/Seam.h"

#include <QMetaObject>

#include <span>
#include <string_view>

namespace qx {

using TComponentClass = const QMetaObject*;

class ComponentPalette {
public:
    virtual ~ComponentPalette() = default;
    virtual void Register(std::string_view page, std::span<const TComponentClass> classes) = 0;
};

// A design environment puts its palette here.
Seam<ComponentPalette>& ComponentPaletteSeam();

// Throws Exception outside a design environment.
void RegisterComponents(std::string_view page, std::span<const TComponentClass> classes);

} // namespace qx
