// The codes that the reporting functions know, and the checks of their requests' fields. The names of the codes are in
// data/SysProp/SYSPARAM.INI.
#pragma once

#include "types/QXPropertyVector.h"

#include <array>

namespace qx::standin {

struct CodedField {
    const char* Key;
    std::array<std::string_view, 2> Codes;
};

constexpr CodedField UPLOAD_FLAG{"UPLFLG", {"01", "02"}};    // not reported, reported
constexpr CodedField OPERATION_TYPE{"OPRTYP", {"01", "02"}}; // new, amended
constexpr CodedField TO_BE_REPORTED{"DESUPL", {"Y", "N"}};
constexpr CodedField SYNC_TYPE{"GETTYP", {"01", "02"}};     // automatic, manual
constexpr CodedField FILE_TYPE{"FILTYP", {"01", "02"}};     // package, workbook
constexpr CodedField DATA_TYPE{"DTATYP", {"0001", "0003"}}; // large payments, daily totals

// An empty record when there is none: records without entries do not survive the journey.
const QXProperty& FirstRecord(const QXPropertyVector& input);

// These throw Refusal for a value that is missing or will not do.
QXString RequiredText(const QXProperty& record, const char* key);
QXString RequiredCode(const QXProperty& record, const CodedField& field);
QXString RequiredDataDate(const QXProperty& record); // DTADAT, "yyyy-mm-dd"

} // namespace qx::standin
