#include "standin/libraries/language/Texts.h"

#include "host/abi/LanguageLibrary.h"
#include "platform/system/Ascii.h"
#include "platform/system/Exception.h"
#include "standin/Languages.h"

#include <QtEndian>

namespace qx::standin {
namespace {

namespace language = abi::language;

// Names become parts of paths.
bool IsPlainName(std::string_view name)
{
    return !name.empty() &&
           std::ranges::all_of(name, [](char c) { return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '_'; });
}

std::optional<std::string> TextOf(const QXProperty& record, int charset)
{
    const Language* chosen = LanguageOfCharset(charset);
    if (chosen == nullptr || !record.HasKey(chosen->Tag)) {
        return std::nullopt;
    }
    return Utf8ToAnsi(record.ValueView(chosen->Tag), chosen->CodePage);
}

// %N is piece N of the key, piece 0 being the code. A missing or empty one takes the blank before it away too.
std::string Filled(std::string_view text, const QXStringVector& pieces)
{
    std::string filled;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%' || i + 1 == text.size() || !IsAsciiDigit(text[i + 1])) {
            filled += text[i];
        } else if (const std::size_t n = text[++i] - '0'; n < pieces.size() && !pieces[n].empty()) {
            filled += pieces[n];
        } else if (filled.ends_with(' ')) {
            filled.pop_back();
        }
    }
    return filled;
}

void AppendField(std::string& buffer, std::string_view field)
{
    char count[sizeof(std::uint32_t)];
    qToLittleEndian(static_cast<std::uint32_t>(field.size()), count);
    buffer.append(count, sizeof count).append(field);
}

} // namespace

Texts::Texts(QXString directory) : FDirectory(std::move(directory))
{
    if (!FMessages.LoadFromFile(FDirectory + "MESSAGES.INI")) {
        throw Exception("No message texts in " + FDirectory);
    }
}

std::optional<std::string> Texts::Message(std::string_view key, int charset, int kind) const
{
    const QXStringVector pieces = StrSplit(key, PROPERTY_SEPARATOR, true);
    if (pieces.empty() || (kind != language::CLIENT_TEXT && kind != language::BACK_END_TEXT)) {
        return std::nullopt;
    }
    const QXPropertyVector& messages = FMessages.Records(kind == language::CLIENT_TEXT ? "Client" : "BackEnd");
    const int found = messages.Find("code", TrimmedView(pieces[0]));
    const std::optional<std::string> text = found < 0 ? std::nullopt : TextOf(messages[found], charset);
    return text ? std::optional(Filled(*text, pieces)) : std::nullopt;
}

std::optional<std::string> Texts::Window(std::string_view module, std::string_view form, int charset) const
{
    QXIniPlus controls;
    if (!IsPlainName(module) || !IsPlainName(form) ||
        !controls.LoadFromFile(FDirectory + std::string(module) + '\\' + std::string(form) + ".INI")) {
        return std::nullopt;
    }
    std::string buffer;
    for (const auto& [control, records] : controls) {
        for (const QXProperty& record : records) {
            if (const std::optional<std::string> content = TextOf(record, charset)) {
                AppendField(buffer, control);
                AppendField(buffer, record.ValueView("property"));
                AppendField(buffer, *content);
            }
        }
    }
    return buffer.empty() ? std::nullopt : std::optional(buffer);
}

std::optional<std::string> Texts::Image(std::string_view name, int sizeKind) const
{
    if (!IsPlainName(name) || (sizeKind != language::IMAGE_16 && sizeKind != language::IMAGE_32)) {
        return std::nullopt;
    }
    return ReadFile(FDirectory + "Images\\" + std::string(name) +
                    (sizeKind == language::IMAGE_16 ? ".16.png" : ".32.png"));
}

} // namespace qx::standin
