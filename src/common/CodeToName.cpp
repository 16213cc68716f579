#include "common/CodeToName.h"

#include "host/Services.h"
#include "host/params/TSysProperty.h"

#include <unordered_map>

namespace qx {
namespace {

QXString LookUpName(CodeKind kind, const QXString& paramType, const QXString& code, bool codeIfEmpty)
{
    const TSysProperty& parameters = SysProperty();
    switch (kind) {
    case ckSysParam: {
        const QXString name = parameters.GetSysParamValue(paramType, code);
        return name.empty() && codeIfEmpty ? code : name;
    }
    case ckCountry:
        return parameters.GetCountryName(code);
    case ckProvince:
        return parameters.GetProvinceName(code);
    case ckCity:
        return parameters.GetCityName(code);
    case ckCurrency:
        return parameters.GetCurrencyName(code);
    case ckBranch:
        return parameters.GetBranchName(code);
    }
    return {};
}

} // namespace

void TranslateCodeToName(QXPropertyVector& rows, const QXString& nameKey, const QXString& codeKey,
                         const QXString& paramType, std::int32_t kind, bool codeIfEmpty)
{
    if (kind < ckSysParam || kind > ckBranch) {
        return;
    }

    // Many rows share few codes, and every look-up is a call into the host.
    std::unordered_map<QXString, QXString> names;
    for (QXProperty& row : rows) {
        const QXString& code = row[codeKey];
        auto known = names.find(code);
        if (known == names.end()) {
            known = names.emplace(code, LookUpName(static_cast<CodeKind>(kind), paramType, code, codeIfEmpty)).first;
        }
        row.SetValue(nameKey, known->second);
    }
}

} // namespace qx
