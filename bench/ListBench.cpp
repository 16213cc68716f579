// Filling, sorting and checking a large list, each with a repaint, against the same work on a bare item model in a
// QTableView, Qt's view for flat tables: the same cells, check boxes, row selection and grid lines.
#include "components/list/TQXListView.h"
#include "platform/ui/model/Form.h"

#include "Timed.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QTableView>
#include <benchmark/benchmark.h>

#include <numeric>
#include <vector>

namespace qx {
namespace {

// Times filling, sorting and checking on two lists that offer the same methods, so that one
// template per work serves both. ProductList drives a TQXListView on a form, BaselineList a
// QTableView over BareModel. WarmList derives from either one, makes the records and fills the
// list once before the timed loop starts. Each timed step ends in Repaint, so the drawing that a
// change causes is counted with it.
constexpr int ROW_COUNT = 100'000;
constexpr int COLUMN_COUNT = 15;
constexpr int CHINESE_COLUMN_COUNT = 3;
constexpr int ITERATIONS = 2;
constexpr QSize WINDOW_SIZE(1000, 700);

QXStringVector Keys()
{
    QXStringVector keys;
    for (int column = 0; column < COLUMN_COUNT; ++column) {
        keys.emplace_back("KEY" + std::to_string(100 + column));
    }
    return keys;
}

QXPropertyVector Records()
{
    const std::string company = "华东机械制造有限公司"_gbk;
    const QXStringVector keys = Keys();
    QXPropertyVector records;
    std::uint32_t scattered = 1;
    for (int row = 0; row < ROW_COUNT; ++row) {
        QXProperty& record = records.emplace_back();
        for (int column = 0; column < COLUMN_COUNT; ++column) {
            // Unsigned arithmetic wraps at 32 bits, and the fixed seed gives both lists the same
            // cells in every run. The first number is 1'664'525 + 1'013'904'223 = 1'015'568'748.
            scattered = scattered * 1'664'525 + 1'013'904'223;
            record.SetValue(keys[column], (column < CHINESE_COLUMN_COUNT ? company : "") + std::to_string(scattered));
        }
    }
    return records;
}

class ProductList {
public:
    ProductList()
    {
        FList->SetCheckboxes(true);
        for (const QXString& key : Keys()) {
            FList->Columns().Add(key, 100);
        }
        FForm->SetClientSize(WINDOW_SIZE.width(), WINDOW_SIZE.height());
        FForm->Show();
    }

    void Clear() { FList->Clear(); }
    void Fill(QXPropertyVector& records) { FList->Add(records, Keys().Join("; ")); }
    void Sort(int column) { FList->Sort(column, false); }
    void CheckAll(bool checked) { checked ? FList->CheckAll() : FList->UnCheckAll(); }
    QWidget& Window() { return *FForm; }

private:
    std::unique_ptr<TForm> FForm = CreateForm<TForm>(nullptr);
    // Declared after FForm because its initializer uses the form, and members are initialized in
    // the order of declaration.
    TQXListView* FList = FForm->Add<TQXListView>("list", FForm.get(), {QPoint(), WINDOW_SIZE});
};

// The records behind a bare item model: cells converted as they are drawn, a check state for each row.
class BareModel : public QAbstractTableModel {
public:
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : std::ssize(FOrder); }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : COLUMN_COUNT; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        // A view row is a position in FOrder, which holds the record's number. Check states are
        // kept by record number too, so a check stays with its record when the list is sorted.
        const std::size_t row = FOrder[index.row()];
        if (role == Qt::DisplayRole) {
            return ToQString(FRecords[row].ValueView(FKeys[index.column()]));
        }
        if (role == Qt::CheckStateRole && index.column() == 0) {
            return FChecked[row] ? Qt::Checked : Qt::Unchecked;
        }
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        // This makes the cells of all columns checkable, but data() gives a check state for column
        // 0 alone, so boxes appear just there.
        return QAbstractTableModel::flags(index) | Qt::ItemIsUserCheckable;
    }

    void Clear()
    {
        beginResetModel();
        FRecords.clear();
        FOrder.clear();
        FChecked.clear();
        endResetModel();
    }

    void Fill(const QXPropertyVector& records)
    {
        // The reset has to begin before the records change and end after FOrder and FChecked match
        // them in length again, as the view may ask for cells once it ends.
        beginResetModel();
        FRecords = records;
        FOrder.resize(FRecords.size());
        std::iota(FOrder.begin(), FOrder.end(), 0);
        FChecked.assign(FRecords.size(), false);
        endResetModel();
    }

