// The localised texts of one form or frame: a section for each component, of records with "property" and "content".
#pragma once

#include "platform/ui/model/Component.h"
#include "types/QXIniPlus.h"

namespace qx {

// Null when no record is for the property.
QXProperty* FindRecordByProperty(QXPropertyVector& records, std::string_view property);

class TextCollection {
public:
    // Asks the language library once for each class of the root; a derived class's texts replace those of its bases.
    static QXIniPlus CollectComponentStrings(const TComponent& root);

    // A form's records lie under its class name, those of any other component under its name.
    static const QXPropertyVector& GetComponentStrings(const QXIniPlus& texts, const TComponent& component);

    // Empty when there is none.
    static QXString GetPropertyString(const QXPropertyVector& records, std::string_view property);
    static QXString GetComponentPropertyString(const QXIniPlus& texts, const TComponent& component,
                                               std::string_view property);

    // Property and content of every record whose property begins with the prefix.
    static QXProperty GetPropertyStrings(const QXPropertyVector& records, std::string_view prefix);
};

} // namespace qx
