// A list of strings with the framework's rules for splitting and joining.
#pragma once

#include "types/QXString.h"
#include "types/QXVector.h"

namespace qx {

class QXStringVector : public QXVector<QXString> {
public:
    QXStringVector() = default;
    QXStringVector(std::initializer_list<QXString> elements) : QXVector(elements) {}
    QXStringVector(std::string_view text, std::string_view separator, bool keepEmpty);

    // Replaces the contents with the pieces of the text, but leaves them as they are when the text or the separator
    // is empty. The separators CR LF and LF both split into lines.
    void Split(std::string_view text, std::string_view separator, bool keepEmpty = false);

    QXString Join(std::string_view separator, bool trailing = false) const;

    // -1 when no element equals the text.
    int IndexOf(std::string_view text) const;
    bool Contains(std::string_view text) const { return IndexOf(text) >= 0; }
};

QXStringVector StrSplit(std::string_view text, std::string_view separator, bool keepEmpty = false);

// Appends the lines of the text, which end in LF or CR LF.
void StrSplitLines(std::string_view text, QXStringVector& lines, bool keepEmpty = false);

} // namespace qx
