// The reference tables of TSysProperty: districts, currencies and branches.
#include "common/Translation.h"
#include "host/params/StoreKeys.h"
#include "host/params/StoredTable.h"
#include "host/params/TSysProperty.h"

namespace qx {
namespace {

constexpr StoredTable COUNTRIES(STORE_DISTRICT, "CNRCOD");
constexpr char COUNTRY_CODE[] = "CnrCnrCod";
constexpr char COUNTRY_NAME[] = "CnrCnrNam";

constexpr StoredTable PROVINCES(STORE_DISTRICT, "PVCCOD");
constexpr char PROVINCE_CODE[] = "PvcPvcCod";
constexpr char PROVINCE_NAME[] = "PvcPvcNam";
constexpr char PROVINCE_COUNTRY[] = "PvcCnrCod";

// Cities and counties share a table: a county belongs to its city, and a city to itself.
constexpr StoredTable CITIES(STORE_DISTRICT, "CTYCOD");
constexpr char CITY_CODE[] = "CtyCtyCod";
constexpr char CITY_NAME[] = "CtyCtyNam";
constexpr char CITY_PROVINCE[] = "CtyPvcCod";
constexpr char CITY_BELONGS_TO[] = "CtyDjsCod";

constexpr StoredTable CURRENCIES(STORE_PUB_PARAM, "SYCYNO");
constexpr char CURRENCY_NUMBER[] = "CcyCcyNbr";
constexpr char CURRENCY_CODE[] = "CcyCcyCod";
constexpr char CURRENCY_NAME[] = "CcyCcyNam";
constexpr char CURRENCY_SIGN[] = "CcySgnCod";
constexpr char CURRENCY_DIGIT_CODE[] = "CcyDgtCod";

constexpr StoredTable BRANCHES(STORE_PUB_PARAM, "SYBRNNO");
constexpr char BRANCH_NUMBER[] = "BrnBrnNbr";
constexpr char BRANCH_LEVEL[] = "BrnBrnLvl";
constexpr char BRANCH_NAME[] = "BrnBrnNam";
constexpr char BRANCH_EXTENDED_NAME[] = "BrnNamExt";
constexpr char BRANCH_ABOVE[] = "BrnUppBrn";
constexpr char BRANCH_MARKET[] = "BrnMktCod";

} // namespace

QXString TSysProperty::GetCountryName(const std::string& code) const
{
    return COUNTRIES.LookupName(COUNTRY_CODE, code, COUNTRY_NAME);
}

QXString TSysProperty::GetCountryCode(const std::string& name) const
{
    return COUNTRIES.Lookup(COUNTRY_NAME, name, COUNTRY_CODE);
}

QXString TSysProperty::GetProvinceName(const std::string& code) const
{
    return PROVINCES.LookupName(PROVINCE_CODE, code, PROVINCE_NAME);
}

QXString TSysProperty::GetProvinceCode(const std::string& name) const
{
    return PROVINCES.Lookup(PROVINCE_NAME, name, PROVINCE_CODE);
}

QXString TSysProperty::GetCityName(const std::string& code) const
{
    return CITIES.LookupName(CITY_CODE, code, CITY_NAME);
}

QXString TSysProperty::GetCityCode(const std::string& name) const
{
    return CITIES.Lookup(CITY_NAME, name, CITY_CODE);
}

void TSysProperty::GetCountry(QXPropertyVector& countries) const
{
    countries = COUNTRIES.Records();
}

void TSysProperty::GetProvince(QXPropertyVector& provinces, const std::string& countryCode) const
{
    provinces = PROVINCES.RecordsWith(PROVINCE_COUNTRY, countryCode);
}

void TSysProperty::GetAllCity(QXPropertyVector& citiesAndCounties) const
{
    citiesAndCounties = CITIES.Records();
}

void TSysProperty::GetCity(const std::string& provinceCode, QXPropertyVector& cities) const
{
    for (QXProperty& record : CITIES.RecordsWith(CITY_PROVINCE, StrTrim(provinceCode))) {
        if (record.ValueView(CITY_BELONGS_TO) == record.ValueView(CITY_CODE)) {
            cities.push_back(std::move(record));
        }
    }
}

void TSysProperty::GetCounty(const std::string& cityCode, QXPropertyVector& counties) const
{
    const QXString city = StrTrim(cityCode);
    counties = CITIES.RecordsWith(CITY_BELONGS_TO, city);
    counties.RemoveMatching({{CITY_CODE, city}}, QXPropertyVector::MATCH_ALL_ENTRIES);
}

QXString TSysProperty::GetCurrencyName(const std::string& number) const
{
    return CURRENCIES.LookupName(CURRENCY_NUMBER, number, CURRENCY_NAME);
}

QXString TSysProperty::GetCurrencySign(const std::string& number) const
{
    return CURRENCIES.Lookup(CURRENCY_NUMBER, number, CURRENCY_SIGN);
}

QXString TSysProperty::GetCurrencyCode(const std::string& number) const
{
    return CURRENCIES.Lookup(CURRENCY_NUMBER, number, CURRENCY_CODE);
}

QXString TSysProperty::GetCurrencyNumber(const std::string& code) const
{
    return CURRENCIES.Lookup(CURRENCY_CODE, code, CURRENCY_NUMBER);
}

QXString TSysProperty::GetCurrencyCodeByDgtCod(const std::string& digitCode) const
{
    return CURRENCIES.Lookup(CURRENCY_DIGIT_CODE, digitCode, CURRENCY_CODE);
}

void TSysProperty::GetCurrency(QXPropertyVector& currencies) const
{
    currencies = CURRENCIES.Records();
}

QXString TSysProperty::GetBranchLevel(const std::string& number) const
{
    return BRANCHES.Lookup(BRANCH_NUMBER, number, BRANCH_LEVEL);
}

QXString TSysProperty::GetBranchName(const std::string& number) const
{
    return BRANCHES.LookupName(BRANCH_NUMBER, number, BRANCH_NAME);
}

QXString TSysProperty::GetBranchNameExt(const std::string& number) const
{
    return BRANCHES.LookupName(BRANCH_NUMBER, number, BRANCH_EXTENDED_NAME);
}

QXString TSysProperty::GetBranchMarketCode(const std::string& number) const
{
    return BRANCHES.Lookup(BRANCH_NUMBER, number, BRANCH_MARKET);
}

QXString TSysProperty::GetUpperBranch(const std::string& number) const
{
    const QXPropertyVector branches = BRANCHES.Records();
    const int index = branches.Find(BRANCH_NUMBER, StrTrim(number));
    if (index < 0) {
        return {};
    }
    const QXString above = branches[index].GetValue(BRANCH_ABOVE);
    return branches.Find(BRANCH_NUMBER, above) < 0 ? QXString() : above;
}

QXString TSysProperty::GetBranchNumber(const std::string& name, const std::string& level) const
{
    for (const QXProperty& branch : BRANCHES.Records()) {
        if (branch.ValueView(BRANCH_LEVEL) == level && GetMappedText(branch.GetValue(BRANCH_NAME)) == name) {
            return branch.GetValue(BRANCH_NUMBER);
        }
    }
    return {};
}

void TSysProperty::GetBranch(QXPropertyVector& branches) const
{
    branches = BRANCHES.Records();
}

void TSysProperty::GetBranch(QXPropertyVector& branches, const std::string& level) const
{
    branches.Append(BRANCHES.RecordsWith(BRANCH_LEVEL, StrTrim(level)));
}

} // namespace qx
