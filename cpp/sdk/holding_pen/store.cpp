/*
 * Stores challenge records as rows of one SQLite table and turns the rows back into Python
 * objects. The kColumns array drives it: the SQL text, the bound parameters and both row
 * conversions are generated from it. A write passes through to_row and to_value, then
 * with_connection and in_write_transaction; a read runs a query and passes its rows through
 * from_value and from_row. Python objects are handled only while the interpreter lock is held, and
 * plain C++ values cross into the unlocked part. The constructor makes the directory and then the
 * table, which the later operations count on.
 */
#include "store.hpp"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cmath>
#include <exception>
#include <optional>

#include <sqlite3.h>

#include "pyrt/host.hpp"
#include "sqlite_db.hpp"

namespace holding_pen {

namespace {

// Chooses how a field is stored and read back: Plain passes through, Json becomes JSON text,
// DateTime becomes isoformat text and Flag becomes 0 or 1. A new kind needs a case in both to_row
// and from_row.
enum class Kind { Plain, Json, DateTime, Flag };
// The array below has its size written out, so adding a column means raising that number too. Too
// small a number does not compile; too large a one leaves entries with a null name that the loops
// would still visit.
struct Column {
    // Also the attribute read from the record, the name given to the bound parameter and the
    // keyword passed to LocalChallenge, so it has to match the record's field exactly.
    const char* name;
    // The full definition for CREATE TABLE. It repeats the name at its start, and the two must
    // stay equal, as the other statements use the name alone.
    const char* decl;
    Kind kind;
};

// The table's columns, in the record's field order.
constexpr std::array<Column, 21> kColumns = {{
    {"id", "id TEXT PRIMARY KEY", Kind::Plain},
    {"original_verdict", "original_verdict TEXT NOT NULL", Kind::Plain},
    {"threat_level", "threat_level TEXT", Kind::Plain},
    {"threat_score", "threat_score REAL", Kind::Plain},
    {"threat_categories", "threat_categories TEXT", Kind::Json},
    {"reasoning", "reasoning TEXT", Kind::Json},
    {"layer_votes", "layer_votes TEXT", Kind::Json},
    {"content_excerpt", "content_excerpt TEXT", Kind::Plain},
    {"content_sha256", "content_sha256 TEXT", Kind::Plain},
    {"hard_block", "hard_block INTEGER NOT NULL DEFAULT 0", Kind::Flag},
    {"status", "status TEXT NOT NULL DEFAULT 'quarantined'", Kind::Plain},
    {"reanalysis", "reanalysis TEXT", Kind::Json},
    {"source_type", "source_type TEXT NOT NULL DEFAULT 'user_input'", Kind::Plain},
    {"session_id", "session_id TEXT", Kind::Plain},
    {"agent_id", "agent_id TEXT", Kind::Plain},
    {"created_at", "created_at TEXT NOT NULL", Kind::DateTime},
    {"resolved_at", "resolved_at TEXT", Kind::DateTime},
    {"resolved_by", "resolved_by TEXT", Kind::Plain},
    {"resolution_note", "resolution_note TEXT", Kind::Plain},
    {"confirmed", "confirmed INTEGER NOT NULL DEFAULT 0", Kind::Flag},
    {"learner_fed", "learner_fed INTEGER NOT NULL DEFAULT 0", Kind::Flag},
}};

// Writes one piece per column. Prefix ":" gives ":id, :original_verdict, ...". With skip_id and
// suffix " = :" the name is written on both sides, giving "original_verdict = :original_verdict,
// threat_level = :threat_level, ...".
std::string join_columns(const char* prefix, const char* sep, bool decl, bool skip_id = false,
                         const char* suffix = "") {
    std::string out;
    for (const Column& c : kColumns) {
        if (skip_id && std::string_view(c.name) == "id") continue;
        // Tests the text built so far and not the position, so skipping id leaves no separator at
        // the front.
        if (!out.empty()) out += sep;
        out += prefix;
        out += decl ? c.decl : c.name;
        out += suffix;
        if (suffix[0]) out += c.name;
    }
    return out;
}

const std::string& create_table() {
    // Built on first use and kept for the life of the process, so the pointer returned by
    // create_table_sql stays valid. C++ guards this initialisation against concurrent threads,
    // which matters because it can run without the interpreter lock. IF NOT EXISTS leaves a table
    // already in the file as it is, so a column added to kColumns reaches new tables only.
    static const std::string sql =
        "CREATE TABLE IF NOT EXISTS challenges (\n    " + join_columns("", ",\n    ", true) + "\n)";
    return sql;
}
const std::string& insert_sql() {
    static const std::string sql = "INSERT INTO challenges (" + join_columns("", ", ", false) + ") VALUES (" +
                                   join_columns(":", ", ", false) + ")";
    return sql;
}
const std::string& update_sql() {
    // The id is kept out of the SET list and only finds the row, so an update cannot change a
    // record's key.
    static const std::string sql =
        "UPDATE challenges SET " + join_columns("", ", ", false, true, " = :") + " WHERE id = :id";
    return sql;
}
constexpr const char* kCreateIndex = "CREATE INDEX IF NOT EXISTS ix_challenges_status ON challenges(status)";
constexpr const char* kSelectOne = "SELECT * FROM challenges WHERE id = ?";
// created_at is TEXT, so the order is that of the strings. It equals the order in time only while
// the stored values share one format and UTC offset.
constexpr const char* kSelectAll = "SELECT * FROM challenges ORDER BY created_at DESC LIMIT ? OFFSET ?";
constexpr const char* kSelectStatus =
    "SELECT * FROM challenges WHERE status = ? ORDER BY created_at DESC LIMIT ? OFFSET ?";

nb::object sqlite3_module() { return pyrt::import("sqlite3"); }

// --- values between the host and SQLite ------------------------------------------------
// The host's sqlite3 adaptation: None, int, float, str, bytes-like; anything
// else is refused before the database is touched.
Value to_value(nb::handle v, const char* what) {
    PyObject* o = v.ptr();
    if (o == Py_None) return Null{};
    // bool is a subclass of int in Python, so True is stored as 1.
    if (PyLong_Check(o)) {
        long long x = PyLong_AsLongLong(o);
        // -1 is also a legal value, so only the pending Python error tells an overflow from it:
        // 2**63 - 1 is kept, while 2**63 raises.
        if (x == -1 && PyErr_Occurred()) {
            PyErr_Clear();
            PyErr_SetString(PyExc_OverflowError, "Python int too large to convert to SQLite INTEGER");
            throw nb::python_error();
        }
        return std::int64_t(x);
    }
    if (PyFloat_Check(o)) return PyFloat_AS_DOUBLE(o);
    if (PyUnicode_Check(o)) {
        Py_ssize_t n = 0;
        const char* p = PyUnicode_AsUTF8AndSize(o, &n);  // lone surrogates: UnicodeEncodeError
        if (!p) throw nb::python_error();
        return std::string(p, (std::size_t)n);
    }
    // Bytes-like objects such as bytearray are copied, so the value does not depend on the
    // caller's memory once the interpreter lock is released.
    if (PyObject_CheckBuffer(o)) {
        nb::object b = nb::steal(PyBytes_FromObject(o));
        if (!b) throw nb::python_error();
        return Blob{std::string(PyBytes_AS_STRING(b.ptr()), (std::size_t)PyBytes_GET_SIZE(b.ptr()))};
    }
    // The label is a parameter name or a position counted from 1, so a list in a plain field reads
    // "Error binding parameter :session_id: type 'list' is not supported".
    std::string msg = std::string("Error binding parameter ") + what + ": type '" +
                      nb::cast<std::string>(nb::handle((PyObject*)Py_TYPE(o)).attr("__name__")) +
                      "' is not supported";
    pyrt::raise(sqlite3_module().attr("ProgrammingError"), msg);
}

nb::object from_value(const Value& v, const std::string& column) {
    if (std::holds_alternative<Null>(v)) return nb::none();
    if (auto i = std::get_if<std::int64_t>(&v)) return nb::int_(*i);
    if (auto d = std::get_if<double>(&v)) return nb::float_(*d);
    if (auto b = std::get_if<Blob>(&v)) return nb::bytes(b->bytes.data(), b->bytes.size());
    const std::string& s = std::get<std::string>(v);
    // Decoding is strict. SQLite does not check that TEXT is valid UTF-8, so bad bytes surface
    // here as an error that names the column, not as silently altered text.
    PyObject* u = PyUnicode_DecodeUTF8(s.data(), (Py_ssize_t)s.size(), nullptr);
    if (!u) {
        PyErr_Clear();
        pyrt::raise(sqlite3_module().attr("OperationalError"),
                    "Could not decode to UTF-8 column '" + column + "'");
    }
    return nb::steal(u);
}

// --- errors -----------------------------------------------------------------------------
const char* primary_name(int code) {
    switch (code) {
    case SQLITE_ERROR: return "SQLITE_ERROR";
    case SQLITE_INTERNAL: return "SQLITE_INTERNAL";
    case SQLITE_PERM: return "SQLITE_PERM";
    case SQLITE_ABORT: return "SQLITE_ABORT";
    case SQLITE_BUSY: return "SQLITE_BUSY";
    case SQLITE_LOCKED: return "SQLITE_LOCKED";
    case SQLITE_NOMEM: return "SQLITE_NOMEM";
    case SQLITE_READONLY: return "SQLITE_READONLY";
    case SQLITE_INTERRUPT: return "SQLITE_INTERRUPT";
    case SQLITE_IOERR: return "SQLITE_IOERR";
    case SQLITE_CORRUPT: return "SQLITE_CORRUPT";
    case SQLITE_NOTFOUND: return "SQLITE_NOTFOUND";
    case SQLITE_FULL: return "SQLITE_FULL";
    case SQLITE_CANTOPEN: return "SQLITE_CANTOPEN";
    case SQLITE_PROTOCOL: return "SQLITE_PROTOCOL";
    case SQLITE_SCHEMA: return "SQLITE_SCHEMA";
    case SQLITE_TOOBIG: return "SQLITE_TOOBIG";
    case SQLITE_CONSTRAINT: return "SQLITE_CONSTRAINT";
    case SQLITE_MISMATCH: return "SQLITE_MISMATCH";
    case SQLITE_MISUSE: return "SQLITE_MISUSE";
    case SQLITE_RANGE: return "SQLITE_RANGE";
    case SQLITE_NOTADB: return "SQLITE_NOTADB";
    default: return "SQLITE_UNKNOWN";
    }
}

// The host's names for the extended codes this store can meet, else the primary name.
const char* error_name(int extended, int code) {
    switch (extended) {
    case SQLITE_CONSTRAINT_PRIMARYKEY: return "SQLITE_CONSTRAINT_PRIMARYKEY";
    case SQLITE_CONSTRAINT_UNIQUE: return "SQLITE_CONSTRAINT_UNIQUE";
    case SQLITE_CONSTRAINT_NOTNULL: return "SQLITE_CONSTRAINT_NOTNULL";
    case SQLITE_BUSY_RECOVERY: return "SQLITE_BUSY_RECOVERY";
    case SQLITE_BUSY_SNAPSHOT: return "SQLITE_BUSY_SNAPSHOT";
    case SQLITE_CANTOPEN_ISDIR: return "SQLITE_CANTOPEN_ISDIR";
    case SQLITE_READONLY_DBMOVED: return "SQLITE_READONLY_DBMOVED";
    case SQLITE_IOERR_SHORT_READ: return "SQLITE_IOERR_SHORT_READ";
    case SQLITE_CORRUPT_INDEX: return "SQLITE_CORRUPT_INDEX";
    default: return primary_name(code);
    }
}

// The host's sqlite3 class for a result code.
const char* error_class(int code) {
    // Damaged and foreign files (SQLITE_CORRUPT, SQLITE_NOTADB) have no case of their own and
    // become DatabaseError through the default.
    switch (code) {
    case SQLITE_INTERNAL:
    case SQLITE_NOTFOUND: return "InternalError";
    case SQLITE_ERROR:
    case SQLITE_PERM:
    case SQLITE_ABORT:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_READONLY:
    case SQLITE_INTERRUPT:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_CANTOPEN:
    case SQLITE_PROTOCOL:
    case SQLITE_EMPTY:
    case SQLITE_SCHEMA: return "OperationalError";
    case SQLITE_TOOBIG: return "DataError";
    case SQLITE_CONSTRAINT:
    case SQLITE_MISMATCH: return "IntegrityError";
    case SQLITE_MISUSE:
    case SQLITE_RANGE: return "InterfaceError";
    default: return "DatabaseError";
    }
}

// Must run with the interpreter lock held, since it builds a Python exception. The class follows
// the primary code, while sqlite_errorcode carries the extended one.
[[noreturn]] void raise_sqlite(const SqliteError& e, const std::string& path, int busy_ms) {
    if (e.code == SQLITE_NOMEM) throw std::bad_alloc();
    std::string msg = e.what();
    // For the failures an operator must act on, say which file and why.
    switch (e.code) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: {
        char wait[32];
        // %g drops trailing zeros, so 5000 ms is shown as "5" and 250 ms as "0.25".
        std::snprintf(wait, sizeof wait, "%g", busy_ms / 1000.0);
        msg += " (quarantine database " + path + ": another connection held the lock for more than " + wait +
               " s)";
        break;
    }
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        msg += " (quarantine database " + path + " is damaged or not a quarantine database; it was left untouched)";
        break;
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_READONLY:
    case SQLITE_PERM: msg += " (quarantine database " + path + ")"; break;
    default: break;
    }
    nb::object exc = sqlite3_module().attr(error_class(e.code))(pyrt::to_str(msg));
    exc.attr("sqlite_errorcode") = e.extended;
    exc.attr("sqlite_errorname") = error_name(e.extended, e.code);
    pyrt::raise_instance(exc);
}

int busy_timeout_ms() {
    double s = nb::cast<double>(pyrt::module_global(kModuleName, "_BUSY_TIMEOUT"));
    // Written as a negated test so that NaN, which fails every comparison, becomes 0 along with
    // negative values. The cap below gives at most 86,400,000 ms, which fits an int.
    if (!(s >= 0)) s = 0;
    if (s > 86400) s = 86400;
    return (int)std::lround(s * 1000);
}

std::string fs_path(nb::handle p) {
    nb::object b = pyrt::import("os").attr("fsencode")(p);
    // The bytes are copied out, because the Python object is released on return while the path is
    // used later without the lock.
    return std::string(PyBytes_AS_STRING(b.ptr()), (std::size_t)PyBytes_GET_SIZE(b.ptr()));
}

// Runs `body` on a new connection with the interpreter lock released; SQLite's
// errors come back as the host's sqlite3 exceptions.
template <class F>
void with_connection(const std::string& path, F&& body) {
    Limits limits;
    limits.busy_timeout_ms = busy_timeout_ms();
    std::optional<SqliteError> failed;
    std::exception_ptr other;
    {
        // From here to the end of the block no Python object may be touched: the body works on SQL
        // text, bound Values and Rows only.
        nb::gil_scoped_release unlocked;
        try {
            // Declared inside the try block, so the connection is closed before an error is raised
            // or rows are decoded, and while the lock is still released.
            Connection c(path, limits);
            body(c);
        } catch (const SqliteError& e) {
            // Only kept for now, since making the Python exception needs the lock, which comes
            // back when this block ends.
            failed = e;
        } catch (...) {
            other = std::current_exception();
        }
    }
    if (failed) raise_sqlite(*failed, path, limits.busy_timeout_ms);
    if (other) std::rethrow_exception(other);
}

// One write transaction: all of it or nothing.
template <class F>
void in_write_transaction(Connection& c, F&& body) {
    // Stands outside the try block: if the write lock cannot be had, no transaction was opened and
    // there is nothing to roll back.
    c.begin_immediate();
    try {
        body();
        // A failing commit is rolled back too. Since rollback is noexcept, the rethrow below still
        // carries the first error.
        c.commit();
    } catch (...) {
        c.rollback();
        throw;
    }
}

// Converts the whole record up front, so a value that cannot be stored raises before a connection
// is opened.
std::vector<std::pair<std::string, Value>> bind_row(nb::handle ch) {
    nb::dict row = to_row(ch);
    std::vector<std::pair<std::string, Value>> out;
    out.reserve(kColumns.size());
    for (const Column& c : kColumns) {
        std::string param = std::string(":") + c.name;
        out.emplace_back(c.name, to_value(row[c.name], param.c_str()));
    }
    return out;
}

nb::list decode_rows(const Rows& rows) {
    nb::list out;
    for (const auto& r : rows.rows) {
        nb::dict named;
        // Pairs each value with its column name, so the column order in the file need not match
        // kColumns.
        for (std::size_t i = 0; i < r.size(); ++i)
            named[pyrt::to_str(rows.columns[i])] = from_value(r[i], rows.columns[i]);
        out.append(from_row(named));
    }
    return out;
}

}  // namespace

