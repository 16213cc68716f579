#include "components/shell/ShortCutRecord.h"

namespace qx::shortcut {

QXProperty RecordFor(const TMenuItem& item)
{
    std::string caption = item.Caption();
    const std::size_t open = FindChar(caption, "[");
    const std::size_t close = open == std::string::npos ? open : FindChar(caption, "]", open);
    if (close != std::string::npos) {
        caption.erase(open, close - open + 1);
    }
    return {{MENU_NAME, item.Name()}, {CAPTION, caption}, {IMAGE_INDEX, IntToString(item.ImageIndex)}, {USED, IN_USE}};
}

} // namespace qx::shortcut
