// The automatic report of one window: each run takes the day's data from the back end to the authority's FTP server.
// A row is marked and a file recorded only once the file is on the server. Files that could not be sent, and records
// that could not be stored, are kept for the next run and forgotten with the object. UI thread only; a run blocks, and
// the caller must not start another from within its message boxes.
#pragma once

#include "report/auto/run/RunLog.h"
#include "report/auto/run/WaitingFiles.h"

#include <optional>

namespace qx {

class AutoUpload {
public:
    explicit AutoUpload(RunListener& listener) : FListener(listener) {}

    // Reads the configuration from the back end. A failure is logged and leaves none.
    void LoadConfig();
    const std::optional<QXProperty>& Config() const { return FConfig; }

    // One whole run, or nothing without a configuration. When the day is reported already, a run that the user
    // started says so in a box, and any other ends silently.
    void RunUpload(bool isManualRun);

    // "yyyy-mm-dd", as the last successful synchronisation gave it.
    const QXString& DataDate() const { return FDataDate; }

private:
    enum class Outcome { Stopped, PartlyDelivered, Delivered };

    struct DayRows {
        SharedRows LargePayments;
        SharedRows DailyTotals;
    };

    // Of which data types the back end has a file for the data date.
    struct HeldFiles {
        bool LargeExists;
        bool TotalExists;
    };

    Outcome DoUpload(const QXProperty& config, bool isManualRun, RunLog& log);
    std::optional<DayRows> QueryReportData(bool isManualRun, const RunLog& log);
    bool Synchronise(bool isManualRun, const RunLog& log);
    HeldFiles CheckFilesExist() const;
    bool BuildMissingFiles(const QXProperty& config, const DayRows& rows, HeldFiles held, RunLog& log);
    Outcome TransferReportFiles(const QXProperty& config, std::vector<WaitingFile>& delivered, RunLog& log);
    void FinishUpload(Outcome outcome, RunLog& log);
    bool StoreReportFiles(RunLog& log);
    void AddTaskRow(bool reported, const RunLog& log) const;

    RunListener& FListener;
    std::optional<QXProperty> FConfig;
    QXString FDataDate;
    WaitingFiles FWaitingFiles;
    QXPropertyVector FFileRecords; // of files that are on the server, until the back end has taken them
};

} // namespace qx
