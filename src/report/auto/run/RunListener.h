// How an automatic run speaks to its window. All texts are in the current character set already.
#pragma once

#include "types/QXString.h"

namespace qx {

// The types of a log line.
inline constexpr char LOG_SYSTEM[] = "SYS";
inline constexpr char LOG_MESSAGE[] = "MSG";
inline constexpr char LOG_ERROR[] = "ERR";

class RunListener {
public:
    // Every line goes to the daily log, and with show set to the window's list too.
    virtual void WriteLog(const QXString& type, const QXString& text, bool show) = 0;

    // A run's outcome; at most one call for each run.
    virtual void AddTaskRow(const QXString& errorText, const QXString& status) = 0;

    virtual void ClearStatusText() = 0;

protected:
    ~RunListener() = default;
};

} // namespace qx
