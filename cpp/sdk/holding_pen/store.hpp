// The quarantine store: LocalChallenge records parked in one SQLite file.
//
// Usage (from the quarantine core):
//     store = QuarantineStore()              # <state root>/quarantine/quarantine.db
//     store.park(LocalChallenge(content_excerpt=..., content_sha256=...))
//     pending = store.list()                 # "quarantined", newest first, 50 a page
//     ch = store.get(id); ch.status = "released"; store.update(ch)
//
// Every operation opens its own connection, runs in one transaction (writes
// take the write lock up front) and closes it; nothing is pooled.  Statements
// run with the interpreter lock released, values are always bound parameters.
// Errors are the host's sqlite3 exception classes (IntegrityError for a
// duplicate id, OperationalError "database is locked" after the busy wait,
// DatabaseError "file is not a database" for a foreign or corrupt file); a
// failed write leaves the database as it was, and the store never deletes,
// rewrites or recreates a file it cannot read.
#pragma once

#include <string>

#include <nanobind/nanobind.h>

namespace holding_pen {
namespace nb = nanobind;

inline constexpr const char* kModuleName = "quelora_tavrin_selfhost.sdk.holding_pen";
inline constexpr const char* kStatusQuarantined = "quarantined";

struct QuarantineStore {
    nb::object path;  // pathlib.Path of the database file

    explicit QuarantineStore(nb::handle db_path);
    void init_db();
    nb::object park(nb::handle ch);
    nb::object get(nb::handle challenge_id);
    nb::list list(nb::handle status, nb::handle limit, nb::handle offset);
    void update(nb::handle ch);
};

// Row encoding of a LocalChallenge (column name -> stored value) and back.
nb::dict to_row(nb::handle ch);
nb::object from_row(nb::handle row);

// Module-level names that the bindings publish.
nb::tuple column_names();
const char* create_table_sql();
const char* create_index_sql();

}  // namespace holding_pen