nb::tuple column_names() {
    nb::list names;
    for (const Column& c : kColumns) names.append(c.name);
    return nb::tuple(names);
}
const char* create_table_sql() { return create_table().c_str(); }
const char* create_index_sql() { return kCreateIndex; }

// None stays None for JSON and datetime fields and becomes 0 for flags. Plain values are not
// checked here; to_value refuses unsupported types later.
nb::dict to_row(nb::handle ch) {
    nb::object dumps = pyrt::import("json").attr("dumps");
    nb::dict row;
    for (const Column& c : kColumns) {
        nb::object v = ch.attr(c.name);
        switch (c.kind) {
        case Kind::Json: row[c.name] = v.is_none() ? nb::none() : dumps(v); break;
        case Kind::DateTime: row[c.name] = v.is_none() ? nb::none() : v.attr("isoformat")(); break;
        case Kind::Flag: row[c.name] = nb::int_(pyrt::truthy(v) ? 1 : 0); break;
        case Kind::Plain: row[c.name] = v; break;
        }
    }
    return row;
}

nb::object from_row(nb::handle row) {
    nb::object loads = pyrt::import("json").attr("loads");
    nb::object fromiso = pyrt::import("datetime").attr("datetime").attr("fromisoformat");
    nb::dict kwargs;
    for (const Column& c : kColumns) {
        nb::object v = row[c.name];
        // An empty string counts as no value for JSON and datetime columns, since neither parser
        // accepts one. Plain columns keep it as it is.
        bool blank = v.is_none() || (PyUnicode_Check(v.ptr()) && PyUnicode_GET_LENGTH(v.ptr()) == 0);
        switch (c.kind) {
        case Kind::Json: kwargs[c.name] = blank ? nb::none() : loads(v); break;
        case Kind::DateTime: kwargs[c.name] = blank ? nb::none() : fromiso(v); break;
        case Kind::Flag: kwargs[c.name] = nb::bool_(!v.is_none() && pyrt::truthy(v)); break;
        case Kind::Plain: kwargs[c.name] = v; break;
        }
    }
    // Fields go in by keyword, so the class's own parameter order does not matter.
    return pyrt::module_global(kModuleName, "LocalChallenge")(**kwargs);
}