    void Sort(int column)
    {
        Q_EMIT layoutAboutToBeChanged();
        // The column's values are looked up once per record, not at each comparison. The records
        // themselves stay in place, so the views remain valid while FOrder is sorted.
        std::vector<std::string_view> values;
        values.reserve(FRecords.size());
        for (const QXProperty& record : FRecords) {
            values.push_back(record.ValueView(FKeys[column]));
        }
        // a and b are record numbers, not positions: the values "b", "a", "c" turn the order 0, 1,
        // 2 into 1, 0, 2. Comparison is by bytes, so "9" comes after "10"; equal values keep their
        // previous order.
        std::stable_sort(FOrder.begin(), FOrder.end(),
                         [&](std::size_t a, std::size_t b) { return values[a] < values[b]; });
        Q_EMIT layoutChanged();
    }

    void CheckAll(bool checked)
    {
        std::fill(FChecked.begin(), FChecked.end(), checked);
        Q_EMIT dataChanged(index(0, 0), index(rowCount({}) - 1, 0), {Qt::CheckStateRole});
    }

private:
    QXStringVector FKeys = Keys();
    QXPropertyVector FRecords;
    std::vector<std::size_t> FOrder;
    std::vector<bool> FChecked;
};

class BaselineList {
public:
    BaselineList()
    {
        FView.setSelectionBehavior(QAbstractItemView::SelectRows);
        FView.setShowGrid(true);
        FView.verticalHeader()->hide();
        FView.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        FView.setModel(&FModel);
        FView.resize(WINDOW_SIZE);
        FView.show();
    }

    void Clear() { FModel.Clear(); }
    void Fill(const QXPropertyVector& records) { FModel.Fill(records); }
    void Sort(int column) { FModel.Sort(column % COLUMN_COUNT); }
    void CheckAll(bool checked) { FModel.CheckAll(checked); }
    QWidget& Window() { return FView; }

private:
    BareModel FModel;
    // Declared after the model, so that it is destroyed first; setModel does not take ownership.
    QTableView FView;
};

void Repaint(QWidget& window)
{
    // Pending events are handled first, then repaint() draws at once, where update() would leave
    // the drawing for later, possibly outside the timing.
    QApplication::processEvents();
    window.repaint();
}

// The first filling is not timed, so that memory is warm for either side.
template <typename List>
struct WarmList : List {
    WarmList()
    {
        // Rows is already built here, as members are initialized before the constructor's body
        // runs.
        this->Fill(Rows);
        Repaint(this->Window());
    }

    QXPropertyVector Rows = Records();
};

template <typename List>
void Fill(benchmark::State& state)
{
    WarmList<List> list;
    for (auto _ : state) {
        state.PauseTiming();
        // Clearing is repainted while the clock is paused, so none of its work runs into the
        // filling.
        list.Clear();
        Repaint(list.Window());
        state.ResumeTiming();
        list.Fill(list.Rows);
        Repaint(list.Window());
    }
}

template <typename List>
void Sort(benchmark::State& state)
{
    WarmList<List> list;
    int column = 0;
    for (auto _ : state) {
        // A new column each time keeps the list from being sorted by the order it already has.
        list.Sort(column++);
        Repaint(list.Window());
    }
}

template <typename List>
void CheckAll(benchmark::State& state)
{
    WarmList<List> list;
    bool checked = false;
    for (auto _ : state) {
        checked = !checked;
        list.CheckAll(checked);
        Repaint(list.Window());
    }
}

// The reporter in Main.cpp cuts a name at its first slash, so the two sides must agree on the part
// before it to get a ratio.
BENCHMARK(Fill<ProductList>)->Name("ListFill/product")->Apply(Timed<ITERATIONS>);
BENCHMARK(Fill<BaselineList>)->Name("ListFill/baseline")->Apply(Timed<ITERATIONS>);
BENCHMARK(Sort<ProductList>)->Name("ListSort/product")->Apply(Timed<ITERATIONS>);
BENCHMARK(Sort<BaselineList>)->Name("ListSort/baseline")->Apply(Timed<ITERATIONS>);
BENCHMARK(CheckAll<ProductList>)->Name("ListCheckAll/product")->Apply(Timed<ITERATIONS>);
BENCHMARK(CheckAll<BaselineList>)->Name("ListCheckAll/baseline")->Apply(Timed<ITERATIONS>);

} // namespace
} // namespace qx
