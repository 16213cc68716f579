// The uploads of one manual reporting window, from the rows of its list to the back end's records. Every failure is
// shown in a box. BuildFile and Send are for a worker, the others for the UI thread; while the worker runs, only
// SetDataDate and RenewPackageId may be called, and they name the upload after it.
#pragma once

#include "report/core/ReportBuilder.h"
#include "types/SharedListRows.h"

#include <functional>
#include <stop_token>

namespace qx {

class Deliverer;
class DeliveryJournal;
struct Delivery;

class ManualUpload {
public:
    explicit ManualUpload(DataType type) : FType(type) {}

    // What the next file is named by. A window sets the date, "yyyymmdd", when it opens, and both at every query.
    void SetDataDate(QXString date) { FDataDate = std::move(date); }
    void RenewPackageId();

    // Takes the rows of the list, in its order, and the date and package id that name the file. The rows are shared,
    // not copied: BuildFile copies those that are to be reported, on the worker, and lets go of them there. False when
    // there is nothing to upload, which is so only for daily totals without a row to report.
    [[nodiscard]] bool TakeRows(SharedListRows listedRows);

    // Reads the configuration and writes the rows that were taken to a file. After false there is nothing to send.
    [[nodiscard]] bool BuildFile(ReportFormat format);

    // Puts the file on the server and, only if it got there, stores its records and marks its rows. The file goes
    // through the installation's delivery journal, as the automatic run's do, and with it what earlier runs left
    // there, except files of the same day and type, which this one replaces once it is recorded; a box names those
    // that it has sent too, and one box every file that could not go on. First it asks the server of any such file
    // whose put is in doubt, and sends none while one stays so; a file of the day, type and form that is on the
    // server already and reports the same records is this upload's, and nothing more is sent. While another run
    // delivers, it tells the waiting function once and waits, tells goingOn once that run has ended, and sends
    // nothing if that run has reported the same records of the day and type meanwhile. A stop ends it at its next
    // step, a transfer at once.
    void Send(
        const std::stop_token& stop, const std::function<void()>& waiting,
        const std::function<void()>& goingOn = [] {});

private:
    bool LoadConfig();
    void DeliverList(DeliveryJournal& journal, Deliverer& deliverer, const QXString& dataDate,
                     const std::optional<QXStringVector>& recordedBefore);
    std::optional<QXStringVector> RecordedFileIds(const QXString& dataDate) const;
    std::optional<QXString> ReportedMeanwhile(const QXString& dataDate, const QXStringVector& recordedBefore) const;
    bool IsSameReport(DeliveryJournal& journal, const Delivery& entry) const;
    std::string_view OwnText() const;
    static void TellOthersDelivered(const Deliverer& deliverer, const std::function<bool(const Delivery&)>& isOwn);

    const DataType FType;
    QXString FDataDate;
    QXString FPackageId;
    QXString FUploadDate; // of the rows that were taken
    QXString FUploadPackageId;
    QXStringVector FRecordUuids;
    QXProperty FConfig;
    SharedListRows FTakenRows;
    QXPropertyVector FUploadRows;
    ReportFile FFile;
};

} // namespace qx
