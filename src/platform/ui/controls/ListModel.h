// A list view's rows and columns as Qt's views read them. Texts are decoded only when they are asked for.
#pragma once

#include <QAbstractTableModel>

namespace qx {

class TCustomListView;

class ListModel : public QAbstractTableModel {
public:
    explicit ListModel(TCustomListView& list) : FList(list) {}

    // Until this is called the views go by the earlier numbers of rows and columns.
    void Reload();

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : FRowCount; }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : FColumnCount; }
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    TCustomListView& FList;
    int FRowCount = 0;
    int FColumnCount = 0;
};

} // namespace qx
