#include "components/shell/TCustomQXMenu.h"

#include <QPainter>

#include <span>

namespace qx {
namespace {

constexpr QSize LARGE_IMAGE(32, 32);
constexpr QSize SMALL_IMAGE(16, 16);

constexpr int ENTRY_HEIGHT = 36;
constexpr int SEPARATOR_HEIGHT = 8;

// A popup entry from left to right, counted from the band's right edge.
constexpr int ICON_MARGIN = 2;
constexpr int CAPTION_AREA_LEFT = 36;
constexpr int ICON_CELL_WIDTH = 38;
constexpr int CAPTION_LEFT = 52;

constexpr int CAPTION_FLAGS = Qt::TextSingleLine | Qt::TextShowMnemonic;

int PopupHeightOf(const TMenuItem& item)
{
    return item.IsLine() ? SEPARATOR_HEIGHT : ENTRY_HEIGHT;
}

// From the item's top to the bottom of its popup.
int HeightDownFrom(const TMenuItem& item)
{
    int height = 0;
    for (const TMenuItem* below : std::span(item.Parent()->Items()).subspan(item.Parent()->IndexOf(&item))) {
        height += below->Visible() ? PopupHeightOf(*below) : 0;
    }
    return height;
}

void DrawCaption(const TMenuItem& item, QPainter& canvas, const QRect& rect, Qt::Alignment alignment)
{
    canvas.drawText(rect, CAPTION_FLAGS | static_cast<int>(alignment | Qt::AlignVCenter), item.CaptionText().Unicode());
}

} // namespace

TCustomQXMenu::TCustomQXMenu(TComponent* owner)
    : TNonVisualComponent(owner), FPopupMenu(new TPopupMenu(this)), FMainMenu(new TMainMenu(this)),
      FItems(new TMenuItem(this))
{
}

void TCustomQXMenu::SetMenuType(TMenuType type)
{
    if (type != FMenuType && CurrentMenuRoot()->Count() > 0) {
        CopyMenuItems(CurrentMenuRoot(), FItems);
    }
    FMenuType = type;
    SetItemsOwnerDraw(FItems);
}

void TCustomQXMenu::SetLargeImages(TImageList* images)
{
    FLargeImages = images;
    if (images != nullptr) {
        images->SetSize(LARGE_IMAGE);
    }
}

void TCustomQXMenu::SetSmallImages(TImageList* images)
{
    FSmallImages = images;
    if (images != nullptr) {
        images->SetSize(SMALL_IMAGE);
    }
}

TMainMenu* TCustomQXMenu::GetMainMenu()
{
    SwitchTo(*FMainMenu);
    return FMainMenu;
}

TPopupMenu* TCustomQXMenu::GetPopupMenu()
{
    SwitchTo(*FPopupMenu);
    return FPopupMenu;
}

void TCustomQXMenu::SwitchTo(const TMenu& menu)
{
    CopyMenuItems(FItems, menu.Items());
    FItems = menu.Items();
    SetItemsOwnerDraw(FItems);
}

void TCustomQXMenu::Popup(int x, int y)
{
    if (FMenuType == mtPopupMenu) {
        GetPopupMenu()->Popup(x, y);
    }
}

TMenuItem* TCustomQXMenu::CurrentMenuRoot() const
{
    return FMenuType == mtMainMenu ? FMainMenu->Items() : FPopupMenu->Items();
}

bool TCustomQXMenu::IsModuleMenu(const TMenuItem* item) const
{
    return item != nullptr && item->Parent() == CurrentMenuRoot();
}

void TCustomQXMenu::CopyMenuItems(TMenuItem* source, TMenuItem* target) const
{
    if (source == target || source == nullptr || target == nullptr) {
        return;
    }
    while (source->Count() > 0) {
        target->Add(source->Items().front());
    }
    target->SubMenuImages = FSmallImages;
}

void TCustomQXMenu::SetItemsOwnerDraw(const TMenuItem* root)
{
    for (TMenuItem* item : root->Items()) {
        item->OnMeasureItem = std::bind_front(&TCustomQXMenu::ExpandMenuItemWidth, this);
        if (FMenuType == mtMainMenu) {
            item->OnDrawItem = &TCustomQXMenu::DrawMainNewItem;
        } else {
            item->OnDrawItem = std::bind_front(&TCustomQXMenu::DrawPopupNewItem, this);
        }
    }
}

void TCustomQXMenu::ExpandMenuItemWidth(const TMenuItem& sender, const QFontMetrics& metrics, int& width,
                                        int& height) const
{
    if (FMenuType == mtMainMenu) {
        width = metrics.size(CAPTION_FLAGS, sender.CaptionText().Unicode()).width();
    } else {
        width += FVerticalBarWidth + CAPTION_LEFT;
        height = PopupHeightOf(sender);
    }
}

void TCustomQXMenu::DrawPopupNewItem(const TMenuItem& sender, QPainter& canvas, const QRect& rect, bool selected)
{
    if (FVerticalBarDrawn && !VerticalText().empty()) {
        DrawVerticalBar(sender, canvas, rect);
    } else {
        FVerticalBarWidth = 0;
    }

    const QRect entry = rect.adjusted(FVerticalBarWidth, 0, 0, 0);
    if (sender.IsLine()) {
        canvas.fillRect(entry.left(), entry.center().y(), entry.width(), 1, ToQColor(clBtnShadow));
        return;
    }
    canvas.fillRect(entry.adjusted(CAPTION_AREA_LEFT, 0, 0, 0), canvas.brush());
    DrawCaption(sender, canvas, entry.adjusted(CAPTION_LEFT, 0, 0, 0), Qt::AlignLeft);

    const QRect cell(entry.topLeft(), QSize(ICON_CELL_WIDTH, entry.height()));
    if (selected) {
        canvas.setPen(ToQColor(clHighlight));
        canvas.setBrush(Qt::NoBrush);
        canvas.drawRect(cell.adjusted(0, 0, -1, -2));
    } else {
        canvas.fillRect(cell, canvas.brush());
    }
    if (const TImageList* images = IsModuleMenu(&sender) ? FLargeImages : FSmallImages) {
        canvas.drawImage(cell.topLeft() + QPoint(ICON_MARGIN, ICON_MARGIN), images->Image(sender.ImageIndex));
    }
}

// Each entry draws the piece of the band beside it. The text runs upward from the bottom of the popup.
void TCustomQXMenu::DrawVerticalBar(const TMenuItem& sender, QPainter& canvas, const QRect& rect) const
{
    constexpr int UPWARD_DEGREES = -90;
    const QRect piece(rect.topLeft(), QSize(FVerticalBarWidth, rect.height()));
    canvas.save();
    canvas.setClipRect(piece, Qt::IntersectClip);
    canvas.fillRect(piece, ToQColor(clRed));
    canvas.setFont(ToQFont(CreateVerticalFont()));
    canvas.setPen(ToQColor(clWhite));
    canvas.translate(rect.left() - 1, rect.top() + HeightDownFrom(sender));
    canvas.rotate(UPWARD_DEGREES);
    canvas.drawText(0, canvas.fontMetrics().ascent(), FVerticalText.Unicode());
    canvas.restore();
}

TFont TCustomQXMenu::CreateVerticalFont()
{
    return {.Name = "Arial", .Height = -18, .Charset = ANSI_CHARSET, .Bold = true};
}

void TCustomQXMenu::DrawMainNewItem(const TMenuItem& sender, QPainter& canvas, const QRect& rect, bool selected)
{
    if (sender.IsLine()) {
        return;
    }
    if (selected) {
        const QPoint corner(rect.left(), rect.top() + 1);
        canvas.setPen(ToQColor(clBtnShadow));
        canvas.drawLine(corner, rect.bottomLeft());
        canvas.drawLine(corner, QPoint(rect.right(), corner.y()));
        canvas.setPen(ToQColor(clBlack));
    } else {
        canvas.fillRect(rect, ToQColor(clBtnFace));
    }
    DrawCaption(sender, canvas, rect, Qt::AlignHCenter);
}

} // namespace qx