QuarantineStore::QuarantineStore(nb::handle db_path) {
    nb::object Path = pyrt::import("pathlib").attr("Path");
    // An empty string selects the default location, just as None does.
    if (!db_path.is_none() && pyrt::truthy(db_path)) {
        path = Path(db_path);
    } else {
        path = pyrt::module_global(kModuleName, "_home_root")() / nb::str("quarantine") / nb::str("quarantine.db");
    }
    std::string dir = fs_path(path.attr("parent"));
    FileError e;
    {
        nb::gil_scoped_release unlocked;
        e = make_private_dirs(dir);
    }
    if (e) {
        errno = e.err;
        // Undoes the encoding done by fs_path, so a name that is not valid text in the file system
        // encoding still makes the round trip.
        nb::object name = pyrt::import("os").attr("fsdecode")(nb::bytes(e.filename.data(), e.filename.size()));
        PyErr_SetFromErrnoWithFilenameObject(PyExc_OSError, name.ptr());
        throw nb::python_error();
    }
    init_db();
}

void QuarantineStore::init_db() {
    with_connection(fs_path(path), [](Connection& c) {
        // Table and index are created in one transaction, so a file cannot end up with the first
        // and not the second. Running it again on an existing store changes nothing.
        in_write_transaction(c, [&] {
            c.exec(create_table().c_str());
            c.exec(kCreateIndex);
        });
    });
}

