// The quarantine database on SQLite's C API, in plain C++ (no interpreter), so
// every statement runs with the interpreter lock released.
//
// Usage: one Connection per operation, on the thread that runs it.
//     Connection c(path, limits);            // creates the file owner-only, WAL, busy wait
//     c.begin_immediate(); c.run(sql, named); c.commit();   // or rollback() on error
//     Rows r = c.query(sql, positional);
// Values are bound as parameters, never spliced into SQL text.
//
// Durability: WAL journal; a transaction either commits whole or leaves the
// database as it was, also when the process is killed in the middle.
// Thread safety: a Connection belongs to one thread; any number of connections
// (threads, processes) may use one file, and SQLite serialises the writers.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace holding_pen {

// What the store refuses or waits for.
struct Limits {
    // How long a connection waits for a lock held by another connection before
    // its statement fails with "database is locked" (the host binding's default).
    int busy_timeout_ms = 5000;
    // Largest text or blob a single column may hold (SQLite's "string or blob
    // too big" beyond it); keeps one hostile record from growing without end.
    int max_value_bytes = 256 * 1024 * 1024;
};

struct Null {};
struct Blob {
    std::string bytes;
};
// A column value: NULL, INTEGER, REAL, TEXT (UTF-8 as stored) or BLOB.
using Value = std::variant<Null, std::int64_t, double, std::string, Blob>;

struct Rows {
    std::vector<std::string> columns;
    std::vector<std::vector<Value>> rows;
};

// A failed SQLite call: the primary and extended result codes and the text
// SQLite gave for it.
struct SqliteError : std::runtime_error {
    int code;
    int extended;
    SqliteError(int code_, int extended_, const std::string& msg)
        : std::runtime_error(msg), code(code_), extended(extended_) {}
};

// A failed system call while preparing the database's place (errno and path).
struct FileError {
    int err = 0;
    std::string filename;
    explicit operator bool() const { return err != 0; }
};

// mkdir with every missing ancestor, new directories owner-only (0700); an
// existing directory is kept as it is.
FileError make_private_dirs(const std::string& dir);

class Connection {
public:
    // Creates the database file owner-only (0600) when it is missing, opens it
    // (no URI names, so the path is only ever a path), sets the busy wait and
    // the WAL journal.  Throws SqliteError.
    Connection(const std::string& path, const Limits& limits);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void exec(const char* sql);
    void begin_immediate() { exec("BEGIN IMMEDIATE"); }
    void commit() { exec("COMMIT"); }
    void rollback() noexcept;

    // One statement with named parameters (":name" -> value); unknown names in
    // `params` are ignored, a parameter without a value stays NULL.
    void run(const std::string& sql, const std::vector<std::pair<std::string, Value>>& params);
    // One query with positional parameters, every row fetched.
    Rows query(const std::string& sql, const std::vector<Value>& params);

private:
    [[noreturn]] void fail(int rc);
    void bind(sqlite3_stmt* st, int index, const Value& v);
    sqlite3* db_ = nullptr;
};

}  // namespace holding_pen
