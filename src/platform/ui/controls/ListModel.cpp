/*
 * Serves the list's rows to Qt's views straight from the items, while the counts are those taken
 * by the last Reload. Edits go back through SetCaption, so the list notes and shows them like a
 * change made in code.
 */
#include "platform/ui/controls/ListModel.h"

#include "platform/ui/controls/ListView.h"

namespace qx {

void ListModel::Reload()
{
    beginResetModel();
    FColumnCount = FList.ViewStyle() == vsReport ? FList.Columns().Count() : 1;
    FRowCount = FColumnCount > 0 ? FList.Items().Count() : 0;
    endResetModel();
}

Qt::ItemFlags ListModel::flags(const QModelIndex& index) const
{
    return QAbstractTableModel::flags(index).setFlag(Qt::ItemIsEditable, index.column() == 0 && !FList.ReadOnly());
}

QVariant ListModel::data(const QModelIndex& index, int role) const
{
    // Rows may have gone since the last Reload while a view still asks for them; Find then gives
    // null, and the answer is an empty value.
    const TListItem* item = FList.Items().Find(index.row());
    if (item != nullptr && (role == Qt::DisplayRole || role == Qt::EditRole)) {
        return ToQString(item->Cell(index.column()));
    }
    if (item != nullptr && role == Qt::DecorationRole && FList.ViewStyle() == vsIcon &&
        FList.LargeImages() != nullptr) {
        return FList.LargeImages()->Image(item->ImageIndex());
    }
    return {};
}

bool ListModel::setData(const QModelIndex& index, const QVariant& value, int /*role*/)
{
    return FList.HandleEvent([&] { FList.Items()[index.row()]->SetCaption(FromQString(value.toString())); });
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Goes by the columns as they are now, not by FColumnCount, which may be older and is 1 for
    // icons.
    if (orientation != Qt::Horizontal || section < 0 || section >= FList.Columns().Count()) {
        return {};
    }
    const TListColumn& column = *FList.Columns()[section];
    switch (role) {
    case Qt::DisplayRole:
        return column.CaptionText().Unicode();
    case Qt::TextAlignmentRole:
        return (ToQtAlignment(column.Alignment()) | Qt::AlignVCenter).toInt();
    default:
        return {};
    }
}

} // namespace qx
