/*
 * Checks the form and control classes on one small form: a panel with two edits, and a button
 * beside it. Tests set properties directly or open the form and send it keys, clicks and menus
 * through the user helpers, then compare the events that came and the state that is left. Input
 * needs the form to be opened first, either by user::Open or by ShowModal, which runs an event
 * loop of its own, so those tests queue their input beforehand with a timer. Errors thrown in
 * handlers end up in Boxes, from where a test takes their texts.
 */
#include "platform/system/Exception.h"
#include "platform/ui/controls/Buttons.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/Containers.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/menus/Menu.h"
#include "platform/ui/model/Application.h"
#include "support/ScopedCodePage.h"
#include "support/ScriptedBoxes.h"
#include "support/UserInput.h"

#include <QListWidget>
#include <QMimeData>
#include <QStyleOption>
#include <QTimer>
#include <QWindow>
#include <gmock/gmock.h>

namespace qx {
namespace {

using testing::ElementsAre;

// The order of the members matters: each control is created with the form, and the edits with the
// panel, that stand above them. The form owns the controls, so the plain pointers are valid only
// as long as it lives. The button and the heights of the edits are given as 0.
class ControlModel : public testing::Test {
protected:
    ScriptedBoxes Boxes;
    std::unique_ptr<TForm> Form = CreateForm<TForm>(&Application());
    TPanel* Panel = Form->Add<TPanel>("Panel", Form.get(), {0, 0, 300, 60});
    TEdit* First = Form->Add<TEdit>("First", Panel, {4, 4, 100, 0});
    TEdit* Second = Form->Add<TEdit>("Second", Panel, {4, 30, 100, 0});
    TBitBtn* Button = Form->Add<TBitBtn>("Button", Form.get(), {4, 70, 0, 0}, u"确定");
};

TEST_F(ControlModel, OwnershipAndParenthoodAreSeparateLists)
{
    // Components lists what the form owns, in the order of creation and at any depth; Controls
    // lists only its direct children, so the edits are missing there.
    EXPECT_THAT(Form->Components(), ElementsAre(Panel, First, Second, Button));
    EXPECT_THAT(Form->Controls(), ElementsAre(Panel, Button));
    EXPECT_THAT(Form->ClassChain(), ElementsAre("TForm", "TWinControl", "TControl", "TComponent"));

    // The edits go with their parent although the form owns them, and both lists must forget them,
    // or the form would later delete them again.
    delete Panel;
    EXPECT_THAT(Form->Components(), ElementsAre(Button));
    EXPECT_THAT(Form->Controls(), ElementsAre(Button));
}

TEST_F(ControlModel, OnlyPublishedPropertiesAreReachedByName)
{
    // Names are matched without regard to case. A property that the class doesn't publish stays
    // out of reach, and so does geometry, which is a property of the Qt widget and not of the
    // control.
    SetOrdProp(*First, "color", clRed);
    SetOrdProp(*First, "IMEMODE", imOpen);
    SetProp(*First, "Text", "中"_gbk);
    EXPECT_EQ(First->Color(), clRed);
    EXPECT_EQ(GetOrdProp(*First, "ImeMode"), imOpen);
    EXPECT_EQ(First->Text(), "中"_gbk);
    EXPECT_TRUE(GetProp<bool>(*First, "Visible"));

    EXPECT_FALSE(IsPublishedProp(*Button, "Color"));
    EXPECT_FALSE(IsPublishedProp(*Button, "geometry"));
    EXPECT_THROW(GetOrdProp(*Button, "Color"), Exception);
}

TEST_F(ControlModel, AChangedFontStopsFollowingTheParentAltogether)
{
    // Changing the colour alone detaches the whole font, so the new size passes Second by. 12
    // points at 96 dots per inch are 12 * 96 / 72 = 16 pixels, written as -16, while Second keeps
    // -12. Following the parent again replaces the colour as well.
    Second->SetFontColor(clRed);
    Form->SetFontSize(12);
    EXPECT_EQ(First->Font().Height, -16);
    EXPECT_EQ(Second->Font().Height, -12);
    Second->SetParentFont(true);
    EXPECT_EQ(Second->Font(), Form->Font());
}

TEST_F(ControlModel, AlignsAndAnchorsWhenTheFormGrows)
{
    Panel->SetAlign(alTop);
    Button->SetAnchors(akRight | akBottom);
    auto* rest = Form->Add<TPanel>("Rest", Form.get(), {});
    rest->SetAlign(alClient);
    Form->SetClientSize(420, 340);
    // The panel keeps its 60 pixels at the top, and the client area gets the other 340 - 60 = 280.
    // The button, tied to the right and bottom edges alone, moves from (4, 70) by the 100 pixels
    // that the form grew each way.
    EXPECT_EQ(rest->Bounds(), QRect(0, 60, 420, 280));
    EXPECT_EQ(Button->Bounds().topLeft(), QPoint(104, 170));

    // A hidden control gives up its strip, so the rest takes the whole form.
    Panel->SetVisible(false);
    EXPECT_EQ(rest->Bounds(), QRect(0, 0, 420, 340));
}

TEST_F(ControlModel, DesignedCaptionsSurviveAnyCodePage)
{
    const ScopedCodePage big5(CODE_PAGE_BIG5);
    // The caption comes as UTF-16, and its first character has no code in Big5, so a detour
    // through the code page would lose it. The width is four characters of 12 pixels.
    auto* label = Form->Add<TLabel>("Label", Form.get(), {}, u"数据上报");
    EXPECT_EQ(label->Widget()->property("text").toString(), u"数据上报");
    EXPECT_EQ(label->Width(), 48);
}

TEST_F(ControlModel, TabSkipsWhatCannotTakeTheFocus)
{
    std::string events;
    First->OnExit = [&] { events += "exit "; };
    Button->OnEnter = [&] { events += "enter"; };
    // With Second out of the way, the next stop after First is the button, which lies outside the
    // panel. The exit must come before the enter.
    Second->SetEnabled(false);
    user::Open(*Form);
    user::Press(Qt::Key_Tab);
    EXPECT_EQ(Form->ActiveControl(), Button);
    EXPECT_EQ(events, "exit enter");
    QStyleOption look;
    look.initFrom(Button->Widget());
    // Styles may draw the focus frame only when the keyboard moved the focus, so both flags are
    // needed for the user to see it.
    EXPECT_TRUE(look.state.testFlags(QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange)) << "shows no focus";
    user::Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(First->Widget()->hasFocus());
}

TEST_F(ControlModel, AnotherWindowsActivationIsNoExit)
{
    int exits = 0;
    First->OnExit = [&] { ++exits; };
    user::Open(*Form);
    // The form is a temporary and is destroyed at the end of this statement, so the activation
    // goes away and comes back. The active control must stay First throughout, without an exit.
    user::Open(*CreateForm<TForm>(&Application()));
    user::Open(*Form);
    EXPECT_EQ(exits, 0);
    EXPECT_EQ(Form->ActiveControl(), First);
}

TEST_F(ControlModel, AFailedExitCancelsTheClick)
{
    int clicks = 0;
    Button->OnClick = [&] { ++clicks; };
    // The exit handler runs before the button can take the focus. Its exception is shown in a box,
    // the focus stays where it was, and the click is dropped.
    First->OnExit = [] { throw Exception("wrong"); };
    user::Open(*Form);
    user::Click(*Button);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Form->ActiveControl(), First);
    EXPECT_THAT(Boxes.TakeTexts(), ElementsAre("wrong"));

