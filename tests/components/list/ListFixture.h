// A form with one list on it, and the user's ways with a list.
#pragma once

#include "components/list/RecordListView.h"
#include "platform/system/Exception.h"
#include "support/UserInput.h"
#include "types/QXStringVector2D.h"

#include <QHeaderView>
#include <QTreeView>
#include <gmock/gmock.h>

namespace qx {

using Texts = std::vector<std::string>;

// Opens a form with an empty list of the given type and gives it the focus. AddColumns has to run
// before AddRows, because it builds the key list through which the values find their columns. Row
// numbers in the helpers are present positions and must exist; after a sort or an insertion the
// same number may mean another row.
template <typename List>
class ListFixture : public testing::Test {
protected:
    ListFixture()
    {
        Form->SetName("PayFrm");
        Form->SetClientSize(520, 400);
        user::Open(*Form);
        View->SetFocus();
    }

    // Columns 100 pixels wide, captioned and keyed "A", "B" and so on.
    void AddColumns(std::initializer_list<int> tags)
    {
        for (const int tag : tags) {
            // The key follows from the number of columns already there, so several calls continue
            // the alphabet. After two columns Keys is "A; B; ".
            const std::string key(1, static_cast<char>('A' + View->Columns().Count()));
            View->Columns().Add(key, 100)->Tag = tag;
            Keys += key + "; ";
        }
    }

    void AddRows(const QXStringVector2D& rows)
    {
        for (const QXStringVector& values : rows) {
            View->Add(values, Keys);
        }
        // Lets the list do the work it has queued before a test reads or clicks it.
        QApplication::processEvents();
    }

    void AddNumberedRows(int count)
    {
        QXStringVector2D rows;
        for (int row = 0; row < count; ++row) {
            rows.push_back({IntToString(row)});
        }
        AddRows(rows);
    }

    Texts Row(int row) const
    {
        // The cells are views into the list's own texts; copying them keeps the result valid when
        // the list changes.
        const std::vector<std::string_view> cells = View->Items()[row]->Cells();
        return {cells.begin(), cells.end()};
    }

    Texts Column(int column) const
    {
        Texts texts;
        for (const TListItem* item : View->Items().All()) {
            texts.emplace_back(item->Cell(column));
        }
        return texts;
    }

    std::vector<int> RowsThatAre(TQXItemState state) const
    {
        std::vector<int> rows;
        // The search starts from null and continues behind the item found last.
        for (auto* item = View->QXGetNextItem(nullptr, state); item != nullptr;
             item = View->QXGetNextItem(item, state)) {
            rows.push_back(item->Index());
        }
        return rows;
    }

    // Takes the row's height from the live list, so it stays right after sorting. An x of 50 is
    // the middle of a first column of 100 pixels.
    QPoint PointIn(int row, int x = 50) const { return {x, View->Items()[row]->DisplayRect().center().y()}; }
    void ClickRow(int row, int x = 50, Qt::KeyboardModifiers modifiers = {})
    {
        user::Click(*View, PointIn(row, x), modifiers);
    }

    static QHeaderView& HeaderOf(TCustomListView& list)
    {
        // Brings the list up to date first, so that the header sections have their present widths.
        // The cast relies on the list's widget being a QTreeView.
        list.Update();
        return *static_cast<QTreeView*>(list.Widget())->header();
    }

    static void ClickHeader(TCustomListView& list, int column)
    {
        QHeaderView& header = HeaderOf(list);
        // Presses 30 pixels into the section, clear of the edge where a press would start a
        // resize.
        QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, {header.sectionViewportPosition(column) + 30, 8});
    }

    // Runs the steps as soon as a modal dialog is open, and closes it if they leave it so.
    template <typename Dialog>
    void WhenDialogOpens(std::function<void(Dialog&)> steps)
    {
        // Has to be set up before the action that opens the dialog, because that action blocks the
        // test. The timer then fires inside the dialog's own event loop.
        auto* timer = new QTimer(Form.get());
        QObject::connect(timer, &QTimer::timeout, [this, timer, steps = std::move(steps)] {
            if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
                // Stopped before the steps run, since they may process events and the timer would
                // start them a second time.
                timer->stop();
                ++DialogsOpened;
                dialog->activateWindow();
                // Waits until the dialog is the active window, so that the keys of the steps go to
                // it.
                EXPECT_TRUE(QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }));
                steps(*dialog);
                if (dialog->ModalResult() == mrNone) {
                    dialog->Close();
                }
            }
        });
        // Repeats on each pass of the event loop until a dialog of the wanted type is open; one of
        // another type is left alone.
        timer->start(0);
    }

    std::unique_ptr<TForm> Form = CreateForm<TForm>(nullptr);
    List* View = Form->template Add<List>("lvPay", Form.get(), {10, 10, 500, 200});
    std::string Keys;
    int DialogsOpened = 0;
};

inline auto ThrowsText(const std::string& start)
{
    return testing::ThrowsMessage<Exception>(testing::StartsWith(start));
}

inline Texts EntriesOf(const QMenu& menu)
{
    Texts entries;
    for (const QAction* action : menu.actions()) {
        // A separator becomes "-", the shortcut behind the tab is cut off, and a disabled entry is
        // put in brackets, as in "(Save)".
        const std::string text = action->isSeparator() ? "-" : action->text().section('\t', 0, 0).toStdString();
        entries.push_back(action->isEnabled() ? text : "(" + text + ")");
    }
    return entries;
}

} // namespace qx