nb::object QuarantineStore::park(nb::handle ch) {
    auto params = bind_row(ch);
    with_connection(fs_path(path), [&](Connection& c) { in_write_transaction(c, [&] { c.run(insert_sql(), params); }); });
    // Hands back the same object that was passed in, not a copy read from the database.
    return nb::borrow(ch);
}

void QuarantineStore::update(nb::handle ch) {
    auto params = bind_row(ch);
    // An id that matches no row changes nothing.
    with_connection(fs_path(path), [&](Connection& c) { in_write_transaction(c, [&] { c.run(update_sql(), params); }); });
}

nb::object QuarantineStore::get(nb::handle challenge_id) {
    std::vector<Value> params{to_value(challenge_id, "1")};
    Rows rows;
    with_connection(fs_path(path), [&](Connection& c) { rows = c.query(kSelectOne, params); });
    if (rows.rows.empty()) return nb::none();
    rows.rows.resize(1);
    return decode_rows(rows)[0];
}

nb::list QuarantineStore::list(nb::handle status, nb::handle limit, nb::handle offset) {
    std::vector<Value> params;
    const char* sql = kSelectAll;
    if (!status.is_none()) {
        sql = kSelectStatus;
        params.push_back(to_value(status, "1"));
    }
    // The labels follow the placeholders: without a status, limit and offset are parameters 1 and
    // 2; with one they move to 2 and 3.
    params.push_back(to_value(limit, status.is_none() ? "1" : "2"));
    params.push_back(to_value(offset, status.is_none() ? "2" : "3"));
    Rows rows;
    with_connection(fs_path(path), [&](Connection& c) { rows = c.query(sql, params); });
    return decode_rows(rows);
}

}  // namespace holding_pen