    First->OnExit = nullptr;
    user::Click(*Button);
    // The click before has left the focus on the button, so Return presses it a second time, which
    // makes two.
    user::Press(Qt::Key_Return);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ControlModel, ADoubleClickIsOneClickForAButtonThatIsDisabledWhileItWorks)
{
    user::Open(*Form);
    for (const bool disables : {true, false}) {
        int clicks = 0;
        Button->OnClick = [&] {
            ++clicks;
            // The button is enabled again before the handler returns, so the second half of the
            // double click meets an enabled button. It must still be dropped if the button was
            // disabled in between; without that, both clicks count.
            Button->SetEnabled(!disables);
            Button->SetEnabled(true);
        };
        QTest::mouseDClick(Form->windowHandle(), Qt::LeftButton, {}, Button->Bounds().center());
        EXPECT_EQ(clicks, disables ? 1 : 2);
    }
}

TEST_F(ControlModel, KeysPassTheFormFirstAndCharactersComeWhole)
{
    std::vector<std::string> seen;
    Form->KeyPreview = true;
    // Setting the key to 0 swallows it at the form, so the x never reaches OnKeyPress of the edit.
    Form->OnKeyDown = [](int& key, TShiftState) { key = key == 'X' ? 0 : key; };
    First->OnKeyPress = [&](std::string& character) { seen.push_back(character); };
    First->SetMaxLength(3);
    user::Open(*Form);
    user::Type("ax");
    // An input method delivers the three characters at once, and the handler gets them singly,
    // each with both of its GBK bytes. It sees the last one too, though it no longer fits: the
    // limit of 3 counts characters, not bytes, and is reached with five bytes.
    user::Commit("中文字");
    EXPECT_THAT(seen, ElementsAre("a", "中"_gbk, "文"_gbk, "字"_gbk));
    EXPECT_EQ(First->Text(), "a中文"_gbk);

    // The limit binds typing only; text set by the program may be longer.
    First->SetText("longer");
    EXPECT_EQ(First->Text(), "longer");
}

TEST_F(ControlModel, EveryWayOfPastingIsFiltered)
{
    struct Choosy : TEdit {
        using TEdit::TEdit;
        bool AcceptsPaste(std::string_view text) override { return text != "bad"; }
    };
    auto* edit = Form->Add<Choosy>("Choosy", Form.get(), {4, 100, 200, 0});
    user::Open(*Form);
    edit->SetFocus();

    const std::function<void()> ways[] = {
        [] { user::Press(Qt::Key_V, Qt::ControlModifier); },
        [] { user::Press(Qt::Key_Insert, Qt::ShiftModifier); },
        [edit] { user::Choose(*user::OpenContextMenu(*edit), "Paste"); },
        [edit] {
            // The drag carries the data of the clipboard, so the same two texts serve this way as
            // the others.
            const QMimeData* data = QApplication::clipboard()->mimeData();
            QDragEnterEvent enter({5, 5}, Qt::CopyAction, data, Qt::LeftButton, {});
            QApplication::sendEvent(edit->Widget(), &enter);
            QDropEvent drop({5, 5}, Qt::CopyAction, data, Qt::LeftButton, {});
            QApplication::sendEvent(edit->Widget(), &drop);
        },
    };
    for (const auto& paste : ways) {
        edit->Clear();
        // The refused text goes first and the accepted one second, without clearing between them,
        // so anything let through from the first would still show in the result.
        for (const char* text : {"bad", "good"}) {
            QApplication::clipboard()->setText(text);
            paste();
        }
        EXPECT_EQ(edit->Text(), "good") << "way " << &paste - ways;
    }
}

TEST_F(ControlModel, AModalFormEndsOnlyWhenItAgrees)
{
    int refusals = 1;
    Button->SetKind(bkOK);
    // The first query finds 1, refuses and leaves 0; the second finds 0, agrees and leaves -1. The
    // final -1 therefore proves that the form asked exactly twice.
    Form->OnCloseQuery = [&](bool& canClose) { canClose = refusals-- == 0; };
    QTimer presses;
    // ShowModal blocks, so the keys have to come from a timer that runs inside its loop. It
    // repeats, because the first press is refused. Return in the edit reaches the OK button as the
    // default one.
    QObject::connect(&presses, &QTimer::timeout, [&] { QTest::keyClick(First->Widget(), Qt::Key_Return); });
    presses.start(5);
    EXPECT_EQ(Form->ShowModal(), mrOk);
    EXPECT_EQ(refusals, -1);
    EXPECT_FALSE(Form->isVisible());
}

TEST_F(ControlModel, AModalFormOfAnyBorderIsADialogOfTheActiveWindow)
{
    user::Open(*Form);
    const auto modal = CreateForm<TForm>(&Application());
    modal->BorderStyle = bsSingle;
    // Fires once ShowModal has started its event loop, when the window exists. Closing the form
    // here is what lets ShowModal return.
    QTimer::singleShot(0, [&] {
        EXPECT_EQ(modal->windowType(), Qt::Dialog);
        EXPECT_EQ(modal->windowHandle()->transientParent(), Form->windowHandle());
        modal->Close();
    });
    modal->ShowModal();
}

TEST_F(ControlModel, AClosedFormIsFreedAsSoonAsItsOwnHandlerReturns)
{
    // The form is to free itself, so the unique_ptr must give it up first or it would be deleted
    // twice. The QPointer turns null when that happens.
    const QPointer<TForm> form = Form.release();
    form->OnClose = [](TCloseAction& action) { action = caFree; };
    Button->OnClick = [&] {
        form->Close();
        // Tries to have the pending deletion carried out while the button's handler is still
        // running. The form, and the button with it, must outlive that handler; the same call
        // after the click then frees them.
        QCoreApplication::sendPostedEvents();
        EXPECT_FALSE(form.isNull());
    };
    user::Open(*form);
    user::Click(*Button);
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(form.isNull());
}

TEST_F(ControlModel, AComboBoxChoosesNothingByItself)
{
    int changes = 0;
    auto* box = Form->Add<TCustomComboBox>("Box", Form.get(), {4, 100, 0, 0});
    box->OnChange = [&] { ++changes; };
    box->Items().Assign({"a", "b"});
    EXPECT_EQ(box->ItemIndex(), -1);
    EXPECT_EQ(box->Text(), "");
    // Setting a text that matches an item also selects it, and any other text leaves no item
    // selected. None of these calls from the program raises OnChange; the key further down does,
    // once.
    box->SetText("b");
    EXPECT_EQ(box->ItemIndex(), 1);
    box->SetText("other");
    EXPECT_EQ(box->ItemIndex(), -1);
    EXPECT_EQ(box->Text(), "other");
    EXPECT_EQ(changes, 0);

    user::Open(*Form);
    box->SetFocus();
    user::Press(Qt::Key_Down);
    EXPECT_EQ(box->Text(), "a");
    EXPECT_EQ(changes, 1);
}

TEST_F(ControlModel, TypingReplacesTheTextOfAComboBoxThatAFormOpensWith)
{
    auto* box = Form->Add<TCustomComboBox>("Box", Form.get(), {4, 100, 0, 0});
    box->SetText("first");
    // Makes the box the first stop, so it gets the focus when the form opens. Its text is selected
    // then, and the first key replaces it.
    box->SetTabOrder(0);
    user::Open(*Form);
    user::Type("b");
    EXPECT_EQ(box->Text(), "b");
}

TEST_F(ControlModel, EnterInAnOpenListKeepsWhatTheBoxShows)
{
    auto* box = Form->Add<TCustomComboBox>("Box", Form.get(), {4, 100, 0, 0});
    box->Items().Assign({"a", "b"});
    box->SetItemIndex(0);
    box->SetTabOrder(0);
    user::Open(*Form);

    box->SetDroppedDown(true);
    box->SetItemIndex(1); // as completing a typed text does
    user::Press(Qt::Key_Return);
    EXPECT_EQ(box->Text(), "b");

    // Backspace empties the text while the list is open. Return must close the list without
    // bringing back the item that was chosen before.
    box->SetDroppedDown(true);
    user::Press(Qt::Key_Backspace);
    user::Press(Qt::Key_Return);
    EXPECT_FALSE(box->DroppedDown());
    EXPECT_EQ(box->Text(), "");
    EXPECT_EQ(box->ItemIndex(), -1);
}

TEST_F(ControlModel, AClickOnACheckMarkSelectsItsItemFirst)
{
    auto* list = Form->Add<TCheckListBox>("List", Form.get(), {4, 100, 0, 0});
    list->Items().Assign({"a", "b"});
    std::vector<int> checked;
    list->OnClickCheck = [&] { checked.push_back(list->ItemIndex()); };
    // Checking an item from the program raises no event, so the list of checked items later holds
    // just the one from the click.
    list->SetChecked(0, true);
    user::Open(*Form);
    const auto* widget = static_cast<QListWidget*>(list->Widget());
    // 10 pixels from the left lies on the check mark, and the height comes from the second item's
    // own rectangle. The handler must already see index 1, so the selection moves before the
    // event.
    user::Click(*list, {10, widget->visualItemRect(widget->item(1)).center().y()});
    EXPECT_THAT(checked, ElementsAre(1));
    EXPECT_TRUE(list->Checked(1));
}

TEST_F(ControlModel, MemoLinesAreAViewOfTheText)
{
    auto* memo = Form->Add<TCustomMemo>("Memo", Form.get(), {});
    memo->SetText("a\r\nb");
    // The lines go from a, b to a, b, c, then x, b, c, then x, c. The text ends with a line end
    // after the edits, but that doesn't count as a third line, so index 2 throws.
    memo->Lines().Add("c");
    memo->Lines().Put(0, "x");
    memo->Lines().Delete(1);
    EXPECT_EQ(memo->Text(), "x\r\nc\r\n");
    EXPECT_EQ(memo->Lines().Count(), 2);
    EXPECT_THROW(memo->Lines().Item(2), Exception);
}

TEST_F(ControlModel, APopupMenuShowsItsItemsAsTheyAreNow)
{
    int clicks = 0;
    auto* menu = Form->Add<TPopupMenu>("Menu");
    menu->Items()->Add(new TMenuItem(Form.get(), "Run", [&] { ++clicks; }));
    TMenuItem* late = menu->Items()->Add(new TMenuItem(Form.get(), "Late"));
    // Runs before the menu is shown, so an item hidden here must already be missing from it, and
    // Choose reports that by false.
    menu->OnPopup = [late] { late->SetVisible(false); };
    Panel->SetPopupMenu(menu);
    user::Open(*Form);

    // The edits end at x = 104, so the point at 200 hits the bare panel and its menu, not one of
    // theirs.
    QMenu* shown = user::OpenContextMenu(*Panel, {200, 5});
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(user::Choose(*shown, "Late"));
    EXPECT_TRUE(user::Choose(*shown, "Run"));
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace qx
