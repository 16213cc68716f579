/*
 * Loads the enciphered parameter files into the host's system properties, where other code finds
 * them by store key. Most files become record sets whose shown fields are mapped before they are
 * stored. The file management table is instead rebuilt as text under a fixed section header. The
 * cipher library must be bound before loading starts.
 */
#include "host/params/ParameterFiles.h"

#include "common/Translation.h"
#include "host/HostServices.h"
#include "host/SystemInfo.h"
#include "host/params/StoreKeys.h"

#include <array>

namespace qx {
namespace {

// Ties a file to its store key and to the comma-separated fields whose text is mapped on loading;
// an empty list maps none.
struct RecordSetFile {
    const char* Name;
    const char* StoreKey;
    const char* ShownFields;
};

// The other tables stay in GBK; their names are mapped as they are looked up.
constexpr auto RECORD_SET_FILES = std::to_array<RecordSetFile>({
    {"REPCONTENT.INI", STORE_REP_CONTENT, "DISPLAY,DESCRIPT,FONTNAME,UPCASEFONTNAME"},
    {"REPDESCRIPT.INI", STORE_REP_DESCRIPT, "DISPLAY,TITLE,FONTNAME,UPCASEFONTNAME"},
    {"DISTRICT.INI", STORE_DISTRICT, ""},
    {"MENU.INI", STORE_MENU, "MnuMnuDsp"},
    {"PATTERN.INI", STORE_PATTERN, ""},
    {"PUBPARAM.INI", STORE_PUB_PARAM, ""},
    {"SYSPARAM.INI", STORE_SYS_PARAM, ""},
});

// Not the keys that loading writes: hosts see exactly these writes, and the next load replaces the other sets anyway.
constexpr auto CLEARED_KEYS = std::to_array<const char*>(
    {STORE_REP_CONTENT, STORE_REP_DESCRIPT, "SysProp::Country", "SysProp::Province", "SysProp::City",
     "SysProp::Currency", "SysProp::Branch", STORE_SYS_PARAM, STORE_MENU, STORE_PATTERN, STORE_FILE_MANAGE});

constexpr char FILE_MANAGE_FILE[] = "FILEMANAGE.INI";
constexpr char FILE_MANAGE_HEADER[] = "[20]\r\n";
constexpr char PART_SEPARATOR[] = " |";
constexpr char FIELD_SEPARATOR[] = ":";
constexpr std::size_t CAPTION_FIELD = 1;

QXString ParameterFolder()
{
    // The application name must be set before this is called. The install path is joined as it
    // stands, so it has to end in a separator; without one on record the folder is relative.
    return ReadInstallPath(GetSysProperty(property::APP_NAME)).value_or("") + "SysProp\\";
}

// Maps the second field of each part and leaves the others: in "001:Loans |002:Cards" only "Loans"
// and "Cards" change. A part without a colon has no caption and stays as it is.
QXString WithMappedCaptions(std::string_view value)
{
    QXStringVector parts = StrSplit(value, PART_SEPARATOR, false);
    for (QXString& part : parts) {
        QXStringVector fields = StrSplit(part, FIELD_SEPARATOR, true);
        if (fields.size() > CAPTION_FIELD) {
            fields[CAPTION_FIELD] = GetMappedText(fields[CAPTION_FIELD]);
        }
        part = fields.Join(FIELD_SEPARATOR);
    }
    return parts.Join(PART_SEPARATOR);
}

void MapField(QXProperty& record, std::string_view field)
{
    // A field that the record lacks is not added.
    if (const auto entry = record.find(field); entry != record.end()) {
        entry->second = GetMappedText(entry->second);
    }
}

} // namespace

void LoadParameterFiles(const EncipheredFiles& files)
{
    const QXString folder = ParameterFolder();
    for (const RecordSetFile& file : RECORD_SET_FILES) {
        QXIniPlus set;
        // The result is not checked: a file that cannot be read gives an empty set, which still
        // replaces the one stored before.
        files.ReadSections(folder + file.Name, set);
        MapFields(set, StrSplit(file.ShownFields, ","));
        SetSysIniPlus(file.StoreKey, set);
    }
    std::string deciphered;
    files.Read(folder + FILE_MANAGE_FILE, deciphered);
    SetSysProperty(STORE_FILE_MANAGE, FileManageText(deciphered));
}

void ClearStoredParameters()
{
    for (const char* key : CLEARED_KEYS) {
        SetSysProperty(key, "");
    }
}

// Changes the set in place, through the records of all its sections. Call it once on freshly read
// text, since a second call would look up texts already mapped.
void MapFields(QXIniPlus& set, const QXStringVector& fields)
{
    for (auto& [name, records] : set) {
        for (QXProperty& record : records) {
            for (const QXString& field : fields) {
                MapField(record, field);
            }
        }
    }
}

QXString FileManageText(std::string_view deciphered)
{
    QXPropertyVector records;
    records.FromString(deciphered);

    QXString text = FILE_MANAGE_HEADER;
    for (const QXProperty& record : records) {
        // An empty record has no first entry to read, so it must be skipped. Empty input therefore
        // gives the header alone.
        if (!record.empty()) {
            // Only the record's first entry is used, and it becomes one "key=value" line.
            const auto& [key, value] = *record.begin();
            text.append(key).append("=").append(WithMappedCaptions(value)).append(LINE_BREAK);
        }
    }
    return text;
}

} // namespace qx
