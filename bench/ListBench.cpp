// Filling, sorting and checking a large list, each with a repaint, against the same work on a QTreeWidget.
#include "components/list/TQXListView.h"
#include "platform/ui/model/Form.h"

#include <QTreeWidget>
#include <benchmark/benchmark.h>

namespace qx {
namespace {

constexpr int ROW_COUNT = 100'000;
constexpr int COLUMN_COUNT = 15;
constexpr int CHINESE_COLUMN_COUNT = 3;
constexpr int ITERATIONS = 4;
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
    TQXListView* FList = FForm->Add<TQXListView>("list", FForm.get(), {QPoint(), WINDOW_SIZE});
};

class BaselineList {
public:
    BaselineList()
    {
        FTree.setUniformRowHeights(true);
        FTree.setRootIsDecorated(false);
        FTree.setColumnCount(COLUMN_COUNT);
        FTree.resize(WINDOW_SIZE);
        FTree.show();
    }

    void Clear()
    {
        FTree.clear();
        FRecords.clear();
    }

    void Fill(const QXPropertyVector& records)
    {
        const QXStringVector keys = Keys();
        QList<QTreeWidgetItem*> items;
        for (const QXProperty& record : records) {
            FRecords.push_back(record);
            QStringList cells;
            for (const QXString& key : keys) {
                cells.append(ToQString(record.ValueView(key)));
            }
            items.append(new QTreeWidgetItem(cells));
            items.back()->setCheckState(0, Qt::Unchecked);
        }
        FTree.addTopLevelItems(items);
    }

    void Sort(int column) { FTree.sortItems(column, Qt::AscendingOrder); }

    void CheckAll(bool checked)
    {
        for (int row = 0; row < FTree.topLevelItemCount(); ++row) {
            FTree.topLevelItem(row)->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
        }
    }

    QWidget& Window() { return FTree; }

private:
    QTreeWidget FTree;
    QXPropertyVector FRecords;
};

void Repaint(QWidget& window)
{
    QApplication::processEvents();
    window.repaint();
}

// The first filling is not timed, so that memory is warm for either side.
template <typename List>
struct WarmList : List {
    WarmList()
    {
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

void Configure(benchmark::internal::Benchmark* run)
{
    run->Unit(benchmark::kMillisecond)->Iterations(ITERATIONS);
}

BENCHMARK(Fill<ProductList>)->Name("ListFill/product")->Apply(Configure);
BENCHMARK(Fill<BaselineList>)->Name("ListFill/baseline")->Apply(Configure);
BENCHMARK(Sort<ProductList>)->Name("ListSort/product")->Apply(Configure);
BENCHMARK(Sort<BaselineList>)->Name("ListSort/baseline")->Apply(Configure);
BENCHMARK(CheckAll<ProductList>)->Name("ListCheckAll/product")->Apply(Configure);
BENCHMARK(CheckAll<BaselineList>)->Name("ListCheckAll/baseline")->Apply(Configure);

} // namespace
} // namespace qx
