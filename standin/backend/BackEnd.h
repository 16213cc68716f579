// Stands in for the bank's back end: reads a request, journals it, runs its function in a transaction and pages the
// reply. All its texts are GBK. Any thread may call it; requests are served one at a time.
#pragma once

#include "standin/backend/Failures.h"
#include "standin/backend/Functions.h"
#include "standin/backend/Journal.h"
#include "standin/backend/Line.h"
#include "standin/backend/Pager.h"

#include <atomic>
#include <mutex>

namespace qx::standin {

class BackEnd : public Line {
public:
    // Creates the database when it is missing. Throws Exception.
    BackEnd(std::string_view databaseFile, const Cipher& cipher);

    bool IsUp() const override { return FIsUp; }
    std::optional<std::string> Exchange(std::string_view function, std::string_view request) override;

    // While the line is down no request arrives.
    void SetUp(bool isUp) { FIsUp = isUp; }
    void SetPageSize(std::size_t records);

    // Adds a function code or replaces what it does.
    void SetFunction(const QXString& code, Function function);

    void Fail(Failure failure);
    void ClearFailures();

    std::vector<JournalEntry> Requests() const;
    void ClearRequests();
    // The UNQKEY of each record that a served request of the function carried, oldest first; requests that were made
    // to fail before they were served are not counted. ClearRequests leaves them.
    std::vector<QXString> ServedKeys(std::string_view function) const;

    // Works on the data directly, in one transaction between two requests.
    void WithData(const std::function<void(Database&, const Cipher&)>& work);

private:
    std::optional<std::string> Serve(const QXString& code, const QXIniPlus& request, const LeftValues& left,
                                     std::string_view xml);
    QXIniPlus Answer(const QXString& code, const QXIniPlus& request, const LeftValues& left);
    QXIniPlus Run(const QXString& code, const QXIniPlus& request, const LeftValues& left);

    std::atomic<bool> FIsUp = true;
    mutable std::mutex FMutex;
    Cipher FCipher;
    Database FDatabase;
    Journal FJournal{FDatabase};
    FunctionTable FFunctions = StandardFunctions();
    Failures FFailures;
    Pager FPager;
};

} // namespace qx::standin
