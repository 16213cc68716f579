#include "components/list/sums/SumBar.h"

namespace qx {
namespace {

constexpr int LABEL_MARGIN = 2;
constexpr int BUTTON_WIDTH = 36;

} // namespace

SumBar::SumBar(TWinControl& list, bool offersButton, const TNotifyEvent& showDetails)
    : TPanel(&list), FLabel(Add<TLabel>("Label", this, {})), FButton(Add<TSpeedButton>("Button", this, {}, u"......")),
      FOffersButton(offersButton)
{
    FLabel->SetAutoSize(false);
    FLabel->SetShowAccelChar(false);
    FLabel->SetLayout(tlCenter);
    FLabel->SetTransparent(true);
    FButton->SetFlat(true);
    OnDblClick = FLabel->OnDblClick = FButton->OnClick = showDetails;
    SetShowHint(true);
    SetVisible(false);
    TPanel::SetParent(&list);
}

void SumBar::ShowText(const TText& text, const TText& hint)
{
    FLabel->SetCaption(text);
    FLabel->SetHint(hint);
    SetHint(hint);
    FitLabel();
}

void SumBar::Resized()
{
    TPanel::Resized();
    FitLabel();
}

void SumBar::FontChanged()
{
    TPanel::FontChanged();
    FitLabel();
}

void SumBar::FitLabel()
{
    const int buttonWidth = FOffersButton && FLabel->CaptionWidth() > Width() ? BUTTON_WIDTH : 0;
    FButton->SetBounds(Width() - BUTTON_WIDTH, 0, BUTTON_WIDTH, Height());
    FButton->SetVisible(buttonWidth > 0);
    FLabel->SetBounds(LABEL_MARGIN, 0, Width() - buttonWidth - 2 * LABEL_MARGIN, Height());
}

} // namespace qx
