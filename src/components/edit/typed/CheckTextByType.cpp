#include "components/edit/typed/CheckTextByType.h"

#include "common/ValueChecks.h"
#include "components/edit/Msgpool.h"
#include "platform/system/QtText.h"

namespace qx {

QXString CheckTextByType(std::string_view text, TTextType type)
{
    return StrReplace(CheckValueByType(text, type), "BLPUB", "VZCOM");
}

QXString CodedMessage(std::string_view code, int language)
{
    return std::string(code) + ' ' + FromQString(PooledText(code, language));
}

} // namespace qx
