#include "platform/ui/controls/Edit.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QTextBlock>

namespace qx {
namespace {

QPlainTextEdit& PageOf(const TCustomMemo& memo)
{
    return *static_cast<QPlainTextEdit*>(memo.Widget());
}

// The memo's text as lines. A line break at the very end starts no further line.
class MemoLines : public TStrings {
public:
    explicit MemoLines(TCustomMemo& memo) : FMemo(memo) {}

    int Count() const override { return Document().blockCount() - (Document().lastBlock().text().isEmpty() ? 1 : 0); }
    TText Item(int index) const override { return Line(index).text(); }
    void Clear() override { FMemo.Clear(); }

    void Put(int index, const TText& text) override
    {
        QTextCursor cursor(Line(index));
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        cursor.insertText(text.Unicode());
    }

    void Insert(int index, const TText& text) override
    {
        const bool atEnd = index == Count();
        QTextCursor cursor(atEnd ? Document().lastBlock() : Line(index));
        if (atEnd) {
            cursor.movePosition(QTextCursor::End);
        }
        cursor.insertText((cursor.atBlockStart() ? "" : "\n") + text.Unicode() + '\n');
    }

    void Delete(int index) override
    {
        QTextCursor cursor(Line(index));
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }

private:
    QTextDocument& Document() const { return *PageOf(FMemo).document(); }

    QTextBlock Line(int index) const
    {
        CheckIndex(index, Count());
        return Document().findBlockByNumber(index);
    }

    TCustomMemo& FMemo;
};

} // namespace

TCustomEdit::TCustomEdit(TComponent* owner) : TTextControl(owner)
{
    CreateField();
    TControl::SetBounds(0, 0, 121, LineHeight());
}

void TCustomEdit::CreateField()
{
    const auto changed = [this] {
        if (!FSettingText) {
            Change();
        }
    };
    if (FMultiLine) {
        auto* page = Wrap<QPlainTextEdit>();
        page->document()->setDocumentMargin(2);
        FField = TextField::Over(page);
        Connect(page, &QPlainTextEdit::textChanged, changed);
    } else {
        auto* line = Wrap<QLineEdit>();
        FField = TextField::Over(line);
        Connect(line, &QLineEdit::textChanged, changed);
    }
    ApplyLook();
}

void TCustomEdit::ApplyLook()
{
    const QScopedValueRollback silent(FSettingText, true);
    FField->SetAlignment(ToQtAlignment(FAlignment));
    FField->SetFramed(FBorderStyle != bsNone);
    if (auto* line = qobject_cast<QLineEdit*>(Widget())) {
        line->setEchoMode(FPasswordChar != '\0' ? QLineEdit::Password : QLineEdit::Normal);
    }
}

void TCustomEdit::SetAlignment(TAlignment alignment)
{
    FAlignment = alignment;
    ApplyLook();
}

void TCustomEdit::SetBorderStyle(TBorderStyle style)
{
    FBorderStyle = style;
    ApplyLook();
}

void TCustomEdit::SetPasswordChar(char mask)
{
    FPasswordChar = mask;
    ApplyLook();
}

void TCustomEdit::SetMultiLine(bool multiLine)
{
    if (std::exchange(FMultiLine, multiLine) == multiLine) {
        return;
    }
    const QScopedValueRollback silent(FSettingText, true);
    const QString text = FField->Text();
    const bool readOnly = ReadOnly();
    CreateField();
    FField->SetText(text);
    FField->SetReadOnly(readOnly);
    if (Focused()) {
        SetFocus();
    }
}

// The event is raised from here and not through Qt, so that what a handler throws reaches the caller.
void TCustomEdit::SetControlText(const TText& text)
{
    const QString shown = text.Unicode().replace("\r\n", "\n");
    if (shown == FField->Text()) {
        return;
    }
    {
        const QScopedValueRollback silent(FSettingText, true);
        FField->SetText(shown);
    }
    TextChanged();
    Change();
}

void TCustomEdit::FontChanged()
{
    TTextControl::FontChanged();
    if (FAutoSize && !FMultiLine) {
        SetHeight(LineHeight());
    }
}

bool TCustomEdit::TypeChar(std::string_view character)
{
    if (FMultiLine && (character == "\r" || character == "\t")) {
        Enter(character == "\r" ? "\n" : character);
        return true;
    }
    return TTextControl::TypeChar(character);
}

bool TCustomEdit::WantsKey(int key) const
{
    return FMultiLine && key == VK_RETURN;
}

TCustomMemo::TCustomMemo(TComponent* owner) : TCustomEdit(owner), FLines(std::make_unique<MemoLines>(*this))
{
    SetMultiLine(true);
    SetScrollBars(ssNone);
    TControl::SetBounds(0, 0, 185, 89);
}

bool TCustomMemo::WordWrap() const
{
    return PageOf(*this).lineWrapMode() != QPlainTextEdit::NoWrap;
}

void TCustomMemo::SetWordWrap(bool wrap)
{
    PageOf(*this).setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TCustomMemo::SetScrollBars(TScrollStyle style)
{
    const auto policy = [style](TScrollStyle bar) {
        return style == bar || style == ssBoth ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    };
    PageOf(*this).setHorizontalScrollBarPolicy(policy(ssHorizontal));
    PageOf(*this).setVerticalScrollBarPolicy(policy(ssVertical));
}

bool TCustomMemo::TypeChar(std::string_view character)
{
    return (character == "\r" && !WantReturns) || TCustomEdit::TypeChar(character);
}

bool TCustomMemo::WantsKey(int key) const
{
    return (key == VK_RETURN && WantReturns) || (key == VK_TAB && WantTabs);
}

} // namespace qx
