/*
 * Passes component registrations on to the palette in a shared seam, which starts out with one
 * that refuses each registration by throwing.
 */
#include "platform/ui/model/Palette.h"

#include "platform/system/Exception.h"

namespace qx {
namespace {

class NoPalette : public ComponentPalette {
public:
    void Register(std::string_view, std::span<const TComponentClass>) override
    {
        throw Exception("Invalid component registration");
    }
};

} // namespace

Seam<ComponentPalette>& ComponentPaletteSeam()
{
    // Declared before the seam that is built from it, so it is constructed first and destroyed
    // last.
    static NoPalette none;
    static Seam<ComponentPalette> seam(none);
    return seam;
}

void RegisterComponents(std::string_view page, std::span<const TComponentClass> classes)
{
    ComponentPaletteSeam()->Register(page, classes);
}

} // namespace qx
