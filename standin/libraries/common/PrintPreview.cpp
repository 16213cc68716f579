#include "standin/libraries/common/PrintPreview.h"

#include "platform/system/QtText.h"

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

namespace qx::standin {
namespace {

constexpr int BODY_POINTS = 9;
constexpr int TITLE_POINTS = 14;
constexpr int CELL_PADDING = 3;
constexpr QSize PREVIEW_SIZE(860, 640);

// A section of fields has one record for each, of its code and its label.
using Field = std::pair<QXString, QXString>;

std::vector<Field> Fields(const QXIniPlus& package, std::string_view section)
{
    std::vector<Field> fields;
    for (const QXProperty& record : package.Records(section)) {
        fields.insert(fields.end(), record.begin(), record.end());
    }
    return fields;
}

QTextCharFormat Bold(int points)
{
    QTextCharFormat format;
    format.setFontWeight(QFont::Bold);
    format.setFontPointSize(points);
    return format;
}

void AddHeading(QTextCursor& cursor, const QXIniPlus& package)
{
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.setBlockFormat(centred);
    cursor.insertText(ToQString(package.GetValue("CONFIG", "TITLE")), Bold(TITLE_POINTS));
    for (const auto& [code, label] : Fields(package, "DESC_FIELDS")) {
        cursor.insertBlock({}, {});
        cursor.insertText(ToQString(label + ": " + package.GetValue("DESC", code)));
    }
}

QTextTableFormat TableFormat()
{
    QTextTableFormat format;
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    format.setHeaderRowCount(1);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderCollapse(true);
    format.setCellSpacing(0);
    format.setCellPadding(CELL_PADDING);
    return format;
}

void AddTable(QTextCursor& cursor, const QXPropertyVector& rows, const std::vector<Field>& columns)
{
    if (columns.empty()) {
        return;
    }
    const QTextTable* table =
        cursor.insertTable(static_cast<int>(rows.size()) + 1, static_cast<int>(columns.size()), TableFormat());
    for (int column = 0; column < table->columns(); ++column) {
        const auto& [code, label] = columns[column];
        table->cellAt(0, column).firstCursorPosition().insertText(ToQString(label), Bold(BODY_POINTS));
        for (int row = 1; row < table->rows(); ++row) {
            table->cellAt(row, column).firstCursorPosition().insertText(ToQString(rows[row - 1].ValueView(code)));
        }
    }
}

void LayOut(const QXIniPlus& package, QTextDocument& document)
{
    QFont font = QApplication::font();
    font.setPointSize(BODY_POINTS);
    document.setDefaultFont(font);
    document.setUndoRedoEnabled(false);

    QTextCursor cursor(&document);
    AddHeading(cursor, package);
    AddTable(cursor, package.Records("RECORDS"), Fields(package, "RECORDS_FIELDS"));
    cursor.movePosition(QTextCursor::End);
    if (!cursor.atBlockStart()) {
        cursor.insertBlock({}, {});
    }
    cursor.insertText(ToQString(package.GetValue("FOOT", "FOOTINF")));
}

} // namespace

void OpenPrintPreview(const QXIniPlus& package)
{
    auto* preview = new QPrintPreviewDialog(QApplication::activeWindow());
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->setWindowTitle(ToQString(package.GetValue("CONFIG", "TITLE")));
    preview->resize(PREVIEW_SIZE);

    auto* document = new QTextDocument(preview);
    LayOut(package, *document);
    QObject::connect(preview, &QPrintPreviewDialog::paintRequested, document,
                     [document](QPrinter* printer) { document->print(printer); });
    preview->open();
}

} // namespace qx::standin
