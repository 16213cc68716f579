/*
 * Checks the parameters, clears away the old file, then lets the mapping pick and title the
 * columns written.
 */
#include "report/core/MappedExport.h"

#include "host/TextHelpers.h"
#include "platform/system/Files.h"
#include "report/core/ExcelWriteTable.h"
#include "types/QXStringVector2D.h"

#include <algorithm>

namespace qx {
namespace {

constexpr std::string_view EXPORT_PARAMS = "_File,_FieldMappings,_OpenFileDlg";

} // namespace

bool CheckParamNames(const QXProperty& params, std::string_view allowed)
{
    const QXStringVector names = StrSplit(allowed, ",");
    // Keys without the underscore pass unchecked, and so do empty parameters.
    return std::ranges::all_of(
        params, [&](const auto& param) { return !param.first.starts_with('_') || names.Contains(param.first); });
}

bool ExportMappedFile(const QXPropertyVector& records, const QXProperty& params, const QXString& path,
                      const ExportProblemHandler& onProblem)
{
    // Checked before the removal, so a refused call leaves the old file in place.
    if (!CheckParamNames(params, EXPORT_PARAMS)) {
        onProblem(ExportProblem::UnknownParameter);
        return false;
    }
    if (FileExists(path) && !RemoveFile(path)) {
        onProblem(ExportProblem::OldFileStays);
    }
    // "A|Sum,B|Day" becomes two pairs, A with Sum and B with Day.
    QXStringVector2D mapping(params.ValueView(FIELD_MAPPINGS_PARAM), "|", ",", false);
    // Translating the mapping before the records join it leaves their values untranslated.
    TranslateStringVector2D(mapping);
    ExcelWriteTable(path, QXStringVector2D(records, mapping), {});
    return true;
}

} // namespace qx
