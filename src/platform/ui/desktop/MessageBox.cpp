#include "platform/ui/desktop/MessageBox.h"

#include "platform/system/QtText.h"
#include "platform/ui/desktop/UiThread.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>

#include <algorithm>

namespace qx {
namespace {

constexpr int BUTTON_BITS = 0x0F;
constexpr int ICON_BITS = 0xF0;

QMessageBox::Icon IconOf(int type)
{
    static const QHash<int, QMessageBox::Icon> icons = {{MB_ICONERROR, QMessageBox::Critical},
                                                        {MB_ICONINFORMATION, QMessageBox::Information}};
    return icons.value(type & ICON_BITS, QMessageBox::NoIcon);
}

QMessageBox::StandardButtons ButtonsOf(int type)
{
    return (type & BUTTON_BITS) == MB_OKCANCEL ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok;
}

// A box only as wide as a short text leaves the window manager no room for its title. A line that names a file is
// one long word, which a box of the usual width would break at the Chinese before it: each line keeps its own width
// where the screen has room for it.
void Widen(QMessageBox& box, const QString& text)
{
    constexpr int LEAST_WIDTH = 240;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(LEAST_WIDTH, 0), grid->rowCount(), 0, 1, grid->columnCount());
    }
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    const QScreen* screen = box.screen();
    if (label == nullptr || screen == nullptr) {
        return;
    }
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
    }
    // Qt keeps a box well within the screen, and would cut a label wider than it lets the box be.
    constexpr int SCREEN_SHARE_PERCENT = 50;
    label->setMinimumWidth(std::min(widest + 2, screen->availableGeometry().width() * SCREEN_SHARE_PERCENT / 100));
}

class QtMessageBoxes : public MessageBoxes {
public:
    int Show(const QString& text, const QString& caption, int type) override
    {
        // Qt would fill an empty title with the program's file name.
        const QString title = caption.isEmpty() ? QStringLiteral(" ") : caption;
        // On the heap, since the window behind the box may be freed while it shows.
        const QPointer box = new QMessageBox(IconOf(type), title, {}, ButtonsOf(type), QApplication::activeWindow());
        box->setTextFormat(Qt::PlainText);
        box->setText(text);
        Widen(*box, text);
        const int pressed = box->exec();
        delete box.data();
        return pressed == QMessageBox::Ok ? IDOK : IDCANCEL;
    }
};

} // namespace

Seam<MessageBoxes>& MessageBoxSeam()
{
    static QtMessageBoxes boxes;
    static Seam<MessageBoxes> seam(boxes);
    return seam;
}

int MessageBox(std::string_view text, std::string_view caption, int type)
{
    int pressed = IDCANCEL;
    RunOnUiThread([&] { pressed = MessageBoxSeam()->Show(ToQString(text), ToQString(caption), type); });
    return pressed;
}

void ShowMessage(std::string_view text)
{
    MessageBox(text, FromQString(QGuiApplication::applicationDisplayName()), MB_OK);
}

} // namespace qx
