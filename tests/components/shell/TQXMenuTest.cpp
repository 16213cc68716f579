/*
 * Checks how one set of menu entries serves a main menu or a popup menu, and how the entries are
 * measured and painted. The entries move to the menu that is asked for, so the order of these
 * calls matters. The drawing tests open the real Qt menus and compare single pixels at places
 * taken from the geometry that Qt reports.
 */
#include "components/shell/TQXMenu.h"

#include "support/UserInput.h"

#include <QMenuBar>

namespace qx {
namespace {

class MenuTest : public testing::Test {
protected:
    MenuTest()
    {
        Menu.SetLargeImages(&Images);
        QImage icon(32, 32, QImage::Format_RGB32);
        icon.fill(Qt::green);
        First->ImageIndex = Images.Add(icon);
    }

    TMenuItem* AddItem(const TText& caption) { return Menu.Items()->Add(new TMenuItem(&Menu, caption)); }

    QMenu* Popup()
    {
        Menu.Popup(10, 10);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

    // Images is declared before Menu and thus destroyed after it, and the entries come last
    // because AddItem needs the menu.
    TImageList Images{nullptr};
    TQXMenu Menu{nullptr};
    TMenuItem* First = AddItem("&First");
    TMenuItem* Line = AddItem("-");
    TMenuItem* Last = AddItem("Last");
};

TEST_F(MenuTest, EntriesFollowTheMenuThatIsAskedFor)
{
    const std::vector entries{First, Line, Last};
    const TMenuItem* nested = First->Add(new TMenuItem(&Menu, "Nested"));
    EXPECT_FALSE(Menu.IsModuleMenu(First));

    const TMainMenu* bar = Menu.GetMainMenu();
    EXPECT_EQ(bar->Items()->Items(), entries);
    EXPECT_TRUE(Menu.IsModuleMenu(First));
    EXPECT_EQ(Popup(), nullptr);

    Menu.SetMenuType(mtPopupMenu);
    // Asking twice must not add the entries twice; the bar is empty afterwards because they moved.
    Menu.GetPopupMenu();
    EXPECT_EQ(Menu.GetPopupMenu()->Items()->Items(), entries);
    EXPECT_EQ(bar->Items()->Count(), 0);
    EXPECT_TRUE(Menu.IsModuleMenu(First));
    EXPECT_FALSE(Menu.IsModuleMenu(nested));
    EXPECT_FALSE(nested->OnDrawItem);
}

TEST_F(MenuTest, PopupDrawsTallEntriesBesideTheBand)
{
    constexpr int BAND = 24;
    Menu.SetMenuType(mtPopupMenu);
    Menu.SetVerticalBarDrawn(true);
    Menu.SetVerticalBarWidth(BAND);
    Menu.SetVerticalText("HH");
    for (int count = 0; count < 5; ++count) {
        AddItem("Hidden")->SetVisible(false);
    }

    QMenu* popup = Popup();
    const QRect first = popup->actionGeometry(popup->actions().at(0));
    const QRect line = popup->actionGeometry(popup->actions().at(1));
    const QRect last = popup->actionGeometry(popup->actions().at(2));
    // The icon takes 32 pixels with 2 above and below, which makes 36; its corners are sampled
    // below at 2 and 33.
    EXPECT_EQ(first.height(), 36);
    EXPECT_EQ(line.height(), 8);

    popup->setActiveAction(popup->actions().at(0));
    const QImage shown = popup->grab().toImage();
    EXPECT_EQ(shown.pixelColor(first.topLeft() + QPoint(BAND - 1, 0)), Qt::red);
    EXPECT_EQ(shown.pixelColor(line.topLeft()), Qt::red);
    EXPECT_EQ(shown.pixelColor(first.topLeft() + QPoint(BAND + 2, 2)), Qt::green);
    EXPECT_EQ(shown.pixelColor(first.topLeft() + QPoint(BAND + 33, 33)), Qt::green);
    EXPECT_EQ(shown.pixelColor(first.topRight()), popup->palette().highlight().color());
    EXPECT_NE(shown.pixelColor(last.topRight()), popup->palette().highlight().color());

    // Hidden entries do not push the text out of the popup.
    int textPixels = 0;
    // Looks down one column, 8 pixels into the red band, for a pixel that is not red; it belongs
    // to the letters beside the last entry.
    for (int y = last.top(); y < last.bottom(); ++y) {
        textPixels += shown.pixelColor(last.left() + BAND / 3, y) != Qt::red ? 1 : 0;
    }
    EXPECT_GT(textPixels, 0);

    popup->close();
    Menu.SetVerticalBarDrawn(false);
    Popup()->grab();
    EXPECT_EQ(Menu.VerticalBarWidth(), 0);
    popup->close();
    Popup();
    // The same QMenu is shown again, and without the band its entries are 24 pixels narrower.
    EXPECT_EQ(popup->actionGeometry(popup->actions().at(0)).width(), first.width() - BAND);
}

TEST_F(MenuTest, BarEntriesAreAsWideAsTheirCaptionsAndSinkWhenSelected)
{
    TForm form(nullptr);
    form.SetMenu(Menu.GetMainMenu());
    user::Open(form);
    auto* bar = form.findChild<QMenuBar*>();
    const QRect first = bar->actionGeometry(bar->actions().at(0));
    // The ampersand marks the accelerator and takes no width, so the plain word is measured.
    EXPECT_EQ(first.width(), bar->fontMetrics().size(Qt::TextSingleLine, "First").width());

    const QPoint edge = first.topRight() + QPoint(0, 1);
    EXPECT_EQ(bar->grab().toImage().pixel(edge), ToQColor(clBtnFace).rgb());
    bar->setActiveAction(bar->actions().at(0));
    EXPECT_EQ(bar->grab().toImage().pixel(edge), ToQColor(clBtnShadow).rgb());
}

} // namespace
} // namespace qx
