// What one automatic run has to say: its log lines, and the error text of its row. Takes the module's own texts, in
// GBK, and maps each to the current character set once.
#pragma once

#include "report/auto/run/RunListener.h"

namespace qx {

class RunLog {
public:
    explicit RunLog(RunListener& listener) : FListener(listener) {}

    void Message(std::string_view gbkText) const;
    void Error(std::string_view gbkText) const;

    // The name is in the current character set.
    void FileDelivered(const QXString& name) const;

    // Logs an error and makes it the row's error text; the last one wins.
    void Failure(std::string_view gbkText);

    // Becomes the row's error text unless that tells of a failure. It is not logged.
    void Remark(std::string_view gbkText);

    const QXString& ErrorText() const { return FErrorText; }

private:
    RunListener& FListener;
    QXString FErrorText;
};

} // namespace qx
