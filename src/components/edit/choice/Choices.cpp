/*
 * Builds lists of keys and values from records or from text items. The result follows the order of
 * its source, and repeated keys stay in it.
 */
#include "components/edit/choice/Choices.h"

namespace qx {

Choices ChoicesOf(const QXProperty& pairs)
{
    Choices choices;
    for (const auto& [key, value] : pairs) {
        choices.push_back({key, value});
    }
    return choices;
}

Choices ChoicesOf(const QXProperty& record, const QXStringVector& keys)
{
    Choices choices;
    for (const QXString& key : keys) {
        choices.push_back({key, record.GetValue(key)});
    }
    return choices;
}

Choices ChoicesOf(const QXStringVector& items, std::string_view separator, int firstKey)
{
    Choices choices;
    for (const QXString& item : items) {
        if (separator.empty()) {
            // With a firstKey of 0, the items Red and Blue get the keys 0 and 1.
            choices.push_back({IntToString(firstKey++), item});
        } else if (const QXStringVector pieces = StrSplit(item, separator); pieces.size() == 2) {
            // Exactly two pieces are needed: "1-A-B" split at "-" gives three and is skipped.
            choices.push_back({pieces[0], pieces[1]});
        }
    }
    return choices;
}

} // namespace qx
