// The menu and the appearance patterns of TSysProperty.
#include "host/HostServices.h"
#include "host/params/StoreKeys.h"
#include "host/params/TSysProperty.h"
#include "platform/system/CodePage.h"

namespace qx {
namespace {

constexpr char CONTROL_CLASS[] = "control";

// Pattern names stay in GBK, whatever the current character set.
QXString PatternSection(const std::string& name)
{
    return name.empty() ? "经典配置"_gbk : name;
}

QXIniPlus StoredPatterns()
{
    QXIniPlus patterns;
    GetSysIniPlus(STORE_PATTERN, patterns);
    return patterns;
}

} // namespace

void TSysProperty::GetMenu(QXIniPlus& menu) const
{
    GetSysIniPlus(STORE_MENU, menu);
}

void TSysProperty::GetPattern(QXPropertyVector& records, const std::string& name) const
{
    GetSysSection(STORE_PATTERN, PatternSection(name), records);
}

void TSysProperty::GetPatternList(QXStringVector& names) const
{
    names = StoredPatterns().GetSectionNames();
}

void TSysProperty::SavePattern(const QXPropertyVector& records, const std::string& name) const
{
    QXIniPlus patterns = StoredPatterns();
    patterns.SetSection(PatternSection(name), records);
    SetSysIniPlus(STORE_PATTERN, patterns);
}

void TSysProperty::GetCtrlPattern(const std::string& className, QXProperty& record) const
{
    QXPropertyVector records;
    GetPattern(records, "");
    if (const int index = records.Find(CONTROL_CLASS, className); index >= 0) {
        record = records[index];
    }
}

} // namespace qx
