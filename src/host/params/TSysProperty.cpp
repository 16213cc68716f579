// The construction of TSysProperty and its loading of files. The look-ups are in the sources beside this one.
#include "host/params/TSysProperty.h"

#include "host/params/ParameterFiles.h"
#include "types/TException.h"

namespace qx {

TSysProperty::TSysProperty(const std::string& /*appName*/, ModuleHandle cipherLibrary) : FFiles(cipherLibrary)
{
    if (!FFiles.IsBound()) {
        throw TException("BLSPT01");
    }
}

void TSysProperty::Init() const
{
    LoadParameterFiles(FFiles);
}

void TSysProperty::Clear() const
{
    ClearStoredParameters();
}

void TSysProperty::ReInit() const
{
    Clear();
    Init();
}

// The key is the cipher library's, so there is nothing to load.
bool TSysProperty::LoadWithKey() const
{
    return true;
}

bool TSysProperty::LoadEncryptStream(const std::string& fileName, std::string& text) const
{
    return FFiles.Read(fileName, text);
}

bool TSysProperty::LoadEncryptProp(const std::string& fileName, QXProperty& record) const
{
    std::string text;
    const bool read = FFiles.Read(fileName, text);
    record.clear();
    record.FromString(text, LINE_BREAK);
    return read;
}

bool TSysProperty::LoadEncryptIni(const std::string& fileName, QXIni& sections) const
{
    return FFiles.ReadSections(fileName, sections);
}

bool TSysProperty::LoadEncryptIniPlus(const std::string& fileName, QXIniPlus& set) const
{
    return FFiles.ReadSections(fileName, set);
}

void TSysProperty::TranslateProperty(QXIniPlus& set, const std::string& field) const
{
    MapFields(set, {field});
}

void TSysProperty::TranslateProperty(QXIniPlus& set, const QXStringVector& fields) const
{
    MapFields(set, fields);
}

void TSysProperty::TranslateFileManage(std::string& text) const
{
    text = FileManageText(text);
}

} // namespace qx
