/*
 * Creates the panels, titles, buttons and labelled fields of the report windows, each with its
 * shared settings. The three field makers go through AddField and then add only what their own
 * control needs. Except for panels, controls are added through the parent's form, so the parent
 * must already belong to one.
 */
#include "report/dialogs/FormParts.h"

#include "components/edit/TQXTitle.h"
#include "host/Services.h"
#include "host/params/TSysProperty.h"

namespace qx {
namespace {

// Field can be any control with these setters. The data field is the key under which a window
// finds the entered value, as RowMaintenanceForm does after GetControlsData.
template <typename Field>
Field* AddField(TWinControl& parent, const FieldLayout& layout)
{
    auto* field = parent.ParentForm()->Add<Field>(layout.Name, &parent, layout.Bounds);
    field->SetLabelAutoSize(false);
    field->SetLabelWidth(layout.LabelWidth);
    field->SetCaption(layout.Caption);
    field->SetDataField(layout.DataField);
    field->SetCheckWhenExit(false);
    return field;
}

} // namespace

TQXPanel* AddPanel(TForm& form, std::string_view name, const QRect& bounds, TAlign align)
{
    // With alClient the alignment sets the size, so the bounds may be left empty, as
    // RowMaintenanceForm does.
    auto* panel = form.Add<TQXPanel>(name, &form, bounds);
    panel->SetBevelOuter(bvNone);
    panel->SetAlign(align);
    return panel;
}

void AddTitle(TWinControl& parent, std::string_view name, QPoint position, const char16_t* caption, GlyphKind glyph)
{
    parent.ParentForm()->Add<TQXTitle>(name, &parent, {position, QSize(0, 0)}, caption)->SetPicture(DrawGlyph(glyph));
}

TQXBitBtn* AddGlyphButton(TWinControl& parent, std::string_view name, const QRect& bounds, const char16_t* caption,
                          GlyphKind glyph)
{
    auto* button = parent.ParentForm()->Add<TQXBitBtn>(name, &parent, bounds, caption);
    button->SetGlyph(DrawGlyph(glyph));
    return button;
}

TQXLabeledEdit* AddLabeledEdit(TWinControl& parent, const FieldLayout& layout)
{
    return AddField<TQXLabeledEdit>(parent, layout);
}

TQXLabeledComboBox* AddCodeBox(TWinControl& parent, const FieldLayout& layout)
{
    auto* box = AddField<TQXLabeledComboBox>(parent, layout);
    box->SetShowType(stShowBoth);
    return box;
}

TQXDateTimeEdit* AddDateEdit(TWinControl& parent, const FieldLayout& layout)
{
    auto* edit = AddField<TQXDateTimeEdit>(parent, layout);
    edit->SetGlyph(DrawGlyph(GlyphKind::Calendar));
    return edit;
}

void FillFromParameter(TQXLabeledComboBox& box, const std::string& parameter)
{
    QXProperty names;
    SysProperty().GetSysParam(parameter, names);
    // A caller that wants an entry selected sets the index after this call, as
    // RowMaintenanceForm::Construct does.
    box.Init(names);
}

} // namespace qx
