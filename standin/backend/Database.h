// The back end's SQLite database. Parameters and results are GBK, like everything in the back end; the file holds
// UTF-8, like the statements in the sources. Every failure throws Exception. One thread at a time may use an object.
#pragma once

#include "types/QXPropertyVector.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace qx::standin {

class Database {
public:
    // The values of the statement's "?" marks, in order.
    using Parameters = std::initializer_list<std::string_view>;

    explicit Database(std::string_view file);

    // Runs any number of statements without parameters.
    void ExecuteScript(const char* script);

    // Returns the number of rows changed.
    int Execute(std::string_view statement, Parameters parameters = {});

    // Runs an INSERT whose last value is "zeroblob(?)", for a text too long to be copied whole: it goes into that
    // column of the new row, as UTF-8, a piece at a time.
    void InsertLongText(std::string_view statement, Parameters parameters, const char* table, const char* column,
                        std::string_view text);

    // A GBK text that hands each of its pieces, which end with whole characters, to the use, as often as it is asked;
    // false when a piece could not be made.
    using TextPieces = std::function<bool(const std::function<bool(std::string_view)>& use)>;

    // The same, for a text that is made a piece at a time.
    void InsertLongText(std::string_view statement, Parameters parameters, const char* table, const char* column,
                        const TextPieces& text);

    // One record a row, keyed by column name. NULL reads as the empty text.
    QXPropertyVector Query(std::string_view statement, Parameters parameters = {});

    // Keeps all of the work's changes or, when it throws, none.
    void Transact(const std::function<void()>& work);

private:
    struct Close {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    // The parameters are not copied: they must last until the statement has run.
    sqlite3_stmt* Prepare(std::string_view statement, const std::vector<std::string>& utf8Parameters);
    void Check(bool succeeded) const;

    std::unique_ptr<sqlite3, Close> FConnection;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Close>, std::less<>> FPrepared;
};

} // namespace qx::standin
