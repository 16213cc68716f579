// What one automatic run has to say: its log lines, and the error text of its row. Takes the module's own texts, in
// GBK, and maps each to the current character set once.
#pragma once

#include "report/auto/run/RunListener.h"
#include "report/core/DeliveryTexts.h"
#include "types/QXStringVector.h"

namespace qx {

class RunLog {
public:
    explicit RunLog(RunListener& listener) : FListener(listener) {}

    void Message(std::string_view gbkText) const;
    // A name in the current character set between two texts.
    void NamedMessage(std::string_view gbkBefore, const QXString& name, std::string_view gbkAfter) const;
    void Error(std::string_view gbkText) const;

    // The names are in the current character set.
    void FileDelivered(const QXString& name) const;

    // The file's day and type have been reported otherwise, so it is not sent.
    void FileDropped(const QXString& name) const;

    // A failure that names its file: it is logged, and becomes the row's error text unless an earlier failure, which
    // may be its cause, has.
    void FileFailure(const QXString& name, std::string_view gbkText);

    // The same for a name in the current character set between two texts.
    void NamedFailure(std::string_view gbkBefore, const QXString& name, std::string_view gbkAfter);

    // A file that waits for the next run: its name and what it waits for.
    struct WaitingFile {
        QXString Name;
        std::string GbkText;
        DeliveryStage Stage;
    };

    // Logs a line for each file that waits for the next run, and adds their names to the row's error text: those
    // that the server does not hold yet, those whose records the back end has still to store, and those whose rows
    // have still to be marked.
    void Waiting(const std::vector<WaitingFile>& files);

    // Logs an error and makes it the row's error text; the last one wins.
    void Failure(std::string_view gbkText);

    // The same for a text in the current character set.
    void FailureText(const QXString& text);

    // Becomes the row's error text unless that tells of a failure. It is not logged.
    void Remark(std::string_view gbkText);

    const QXString& ErrorText() const { return FErrorText; }

private:
    RunListener& FListener;
    QXString FErrorText;
    bool FHasFailed = false; // the error text tells of a failure, not of a remark or a waiting file
};

} // namespace qx
