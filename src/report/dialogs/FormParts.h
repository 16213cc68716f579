// The controls that the report windows are laid out with, set up the same way in all of them. Each is owned by the
// parent's form.
#pragma once

#include "components/edit/TQXBitBtn.h"
#include "components/edit/TQXDateTimeEdit.h"
#include "components/edit/TQXLabeledComboBox.h"
#include "components/edit/TQXLabeledEdit.h"
#include "components/edit/TQXPanel.h"
#include "platform/ui/graphics/Glyphs.h"

namespace qx {

// A labelled field that is not checked when the focus leaves it.
struct FieldLayout {
    std::string_view Name;
    QRect Bounds;
    const char16_t* Caption;
    int LabelWidth;
    std::string_view DataField;
};

// Without a bevel.
TQXPanel* AddPanel(TForm& form, std::string_view name, const QRect& bounds, TAlign align);

void AddTitle(TWinControl& parent, std::string_view name, QPoint position, const char16_t* caption, GlyphKind glyph);

TQXBitBtn* AddGlyphButton(TWinControl& parent, std::string_view name, const QRect& bounds, const char16_t* caption,
                          GlyphKind glyph);

TQXLabeledEdit* AddLabeledEdit(TWinControl& parent, const FieldLayout& layout);

// Shows each entry as "code-name".
TQXLabeledComboBox* AddCodeBox(TWinControl& parent, const FieldLayout& layout);

// Its value goes into requests as "yyyy-mm-dd".
TQXDateTimeEdit* AddDateEdit(TWinControl& parent, const FieldLayout& layout);

// Gives the box the codes and names of a system parameter. It chooses none.
void FillFromParameter(TQXLabeledComboBox& box, const std::string& parameter);

} // namespace qx
