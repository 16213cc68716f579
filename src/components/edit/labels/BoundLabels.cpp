/*
 * Keeps a caption and a marker beside a field. Setters that affect only geometry end in
 * PlaceLabels; those that change colour or mark go through UpdateLabels, which redoes fonts,
 * marker text, parent and visibility before placing. Both labels can disappear before the field
 * does, so each is checked before use.
 */
#include "components/edit/labels/BoundLabels.h"

namespace qx {
namespace {

constexpr int MARKER_GAP = 4;

// Where the caption's text starts, not its label. For a label at 10, 100 wide with 40 of text,
// that is 10, 40 or 70 when aligned left, centred or right.
int TextLeft(const TCustomLabel& label)
{
    const int spare = label.Width() - label.CaptionWidth();
    return label.Left() + (label.Alignment() == taRightJustify ? spare : label.Alignment() == taCenter ? spare / 2 : 0);
}

TFont Colored(TFont font, TColor color)
{
    font.Color = color;
    return font;
}

} // namespace

BoundLabels::BoundLabels(TWinControl& field, const DataEntry& entry)
    : FField(field), FEntry(entry), FCaption(new TQXBoundLabel(&field)), FMarker(new TQXBoundLabel(FCaption))
{
    FCaption->SetFocusControl(&field);
    UpdateLabels();
}

void BoundLabels::SetCaption(const TText& caption)
{
    if (FCaption) {
        FCaption->SetCaption(caption);
        PlaceLabels();
    }
}

void BoundLabels::SetLabelPosition(TLabelPosition position)
{
    if (FCaption) {
        FPosition = position;
        PlaceLabels();
    }
}

void BoundLabels::SetLabelSpacing(int spacing)
{
    FSpacing = spacing;
    PlaceLabels();
}

void BoundLabels::SetLabelAlignment(TAlignment alignment)
{
    if (FCaption) {
        FCaption->SetAlignment(alignment);
        PlaceLabels();
    }
}

void BoundLabels::SetLabelAutoSize(bool autoSize)
{
    if (FCaption) {
        FCaption->SetAutoSize(autoSize);
        PlaceLabels();
    }
}

void BoundLabels::SetLabelWidth(int width)
{
    if (FCaption) {
        FCaption->SetWidth(width);
        PlaceLabels();
    }
}

void BoundLabels::SetLabelColor(TColor color)
{
    FColor = color;
    UpdateLabels();
}

void BoundLabels::SetEmptyOption(TEmptyOption option)
{
    FEmptyOption = option;
    UpdateLabels();
}

void BoundLabels::UpdateLabels()
{
    if (!FCaption || !FMarker) {
        return;
    }
    // A field that may stay empty shows no mark, whatever the option says.
    const TEmptyOption mark = FEntry.CanBeEmpty() ? epNone : FEmptyOption;
    FCaption->SetFont(Colored(FField.Font(), mark == epLabelRed ? clRed : FColor));
    FMarker->SetFont(Colored(FField.Font(), FColor));
    FMarker->SetCaption(mark == epDisplayAsterisk ? "*" : "");
    Accompany(FCaption, FField);
    Accompany(FMarker, FField);
    // Placement reads the labels' sizes, so it follows the font and text changes that can alter
    // them.
    PlaceLabels();
}

void BoundLabels::PlaceLabels()
{
    if (FCaption && FMarker) {
        PlaceBeside(*FCaption, FField, FPosition, FSpacing);
        // The caption must already be in place, as its text anchors the marker: text at 40 and a
        // marker 8 wide put the marker at 28.
        FMarker->SetBounds(TextLeft(*FCaption) - FMarker->Width() - MARKER_GAP, FCaption->Top(), FMarker->Width(),
                           FCaption->Height());
    }
}

} // namespace qx
