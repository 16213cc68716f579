/*
 * Turns the caller's filter and initial path into a request, lets the dialog seam ask the user,
 * and shapes the answer into one text. Opening returns the choice as it is or as a folder with
 * names. Saving first settles the extension and only then asks about overwriting, so the question
 * is about the name that is really returned.
 */
#include "host/files/OpenFileDlg.h"

#include "convert/WordTables.h"
#include "host/files/FileAccess.h"
#include "host/files/FileFilters.h"
#include "platform/system/Files.h"
#include "platform/system/Paths.h"
#include "platform/ui/desktop/MessageBox.h"

namespace qx {
namespace {

// An existing folder is opened as such. A missing file gives only its folder when opening, but
// stays as the proposed name when saving.
void SetStartingPoint(FileRequest& request, std::string_view initialPath)
{
    if (initialPath.empty()) {
        request.Folder = GetCurrentDir();
    } else if (DirectoryExists(initialPath)) {
        request.Folder = initialPath;
    } else if (!request.Save && !FileExists(initialPath)) {
        request.Folder = ExtractFilePath(initialPath);
    } else if (!EndsWithPathSeparator(initialPath)) {
        request.FileName = initialPath;
    }
}

QXString FolderAndNames(const std::vector<std::string>& paths)
{
    // The paths must not be empty, and the first one's folder stands for all. "C:\Data\a.txt" and
    // "C:\Data\b.txt" give "C:\Data|a.txt|b.txt".
    QXString text = ExtractFilePath(paths.front());
    if (!text.empty()) {
        text.pop_back();
    }
    for (const std::string& path : paths) {
        text += '|' + ExtractFileName(path);
    }
    return text;
}

// What the dialog gives a name typed without an extension. Only a pair of "*.*", or no filter, lets it stand, and
// files saved so may be relied on.
QXString WithDefaultExtension(const std::string& path)
{
    constexpr std::string_view DEFAULT_EXTENSION = ".lll";
    return ExtractFileName(path).find('.') == std::string::npos ? path + std::string(DEFAULT_EXTENSION) : path;
}

// Replaces everything from the name's first "." on. A pair of several patterns gives its first extension.
QXString WithExtension(const std::string& path, const QXString& filterExtension)
{
    const std::string extension = filterExtension.substr(0, filterExtension.find(';'));
    if (extension.empty() || extension == "*") {
        return path;
    }
    // Only the name is searched, so a dot in a folder stays. "C:\v1.2\report.old.txt" with
    // "jpg;*.png" becomes "C:\v1.2\report.jpg".
    const std::string name = ExtractFileName(path);
    return ExtractFilePath(path) + name.substr(0, name.find('.')) + '.' + extension;
}

bool MayWrite(const QXString& path)
{
    // A folder of that name also brings up the question, since IsFileExist is true for it.
    return !IsFileExist(path) || MessageBox(path + OverwritePrompt(), "", MB_OKCANCEL | MB_ICONERROR) == IDOK;
}

} // namespace

QXString OpenFileDlg(WindowHandle, bool save, std::string_view filter, std::string_view initialPath, bool multiSelect)
{
    FileRequest request{.Save = save, .MultiSelect = multiSelect && !save, .Filters = ParseFilter(filter)};
    // Filter pairs count from 1, but the dialog's index counts from 0, hence the step down here
    // and the step up after the choice.
    request.FilterIndex = DefaultFilterIndex(filter, initialPath) - 1;
    SetStartingPoint(request, initialPath);

    const std::optional<FileChoice> choice = FileDialogSeam()->ChooseFiles(request);
    if (!choice) {
        return {};
    }
    if (!save) {
        return multiSelect ? FolderAndNames(choice->Paths) : QXString(choice->Paths.front());
    }
    // The default goes on first, so the pair can replace it: "report" becomes "report.lll" and
    // then "report.txt" under "*.txt", but stays "report.lll" under "*.*".
    const QXString path =
        WithExtension(WithDefaultExtension(choice->Paths.front()), GetFilterExtension(filter, choice->FilterIndex + 1));
    // A refused overwrite looks the same to the caller as a cancelled dialog.
    return MayWrite(path) ? path : QXString();
}

QXString SelectFileName(WindowHandle owner, bool save, std::string_view filter, std::string_view initialPath,
                        bool multiSelect)
{
    return OpenFileDlg(owner, save, filter, initialPath, multiSelect);
}

} // namespace qx
