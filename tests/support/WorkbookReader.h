// Reads a written workbook with an independent reader, and damages one. All texts are UTF-8.
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace qx {

struct WorkbookCell {
    std::string Value;
    std::string Kind; // "text", "number", "formula" or "empty"
    std::string Format;
    std::string Alignment;

    bool operator==(const WorkbookCell&) const = default;
};

std::ostream& operator<<(std::ostream& stream, const WorkbookCell& cell);

using WorkbookCells = std::vector<std::vector<WorkbookCell>>;
using WorkbookValues = std::vector<std::vector<std::string>>;

// The first sheet, every row as wide as the widest. Nothing when the file does not open with that password.
std::optional<WorkbookCells> ReadWorkbook(std::string_view path, std::string_view password = {});
std::optional<WorkbookValues> ReadWorkbookValues(std::string_view path, std::string_view password = {});

// A copy of an unencrypted workbook in which the change has been made to the bytes of one part, as a failed write
// would leave them. Nothing when the part cannot be read or the copy made.
std::optional<std::string> ChangeWorkbookPart(std::string_view workbook, std::string_view part,
                                              const std::function<std::string(std::string)>& change);

} // namespace qx
