/*
 * Turns marked-up text into insertions at the selection of a rich edit. Add scans the bytes and
 * gathers plain text and labels in a run. It flushes the run before it applies a tag, so that the
 * text takes the attributes in force before that tag. SetAttributes reads a tag letter by letter
 * and sets the attributes for what is inserted next. Errors end in Fail, which throws a message in
 * the control's language.
 */
#include "components/edit/TQXRichEdit.h"

#include "components/edit/Msgpool.h"
#include "platform/system/CodePage.h"
#include "platform/system/Exception.h"

#include <charconv>

namespace qx {
namespace {

constexpr std::string_view EMPTY_TAG = "red01";
constexpr std::string_view COLUMN_MISSING = "red02";
constexpr std::string_view SIZE_MISSING = "red03";
constexpr std::string_view QUOTE_MISSING = "red04";
constexpr std::string_view QUOTE_UNCLOSED = "red05";
constexpr std::string_view MALFORMED_TAG = "red06";

constexpr std::string_view LINE_BREAK_TAG = "BR/";
constexpr std::size_t SHORTEST_MARKUP = 3;
constexpr int LARGEST_FONT_SIZE = 1638;

// The label of "label|key" when the record has a value under the key.
std::string_view LabelOf(std::string_view reference, QXProperty& record)
{
    // For "Name|CUST" the label is Name and the key CUST. Without a bar the reference serves as
    // both, since substr(0, npos) keeps all of it.
    const std::size_t bar = FindChar(reference, "|");
    const QXString key = bar == std::string_view::npos ? reference : reference.substr(bar + 1);
    return record[key].empty() ? std::string_view() : reference.substr(0, bar);
}

} // namespace

TQXRichEdit::TQXRichEdit(TComponent* owner) : TCustomRichEdit(owner)
{
    TControl::SetBounds(Left(), Top(), Width(), 50);
    SetLanguage(ltAnsi);
    SetCheckWhenExit(false);
}

// Neither bracket can be the second byte of a Chinese character, so the scan goes by bytes.
int TQXRichEdit::Add(const QXString& text, QXProperty& record)
{
    int count = 0;
    std::string run;
    for (std::string_view rest = text; !rest.empty();) {
        // A bracket with fewer than three bytes left is plain text: "a<b" ends in the two bytes
        // "<b" and is inserted as it stands.
        if (rest.front() != '<' || rest.size() < SHORTEST_MARKUP) {
            run += rest.front();
            rest.remove_prefix(1);
        } else if (rest.starts_with("<<")) {
            run += '<';
            rest.remove_prefix(2);
        } else {
            const std::size_t end = rest.find('>');
            if (end == std::string_view::npos) {
                Flush(run);
                Fail(MALFORMED_TAG, rest.substr(1));
            }
            if (const std::string_view tag = rest.substr(1, end - 1); tag.starts_with('@')) {
                // A label joins the run without a flush, so it shares the attributes of the text
                // around it and counts towards the length.
                run += LabelOf(tag.substr(1), record);
            } else {
                count += Flush(run);
                count += ApplyTag(tag);
            }
            rest.remove_prefix(end + 1);
        }
    }
    return count + Flush(run);
}

int TQXRichEdit::Flush(std::string& run)
{
    if (!run.empty()) {
        SetSelText(run);
    }
    return static_cast<int>(std::exchange(run, {}).size());
}

int TQXRichEdit::ApplyTag(std::string_view tag)
{
    // This must come before SetAttributes, which would take the B for bold and the R for right
    // alignment and then fail at the slash.
    if (tag == LINE_BREAK_TAG) {
        std::string lineBreak(LINE_BREAK);
        return Flush(lineBreak);
    }
    SetAttributes(tag);
    return 0;
}

void TQXRichEdit::SetAttributes(const QXString& tag)
{
    if (tag.empty()) {
        Fail(EMPTY_TAG);
    }
    // What follows the slash is not read, so </B> and </F> do the same.
    if (tag.starts_with('/')) {
        ResetSelAttributes();
        return;
    }
    // Only the size is carried over; the styles start afresh with each tag. After <B>, the tag <I>
    // gives italic without bold, while <BI> gives both.
    TTextAttributes attributes{.Size = SelAttributes().Size};
    int fillCount = 0;
    for (std::string_view rest = tag; !rest.empty();) {
        const char letter = rest.front();
        rest.remove_prefix(1);
        switch (letter) {
        case 'B':
            attributes.Bold = true;
            break;
        case 'I':
            attributes.Italic = true;
            break;
        case 'U':
            attributes.Underline = true;
            break;
        case 'S':
            attributes.StrikeOut = true;
            break;
        case 'L':
        case 'R':
        case 'T':
            // Alignment is applied at once, unlike the styles, so it stays even if a later letter
            // of the tag fails.
            SetParagraphAlignment(letter == 'L' ? taLeftJustify : letter == 'R' ? taRightJustify : taCenter);
            break;
        case 'F':
            attributes.Size = std::min(TakeNumber(rest, SIZE_MISSING), LARGEST_FONT_SIZE);
            break;
        case 'Z':
            // The number is the column to fill up to: if the last line has a size of 12, Z20 asks
            // for 8 blanks and Z10 for -2, which becomes none below.
            fillCount = TakeNumber(rest, COLUMN_MISSING) - static_cast<int>(LastLine().size());
            break;
        case 'C':
            SkipQuotedText(rest);
            break;
        default:
            Fail(MALFORMED_TAG, tag);
        }
    }
    SetSelAttributes(attributes);
    // The blanks are inserted after the attributes are set and so take them on. A negative count
    // must not reach the string, which would read it as a huge size.
    std::string blanks(std::max(fillCount, 0), ' ');
    Flush(blanks);
}

// A number beyond 16 bits is no size or column either.
int TQXRichEdit::TakeNumber(std::string_view& rest, std::string_view errorCode) const
{
    // The unsigned type makes from_chars refuse a minus sign, and 65536 is out of range. Reading
    // stops at the first other character: "12B" gives 12 and leaves the B as the next letter.
    std::uint16_t number = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    if (error != std::errc()) {
        Fail(errorCode);
    }
    rest.remove_prefix(end - rest.data());
    return number;
}

void TQXRichEdit::SkipQuotedText(std::string_view& rest) const
{
    if (!rest.starts_with('"')) {
        Fail(QUOTE_MISSING);
    }
    const std::size_t end = rest.find('"', 1);
    if (end == std::string_view::npos) {
        Fail(QUOTE_UNCLOSED);
    }
    // The quoted text has no effect; reading goes on behind the closing quote.
    rest.remove_prefix(end + 1);
}

void TQXRichEdit::Fail(std::string_view code, std::string_view detail) const
{
    const QXString message = GetMsgByCode(code, Language());
    throw Exception(detail.empty() ? std::string(message) : message + ":" + std::string(detail));
}

} // namespace qx
