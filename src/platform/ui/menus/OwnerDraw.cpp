/*
 * Lets menu items measure and draw themselves inside ordinary Qt menus. BindAction stores the item
 * in its action, OwnerDrawn copies it from there into each style option, and OwnerDrawStyle reads
 * it back when Qt asks for a size or for drawing. Items without a handler, and actions without an
 * item, get the standard look.
 */
#include "platform/ui/menus/OwnerDraw.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

namespace qx {
namespace {

constexpr int ARROW_SIZE = 12;

// Finds the item in the option's style object, where OwnerDrawn puts it.
class OwnerDrawStyle : public QProxyStyle {
public:
    // Built from the style's name, so that the proxy has a base style of its own: a QProxyStyle
    // owns its base and must not take the application's. The parent is needed because setStyle
    // does not take ownership.
    explicit OwnerDrawStyle(QObject* parent) : QProxyStyle(QApplication::style()->name()) { setParent(parent); }

    // Keeps the items off the menu's frame.
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        const int value = QProxyStyle::pixelMetric(metric, option, widget);
        return metric == PM_MenuHMargin || metric == PM_MenuVMargin ? std::max(value, 1) : value;
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override
    {
        QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        TMenuItem* item = type == CT_MenuItem || type == CT_MenuBarItem ? ItemOf(*option) : nullptr;
        if (item != nullptr) {
            // The handler gets references into size, which already holds the style's proposal, so
            // without a handler that proposal stands.
            item->HandleDrawEvent(
                [&] { Fire(item->OnMeasureItem, *item, option->fontMetrics, size.rwidth(), size.rheight()); });
        }
        return size;
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        TMenuItem* item = element == CE_MenuItem || element == CE_MenuBarItem ? ItemOf(*option) : nullptr;
        if (item == nullptr || !item->OnDrawItem) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        const QPalette& colors = option->palette;
        // A disabled item is not drawn as selected, even while the menu marks it as current.
        const bool selected = option->state.testFlag(State_Selected) && item->Enabled();
        const QColor text = colors.color(item->Enabled() ? QPalette::Active : QPalette::Disabled,
                                         selected ? QPalette::HighlightedText : QPalette::Text);
        painter->fillRect(option->rect, element == CE_MenuItem ? colors.base() : colors.window());
        // Whatever the handler does to the pen, brush, clip or transformation is undone before the
        // arrow and the next items are drawn. HandleDrawEvent lets no exception out, so restore is
        // always reached.
        painter->save();
        painter->setPen(text);
        painter->setBrush(selected ? colors.highlight() : colors.base());
        item->HandleDrawEvent([&] { Fire(item->OnDrawItem, *item, *painter, option->rect, selected); });
        painter->restore();
        // The base style draws the arrow as part of the menu item, and that call was skipped
        // above.
        if (element == CE_MenuItem && item->Count() > 0) {
            DrawSubMenuArrow(*option, text, *painter);
        }
    }

private:
    static TMenuItem* ItemOf(const QStyleOption& option) { return qobject_cast<TMenuItem*>(option.styleObject); }

    // Takes the option by value, since it changes the rectangle and the palette.
    void DrawSubMenuArrow(QStyleOption arrow, const QColor& color, QPainter& painter) const
    {
        // Leaves half an arrow's width free at the right: in an item 100 pixels wide the arrow
        // covers 82 to 93.
        arrow.rect = alignedRect(Qt::LeftToRight, Qt::AlignRight | Qt::AlignVCenter, {ARROW_SIZE, ARROW_SIZE},
                                 arrow.rect.adjusted(0, 0, -ARROW_SIZE / 2, 0));
        arrow.palette.setColor(QPalette::WindowText, color);
        drawPrimitive(PE_IndicatorArrowRight, &arrow, &painter);
    }
};

template <typename Menu>
class OwnerDrawn : public Menu {
public:
    explicit OwnerDrawn(QWidget* parent) : Menu(parent) { Menu::setStyle(new OwnerDrawStyle(this)); }

protected:
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override
    {
        Menu::initStyleOption(option, action);
        // Has to follow the base call, which fills in the option itself. An action without data,
        // or whose item has been freed, yields null and so the standard drawing.
        option->styleObject = action->data().value<QPointer<QObject>>();
    }
};

} // namespace

QMenu* NewOwnerDrawnMenu(QWidget* parent)
{
    return new OwnerDrawn<QMenu>(parent);
}

QMenuBar* NewOwnerDrawnMenuBar(QWidget* parent)
{
    return new OwnerDrawn<QMenuBar>(parent);
}

void BindAction(QAction& action, TMenuItem& item)
{
    // A QPointer, so that an action that outlives its item reads as null. The type must stay the
    // one that initStyleOption asks for.
    action.setData(QVariant::fromValue(QPointer<QObject>(&item)));
}

} // namespace qx
