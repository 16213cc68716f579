// Named sections in bytewise order that have a text form and can be kept in a file.
#pragma once

#include "platform/system/Files.h"
#include "types/QXMap.h"
#include "types/QXString.h"

namespace qx {

template <typename Section>
class QXIniAncestor : public QXMap<QXString, Section> {
public:
    using QXMap<QXString, Section>::QXMap;

    virtual void FromString(std::string_view text) = 0;
    virtual QXString ToString() const = 0;

    virtual bool RemoveSection(const QXString& name) { return this->erase(name) > 0; }

    // Reads the file up to its first zero byte. A failure leaves the sections as they are.
    virtual bool LoadFromFile(std::string_view fileName)
    {
        const std::optional<std::string> bytes = ReadFile(fileName);
        if (bytes) {
            FromString(bytes->c_str());
        }
        return bytes.has_value();
    }

    // True only when the whole text is stored. The file is closed again at once, so readWrite changes nothing.
    virtual bool SaveToFile(std::string_view fileName, [[maybe_unused]] bool readWrite = false) const
    {
        return WriteFile(fileName, ToString());
    }
};

} // namespace qx
