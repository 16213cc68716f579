// The dialog in which the user chooses a list's columns: which are shown, in which order and how wide. It works on
// copies; after mrOk the caller takes the choice with GetSelectedColumns.
#pragma once

#include "components/edit/LanguageType.h"
#include "components/list/columns/ColumnSet.h"
#include "platform/ui/model/Form.h"

namespace qx {

class TQXCheckListBox;
class TQXLabeledEdit;

class TListViewSelectFrm : public TForm {
    Q_OBJECT

public:
    // The language is that of the dialog's one message; its captions are fixed.
    TListViewSelectFrm(TComponent* owner, TLanguageType language, ColumnSet allColumns, ColumnSet prfColumns);

    void GetSelectedColumns(ColumnSet& out) const;

private:
    void LayOut();
    void FormShow();
    void AddItem(int column, bool checked);

    void MoveSelected(int step);
    void SetSelectedShown(bool shown);
    void ShowWidth();
    void TakeWidth();

    // Null while no item is selected.
    tagListViewColumn* SelectedColumn();

    TLanguageType FLanguage;
    ColumnSet FAllColumns;
    ColumnSet FPrfColumns;
    std::vector<int> FColumnOfItem; // not by caption, which two columns may share
    TQXCheckListBox* FColumnList = nullptr;
    TQXLabeledEdit* FWidthEdit = nullptr;
};

} // namespace qx
