// The system parameters: reference tables, coded values, the menu and the appearance patterns. They live in the host's
// store, which Init fills from the installation's parameter files; every other call reads the store afresh. The object
// never changes, so any thread may use it.
//
// Names are stored in GBK and returned in the current character set. Codes and whole records are returned as stored.
// Whatever is not found gives the empty text or no records.
#pragma once

#include "host/EncipheredFiles.h"
#include "host/params/QXIni.h"
#include "types/Export.h"
#include "types/QXIniPlus.h"

#include <string>

namespace qx {

class QX_EXPORT TSysProperty {
public:
    // Throws TException "BLSPT01" unless the cipher library can decipher files.
    TSysProperty(const std::string& appName, ModuleHandle cipherLibrary);
    virtual ~TSysProperty() = default;

    // Districts. The look-ups by name take the name as stored.
    QXString GetCountryName(const std::string& code) const;
    QXString GetCountryCode(const std::string& name) const;
    QXString GetProvinceName(const std::string& code) const;
    QXString GetProvinceCode(const std::string& name) const;
    QXString GetCityName(const std::string& code) const;
    QXString GetCityCode(const std::string& name) const;
    void GetCountry(QXPropertyVector& countries) const;
    void GetProvince(QXPropertyVector& provinces, const std::string& countryCode) const;
    void GetAllCity(QXPropertyVector& citiesAndCounties) const;
    void GetCity(const std::string& provinceCode, QXPropertyVector& cities) const; // appends
    void GetCounty(const std::string& cityCode, QXPropertyVector& counties) const;

    // Currencies.
    QXString GetCurrencyName(const std::string& number) const;
    QXString GetCurrencySign(const std::string& number) const;
    QXString GetCurrencyCode(const std::string& number) const;
    QXString GetCurrencyNumber(const std::string& code) const;
    QXString GetCurrencyCodeByDgtCod(const std::string& digitCode) const;
    void GetCurrency(QXPropertyVector& currencies) const;

    // Branches. GetBranchNumber takes the name as shown.
    QXString GetBranchLevel(const std::string& number) const;
    QXString GetBranchName(const std::string& number) const;
    QXString GetBranchNameExt(const std::string& number) const;
    QXString GetBranchMarketCode(const std::string& number) const;
    QXString GetUpperBranch(const std::string& number) const;
    QXString GetBranchNumber(const std::string& name, const std::string& level) const;
    void GetBranch(QXPropertyVector& branches) const;
    void GetBranch(QXPropertyVector& branches, const std::string& level) const; // appends

    // The coded values directly under a parameter type's root, or under any entry. Names by code and lines are added
    // to what the output holds already.
    void GetSysParam(QXIniPlus& allTypes) const;
    void GetSysParam(const std::string& type, QXProperty& names) const;
    void GetSysParam(const std::string& type, QXStringVector& lines) const;     // "code=name", sorted
    void GetSysParamSort(const std::string& type, QXStringVector& lines) const; // "code-name", in stored order
    void GetSubParam(const std::string& type, const std::string& father, QXProperty& names) const;
    void GetSubParam(const std::string& type, const std::string& father, QXStringVector& lines) const;
    void GetSubParam(const std::string& type, const std::string& father, QXPropertyVector& entries) const;

    // Single coded values. GetSysParamKey takes the first part of the name, as stored.
    QXString GetSysParamValue(const std::string& type, const std::string& code) const;
    QXString GetSysParamRmk(const std::string& type, const std::string& code) const;
    QXString GetSysParamKey(const std::string& type, const std::string& name) const;
    QXString GetSubParamValue(const std::string& type, const std::string& father, const std::string& code) const;
    QXString GetSubParamRmk(const std::string& type, const std::string& father, const std::string& code) const;

    // The menu, and the appearance patterns with their one record for each control class. The empty name means the
    // default pattern. A saved pattern goes to the store, not to the file.
    void GetMenu(QXIniPlus& menu) const;
    void GetPattern(QXPropertyVector& records, const std::string& name) const;
    void GetPatternList(QXStringVector& names) const;
    void SavePattern(const QXPropertyVector& records, const std::string& name) const;

    // Reads the default pattern, and leaves the record as it is when that has none for the class.
    void GetCtrlPattern(const std::string& className, QXProperty& record) const;

    // Filling the store. A file that cannot be read counts as empty.
    void Init() const;
    void Clear() const;
    void ReInit() const;
    bool LoadWithKey() const;

    // Reading one enciphered file. A failure leaves the text as it is and the other outputs empty.
    bool LoadEncryptStream(const std::string& fileName, std::string& text) const;
    bool LoadEncryptProp(const std::string& fileName, QXProperty& record) const;
    bool LoadEncryptIni(const std::string& fileName, QXIni& sections) const;
    bool LoadEncryptIniPlus(const std::string& fileName, QXIniPlus& set) const;

    // Turning what was read into the current character set.
    void TranslateProperty(QXIniPlus& set, const std::string& field) const;
    void TranslateProperty(QXIniPlus& set, const QXStringVector& fields) const;
    void TranslateFileManage(std::string& text) const;

private:
    EncipheredFiles FFiles;
};

} // namespace qx
