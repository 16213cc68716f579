#include "common/SystemCodePage.h"

#include "platform/system/CodePage.h"

namespace qx {

bool IsSystemGB()
{
    return AnsiCodePage() == CODE_PAGE_GBK;
}

bool IsSystemBig5()
{
    return AnsiCodePage() == CODE_PAGE_BIG5;
}

} // namespace qx
