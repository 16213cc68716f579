// A record set: named sections of records. Every request, reply and settings file is one. docs/formats.md describes
// its text form.
#pragma once

#include "types/QXIniAncestor.h"
#include "types/QXPropertyVector.h"

namespace qx {

class QXIniPlus : public QXIniAncestor<QXPropertyVector> {
public:
    QXIniPlus() = default;
    QXIniPlus(std::initializer_list<value_type> sections) : QXIniAncestor(sections) {}

    void FromString(std::string_view text) override;
    QXString ToString() const override;

    // The writers create a missing section. An index that addresses no record, -1 for instance, appends one.
    void SetValue(const QXString& section, QXString key, QXString value, std::size_t index = 0);
    void SetProperty(const QXString& section, QXProperty record, std::size_t index = 0);
    void SetSection(const QXString& section, QXPropertyVector records);
    void AppendSection(const QXString& section, QXPropertyVector records);

    // Appends the records of each of the other set's sections.
    void Merge(QXIniPlus other);

    QXString GetValue(std::string_view section, std::string_view key, std::size_t index = 0) const;

    // A miss returns false and leaves the output as it was, so pass a fresh one.
    bool GetProperty(QXProperty& record, std::string_view section, std::size_t index = 0) const;
    bool GetSection(QXPropertyVector& records, std::string_view section) const;

    // The section's records without a copy; none for a missing section.
    const QXPropertyVector& Records(std::string_view section) const;

    bool HasSection(std::string_view section) const { return contains(section); }

    // -1 for a missing section.
    int GetPropertyCount(std::string_view section) const;
    QXStringVector GetSectionNames() const;

private:
    QXProperty& RecordToWrite(const QXString& section, std::size_t index);
};

} // namespace qx
