// The caption beside a field, and the mark that says that the field must be filled.
#pragma once

#include "components/edit/TQXBoundLabel.h"
#include "components/edit/labels/Placement.h"
#include "components/edit/typed/DataEntry.h"

namespace qx {

enum TEmptyOption : int { epNone, epDisplayAsterisk, epLabelRed };

class BoundLabels {
public:
    // Null once it has been freed from outside.
    TQXBoundLabel* CaptionLabel() const { return FCaption; }
    TQXBoundLabel* MarkerLabel() const { return FMarker; }

    QXString GetCaption() const { return FCaption ? FCaption->Caption() : ""; }
    void SetCaption(const TText& caption);

    TLabelPosition LabelPosition() const { return FPosition; }
    void SetLabelPosition(TLabelPosition position);
    int LabelSpacing() const { return FSpacing; }
    void SetLabelSpacing(int spacing);
    TAlignment LabelAlignment() const { return FCaption ? FCaption->Alignment() : taLeftJustify; }
    void SetLabelAlignment(TAlignment alignment);

    // Fields line up when their labels have one width and do not size themselves.
    bool LabelAutoSize() const { return FCaption && FCaption->AutoSize(); }
    void SetLabelAutoSize(bool autoSize);
    int LabelWidth() const { return FCaption ? FCaption->Width() : 0; }
    void SetLabelWidth(int width);

    TColor LabelColor() const { return FColor; }
    void SetLabelColor(TColor color);
    TEmptyOption EmptyOption() const { return FEmptyOption; }
    void SetEmptyOption(TEmptyOption option);

protected:
    BoundLabels(TWinControl& field, const DataEntry& entry);
    ~BoundLabels() = default;

    // Brings the labels in line with the field's place, font and state.
    void UpdateLabels();

private:
    void PlaceLabels();

    TWinControl& FField;
    const DataEntry& FEntry;
    QPointer<TQXBoundLabel> FCaption;
    QPointer<TQXBoundLabel> FMarker;
    TLabelPosition FPosition = lpLeft;
    int FSpacing = 8;
    TColor FColor = clBlack;
    TEmptyOption FEmptyOption = epDisplayAsterisk;
};

// Gives a field class its labels.
template <typename Field>
class Labeled : public Field, public BoundLabels {
public:
    explicit Labeled(TComponent* owner) : Field(owner), BoundLabels(*this, *this) {}

    // The caption is the label's, not the field's text.
    using BoundLabels::SetCaption;
    QXString Caption() const { return GetCaption(); }

    void SetCanBeEmpty(bool canBeEmpty) override
    {
        Field::SetCanBeEmpty(canBeEmpty);
        UpdateLabels();
    }

    void SetParent(TWinControl* parent) override
    {
        Field::SetParent(parent);
        UpdateCompanions();
    }

    void SetBounds(int left, int top, int width, int height) override
    {
        Field::SetBounds(left, top, width, height);
        UpdateCompanions();
    }

protected:
    // Called when the field's parent, bounds, font, visibility or enabled state has changed.
    virtual void UpdateCompanions() { UpdateLabels(); }

    void VisibleChanged() override
    {
        Field::VisibleChanged();
        UpdateCompanions();
    }

    void EnabledChanged() override
    {
        Field::EnabledChanged();
        UpdateCompanions();
    }

    void FontChanged() override
    {
        Field::FontChanged();
        UpdateCompanions();
    }
};

} // namespace qx

#define QX_PUBLISH_LABELS                                                                                              \
    QX_PUBLISH(std::string, Caption)                                                                                   \
    QX_PUBLISH(qx::TAlignment, LabelAlignment)                                                                         \
    QX_PUBLISH(bool, LabelAutoSize)                                                                                    \
    QX_PUBLISH(int, LabelWidth)                                                                                        \
    QX_PUBLISH(qx::TLabelPosition, LabelPosition)                                                                      \
    QX_PUBLISH(int, LabelSpacing) QX_PUBLISH(qx::TColor, LabelColor) QX_PUBLISH(qx::TEmptyOption, EmptyOption)
