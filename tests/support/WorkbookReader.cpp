/*
 * Runs Python scripts in a child process to read workbooks and to alter them. Each call goes
 * through RunScript, and a run that fails becomes an empty optional for the caller. Cells come
 * back as JSON, an array of rows of objects, while the bytes of a part travel as they are over
 * standard input and output.
 */
#include "support/WorkbookReader.h"

#include "platform/system/Paths.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace qx {
namespace {

// What the script printed, when it ran to its end.
std::optional<QByteArray> RunScript(const char* script, const QStringList& arguments, const QByteArray& input = {})
{
    QProcess process;
    process.start(QX_WORKBOOK_PYTHON, QStringList{QStringLiteral(QX_WORKBOOK_SCRIPTS) + script} + arguments);
    process.write(input);
    // Ends the script's standard input; a script that reads to the end would otherwise wait
    // forever.
    process.closeWriteChannel();
    // -1 sets no time limit. waitForFinished also returns false when the interpreter could not be
    // started.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        return std::nullopt;
    }
    return process.readAllStandardOutput();
}

WorkbookCell ToCell(const QJsonObject& cell)
{
    const auto field = [&cell](const char* name) { return cell[name].toString().toStdString(); };
    return {field("value"), field("kind"), field("format"), field("alignment")};
}

} // namespace

std::ostream& operator<<(std::ostream& stream, const WorkbookCell& cell)
{
    // The quotes make an empty value or surrounding blanks visible, as in "12.5" number 0.00
    // right.
    return stream << '"' << cell.Value << "\" " << cell.Kind << ' ' << cell.Format << ' ' << cell.Alignment;
}

std::optional<WorkbookCells> ReadWorkbook(std::string_view path, std::string_view password)
{
    const std::optional<QByteArray> json =
        RunScript("read_workbook.py", {QString::fromStdString(NativePath(path).native()), QString::fromUtf8(password)});
    if (!json) {
        return std::nullopt;
    }
    WorkbookCells rows;
    for (const auto& row : QJsonDocument::fromJson(*json).array()) {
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
        // The new row is added before its values are copied, so a row without cells keeps its
        // place.
        std::ranges::transform(cells, std::back_inserter(values.emplace_back()), &WorkbookCell::Value);
    }
    return values;
}

std::optional<std::string> ChangeWorkbookPart(std::string_view workbook, std::string_view part,
                                              const std::function<std::string(std::string)>& change)
{
    const QTemporaryDir folder;
    const QString original = folder.filePath("original.xlsx");
    const QString changed = folder.filePath("changed.xlsx");
    QFile file(original);
    if (!file.open(QIODevice::WriteOnly) || file.write(workbook.data(), std::ssize(workbook)) != std::ssize(workbook)) {
        return std::nullopt;
    }
    // Flushes the bytes to the disk before the script opens the file by its name.
    file.close();
    const QString partName = QString::fromUtf8(part);
    const std::optional<QByteArray> bytes = RunScript("workbook_part.py", {original, partName});
    // With two arguments the script prints the part; a third names the copy to write, with the
    // part's new bytes on standard input. change does not run when the part could not be read.
    if (!bytes || !RunScript("workbook_part.py", {original, partName, changed},
                             QByteArray::fromStdString(change(bytes->toStdString())))) {
        return std::nullopt;
    }
    QFile result(changed);
    if (!result.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return result.readAll().toStdString();
}

} // namespace qx
