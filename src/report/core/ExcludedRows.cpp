/*
 * Tests each row's REPORT_OR_NOT value against one known name, in its literal and its translated
 * form. Rows from a list are compared directly, while rows from the back end may also have their
 * mark translated through the host's SCDESUPL parameter first. The known name is made once per
 * call and shared by all rows.
 */
#include "report/core/ExcludedRows.h"

#include "host/Services.h"
#include "host/params/TSysProperty.h"
#include "platform/system/CodePage.h"
#include "report/core/KnownName.h"
#include "report/core/ReportKeys.h"

namespace qx {
namespace {

KnownName NotToReport()
{
    return KnownName("不上报"_gbk);
}

bool IsExcludedByName(const QXProperty& row, const KnownName& notToReport)
{
    return notToReport.Matches(row.ValueView(row_key::REPORT_OR_NOT));
}

} // namespace

void RemoveExcludedByName(QXPropertyVector& rows)
{
    std::erase_if(rows,
                  [notToReport = NotToReport()](const QXProperty& row) { return IsExcludedByName(row, notToReport); });
}

// Stops at the first row that stays; an empty list gives false.
bool HasRowToReportByName(const SharedListRows& rows)
{
    const KnownName notToReport = NotToReport();
    for (std::size_t index = 0; index < rows.size(); ++index) {
        if (!IsExcludedByName(rows[index], notToReport)) {
            return true;
        }
    }
    return false;
}

void RemoveExcludedByCodeOrName(QXPropertyVector& rows)
{
    const KnownName notToReport = NotToReport();
    std::map<QXString, bool> excludes; // every look-up of a name reads the host's store
    std::erase_if(rows, [&](const QXProperty& row) {
        // Marks A, A, B are evaluated twice, not three times: the second A finds its entry and
        // reuses the answer.
        const auto [entry, isNew] = excludes.try_emplace(row.GetValue(row_key::REPORT_OR_NOT));
        if (isNew) {
            const QXString& mark = entry->first;
            // The direct comparison comes first, so a mark that is already the name needs no
            // parameter look-up.
            entry->second =
                notToReport.Matches(mark) || notToReport.Matches(SysProperty().GetSysParamValue("SCDESUPL", mark));
        }
        return entry->second;
    });
}

} // namespace qx
