// Takes the place of the message box and the file dialogs for as long as it lives: notes what would have been shown
// and answers from a script.
#pragma once

#include "platform/ui/desktop/FileDialogs.h"
#include "platform/ui/desktop/MessageBox.h"

#include <functional>
#include <utility>

namespace qx {

class ScriptedBoxes : public MessageBoxes {
public:
    struct Box {
        std::string Text; // UTF-8
        std::string Caption;
        int Type = 0;
    };

    int Show(const QString& text, const QString& caption, int type) override
    {
        Shown.push_back({text.toStdString(), caption.toStdString(), type});
        if (const std::function<void()> work = std::exchange(WhileShown, {})) {
            work();
        }
        return Answer;
    }

    // The texts shown since the last call.
    std::vector<std::string> TakeTexts()
    {
        std::vector<std::string> texts;
        for (const Box& box : std::exchange(Shown, {})) {
            texts.push_back(box.Text);
        }
        return texts;
    }

    std::vector<Box> Shown;
    int Answer = IDOK;

    // Done once, while the next box is up: as what the user does meanwhile in another window.
    std::function<void()> WhileShown;

private:
    Seam<MessageBoxes>::Replacement FReplacement{MessageBoxSeam(), *this};
};

class ScriptedFileDialogs : public FileDialogs {
public:
    std::optional<FileChoice> ChooseFiles(const FileRequest& request) override
    {
        LastRequest = request;
        return Files;
    }

    std::optional<std::string> ChooseFolder(const std::string&, const std::string& start) override
    {
        LastRequest = {.Folder = start};
        return Folder;
    }

    std::optional<FileChoice> Files;
    std::optional<std::string> Folder;
    FileRequest LastRequest;

private:
    Seam<FileDialogs>::Replacement FReplacement{FileDialogSeam(), *this};
};

} // namespace qx
