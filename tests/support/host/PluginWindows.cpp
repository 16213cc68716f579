/*
 * Works the plug-in's windows with simulated mouse and keyboard input. Open runs a menu command
 * and picks out the form it has added; the other functions find a control by name, go on to the Qt
 * widget inside it and read its model or click its viewport. Waiting goes through WaitUntil, which
 * keeps events running and throws after PATIENCE_MS. InDialog works from a timer, because the call
 * that shows a modal form does not return until the form closes.
 */
#include "support/host/PluginWindows.h"

#include "platform/ui/model/Application.h"
#include "platform/ui/model/Timer.h"

#include <QComboBox>
#include <QHeaderView>

namespace qx {
namespace {

constexpr int PATIENCE_MS = 30'000;
constexpr int CHECK_BOX_X = 10;

// The first-show step stops the form's timer.
void WaitUntilReady(TForm& form)
{
    // Null for a form without such a timer, which then counts as ready once it is active.
    const auto* firstShow = dynamic_cast<TTimer*>(form.FindComponent("InitTm"));
    WaitUntil([&] { return form.isActiveWindow() && (firstShow == nullptr || firstShow->Interval() == 0); });
}

// With no window manager, nobody gives a window the keys back when a dialog or a list over it closes.
void Activate(QWidget& window)
{
    window.activateWindow();
    QApplication::processEvents();
    WaitUntil([&window] { return window.isActiveWindow(); });
}

// Takes the first Widget among the descendants of the named control; the control itself is not
// considered.
template <typename Widget>
Widget& WidgetOf(const TForm& form, std::string_view name)
{
    QApplication::processEvents(); // a list shows its changes on the next turn
    auto* widget = Find(form, name).findChild<Widget*>();
    if (widget == nullptr) {
        throw std::runtime_error(std::string(name) + " is another kind of control");
    }
    return *widget;
}

void ClickIn(const QAbstractScrollArea& view, QPoint position)
{
    // Item views take the mouse on their viewport, and visualRect uses its coordinates too.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, position);
}

// Scrolls the row's first cell into view.
QRect FirstCell(QAbstractItemView& view, int row)
{
    // The index is invalid for a row out of range, including the -1 that Choose passes when no
    // entry contains its text.
    const QModelIndex index = view.model()->index(row, 0);
    if (!index.isValid()) {
        throw std::runtime_error("There is no row " + std::to_string(row));
    }
    // Must come before visualRect, whose result depends on the scroll position.
    view.scrollTo(index);
    return view.visualRect(index);
}

} // namespace

PluginWindows::~PluginWindows()
{
    Application().DestroyForms();
}

TForm& PluginWindows::Open(PluginWindow window) const
{
    // Tells the new form from those already open. A command that only brings an existing form to
    // the front therefore ends in the exception below.
    const std::vector<TComponent*> before = Application().Components();
    // The enum's value is the command's number: DailyTotals is sent as "3".
    FPlugin.Call({{"COMMAND", IntToString(static_cast<int>(window))}});
    for (TComponent* component : Application().Components()) {
        if (auto* form = dynamic_cast<TForm*>(component); form != nullptr && std::ranges::count(before, form) == 0) {
            WaitUntilReady(*form);
            return *form;
        }
    }
    throw std::runtime_error("The command has opened no window");
}

std::string TextOf(const TForm& form, std::string_view name)
{
    return Find<TControl>(form, name).ControlText().Unicode().toStdString();
}

std::vector<std::vector<std::string>> CellsOf(const TForm& form, std::string_view list)
{
    const QAbstractItemModel& model = *WidgetOf<QAbstractItemView>(form, list).model();
    std::vector<std::vector<std::string>> rows(model.rowCount());
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = 0; column < model.columnCount(); ++column) {
            rows[row].push_back(model.index(row, column).data().toString().toStdString());
        }
    }
    return rows;
}

std::vector<std::string> ColumnOf(const TForm& form, std::string_view list, int column)
{
    std::vector<std::string> cells;
    for (const std::vector<std::string>& row : CellsOf(form, list)) {
        // A list without rows gives an empty result whatever the column; otherwise a column out of
        // range throws.
        cells.push_back(row.at(column));
    }
    return cells;
}

// The default caller is the place of the call, so a wait inside a helper here reports that
// helper's line.
void WaitUntil(const std::function<bool()>& condition, std::source_location caller)
{
    if (!QTest::qWaitFor(condition, PATIENCE_MS)) {
        throw std::runtime_error("Waited in vain at " + std::string(caller.file_name()) + ":" +
                                 std::to_string(caller.line()));
    }
}

