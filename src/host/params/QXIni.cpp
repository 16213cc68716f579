#include "host/params/QXIni.h"

#include "types/QXIniPlus.h"

namespace qx {

void QXIni::FromString(std::string_view text)
{
    QXIniPlus sections;
    sections.FromString(text);

    clear();
    for (const auto& [name, lines] : sections) {
        QXProperty& record = (*this)[name];
        for (const QXProperty& line : lines) {
            for (const auto& [key, value] : line) {
                record.SetValue(key, value);
            }
        }
    }
}

QXString QXIni::ToString() const
{
    QXIniPlus sections;
    for (const auto& [name, record] : *this) {
        QXPropertyVector& lines = sections[name];
        for (const auto& entry : record) {
            lines.push_back({entry});
        }
    }
    return sections.ToString();
}

} // namespace qx
