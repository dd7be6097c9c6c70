// Bindings of holding_pen: the LocalChallenge record and the SQLite quarantine store.
#include <nanobind/nanobind.h>

#include "core/digest.hpp"
#include "pyrt/host.hpp"
#include "store.hpp"

namespace nb = nanobind;
using namespace nb::literals;
namespace hp = holding_pen;

// The asset loader is imported before anything else is defined, so a failure there ends the load
// at once. The remaining steps publish constants, then the clock, then the record and the store
// that use them.
PYRT_MODULE(holding_pen, m) {
    m.doc() = "Local SQLite quarantine: flagged items parked for human review.";

    // The local-state root comes from the asset loader, with no fallback: without
    // it the store cannot be loaded either.
    m.attr("_home_root") = pyrt::import("quelora_tavrin_selfhost.sdk.bundle_fetch").attr("_home_root");

    // The same constant is the record's default status and the default filter of list, so a record
    // built without a status shows up in a plain listing.
    m.attr("_STATUS_QUARANTINED") = hp::kStatusQuarantined;
    m.attr("_COLUMNS") = hp::column_names();
    // Returns a frozenset, so host code can test membership but cannot alter the sets.
    auto frozen = [](std::initializer_list<const char*> names) {
        nb::list l;
        for (const char* n : names) l.append(n);
        return nb::frozenset(l);
    };
    // These three sets sort fields by the kind of value they hold, and no field is in two of them.
    // The names must match the fields of LocalChallenge below; a field renamed in one place only
    // would drop out of its set.
    m.attr("_JSON_FIELDS") = frozen({"threat_categories", "reasoning", "layer_votes", "reanalysis"});
    m.attr("_DT_FIELDS") = frozen({"created_at", "resolved_at"});
    m.attr("_BOOL_FIELDS") = frozen({"hard_block", "confirmed", "learner_fed"});
    m.attr("_CREATE_TABLE") = hp::create_table_sql();
    m.attr("_CREATE_INDEX") = hp::create_index_sql();
    // Seconds a connection waits for another connection's lock (the host
    // sqlite3 binding's default); read at every operation.
    m.attr("_BUSY_TIMEOUT") = 5.0;

    // The result carries the UTC offset, and the host raises TypeError when such a time is ordered
    // against one without an offset.
    m.def("_utcnow", [] {
        nb::object dt = pyrt::import("datetime");
        return dt.attr("datetime").attr("now")(dt.attr("timezone").attr("utc"));
    }, "The current time in UTC, with its offset.");

    // The id and creation time are supplied as callables, because one value computed at load would
    // be the same for every record.
    nb::object new_id = nb::cpp_function([] { return core::uuid4_str(); });
    // Looks "_utcnow" up by name on each call, so replacing that module attribute, for example
    // with a fixed clock, also changes created_at.
    nb::object now = nb::cpp_function([] { return pyrt::module_global(hp::kModuleName, "_utcnow")(); });
    nb::object none = nb::none();
    // The plain defaults are None, booleans and strings, all immutable, so sharing them between
    // records is harmless. A list or dict default would need a callable instead.
    pyrt::make_record(m, "LocalChallenge",
                      {pyrt::fresh("id", new_id),
                       pyrt::opt("original_verdict", nb::str("CHALLENGE")),
                       pyrt::opt("threat_level", none),
                       pyrt::opt("threat_score", none),
                       pyrt::opt("threat_categories", none),
                       pyrt::opt("reasoning", none),
                       pyrt::opt("layer_votes", none),
                       pyrt::opt("content_excerpt", none),
                       pyrt::opt("content_sha256", none),
                       pyrt::opt("hard_block", nb::bool_(false)),
                       pyrt::opt("status", nb::str(hp::kStatusQuarantined)),
                       pyrt::opt("reanalysis", none),
                       pyrt::opt("source_type", nb::str("user_input")),
                       pyrt::opt("session_id", none),
                       pyrt::opt("agent_id", none),
                       pyrt::fresh("created_at", now),
                       pyrt::opt("resolved_at", none),
                       pyrt::opt("resolved_by", none),
                       pyrt::opt("resolution_note", none),
                       pyrt::opt("confirmed", nb::bool_(false)),
                       pyrt::opt("learner_fed", nb::bool_(false))},
                      "A quarantined item: a redacted excerpt and digest of the flagged content, the verdict "
                      "that flagged it, and the fields the review decision sets.");

    // dynamic_attr lets host code attach its own attributes to a store. The path can be reassigned
    // through "_path" after construction. list pages by position: its defaults give at most 50
    // records, and an offset of 50 asks for the next page. The row converters are static, so they
    // work without opening a database.
    nb::class_<hp::QuarantineStore>(m, "QuarantineStore", nb::dynamic_attr(),
                                    "Parks, finds, lists and updates LocalChallenge records in one SQLite file.")
        .def(nb::init<nb::handle>(), "db_path"_a.none() = nb::none())
        .def_prop_rw(
            "_path", [](const hp::QuarantineStore& s) { return s.path; },
            [](hp::QuarantineStore& s, nb::object v) { s.path = std::move(v); })
        .def("_init_db", &hp::QuarantineStore::init_db)
        .def("park", &hp::QuarantineStore::park, "ch"_a, "Inserts the record as a new row; returns it.")
        .def("get", &hp::QuarantineStore::get, "challenge_id"_a.none(), "The stored record with that id, or None.")
        .def("list", &hp::QuarantineStore::list, "status"_a.none() = hp::kStatusQuarantined, "limit"_a.none() = 50,
             "offset"_a.none() = 0, "One page of records, newest first; status None lists every status.")
        .def("update", &hp::QuarantineStore::update, "ch"_a, "Rewrites every column but id of the record's row.")
        .def_static("_to_row", &hp::to_row, "ch"_a)
        .def_static("_from_row", &hp::from_row, "row"_a);
}