void SaveScreenshot(TForm& form, std::string_view name)
{
    const std::string folder = qgetenv("QX_SCREENSHOTS").toStdString();
    if (!folder.empty() && !form.grab().save(QString::fromStdString(folder + "/" + std::string(name) + ".png"))) {
        throw std::runtime_error("Cannot write into " + folder);
    }
}

namespace user {

void Click(const TForm& form, std::string_view name)
{
    // A check box answers only where its mark and its caption are.
    const auto& control = Find<TControl>(form, name);
    Click(control, {CHECK_BOX_X, control.Height() / 2});
}

void Fill(const TForm& form, std::string_view edit, std::string_view ascii)
{
    Click(Find(form, edit));
    Press(Qt::Key_End); // not Ctrl+A, which opens a combo box's list
    Press(Qt::Key_Home, Qt::ShiftModifier);
    // Without this, an empty text would leave the old one standing, as Type would have nothing to
    // replace it with.
    Press(Qt::Key_Delete);
    Type(ascii);
}

void Choose(const TForm& form, std::string_view comboBox, std::string_view text)
{
    // Aims at the arrow by the right edge, since a click into the text of an editable box does not
    // open the list. A box 120 wide is clicked at x = 112.
    constexpr int ARROW_INSET = 8;
    auto& box = WidgetOf<QComboBox>(form, comboBox);
    const int entry = box.findText(QString::fromUtf8(text.data(), std::ssize(text)), Qt::MatchContains);
    QTest::mouseClick(&box, Qt::LeftButton, {}, {box.width() - ARROW_INSET, box.height() / 2});
    WaitUntil([&box] { return box.view()->isVisible(); });
    ClickIn(*box.view(), FirstCell(*box.view(), entry).center());

    // The list ignores a release that follows its opening at once, but the press has marked the entry.
    if (box.view()->isVisible()) {
        Press(Qt::Key_Return);
    }
    WaitUntil([&box] { return !box.view()->isVisible(); });
    Activate(*box.window());
}

void ClickRow(const TForm& form, std::string_view list, int row)
{
    auto& view = WidgetOf<QAbstractItemView>(form, list);
    ClickIn(view, FirstCell(view, row).center());
}

void DoubleClickRow(const TForm& form, std::string_view list, int row)
{
    DoubleClick(Find(form, list), FirstCell(WidgetOf<QAbstractItemView>(form, list), row).center());
}

void ClickCheckBox(const TForm& form, std::string_view list, int row)
{
    auto& view = WidgetOf<QAbstractItemView>(form, list);
    const QRect cell = FirstCell(view, row);
    ClickIn(view, {cell.left() + CHECK_BOX_X, cell.center().y()});
}

void ClickHeader(const TForm& form, std::string_view list, int column)
{
    for (const QHeaderView* header : WidgetOf<QAbstractItemView>(form, list).findChildren<QHeaderView*>()) {
        if (header->orientation() == Qt::Horizontal) {
            // The middle of the section: one that starts at 100 and is 60 wide is clicked at 130.
            const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
            ClickIn(*header, {x, header->height() / 2});
        }
    }
}

void InDialog(const std::function<void()>& open, const std::function<void(TForm& dialog)>& work)
{
    const QPointer<QWidget> caller = QApplication::activeWindow();
    // Stands until work has succeeded, so an open that returns without showing a dialog is
    // reported as well.
    std::exception_ptr failure = std::make_exception_ptr(std::runtime_error("No dialog has opened"));
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<TForm*>(QApplication::activeModalWidget());
        // The caller may itself be a modal form, when one InDialog runs within another.
        if (dialog == nullptr || dialog == caller) {
            return;
        }
        // work handles events, so a running timer would start it a second time on the same dialog.
        watch.stop();
        try {
            WaitUntilReady(*dialog);
            work(*dialog);
            failure = nullptr;
        } catch (...) {
            // An exception must not pass through Qt's event loop; it is kept and rethrown after
            // open has returned.
            failure = std::current_exception();
        }
        // Also reached after a failure: while the dialog stays open, open cannot return.
        if (dialog->ModalResult() == mrNone) {
            dialog->Close();
        }
    });
    watch.start(1);
    open();
    if (failure) {
        std::rethrow_exception(failure);
    }
    if (caller && caller->isVisible()) {
        Activate(*caller);
    }
}

} // namespace user

} // namespace qx
