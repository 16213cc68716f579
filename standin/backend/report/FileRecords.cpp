#include "standin/backend/report/FileRecords.h"

#include "platform/system/CodePage.h"
#include "standin/backend/report/Fields.h"

namespace qx::standin {

void CreateFileRecordTable(Database& data)
{
    // The content comes last, so that a query of the other columns need not read past it.
    data.ExecuteScript(R"(
        CREATE TABLE IF NOT EXISTS file_records (
            UNQKEY TEXT PRIMARY KEY, DTATYP TEXT, DTADAT TEXT, FILTYP TEXT, UPLFLG TEXT,
            COMCOD TEXT, DTACOP TEXT, FILNAM TEXT, UPLTIM TEXT, AUTOUP TEXT, UPLUSR TEXT, FILCOT TEXT))");
}

void StoreFileRecord(Database& data, const QXProperty& record, const LeftValue* text)
{
    // Requests do not say who is logged in, and the stand-in has only one user.
    const bool automatic = record.ValueView("AUTOUP") == "Y";
    const std::string user = automatic ? "系统自动"_gbk : "财务经办"_gbk;

    // The package text goes in by pieces, since it is a whole report. A record is stored once: a second store of its
    // key fails the request, as a back end with a unique key does.
    data.InsertLongText("INSERT INTO file_records VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, zeroblob(?))",
                        {RequiredText(record, "UNQKEY"), RequiredCode(record, DATA_TYPE), RequiredDataDate(record),
                         RequiredCode(record, FILE_TYPE), RequiredCode(record, UPLOAD_FLAG), record.ValueView("COMCOD"),
                         record.ValueView("DTACOP"), record.ValueView("FILNAM"), record.ValueView("UPLTIM"),
                         automatic ? "Y" : "N", user},
                        "file_records", "FILCOT", [&](const std::function<bool(std::string_view)>& use) {
                            return text != nullptr ? DecodeLeftValue(*text, CODE_PAGE_GBK, use)
                                                   : use(record.ValueView("FILCOT"));
                        });
}

QXPropertyVector FileRecords(Database& data, const QXProperty& filter)
{
    return data.Query(
        "SELECT * FROM file_records WHERE ? IN ('', DTADAT) AND ? IN ('', FILTYP) AND ? IN ('', UPLFLG) ORDER BY rowid",
        {filter.ValueView("DTADAT"), filter.ValueView("FILTYP"), filter.ValueView("UPLFLG")});
}

int CountFiles(Database& data, std::string_view date, std::string_view dataType)
{
    return static_cast<int>(
        data.Query("SELECT UNQKEY FROM file_records WHERE DTADAT = ? AND DTATYP = ?", {date, dataType}).size());
}

} // namespace qx::standin
