/*
 * Implements edits and memos over three Qt widgets: a line edit, a plain page and a rich page.
 * CreateField makes the widget that the current flags call for and points FField at it, and
 * SetMultiLine calls it again to change the kind, carrying the state over. While FSettingText is
 * set, the widget's textChanged signals raise no Change; SetControlText raises it itself. A memo's
 * lines are read from and written to the page's document, with no copy kept.
 */
#include "platform/ui/controls/Edit.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextEdit>

namespace qx {
namespace {

// Qt's plain and rich pages have the same members but no base that declares them.
template <typename Action>
auto WithPage(const TCustomMemo& memo, Action action)
{
    // A memo's widget is one of the two pages once its constructor has run, so what is not a
    // QTextEdit must be a QPlainTextEdit.
    auto* rich = qobject_cast<QTextEdit*>(memo.Widget());
    return rich != nullptr ? action(*rich) : action(*static_cast<QPlainTextEdit*>(memo.Widget()));
}

// The memo's text as lines. A line break at the very end starts no further line.
class MemoLines : public TStrings {
public:
    explicit MemoLines(TCustomMemo& memo) : FMemo(memo) {}

    // A document has at least one block, so an empty one counts 1 - 1 = 0 lines. "a\nb" and
    // "a\nb\n" both count 2, the latter having three blocks of which the last is empty.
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
        // An index equal to Count appends, which Line would reject. Any other index outside the
        // lines throws there.
        const bool atEnd = index == Count();
        QTextCursor cursor(atEnd ? Document().lastBlock() : Line(index));
        if (atEnd) {
            cursor.movePosition(QTextCursor::End);
        }
        // Text that does not end in a line break needs one first: appending "b" to "a" gives
        // "a\nb\n".
        cursor.insertText((cursor.atBlockStart() ? "" : "\n") + text.Unicode() + '\n');
    }

    void Delete(int index) override
    {
        QTextCursor cursor(Line(index));
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        // Takes the line break along. On a last line without one the cursor cannot move further
        // and only the text goes, so "a\nb" becomes "a\n", which counts as one line.
        cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }

private:
    QTextDocument& Document() const
    {
        // Looked up at each call, because SetMultiLine can replace the page during the life of
        // this object.
        return *WithPage(FMemo, [](auto& page) { return page.document(); });
    }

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
    const auto usePage = [&]<typename Page>(Page* page) {
        page->document()->setDocumentMargin(PAGE_MARGIN);
        FField = TextField::Over(page);
        Connect(page, &Page::textChanged, changed);
    };
    if (FMultiLine && FRichText) {
        usePage(Wrap<QTextEdit>());
    } else if (FMultiLine) {
        usePage(Wrap<QPlainTextEdit>());
    } else {
        auto* line = Wrap<QLineEdit>();
        FField = TextField::Over(line);
        Connect(line, &QLineEdit::textChanged, changed);
    }
    // A new widget has Qt's defaults, so the stored look is applied to it.
    ApplyLook();
}

void TCustomEdit::ApplyLook()
{
    // The rollback restores the earlier value and not false, so the flag stays set when
    // SetMultiLine is the caller.
    const QScopedValueRollback silent(FSettingText, true);
    FField->SetAlignment(ToQtAlignment(FAlignment));
    FField->SetFramed(FBorderStyle != bsNone);
    // Only the one-line field has an echo mode; for a page the cast gives null.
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
    // Text and read-only state live in the widget, so they are read before CreateField replaces it
    // and written to the new one afterwards.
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
    // Line breaks are brought to the field's form first; otherwise the comparison below would see
    // a change in equal text and raise OnChange for it.
    const QString shown = text.Unicode().replace("\r\n", "\n");
    if (shown == FField->Text()) {
        return;
    }
    {
        const QScopedValueRollback silent(FSettingText, true);
        FField->SetText(shown);
    }
    // The flag is down again here, so a change that a handler makes through Lines still raises its
    // own event.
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
        // Return arrives as "\r" but is entered as "\n", the line break of the page.
        Enter(character == "\r" ? "\n" : character);
        return true;
    }
    return TTextControl::TypeChar(character);
}

bool TCustomEdit::WantsKey(int key) const
{
    return FMultiLine && key == VK_RETURN;
}

TCustomMemo::TCustomMemo(TComponent* owner, bool richText)
    : TCustomEdit(owner), FLines(std::make_unique<MemoLines>(*this))
{
    // Must precede SetMultiLine, whose CreateField reads it to choose the page. The base
    // constructor has already made a one-line field, which is replaced here.
    FRichText = richText;
    SetMultiLine(true);
    SetScrollBars(ssNone);
    TControl::SetBounds(0, 0, 185, 89);
}

bool TCustomMemo::WordWrap() const
{
    return WithPage(*this, []<typename Page>(Page& page) { return page.lineWrapMode() != Page::NoWrap; });
}

void TCustomMemo::SetWordWrap(bool wrap)
{
    WithPage(*this,
             [wrap]<typename Page>(Page& page) { page.setLineWrapMode(wrap ? Page::WidgetWidth : Page::NoWrap); });
}

void TCustomMemo::SetScrollBars(TScrollStyle style)
{
    FScrollBars = style;
    const Qt::ScrollBarPolicy shown = FHideScrollBars ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOn;
    const auto policy = [&](TScrollStyle bar) {
        // With ssVertical the horizontal bar is always off, and the vertical one follows
        // FHideScrollBars.
        return style == bar || style == ssBoth ? shown : Qt::ScrollBarAlwaysOff;
    };
    auto* page = static_cast<QAbstractScrollArea*>(Widget());
    page->setHorizontalScrollBarPolicy(policy(ssHorizontal));
    page->setVerticalScrollBarPolicy(policy(ssVertical));
}

void TCustomMemo::SetHideScrollBars(bool hide)
{
    FHideScrollBars = hide;
    SetScrollBars(FScrollBars);
}

bool TCustomMemo::TypeChar(std::string_view character)
{
    // Without WantReturns a Return is reported as handled and enters nothing.
    return (character == "\r" && !WantReturns) || TCustomEdit::TypeChar(character);
}

bool TCustomMemo::WantsKey(int key) const
{
    return (key == VK_RETURN && WantReturns) || (key == VK_TAB && WantTabs);
}

} // namespace qx
