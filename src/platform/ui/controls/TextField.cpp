/*
 * Gives a single-line edit and the two multi-line edits one interface, so that a control can work
 * with its text, selection and caret without knowing the widget. The overloads of Over pick the
 * adapter by widget type. An adapter holds a plain pointer and does not delete the widget, which
 * must outlive its use.
 */
#include "platform/ui/controls/TextField.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace qx {
namespace {

class LineField : public TextField {
public:
    // Lifts QLineEdit's own limit of 32767 characters, which would cut longer texts.
    explicit LineField(QLineEdit* widget) : FWidget(widget) { FWidget->setMaxLength(std::numeric_limits<int>::max()); }

    QString Text() const override { return FWidget->text(); }
    void SetText(const QString& text) override
    {
        FWidget->setText(text);
        // setText leaves the caret at the end; moving it back shows the beginning of a long text.
        FWidget->setCursorPosition(0);
    }
    int SelectionStart() const override
    {
        // QLineEdit reports -1 as the start when nothing is selected.
        return FWidget->hasSelectedText() ? FWidget->selectionStart() : FWidget->cursorPosition();
    }
    int SelectionLength() const override { return FWidget->selectionLength(); }
    void Select(int start, int length) override
    {
        // Drops the old selection and places the caret, so a length of 0 leaves just the caret at
        // the start.
        FWidget->setCursorPosition(start);
        FWidget->setSelection(start, length);
    }
    // Takes the first line only: "one", a break and "two" enter "one". A text that begins with a
    // break inserts nothing but still removes the selection.
    void Insert(const QString& text) override { FWidget->insert(text.section('\n', 0, 0)); }
    bool ReadOnly() const override { return FWidget->isReadOnly(); }
    void SetReadOnly(bool readOnly) override { FWidget->setReadOnly(readOnly); }
    // Without the vertical flag the text would lose its centring.
    void SetAlignment(Qt::Alignment alignment) override { FWidget->setAlignment(alignment | Qt::AlignVCenter); }
    void SetFramed(bool framed) override { FWidget->setFrame(framed); }
    QMenu* CreateContextMenu() override { return FWidget->createStandardContextMenu(); }
    void MoveCaretTo(QPoint position) override { FWidget->setCursorPosition(FWidget->cursorPositionAt(position)); }

private:
    QLineEdit* FWidget;
};

// QPlainTextEdit and QTextEdit offer the same text functions but share no base class that declares
// them, hence a template.
template <typename Page>
class PageField : public TextField {
public:
    explicit PageField(Page* widget) : FWidget(widget) {}

    QString Text() const override { return FWidget->toPlainText(); }
    void SetText(const QString& text) override { FWidget->setPlainText(text); }
    int SelectionStart() const override { return FWidget->textCursor().selectionStart(); }
    // Without a selection both ends are the caret and the result is 0.
    int SelectionLength() const override { return FWidget->textCursor().selectionEnd() - SelectionStart(); }
    void Select(int start, int length) override
    {
        // textCursor returns a copy, so the change takes effect only through setTextCursor. The
        // first call drops the old anchor and the second keeps the new one, which leaves the caret
        // at the end of the selection.
        QTextCursor cursor = FWidget->textCursor();
        cursor.setPosition(start);
        cursor.setPosition(start + length, QTextCursor::KeepAnchor);
        FWidget->setTextCursor(cursor);
    }
    void Insert(const QString& text) override
    {
        FWidget->insertPlainText(text);
        FWidget->ensureCursorVisible();
    }
    bool ReadOnly() const override { return FWidget->isReadOnly(); }
    void SetReadOnly(bool readOnly) override
    {
        FWidget->setReadOnly(readOnly);
        // setReadOnly resets these flags, and for a read-only page it drops selection by keyboard.
        // This must therefore come after it.
        FWidget->setTextInteractionFlags(FWidget->textInteractionFlags() | Qt::TextSelectableByKeyboard);
    }
    void SetAlignment(Qt::Alignment alignment) override
    {
        // Also a copy, which has to be written back to the document.
        QTextOption option = FWidget->document()->defaultTextOption();
        option.setAlignment(alignment);
        FWidget->document()->setDefaultTextOption(option);
    }
    void SetFramed(bool framed) override { FWidget->setFrameShape(framed ? QFrame::StyledPanel : QFrame::NoFrame); }
    QMenu* CreateContextMenu() override { return FWidget->createStandardContextMenu(); }
    void MoveCaretTo(QPoint position) override { FWidget->setTextCursor(FWidget->cursorForPosition(position)); }

private:
    Page* FWidget;
};

} // namespace

std::unique_ptr<TextField> TextField::Over(QLineEdit* widget)
{
    return std::make_unique<LineField>(widget);
}

std::unique_ptr<TextField> TextField::Over(QPlainTextEdit* widget)
{
    return std::make_unique<PageField<QPlainTextEdit>>(widget);
}

std::unique_ptr<TextField> TextField::Over(QTextEdit* widget)
{
    return std::make_unique<PageField<QTextEdit>>(widget);
}

} // namespace qx
