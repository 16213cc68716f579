// One tree of menu items that a window shows either as its menu bar or as a popup. The top-level entries have a look
// of their own: flat in the bar; in the popup tall, with large icons and an optional red band of vertical text.
#pragma once

#include "platform/ui/graphics/Font.h"
#include "platform/ui/menus/Menu.h"
#include "types/QXString.h"

namespace qx {

enum TMenuType : int { mtMainMenu = 0, mtPopupMenu = 1 };

class TCustomQXMenu : public TNonVisualComponent {
    Q_OBJECT

public:
    explicit TCustomQXMenu(TComponent* owner);

    TMenuType MenuType() const { return FMenuType; }
    void SetMenuType(TMenuType type);

    // The root that holds the entries at present.
    TMenuItem* Items() const { return FItems; }

    // The lists are not owned, and are given the sizes 32 and 16.
    TImageList* LargeImages() const { return FLargeImages; }
    void SetLargeImages(TImageList* images);
    TImageList* SmallImages() const { return FSmallImages; }
    void SetSmallImages(TImageList* images);

    // The band needs all three. Drawing a popup that has no band sets the width to 0.
    bool VerticalBarDrawn() const { return FVerticalBarDrawn; }
    void SetVerticalBarDrawn(bool drawn) { FVerticalBarDrawn = drawn; }
    int VerticalBarWidth() const { return FVerticalBarWidth; }
    void SetVerticalBarWidth(int width) { FVerticalBarWidth = width; }
    QXString VerticalText() const { return FVerticalText.Bytes(); }
    void SetVerticalText(const TText& text) { FVerticalText = text; }

    // These move the entries into the menu that they return.
    TMainMenu* GetMainMenu();
    virtual TPopupMenu* GetPopupMenu();

    // At a point of the screen. Shows nothing for the type mtMainMenu.
    void Popup(int x, int y);

    // True for a top-level entry of the menu of the current type.
    bool IsModuleMenu(const TMenuItem* item) const;

    // Moves the source's entries under the target.
    void CopyMenuItems(TMenuItem* source, TMenuItem* target) const;

    // Gives the root's own entries, not those further down, the look of the current type.
    void SetItemsOwnerDraw(const TMenuItem* root);

private:
    TMenuItem* CurrentMenuRoot() const;
    void SwitchTo(const TMenu& menu);

    void ExpandMenuItemWidth(const TMenuItem& sender, const QFontMetrics& metrics, int& width, int& height) const;
    void DrawPopupNewItem(const TMenuItem& sender, QPainter& canvas, const QRect& rect, bool selected);
    static void DrawMainNewItem(const TMenuItem& sender, QPainter& canvas, const QRect& rect, bool selected);
    void DrawVerticalBar(const TMenuItem& sender, QPainter& canvas, const QRect& rect) const;
    static TFont CreateVerticalFont();

    TMenuType FMenuType = mtMainMenu;
    TPopupMenu* FPopupMenu;
    TMainMenu* FMainMenu;
    TMenuItem* FItems;
    QPointer<TImageList> FLargeImages;
    QPointer<TImageList> FSmallImages;
    bool FVerticalBarDrawn = false;
    int FVerticalBarWidth = 0;
    TText FVerticalText;
};

} // namespace qx
