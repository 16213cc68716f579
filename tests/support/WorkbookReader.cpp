#include "support/WorkbookReader.h"

#include "platform/system/Paths.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace qx {
namespace {

WorkbookCell ToCell(const QJsonObject& cell)
{
    const auto field = [&cell](const char* name) { return cell[name].toString().toStdString(); };
    return {field("value"), field("kind"), field("format"), field("alignment")};
}

} // namespace

std::ostream& operator<<(std::ostream& stream, const WorkbookCell& cell)
{
    return stream << '"' << cell.Value << "\" " << cell.Kind << ' ' << cell.Format << ' ' << cell.Alignment;
}

std::optional<WorkbookCells> ReadWorkbook(std::string_view path, std::string_view password)
{
    QProcess reader;
    reader.start(QX_WORKBOOK_PYTHON,
                 {QX_WORKBOOK_READER, QString::fromStdString(NativePath(path).native()), QString::fromUtf8(password)});
    if (!reader.waitForFinished(-1) || reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0) {
        return std::nullopt;
    }
    WorkbookCells rows;
    for (const auto& row : QJsonDocument::fromJson(reader.readAllStandardOutput()).array()) {
        std::vector<WorkbookCell>& cells = rows.emplace_back();
        for (const auto& cell : row.toArray()) {
            cells.push_back(ToCell(cell.toObject()));
        }
    }
    return rows;
}

std::optional<WorkbookValues> ReadWorkbookValues(std::string_view path, std::string_view password)
{
    const std::optional<WorkbookCells> rows = ReadWorkbook(path, password);
    if (!rows) {
        return std::nullopt;
    }
    WorkbookValues values;
    for (const std::vector<WorkbookCell>& cells : *rows) {
        std::ranges::transform(cells, std::back_inserter(values.emplace_back()), &WorkbookCell::Value);
    }
    return values;
}

} // namespace qx
