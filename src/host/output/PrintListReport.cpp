/*
 * Gathers the rows, column titles, heading, print time and foot into one package and sends it to
 * the common library in a single call.
 */
#include "host/output/PrintListReport.h"

#include "common/Messages.h"
#include "common/Translation.h"
#include "types/QXDateTime.h"
#include "types/QXIniPlus.h"

namespace qx {
namespace {

constexpr int COMMAND_PRINT = 6;
constexpr char PRINT_TIME[] = "PRINT_TIME";
constexpr char PRINT_TIME_LABEL[] = "BFPT004";

QXPropertyVector Columns(const QXString& fields)
{
    QXProperty titles;
    titles.FromString(fields, PROPERTY_SEPARATOR);

    QXPropertyVector columns;
    // Splits one record of many titles into one record for each column, so AMT=Amount and
    // NAME=Payee become two records.
    for (const auto& title : titles) {
        columns.push_back({title});
    }
    return columns;
}

} // namespace

void PrintListReport(const QXPropertyVector& rows, const QXString& fields, const QXString& sectionId,
                     const QXString& title, const QXString& foot)
{
    QXIniPlus package;
    // An empty list leaves out both sections, but its title and print time are still sent.
    if (!rows.empty()) {
        package.SetSection("RECORDS", rows);
        package.SetSection("RECORDS_FIELDS", Columns(fields));
    }
    package.SetValue("CONFIG", "TITLE", title);
    package.SetValue("CONFIG", "SECID", sectionId);
    package.SetValue("DESC", PRINT_TIME, GetSysDateTimeText());
    package.SetValue("DESC_FIELDS", PRINT_TIME, TranslateText(PRINT_TIME_LABEL, true));
    if (!foot.empty()) {
        package.SetValue("FOOT", "FOOTINF", foot);
    }

    QXIniPlus reply;
    // The reply is not read, so the caller learns nothing of the outcome.
    CallCommonDll(COMMAND_PRINT, package, reply);
}

} // namespace qx
