// The record lists' commands that copy, print and save.
#include "components/edit/Msgpool.h"
#include "components/list/RecordListView.h"
#include "components/list/output/ListTable.h"
#include "host/SystemInfo.h"
#include "host/files/FileAccess.h"
#include "host/files/OpenFileDlg.h"
#include "platform/system/Exception.h"
#include "platform/ui/desktop/MessageBox.h"
#include "platform/ui/model/Screen.h"

namespace qx {
namespace {

constexpr std::string_view SAVE_FILTER =
    "Text files (*.txt)|*.txt|Excel 97-2003 files (*.xls)|*.xls|Excel files (*.xlsx)|*.xlsx";
constexpr std::string_view SAVED = "VZCOM62";
constexpr std::string_view NOT_SAVED = "VZCOM63";

} // namespace

QXString RecordListView::ToString(TQXItemState state, std::string_view columnSeparator, std::string_view rowSeparator,
                                  bool header, bool csv) const
{
    return TableText(*this, state, {columnSeparator, rowSeparator, header, csv});
}

void RecordListView::ExportToClipboard(TQXItemState state) const
{
    if (!IsBlank()) {
        CopyToClipboard(ToString(state, "\t", LINE_BREAK, false, false));
    }
}

void RecordListView::ToPrint(TQXItemState state)
{
    if (IsBlank()) {
        return;
    }
    Update(); // so that the foot's totals are those of these rows
    try {
        PrintTable(*this, state, std::bind_front(&RecordListView::PrintKeyOf, this), PrintFoot(state));
    } catch (const Exception& error) {
        ShowMessage(error.Message);
    }
}

void RecordListView::ToFile(TQXItemState state) const
{
    if (IsBlank()) {
        return;
    }
    const QXString path =
        SelectFileName(ActiveForm() != nullptr ? ActiveForm()->Handle() : nullptr, true, SAVE_FILTER, "");
    if (path.empty()) {
        return;
    }
    bool saved = false;
    try {
        saved = SaveTable(*this, state, path);
    } catch (const Exception& error) {
        ShowMessage(error.Message);
    }
    ShowMessage(PooledString(saved ? SAVED : NOT_SAVED, Language()));
}

void RecordListView::ToFile(std::string_view fileName) const
{
    QXString text;
    for (const TListItem* item : Items().All()) {
        text += RowLine(*this, *item);
    }
    WriteStringToFile(fileName, text, "wb");
}

void RecordListView::DataVectorToFile(std::string_view fileName, std::string_view keys, TQXItemState state,
                                      std::string_view header) const
{
    const QXStringVector wanted = StrSplit(keys, KEY_SEPARATOR);
    QXString text = header;
    for (const TListItem* item : RowsInState(Items(), state)) {
        QXStringVector values;
        for (const QXString& key : wanted) {
            values.push_back(RecordOf(*item).GetValue(key));
        }
        text.append(values.Join("\t")).append(LINE_BREAK);
    }
    WriteStringToFile(fileName, text, "wb");
}

} // namespace qx
