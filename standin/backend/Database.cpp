/*
 * Runs SQL on one SQLite connection, turning GBK parameters into UTF-8 on the way in and result
 * rows back into GBK on the way out. Prepare compiles a statement once, keeps it under its text
 * and binds new values for each run; Query steps through it, and Execute is built on Query. Check
 * turns a failure into an Exception with the connection's latest error message, so it must come
 * before another call on the connection.
 */
#include "standin/backend/Database.h"

#include "platform/system/CodePage.h"
#include "platform/system/Exception.h"
#include "platform/system/Paths.h"

#include <sqlite3.h>

namespace qx::standin {
namespace {

// How long to wait for another host that works on the same installation.
constexpr int BUSY_TIMEOUT_MS = 10'000;

// Copies the values at once, because SQLite's text pointers last only until the next step.
QXProperty CurrentRow(sqlite3_stmt* statement)
{
    QXProperty row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        row.SetValue(sqlite3_column_name(statement, column), Utf8ToAnsi(text == nullptr ? "" : text, CODE_PAGE_GBK));
    }
    return row;
}

} // namespace

void Database::Close::operator()(sqlite3* connection) const
{
    // SQLite refuses to close a connection that still has statements. FPrepared is declared after
    // FConnection and so is destroyed first, which finalizes them in time.
    sqlite3_close(connection);
}

void Database::Close::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

Database::Database(std::string_view file)
{
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(NativePath(file).c_str(), &connection);
    // Taken over before the check, since SQLite usually gives a connection even when opening
    // fails: Check reads the message from it, and it has to be closed.
    FConnection.reset(connection);
    Check(result == SQLITE_OK);
    sqlite3_busy_timeout(connection, BUSY_TIMEOUT_MS);

    // Sample data must survive a crash of the program, but need not survive one of the machine.
    ExecuteScript("PRAGMA synchronous = OFF");
}

void Database::ExecuteScript(const char* script)
{
    Check(sqlite3_exec(FConnection.get(), script, nullptr, nullptr, nullptr) == SQLITE_OK);
}

int Database::Execute(std::string_view statement, Parameters parameters)
{
    Query(statement, parameters);
    // SQLite counts only INSERT, UPDATE and DELETE here, so after a statement such as BEGIN the
    // number is left over from an earlier one.
    return sqlite3_changes(FConnection.get());
}

QXPropertyVector Database::Query(std::string_view statement, Parameters parameters)
{
    std::vector<std::string> texts;
    texts.reserve(parameters.size());
    for (const std::string_view parameter : parameters) {
        texts.push_back(AnsiToUtf8(parameter, CODE_PAGE_GBK));
    }
    sqlite3_stmt* prepared = Prepare(statement, texts);
    QXPropertyVector rows;
    int result = sqlite3_step(prepared);
    for (; result == SQLITE_ROW; result = sqlite3_step(prepared)) {
        rows.push_back(CurrentRow(prepared));
    }
    // The loop also ends on an error, and then the rows read so far are dropped.
    Check(result == SQLITE_DONE);
    return rows;
}

void Database::InsertLongText(std::string_view statement, Parameters parameters, const char* table, const char* column,
                              std::string_view text)
{
    InsertLongText(statement, parameters, table, column,
                   [text](const std::function<bool(std::string_view)>& use) { return use(text); });
}

void Database::InsertLongText(std::string_view statement, Parameters parameters, const char* table, const char* column,
                              const TextPieces& text)
{
    constexpr int PIECE_SIZE = 1 << 20;
    std::string piece(PIECE_SIZE, '\0');
    // Converts the text into the shared buffer and tells the use how many bytes of it are filled.
    // It runs twice, once to measure and once to write, so the text must give the same pieces both
    // times.
    const auto forEachPiece = [&](const auto& use) {
        Check(text([&](std::string_view ansi) {
            AnsiToUtf8Pieces pieces(ansi, CODE_PAGE_GBK);
            for (int length = pieces.Read(piece.data(), PIECE_SIZE); length > 0;
                 length = pieces.Read(piece.data(), PIECE_SIZE)) {
                use(length);
            }
            return !pieces.Failed();
        }));
    };
    // The size in UTF-8 must be known before the row is made, as a blob cannot grow while it is
    // written. Two Chinese characters take 4 bytes in GBK but usually 6 in UTF-8, so the statement
    // gets zeroblob(6).
    sqlite3_int64 size = 0;
    forEachPiece([&size](int length) { size += length; });

    std::vector<std::string> texts;
    for (const std::string_view parameter : parameters) {
        texts.push_back(AnsiToUtf8(parameter, CODE_PAGE_GBK));
    }
    texts.push_back(std::to_string(size));
    Check(sqlite3_step(Prepare(statement, texts)) == SQLITE_DONE);

    sqlite3_blob* blob = nullptr;
    // Finds the new row by its rowid, so no other insert may come between the INSERT and this
    // call. The 1 opens the blob for writing.
    const int opened = sqlite3_blob_open(FConnection.get(), "main", table, column,
                                         sqlite3_last_insert_rowid(FConnection.get()), 1, &blob);
    const std::unique_ptr<sqlite3_blob, int (*)(sqlite3_blob*)> closing(blob, sqlite3_blob_close);
    Check(opened == SQLITE_OK);
    int offset = 0;
    forEachPiece([&](int length) {
        Check(sqlite3_blob_write(blob, piece.data(), length, offset) == SQLITE_OK);
        offset += length;
    });
}

void Database::Transact(const std::function<void()>& work)
{
    // IMMEDIATE takes the write lock at the start, so waiting for another host happens here and
    // not halfway through the work. It stands outside the try, as a failed BEGIN leaves nothing to
    // roll back.
    Execute("BEGIN IMMEDIATE");
    try {
        work();
        Execute("COMMIT");
    } catch (...) {
        // Called directly and unchecked, so that a failing rollback cannot replace the exception
        // that is being passed on.
        sqlite3_exec(FConnection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

sqlite3_stmt* Database::Prepare(std::string_view statement, const std::vector<std::string>& utf8Parameters)
{
    auto found = FPrepared.find(statement);
    if (found == FPrepared.end()) {
        sqlite3_stmt* compiled = nullptr;
        Check(sqlite3_prepare_v2(FConnection.get(), statement.data(), static_cast<int>(statement.size()), &compiled,
                                 nullptr) == SQLITE_OK);
        found = FPrepared.emplace(statement, compiled).first;
    }

    sqlite3_stmt* prepared = found->second.get();
    sqlite3_reset(prepared);
    // Reset comes first, because SQLite does not bind to a statement in the middle of a run.
    // Clearing drops the pointers to the last run's strings, which may be gone.
    sqlite3_clear_bindings(prepared);
    int position = 0;
    for (const std::string& text : utf8Parameters) {
        Check(sqlite3_bind_text64(prepared, ++position, text.c_str(), text.size(), SQLITE_STATIC, SQLITE_UTF8) ==
              SQLITE_OK);
    }
    return prepared;
}

void Database::Check(bool succeeded) const
{
    if (!succeeded) {
        throw Exception(std::string("Database error: ") + sqlite3_errmsg(FConnection.get()));
    }
}

} // namespace qx::standin
