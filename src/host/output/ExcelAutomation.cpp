/*
 * Drives the spreadsheet application by late-bound calls, from the application down to a range of
 * cells. Each function takes the object that the one before it gave: application, workbook, sheet,
 * range. An application or workbook that is already open is preferred to a second one.
 */
#include "host/output/ExcelAutomation.h"

#include "host/output/OleCalls.h"
#include "platform/system/Ascii.h"
#include "platform/system/CodePage.h"
#include "platform/system/Files.h"
#include "platform/system/spreadsheet/SpreadsheetApplication.h"

namespace qx {
namespace {

// Passed as the second argument of "Open", it leaves links to other workbooks as they are, without
// asking.
constexpr int NO_LINK_UPDATE = 0;

// Decoded first, since the second byte of a Chinese character can be a letter.
bool IsSameName(std::string_view a, std::string_view b)
{
    return EqualsIgnoringCase(AnsiToUtf8(a), AnsiToUtf8(b));
}

} // namespace

bool ExcelCreateApp(Variant& application)
{
    application = GetActiveAutomationObject(SPREADSHEET_PROGRAM_ID);
    const bool attached = !application.IsEmpty();
    if (!attached) {
        application = CreateAutomationObject(SPREADSHEET_PROGRAM_ID);
    }
    // Done for an attached application too, which may have been running hidden.
    OleSetPropertyBool(application, "Visible", true);
    return attached;
}

int ExcelOpenWorkbook(const Variant& application, std::string_view path, Variant& workbook, bool existingOnly)
{
    const Variant books = application.Get("Workbooks");
    const int count = books.Get("Count").AsInteger();
    for (int number = 1; number <= count; ++number) {
        const Variant open = OleGetProperty1Int(books, "Item", number);
        // FullName includes the folder, so a relative path does not match an open workbook.
        if (IsSameName(open.Get("FullName").AsText(), path)) {
            workbook = open;
            return 1;
        }
    }
    if (FileExists(path)) {
        OleCallProcedureStrIntBool(books, "Open", path, NO_LINK_UPDATE, existingOnly);
        // The call gives no result, so the workbook is fetched by position: with two open before,
        // it is number 3.
        workbook = OleGetProperty1Int(books, "Item", count + 1);
    } else if (!existingOnly) {
        workbook = books.Call("Add");
    }
    // The same 0 stands for a file opened from disk, a new workbook and nothing found.
    return 0;
}

void ExcelGetFirstSheet(const Variant& workbook, Variant& sheet)
{
    sheet = OleGetProperty1Int(workbook.Get("Worksheets"), "Item", 1);
}

void ExcelGetRange(const Variant& sheet, Variant& range, int firstRow, int lastRow, int firstColumn, int lastColumn)
{
    // Both corner cells belong to the range, so equal rows and equal columns give a single cell.
    const Variant first = OleGetProperty2Int(sheet, "Cells", firstRow, firstColumn);
    const Variant last = OleGetProperty2Int(sheet, "Cells", lastRow, lastColumn);
    range = OleGetProperty2Var(sheet, "Range", first, last);
}

} // namespace qx
