// What every input field tells the base form about itself.
#pragma once

#include "components/edit/LanguageType.h"
#include "platform/ui/model/Published.h"
#include "types/QXString.h"

#define QX_PUBLISH_DATA_ENTRY                                                                                          \
    QX_PUBLISH(bool, CanBeEmpty)                                                                                       \
    QX_PUBLISH(bool, CheckWhenExit)                                                                                    \
    QX_PUBLISH(std::string, CtrlName) QX_PUBLISH(std::string, DataField) QX_PUBLISH(qx::TLanguageType, Language)

namespace qx {

class DataEntry {
public:
    virtual ~DataEntry() = default;

    bool CanBeEmpty() const { return FCanBeEmpty; }
    virtual void SetCanBeEmpty(bool canBeEmpty) { FCanBeEmpty = canBeEmpty; }

    // Stored only: a typed edit always checks its value when it is left.
    bool CheckWhenExit() const { return FCheckWhenExit; }
    void SetCheckWhenExit(bool check) { FCheckWhenExit = check; }

    // The field's name for people, and the record key of its value.
    const QXString& CtrlName() const { return FCtrlName; }
    void SetCtrlName(std::string_view name) { FCtrlName = name; }
    const QXString& DataField() const { return FDataField; }
    void SetDataField(std::string_view key) { FDataField = key; }

    TLanguageType Language() const { return FLanguage; }
    void SetLanguage(TLanguageType language) { FLanguage = language; }

private:
    bool FCanBeEmpty = true;
    bool FCheckWhenExit = true;
    QXString FCtrlName;
    QXString FDataField;
    TLanguageType FLanguage = ltGB;
};

} // namespace qx
