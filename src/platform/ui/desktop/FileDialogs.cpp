/*
 * Implements the file and folder choosers with Qt's dialogs and offers them through a seam. A
 * request is translated into dialog settings, and the accepted paths and filter are translated
 * back.
 */
#include "platform/ui/desktop/FileDialogs.h"

#include "platform/system/QtText.h"

#include <QApplication>
#include <QFileDialog>

namespace qx {
namespace {

// Qt takes the patterns from the brackets at the end of the description.
QString NameFilter(const FileFilter& filter)
{
    // "Text" with "*.txt;*.*" becomes "Text (*.txt *)". A description that already ends in the
    // same brackets is kept, so they don't appear twice.
    const QString patterns = '(' + ToQString(filter.Pattern).replace("*.*", "*").replace(';', ' ') + ')';
    const QString description = ToQString(filter.Description);
    return description.endsWith(patterns) ? description : description + ' ' + patterns;
}

class QtFileDialogs : public FileDialogs {
public:
    std::optional<FileChoice> ChooseFiles(const FileRequest& request) override
    {
        QStringList filters;
        std::ranges::transform(request.Filters, std::back_inserter(filters), NameFilter);

        QFileDialog dialog(QApplication::activeWindow(), {}, QtPath(request.Folder));
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.setAcceptMode(request.Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        if (!request.Save) {
            dialog.setFileMode(request.MultiSelect ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
        }
        // The list must be in place before one of its entries can be selected.
        dialog.setNameFilters(filters);
        // An index past the end gives an empty string rather than failing.
        dialog.selectNameFilter(filters.value(static_cast<qsizetype>(request.FilterIndex)));
        dialog.selectFile(QtPath(request.FileName));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            return std::nullopt;
        }

        FileChoice choice;
        // indexOf gives -1 for a filter that is not in the list, which becomes 0. Of equal filters
        // the first one counts.
        choice.FilterIndex = std::max<qsizetype>(filters.indexOf(dialog.selectedNameFilter()), 0);
        for (const QString& path : dialog.selectedFiles()) {
            choice.Paths.push_back(FromQString(path));
        }
        return choice;
    }

    std::optional<std::string> ChooseFolder(const std::string& title, const std::string& start) override
    {
        const QString folder =
            QFileDialog::getExistingDirectory(QApplication::activeWindow(), ToQString(title), QtPath(start));
        return folder.isEmpty() ? std::nullopt : std::optional(FromQString(folder));
    }
};

} // namespace

Seam<FileDialogs>& FileDialogSeam()
{
    // Built before the seam that refers to it, and so destroyed after it.
    static QtFileDialogs dialogs;
    static Seam<FileDialogs> seam(dialogs);
    return seam;
}

} // namespace qx
