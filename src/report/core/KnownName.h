// A name from the host's parameter tables that the module acts on. Lists and combo boxes hold such names in the
// current character set, which need not be the one of our literals. Make one where it is used: it does not follow a
// change of language.
#pragma once

#include "common/Translation.h"

namespace qx {

class KnownName {
public:
    explicit KnownName(QXString gbkName) : FLiteral(std::move(gbkName)), FShown(GetMappedText(FLiteral)) {}

    bool Matches(std::string_view text) const { return text == FShown || text == FLiteral; }
    const QXString& Shown() const { return FShown; }

private:
    QXString FLiteral;
    QXString FShown;
};

} // namespace qx
