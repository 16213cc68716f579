// The modal dialogs that choose files and folders, over the active window. UI thread only.
#pragma once

#include "platform/system/Seam.h"

#include <optional>
#include <string>
#include <vector>

namespace qx {

struct FileFilter {
    std::string Description;
    std::string Pattern; // "*.txt", or several joined by ";"
};

struct FileRequest {
    bool Save = false; // the dialog does not ask before overwriting; an open dialog takes existing files only
    bool MultiSelect = false;
    std::vector<FileFilter> Filters;
    std::size_t FilterIndex = 0;
    std::string Folder;
    std::string FileName;
};

struct FileChoice {
    std::vector<std::string> Paths; // at least one
    std::size_t FilterIndex = 0;
};

// Both give nothing when the user cancels.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    virtual std::optional<FileChoice> ChooseFiles(const FileRequest& request) = 0;
    virtual std::optional<std::string> ChooseFolder(const std::string& title, const std::string& start) = 0;
};

Seam<FileDialogs>& FileDialogSeam();

} // namespace qx
