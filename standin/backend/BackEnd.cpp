/*
 * Answers one request text with one reply text, or with no value when the client is to see a lost
 * connection. Exchange parses the request without the lock; Serve then holds FMutex while it
 * journals the request, applies a chosen failure, runs the function and cuts the reply into pages.
 * Functions report errors by throwing, and Exchange turns what they throw into an error reply. The
 * same mutex guards the database, journal, function table, failures and pager.
 */
#include "standin/backend/BackEnd.h"

#include "host/comm/Protocol.h"
#include "platform/system/Exception.h"
#include "standin/backend/Refusal.h"
#include "standin/backend/report/ReportFunctions.h"
#include "types/TException.h"
#include "types/xml/RecordSetReader.h"
#include "types/xml/RecordSetXml.h"

#include <csignal>

namespace qx::standin {
namespace {

// A value of more bytes is left in the request's text until it is used: a store of report files carries whole packages,
// of which the back end need not hold two at once.
constexpr std::size_t LONGEST_READ_VALUE = std::size_t{1} << 20;

std::string ToXml(const QXIniPlus& reply)
{
    return IniPlusToXml(reply, CODE_PAGE_GBK);
}

std::string ErrorReply(const Refusal& refusal)
{
    const QXProperty outcome{
        {"ERRCOD", refusal.Code}, {"ERRMSG", refusal.Message}, {"ERRDTL", ""}, {"ERRPAM", refusal.Parameters}};
    return ToXml({{RETURN_SECTION, {outcome}}});
}

std::string InternalError(const QXString& cause)
{
    return ErrorReply({"SYS0005", "后台处理出错："_gbk + cause, cause});
}

// Gives what the client sees of a request that is not carried out. The two kill kinds do not get
// here from Serve, which handles them itself.
std::optional<std::string> FailedExchange(FailureKind kind)
{
    const std::string reply = ErrorReply({"SYS0004", "后台暂时无法处理该请求"_gbk});
    switch (kind) {
    case FailureKind::ErrorReply:
        return reply;
    case FailureKind::MalformedReply:
        // Cuts the reply just before the first mention of the section's name, so what is left is
        // the start of an XML text without its end.
        return reply.substr(0, reply.find(RETURN_SECTION));
    case FailureKind::LibraryFailure:
    case FailureKind::Killed:
    case FailureKind::KilledAfter:
        break;
    }
    return std::nullopt;
}

} // namespace

BackEnd::BackEnd(std::string_view databaseFile, const Cipher& cipher) : FCipher(cipher), FDatabase(databaseFile)
{
    CreateReportTables(FDatabase);
}

std::optional<std::string> BackEnd::Exchange(std::string_view function, std::string_view request)
{
    // Read without the lock, since the flag is atomic. A request that is already past this point
    // is still served when the line goes down.
    if (!FIsUp) {
        return std::nullopt;
    }
    try {
        LeftValues left;
        // The long values stay in the request's text, so that text must last until Serve returns.
        // A request that cannot be parsed is refused before Serve and so is not journalled.
        const std::optional<QXIniPlus> parsed = ReadRecordSet(request, CODE_PAGE_GBK, LONGEST_READ_VALUE, left);
        if (!parsed) {
            throw Refusal{"SYS0001", "请求报文格式错误"_gbk};
        }
        return Serve(function, *parsed, left, request);
    } catch (const Refusal& refusal) {
        return ErrorReply(refusal);
    } catch (const TException& error) {
        return InternalError(error.Message);
    } catch (const Exception& error) {
        return InternalError(error.Message);
    }
}

void BackEnd::SetPageSize(std::size_t records)
{
    const std::scoped_lock lock(FMutex);
    FPager.SetPageSize(records);
}

void BackEnd::SetFunction(const QXString& code, Function function)
{
    const std::scoped_lock lock(FMutex);
    // The function will run with FMutex held, so it must not call a method of this object that
    // takes the lock: the mutex is not recursive.
    FFunctions[code] = std::move(function);
}

void BackEnd::Fail(Failure failure)
{
    const std::scoped_lock lock(FMutex);
    FFailures.Add(std::move(failure));
}

void BackEnd::ClearFailures()
{
    const std::scoped_lock lock(FMutex);
    FFailures.Clear();
}

std::vector<JournalEntry> BackEnd::Requests() const
{
    const std::scoped_lock lock(FMutex);
    return FJournal.Entries();
}

void BackEnd::ClearRequests()
{
    const std::scoped_lock lock(FMutex);
    FJournal.Clear();
}

std::vector<QXString> BackEnd::ServedKeys(std::string_view function) const
{
    const std::scoped_lock lock(FMutex);
    return FJournal.NotedKeys(function);
}

void BackEnd::WithData(const std::function<void(Database&, const Cipher&)>& work)
{
    const std::scoped_lock lock(FMutex);
    // The work must not call Transact on the database again, since SQLite does not nest BEGIN, nor
    // the methods here that lock FMutex.
    FDatabase.Transact([&] { work(FDatabase, FCipher); });
}

std::optional<std::string> BackEnd::Serve(const QXString& code, const QXIniPlus& request, const LeftValues& left,
                                          std::string_view xml)
{
    const std::scoped_lock lock(FMutex);
    // Journalled before the failure is looked up and outside any transaction, so that the entry is
    // kept even when the process is killed next.
    FJournal.Append(code, request, left, xml);
    const std::optional<FailureKind> failure = FFailures.Take(code);
    if (failure == FailureKind::Killed) {
        std::raise(SIGKILL);
    }
    if (failure && failure != FailureKind::KilledAfter) {
        return FailedExchange(*failure);
    }
    // Outside the function's transaction, so that a request that it refuses counts too.
    FJournal.NoteKeys(code, request);
    // The function's transaction has been committed when this returns, so KilledAfter leaves the
    // changes in the database and the client without a reply.
    std::string reply = ToXml(Answer(code, request, left));
    if (failure == FailureKind::KilledAfter) {
        std::raise(SIGKILL);
    }
    return reply;
}

QXIniPlus BackEnd::Answer(const QXString& code, const QXIniPlus& request, const LeftValues& left)
{
    const QXPropertyVector& continuation = request.Records(CONTINUATION_SECTION);
    // A request with a continuation record does not run the function again: the pager gives the
    // next page from the first such record.
    QXIniPlus reply = continuation.empty() ? FPager.First(Run(code, request, left)) : FPager.Next(continuation[0]);
    reply.SetValue(RETURN_SECTION, "ERRCOD", SUCCESS_CODE);
    return reply;
}

QXIniPlus BackEnd::Run(const QXString& code, const QXIniPlus& request, const LeftValues& left)
{
    const auto function = FFunctions.find(code);
    if (function == FFunctions.end()) {
        throw Refusal{"SYS0002", "后台不支持功能"_gbk + code, code};
    }
    QXIniPlus reply;
    // A Refusal thrown by the function first rolls back its changes here and then goes on to
    // Exchange.
    FDatabase.Transact([&] { reply = function->second({request, FDatabase, FCipher, left}); });
    return reply;
}

} // namespace qx::standin
