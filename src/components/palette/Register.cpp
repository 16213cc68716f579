#include "components/palette/Register.h"

#include "components/edit/TQXBevel.h"
#include "components/edit/TQXBitBtn.h"
#include "components/edit/TQXButton.h"
#include "components/edit/TQXCheckBox.h"
#include "components/edit/TQXCheckComboBox.h"
#include "components/edit/TQXCheckListBox.h"
#include "components/edit/TQXComboBox.h"
#include "components/edit/TQXDateTimeEdit.h"
#include "components/edit/TQXEdit.h"
#include "components/edit/TQXGroupBox.h"
#include "components/edit/TQXLabel.h"
#include "components/edit/TQXLabeledComboBox.h"
#include "components/edit/TQXLabeledEdit.h"
#include "components/edit/TQXListBox.h"
#include "components/edit/TQXMemo.h"
#include "components/edit/TQXMoneyEdit.h"
#include "components/edit/TQXPageControl.h"
#include "components/edit/TQXPanel.h"
#include "components/edit/TQXPopupMenu.h"
#include "components/edit/TQXRadioButton.h"
#include "components/edit/TQXRadioGroup.h"
#include "components/edit/TQXRichEdit.h"
#include "components/edit/TQXSpeedButton.h"
#include "components/edit/TQXSplash.h"
#include "components/edit/TQXSplitter.h"
#include "components/edit/TQXStatusBar.h"
#include "components/edit/TQXStringGrid.h"
#include "components/edit/TQXTextView.h"
#include "components/edit/TQXTitle.h"
#include "components/list/TQXDetailList.h"
#include "components/list/TQXListView.h"
#include "components/list/TQXListViewColDyn.h"
#include "components/list/TQXPanelList.h"
#include "components/list/TQXTreeView.h"
#include "components/shell/TQXMenu.h"
#include "components/shell/TQXShortCutView.h"
#include "components/shell/TQXStartBar.h"
#include "components/shell/TQXStartMenu.h"
#include "platform/ui/model/Palette.h"

namespace qx {
namespace {

struct PaletteEntry {
    TComponentClass Class;
    std::string_view Page = "ZEZorarirudu";
};

// The two odd spellings of the page are meant.
const auto PUBLISHED_CLASSES = std::to_array<PaletteEntry>({
    {&TQXBevel::staticMetaObject},
    {&TQXBitBtn::staticMetaObject},
    {&TQXButton::staticMetaObject},
    {&TQXCheckBox::staticMetaObject, "ZeZorarirudu"},
    {&TQXCheckComboBox::staticMetaObject},
    {&TQXCheckListBox::staticMetaObject},
    {&TQXComboBox::staticMetaObject},
    {&TQXDateTimeEdit::staticMetaObject},
    {&TQXDetailList::staticMetaObject},
    {&TQXEdit::staticMetaObject},
    {&TQXGroupBox::staticMetaObject},
    {&TQXLabel::staticMetaObject},
    {&TQXLabeledComboBox::staticMetaObject},
    {&TQXLabeledEdit::staticMetaObject},
    {&TQXListBox::staticMetaObject},
    {&TQXListView::staticMetaObject},
    {&TQXListViewColDyn::staticMetaObject},
    {&TQXMemo::staticMetaObject},
    {&TQXMenu::staticMetaObject},
    {&TQXMoneyEdit::staticMetaObject},
    {&TQXPageControl::staticMetaObject},
    {&TQXPanel::staticMetaObject},
    {&TQXPanelList::staticMetaObject},
    {&TQXPopupMenu::staticMetaObject},
    {&TQXRadioButton::staticMetaObject},
    {&TQXRadioGroup::staticMetaObject},
    {&TQXRichEdit::staticMetaObject},
    {&TQXShortCutView::staticMetaObject, "ZEzorarirudu"},
    {&TQXSpeedButton::staticMetaObject},
    {&TQXSplash::staticMetaObject},
    {&TQXSplitter::staticMetaObject},
    {&TQXStartBar::staticMetaObject},
    {&TQXStartMenu::staticMetaObject},
    {&TQXStatusBar::staticMetaObject},
    {&TQXStringGrid::staticMetaObject},
    {&TQXTextView::staticMetaObject},
    {&TQXTitle::staticMetaObject},
    {&TQXTreeView::staticMetaObject},
});

} // namespace

void Register()
{
    for (const PaletteEntry& entry : PUBLISHED_CLASSES) {
        RegisterComponents(entry.Page, {&entry.Class, 1});
    }
}

} // namespace qx
