/*
 * Opens one SQLite file and moves values between the Value variant and SQLite's storage classes.
 * The constructor creates and configures the file, after which run executes a statement with named
 * parameters and query binds by position and returns all rows in memory. SQLite errors leave as
 * SqliteError, and StmtPtr finalises the statement even then. SQLite does not create directories,
 * so make_private_dirs has to come first when the parent may be missing. A connection must not be
 * used by two threads at once, because it is opened without SQLite's mutex.
 */
#include "sqlite_db.hpp"

#include <cerrno>
#include <memory>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace holding_pen {

namespace {

std::string parent_of(const std::string& path) {
    std::string::size_type slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool is_dir(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

using StmtPtr = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

}  // namespace

// Creates missing ancestors from the top down, each with mode 0700 less the umask. Directories
// that already exist keep the mode they have.
FileError make_private_dirs(const std::string& dir) {
    if (dir.empty() || dir == "." || dir == "/") return {};
    if (::mkdir(dir.c_str(), 0700) == 0) return {};
    int err = errno;
    if (err == ENOENT) {
        std::string up = parent_of(dir);
        if (up != dir) {
            if (FileError e = make_private_dirs(up)) return e;
            if (::mkdir(dir.c_str(), 0700) == 0) return {};
            err = errno;
        }
    }
    // Covers both a directory that was there already and one another process made meanwhile; a
    // regular file of that name still yields the mkdir error.
    if (is_dir(dir)) return {};
    return FileError{err, dir};
}

Connection::Connection(const std::string& path, const Limits& limits) {
    // SQLite would create a missing file world-readable (0644); the excerpts
    // are users' content, so the file is made owner-only first.  Its -wal and
    // -shm files take the same mode from it.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    // A failed open is not reported here. Usually the file exists already and keeps its mode; any
    // real obstacle shows up in the SQLite open that follows.
    if (fd >= 0) ::close(fd);

    int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    if (rc != SQLITE_OK) {
        // Without a handle there is no connection to ask for a message, so the generic text for
        // the code is used.
        if (!db_) throw SqliteError(rc, rc, sqlite3_errstr(rc));
        fail(rc);
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, limits.busy_timeout_ms);
    sqlite3_limit(db_, SQLITE_LIMIT_LENGTH, limits.max_value_bytes);
    // The answer ("wal") is not needed; a file that is not a database fails here.
    exec("PRAGMA journal_mode=WAL");
}

Connection::~Connection() { sqlite3_close_v2(db_); }

// Must run before another call on the connection replaces its error state. With extended codes on,
// rc may hold detail in its upper bits: 517 (busy, stale snapshot) masks to the primary code 5,
// while 517 is passed on as the extended one.
void Connection::fail(int rc) {
    int ext = sqlite3_extended_errcode(db_);
    throw SqliteError(rc & 0xFF, ext ? ext : rc, sqlite3_errmsg(db_));
}

void Connection::exec(const char* sql) {
    int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) fail(rc);
}

void Connection::rollback() noexcept {
    // Autocommit is off only inside a transaction. SQLite ends some failed transactions by itself,
    // and a ROLLBACK then would be an error.
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Connection::bind(sqlite3_stmt* st, int index, const Value& v) {
    int rc = SQLITE_OK;
    if (std::holds_alternative<Null>(v)) {
        rc = sqlite3_bind_null(st, index);
    } else if (auto i = std::get_if<std::int64_t>(&v)) {
        rc = sqlite3_bind_int64(st, index, *i);
    } else if (auto d = std::get_if<double>(&v)) {
        rc = sqlite3_bind_double(st, index, *d);
    } else if (auto s = std::get_if<std::string>(&v)) {
        // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so the Value need not
        // outlive the bind.
        rc = sqlite3_bind_text64(st, index, s->data(), s->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    } else if (auto b = std::get_if<Blob>(&v)) {
        rc = sqlite3_bind_blob64(st, index, b->bytes.data(), b->bytes.size(), SQLITE_TRANSIENT);
    }
    if (rc != SQLITE_OK) fail(rc);
}

void Connection::run(const std::string& sql, const std::vector<std::pair<std::string, Value>>& params) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db_, sql.c_str(), (int)sql.size(), &raw, nullptr);
    // Takes ownership before rc is checked; finalising the null statement of a failed prepare does
    // nothing.
    StmtPtr st(raw, sqlite3_finalize);
    if (rc != SQLITE_OK) fail(rc);
    for (const auto& [name, value] : params) {
        int index = sqlite3_bind_parameter_index(raw, (":" + name).c_str());
        // A name the SQL does not mention has index 0 and is skipped, so one full parameter list
        // can serve several statements. A placeholder left without a value stays NULL.
        if (index > 0) bind(raw, index, value);
    }
    // Any rows are discarded, but stepping must go on until SQLITE_DONE for the statement to
    // complete.
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) fail(rc);
}

Rows Connection::query(const std::string& sql, const std::vector<Value>& params) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db_, sql.c_str(), (int)sql.size(), &raw, nullptr);
    StmtPtr st(raw, sqlite3_finalize);
    if (rc != SQLITE_OK) fail(rc);
    // SQLite numbers parameters from 1, so params[0] goes to the first placeholder.
    for (std::size_t i = 0; i < params.size(); ++i) bind(raw, (int)i + 1, params[i]);
    Rows out;
    const int n = sqlite3_column_count(raw);
    // Read before stepping, so the column names are filled in even when no row matches.
    for (int c = 0; c < n; ++c) out.columns.emplace_back(sqlite3_column_name(raw, c));
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        std::vector<Value> row;
        row.reserve((std::size_t)n);
        for (int c = 0; c < n; ++c) {
            switch (sqlite3_column_type(raw, c)) {
            case SQLITE_INTEGER: row.emplace_back(std::int64_t(sqlite3_column_int64(raw, c))); break;
            case SQLITE_FLOAT: row.emplace_back(sqlite3_column_double(raw, c)); break;
            case SQLITE_TEXT: {
                const char* p = reinterpret_cast<const char*>(sqlite3_column_text(raw, c));
                // The length comes from SQLite and not from a terminator, so text with embedded
                // NUL bytes survives. It is read after the text pointer, once any conversion to
                // UTF-8 is done.
                row.emplace_back(std::string(p ? p : "", (std::size_t)sqlite3_column_bytes(raw, c)));
                break;
            }
            case SQLITE_BLOB: {
                const char* p = static_cast<const char*>(sqlite3_column_blob(raw, c));
                // SQLite returns a null pointer for a zero-length blob; the fallback keeps it an
                // empty Blob, distinct from Null.
                row.emplace_back(Blob{std::string(p ? p : "", (std::size_t)sqlite3_column_bytes(raw, c))});
                break;
            }
            default: row.emplace_back(Null{}); break;
            }
        }
        out.rows.push_back(std::move(row));
    }
    // An error part-way throws, so a caller never receives a truncated result as if it were whole.
    if (rc != SQLITE_DONE) fail(rc);
    return out;
}

}  // namespace holding_pen
