/*
 * Keeps tab sheets in step with the tabs of a QTabWidget. A sheet enters and leaves through
 * SetParent, and its destructor also withdraws it, since FPages holds bare pointers. FPages and
 * the tabs change together, so one index serves both; UpdatePages then sets the captions, shows
 * the active sheet alone and realigns.
 */
#include "platform/ui/controls/PageControl.h"

#include <QTabBar>
#include <QTabWidget>

namespace qx {

TTabSheet::TTabSheet(TComponent* owner) : TWinControl(owner)
{
    Wrap<QWidget>()->setAutoFillBackground(true);
    SetAlign(alClient);
}

TTabSheet::~TTabSheet()
{
    if (TPageControl* pages = PageControl()) {
        pages->RemovePage(*this);
    }
}

TPageControl* TTabSheet::PageControl() const
{
    return qobject_cast<TPageControl*>(Parent());
}

void TTabSheet::SetParent(TWinControl* parent)
{
    if (parent == Parent()) {
        return;
    }
    if (TPageControl* pages = PageControl()) {
        // Must happen while Parent() still names the old page control; the new one is told after
        // the change.
        pages->RemovePage(*this);
    }
    TWinControl::SetParent(parent);
    if (TPageControl* pages = PageControl()) {
        pages->InsertPage(*this);
    }
}

void TTabSheet::TextChanged()
{
    if (TPageControl* pages = PageControl()) {
        pages->UpdatePages();
    }
}

// The widget draws the tabs and the frame; its own pages stay empty, and the sheets stand in front of them.
TPageControl::TPageControl(TComponent* owner) : TWinControl(owner), FTabs(Wrap<QTabWidget>())
{
    MakeFocusable();
    TControl::SetBounds(0, 0, 289, 193);
    Connect(FTabs, &QTabWidget::currentChanged, [this] {
        UpdatePages();
        Fire(OnChange);
    });
}

TTabSheet* TPageControl::ActivePage() const
{
    // Without tabs the current index is -1, so the list is checked before it is indexed.
    return FPages.empty() ? nullptr : FPages[ActivePageIndex()];
}

int TPageControl::ActivePageIndex() const
{
    return FTabs->currentIndex();
}

QRect TPageControl::AlignArea() const
{
    constexpr int FRAME = 2;
    return TWinControl::AlignArea().adjusted(FRAME, FTabs->tabBar()->sizeHint().height() + FRAME, -FRAME, -FRAME);
}

void TPageControl::InsertPage(TTabSheet& page)
{
    // The first tab added becomes current, which would fire OnChange without the user; UpdatePages
    // is called directly instead.
    const QSignalBlocker silent(FTabs);
    FPages.push_back(&page);
    FTabs->addTab(new QWidget, {});
    UpdatePages();
}

void TPageControl::RemovePage(const TTabSheet& page)
{
    const QSignalBlocker silent(FTabs);
    const auto found = std::ranges::find(FPages, &page);
    // Deleting the empty page also removes its tab. The sheet must be in FPages.
    delete FTabs->widget(static_cast<int>(found - FPages.begin()));
    FPages.erase(found);
    UpdatePages();
}

void TPageControl::UpdatePages()
{
    for (int index = 0; index < std::ssize(FPages); ++index) {
        FTabs->setTabText(index, FPages[index]->ControlText().Unicode());
        FPages[index]->SetVisible(index == ActivePageIndex());
    }
    Realign();
}

} // namespace qx
