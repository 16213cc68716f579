// The language library's texts, read from UTF-8 files that give each text in three languages (see docs/formats.md).
// Results are in the code page of the character set. An object does not change, so any thread may use it.
#pragma once

#include "types/QXIniPlus.h"

#include <optional>

namespace qx::standin {

class Texts {
public:
    // The directory ends in a separator. Throws Exception when it has no message file.
    explicit Texts(QXString directory);

    // The text of a code, with the parameters that follow it filled in.
    std::optional<std::string> Message(std::string_view key, int charset, int kind) const;

    // Counted fields of control, property and content, as host/abi/LanguageLibrary.h describes them.
    std::optional<std::string> Window(std::string_view module, std::string_view form, int charset) const;

    std::optional<std::string> Image(std::string_view name, int sizeKind) const;

private:
    QXString FDirectory;
    QXIniPlus FMessages;
};

} // namespace qx::standin
