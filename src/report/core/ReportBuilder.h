// Makes one report file, and the records that the back end will keep of it, for the automatic run and the manual
// windows alike. docs/formats.md describes the files. It tells the back end nothing. UI thread only.
#pragma once

#include "platform/system/Clock.h"
#include "report/core/KnownName.h"
#include "report/core/MappedExport.h"
#include "report/core/ReportType.h"
#include "types/QXStringVector2D.h"

#include <optional>
#include <variant>

namespace qx {

// Automatic rows hold the operation's code, manual ones its name. The records differ too.
enum class ReportOrigin { Automatic, Manual };

struct ReportSubject {
    DataType Type;
    ReportOrigin Origin;
    QXProperty Config;
    QXString DataDate; // "yyyymmdd"
    QXString PackageId;
};

// A file that is whole on the disk.
struct ReportFile {
    QXString Path;
    QXString Name;
    QXPropertyVector Records;
    std::optional<std::string> Workbook; // a sheet's bytes: the next sheet of its type and date takes its path
};

enum class BuildFailure {
    NoDirectory, // ReportDirectory has shown its box
    NotWritten   // which includes a name that is not safe to use
};

// The most characters that a sheet's cell holds.
inline constexpr std::size_t CELL_CHARACTERS = 32767;

// A value that no cell of a sheet can hold, so that the sheet is not written: the first one, by its row (from 0), the
// row's payment number (empty for totals) and the column's title, both in the current character set.
struct TooLongValue {
    std::size_t Row;
    QXString Number;
    QXString Title;
};

// Which payment and which value, in the current character set.
QXString DescribeTooLongValue(const TooLongValue& value);

using BuildResult = std::variant<ReportFile, BuildFailure, TooLongValue>;

// "大额支付数据XML文件生成失败" and the like, in GBK.
std::string_view NotBuiltText(DataType type, ReportFormat format);

// Parts of a file's name come from the back end, and must not lead to another folder here or on the server.
bool IsPlainFileName(std::string_view name);

// Whether two package texts of the data type report the same records with the same values. Each build names its
// package and identifies its records anew, so those are not compared.
bool ReportsSameRecords(std::string_view text, std::string_view other, DataType type);

class ReportBuilder {
public:
    // Reads the clock for the names and identifiers. The list holds the identifiers of the caller's last package, one
    // for each row: a sheet takes its own from there, and every package text that is made replaces them.
    ReportBuilder(ReportSubject subject, QXStringVector& recordIds);

    BuildResult WritePackage(const QXPropertyVector& rows);

    // Whether a sheet's record gets the package text of its rows here, or is left without it: a busy day's text is
    // long, so a sheet built beside its package takes that package's own text once both are entered in the journal.
    enum class SheetText { Made, OfPackage };

    // The sheet's record holds the package text of the same rows, unless it is left for the package's. A manual sheet
    // has that package's record before it.
    BuildResult WriteSheet(const QXPropertyVector& rows, const ExportProblemHandler& onProblem,
                           SheetText text = SheetText::Made);
    // The same, but each row is let go once its cells are made, so that a busy day's rows and its sheet are never
    // both whole. A record's own package text is then made before the sheet, from the same identifiers.
    BuildResult WriteSheet(QXPropertyVector&& rows, const ExportProblemHandler& onProblem,
                           SheetText text = SheetText::Made);

private:
    template <typename Rows>
    BuildResult Sheet(Rows&& rows, const ExportProblemHandler& onProblem, SheetText text);
    std::string_view Shaped(const ReportColumn& column, std::string_view stored, std::string_view recordId,
                            QXString& made) const;
    QXString PackageText(const QXPropertyVector& rows);
    // Nothing when a value is too long for its cell; that value is then noted. Rows that are handed over are emptied
    // as their cells are made.
    template <typename Rows>
    std::optional<QXStringVector2D> SheetTable(Rows&& rows, const QXStringVector& recordIds,
                                               std::optional<TooLongValue>& tooLong) const;
    // The workbook's bytes, as they were checked and written; nothing when it was not written. The writer's own
    // failures are caught, and all others are thrown on.
    std::optional<std::string> Export(QXStringVector2D table, const QXString& path,
                                      const ExportProblemHandler& onProblem) const;
    QXProperty PackageRecord(const QXString& dataDate, QXString text) const;
    QXString DataDateOf(const QXPropertyVector& rows) const;
    void Identify(QXProperty& record, const char* fileType, const QXString& fileName) const;

    ReportSubject FSubject;
    QXStringVector& FRecordIds;
    TDateTime FStart = Now();
    QXString FNameStem; // begins the package's name and every record's identifier
    KnownName FNewRecord;
};

} // namespace qx
