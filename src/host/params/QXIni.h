// Sections of one record each, in the customary text form: a line "[section]", then one "key=value" a line.
#pragma once

#include "types/QXIniAncestor.h"
#include "types/QXProperty.h"

namespace qx {

class QXIni : public QXIniAncestor<QXProperty> {
public:
    void FromString(std::string_view text) override;
    QXString ToString() const override;
};

} // namespace qx
