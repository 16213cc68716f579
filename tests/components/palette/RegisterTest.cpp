/*
 * Registers the published component classes with a palette that merely records them, then compares
 * pages and class names. Without a replaced palette the same call must throw.
 */
#include "components/palette/Register.h"

#include "platform/system/Exception.h"
#include "platform/ui/model/Palette.h"

#include <gmock/gmock.h>

#include <set>

namespace qx {
namespace {

using namespace testing;

struct RecordingPalette : ComponentPalette {
    void Register(std::string_view page, std::span<const TComponentClass> classes) override
    {
        for (const TComponentClass each : classes) {
            // The set's insert reports false for a class registered twice on a page.
            EXPECT_TRUE(Pages[std::string(page)].insert(each->className()).second) << each->className();
        }
    }

    std::map<std::string, std::set<std::string>> Pages;
};

// A class that lacked Q_OBJECT would show here under the name of its base.
TEST(Palette, GetsEachPublishedClassOnceUnderItsOwnName)
{
    RecordingPalette palette;
    const Seam<ComponentPalette>::Replacement designing(ComponentPaletteSeam(), palette);
    Register();
    // The map sorts its pages by bytes, capitals before small letters, and ElementsAre expects
    // that order.
    EXPECT_THAT(palette.Pages, ElementsAre(Pair("ZEZorarirudu", AllOf(SizeIs(36), Each(StartsWith("qx::TQX")))),
                                           Pair("ZEzorarirudu", ElementsAre("qx::TQXShortCutView")),
                                           Pair("ZeZorarirudu", ElementsAre("qx::TQXCheckBox"))));
}

TEST(Palette, RefusesRegistrationOutsideADesignEnvironment)
{
    EXPECT_THAT(Register, ThrowsMessage<Exception>(StrEq("Invalid component registration")));
}

} // namespace
} // namespace qx
