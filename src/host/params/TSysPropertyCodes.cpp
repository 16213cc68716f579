// The coded values of TSysProperty.
#include "host/HostServices.h"
#include "host/params/ParameterType.h"
#include "host/params/StoreKeys.h"
#include "host/params/TSysProperty.h"

namespace qx {

using enum ParameterType::Order;

void TSysProperty::GetSysParam(QXIniPlus& allTypes) const
{
    GetSysIniPlus(STORE_SYS_PARAM, allTypes);
}

void TSysProperty::GetSysParam(const std::string& type, QXProperty& names) const
{
    ParameterType::AddNames(ParameterType(type).TopEntries(Stored), names);
}

void TSysProperty::GetSysParam(const std::string& type, QXStringVector& lines) const
{
    ParameterType::AddLines(ParameterType(type).TopEntries(Sorted), '=', lines);
}

void TSysProperty::GetSysParamSort(const std::string& type, QXStringVector& lines) const
{
    ParameterType::AddLines(ParameterType(type).TopEntries(Stored), '-', lines);
}

void TSysProperty::GetSubParam(const std::string& type, const std::string& father, QXProperty& names) const
{
    ParameterType::AddNames(ParameterType(type).EntriesUnder(father, Stored), names);
}

void TSysProperty::GetSubParam(const std::string& type, const std::string& father, QXStringVector& lines) const
{
    ParameterType::AddLines(ParameterType(type).EntriesUnder(father, Sorted), '=', lines);
}

void TSysProperty::GetSubParam(const std::string& type, const std::string& father, QXPropertyVector& entries) const
{
    entries = ParameterType(type).EntriesUnder(father, Sorted);
}

QXString TSysProperty::GetSysParamValue(const std::string& type, const std::string& code) const
{
    return ParameterType(type).NameOf(StrTrim(code));
}

QXString TSysProperty::GetSysParamRmk(const std::string& type, const std::string& code) const
{
    return ParameterType(type).RemarkOf(StrTrim(code));
}

QXString TSysProperty::GetSysParamKey(const std::string& type, const std::string& name) const
{
    return ParameterType(type).CodeOf(StrTrim(name));
}

QXString TSysProperty::GetSubParamValue(const std::string& type, const std::string& father,
                                        const std::string& code) const
{
    QXProperty names;
    GetSubParam(type, father, names);
    return names.GetValue(code);
}

QXString TSysProperty::GetSubParamRmk(const std::string& type, const std::string& father, const std::string& code) const
{
    return ParameterType(type).RemarkUnder(father, code);
}

} // namespace qx
