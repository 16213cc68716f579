// One entry of a menu, with its sub-entries. The caption "-" makes a separator, and what follows a tab in a caption
// is shown as a key's name without being a shortcut.
#pragma once

#include "platform/ui/graphics/ImageList.h"
#include "platform/ui/model/Published.h"
#include "platform/ui/model/Text.h"

#include <QPointer>

class QFontMetrics;
class QPainter;

namespace qx {

class TMenuItem : public TNonVisualComponent {
    Q_OBJECT
    QX_PUBLISH(std::string, Caption)
    QX_PUBLISH(std::string, Hint)
    QX_PUBLISH(bool, Visible)
    QX_PUBLISH(bool, Enabled)

public:
    explicit TMenuItem(TComponent* owner, TText caption = {}, TNotifyEvent onClick = {});

    // Frees the sub-entries too.
    ~TMenuItem() override;

    // Throws Exception unless the name is empty, or an identifier that no other component of the owner bears.
    void SetName(std::string_view name) override;

    std::string Caption() const { return FCaption.Bytes(); }
    const TText& CaptionText() const { return FCaption; }
    void SetCaption(const TText& caption);
    bool IsLine() const { return Caption() == "-"; }
    std::string Hint() const { return FHint.Bytes(); }
    void SetHint(const TText& hint) { FHint = hint; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool visible);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool enabled);

    TMenuItem* Parent() const { return FParent; }
    const std::vector<TMenuItem*>& Items() const { return FItems; }
    int Count() const { return static_cast<int>(FItems.size()); }
    int IndexOf(const TMenuItem* item) const;

    // An item that has a parent leaves it first. Both return the item.
    TMenuItem* Add(TMenuItem* item) { return Insert(Count(), item); }
    TMenuItem* Insert(int index, TMenuItem* item);

    // Takes the item out without freeing it.
    void Remove(TMenuItem* item);
    void Clear();

    // True when the item and all above it are visible and enabled, so that a user could pick it.
    bool CanBePicked() const { return FVisible && FEnabled && (FParent == nullptr || FParent->CanBePicked()); }

    // Does nothing while the item is disabled.
    void Click() const;

    // From the nearest SubMenuImages above the item.
    QImage Image() const;

    bool Checked = false;
    int ImageIndex = -1;
    QPointer<TImageList> SubMenuImages;
    TNotifyEvent OnClick;

    // For a look of the item's own. The size comes in as the menu proposes it. The canvas comes with the text colour
    // as its pen and the background as its brush, and is clipped to the item.
    std::function<void(TMenuItem& sender, const QFontMetrics& metrics, int& width, int& height)> OnMeasureItem;
    std::function<void(TMenuItem& sender, QPainter& canvas, const QRect& rect, bool selected)> OnDrawItem;

Q_SIGNALS:
    // The item's look, or the list of its sub-entries, or the look of one of them, has changed.
    void Changed();

private:
    void NoteChange();

    TText FCaption;
    TText FHint;
    bool FVisible = true;
    bool FEnabled = true;
    TMenuItem* FParent = nullptr;
    std::vector<TMenuItem*> FItems;
};

} // namespace qx
