// The automatic report of one window: each run takes the day's data from the back end to the authority's FTP server.
// A row is marked and a file recorded only once the file is on the server. Every file goes through the installation's
// delivery journal, so what a run could not finish is finished by the next run of any window or process, and only one
// of them runs at a time. A file that an earlier run could not finish waits without stopping the day's own files.
// A run may go on a worker, with its listener called there; the caller must not start another meanwhile.
#pragma once

#include "report/auto/run/RunBuilders.h"
#include "report/core/Deliverer.h"

#include <optional>

namespace qx {

class AutoUpload {
public:
    explicit AutoUpload(RunListener& listener) : FListener(listener) {}

    // Reads the configuration from the back end. A failure is logged and leaves none.
    void LoadConfig();
    const std::optional<QXProperty>& Config() const { return FConfig; }

    // Where a run writes its files, and where its journal lies.
    struct Folders {
        QXString Report;
        QXString Journal;      // empty when the installation cannot be found
        QXString OlderJournal; // where the version before kept its journal
    };

    // UI thread: nothing, after its box, when the host has no report directory.
    static std::optional<Folders> FindFolders();

    // One whole run, or nothing without a configuration. When the day is reported already, a run that the user
    // started says so in a box, and any other ends silently. A run that ends with an exception, such as memory that
    // ran out, logs why and adds its row. A run that finds another under way logs that it waits
    // and ends. Once a stop is requested the run ends at its next step, a transfer at once. Any thread.
    void RunUpload(bool isManualRun, const std::optional<Folders>& folders, std::stop_token stop = {});

    // The same on the UI thread.
    void RunUpload(bool isManualRun)
    {
        if (FConfig) {
            RunUpload(isManualRun, FindFolders());
        }
    }

    // "yyyy-mm-dd", as the last successful synchronisation gave it.
    const QXString& DataDate() const { return FDataDate; }

    // The data date that a run's row shows: that of the files that an earlier run left, when the back end says
    // "already reported" after this one has delivered them.
    const QXString& RowDate() const { return FRowDate.empty() ? FDataDate : FRowDate; }

private:
    enum class Outcome {
        Failed,     // before the transfer, or while the back end was told
        NothingDue, // the day is reported already, or its files are not to be sent today
        Delivered   // every file of the day is on the server, recorded and marked
    };

    struct DayRows {
        QXPropertyVector LargePayments;
        QXPropertyVector DailyTotals;
    };

    // Of which data types the back end has a file for the data date.
    struct HeldFiles {
        bool LargeExists;
        bool TotalExists;
    };

    // The parts of a run that share its journal.
    struct Run {
        bool IsManual;
        RunLog& Log;
        DeliveryJournal& Journal;
        Deliverer& Deliveries;
    };

    void RunLogged(bool isManualRun, const std::optional<Folders>& folders, const std::stop_token& stop, RunLog& log);
    void RunUnderLock(Run run, const std::stop_token& stop);
    Outcome DoUpload(const QXProperty& config, Run run);
    std::optional<DayRows> QueryReportData(bool isManualRun, const RunLog& log);
    bool Synchronise(bool isManualRun, const RunLog& log);
    std::optional<HeldFiles> CheckFilesExist() const;
    bool BuildMissingFiles(const QXProperty& config, DayRows rows, HeldFiles held, Run run);
    // Each file's requests mark the type's rows as reported.
    bool EnterReport(std::vector<BuiltFile> files, QXPropertyVector marks, Run run) const;
    bool IsDayWaiting(const DeliveryJournal& journal, std::optional<DataType> type = {}) const;
    bool WasFinishedHere(DataType type, const Deliverer& deliveries) const;
    void FinishUpload(Outcome outcome, Run run);
    void AddTaskRow(bool reported, const RunLog& log) const;

    RunListener& FListener;
    std::optional<QXProperty> FConfig;
    QXString FDataDate;
    QXString FRowDate;

    // The files that earlier runs left in the journal, as this run found them.
    struct LeftFile {
        QXString Key;
        QXString DataDate;
        DataType Type;
        bool IsOnServer; // and so not one that a report made elsewhere can replace
    };
    std::vector<LeftFile> FLeftFiles;
};

} // namespace qx
