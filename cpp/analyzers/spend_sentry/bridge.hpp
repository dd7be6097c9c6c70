// The payment guard in the host's terms: the Python-visible guard object, the
// conversion of the caller's objects into a scan's plain input, and of a
// scan's answer into the module's records.
#pragma once

#include <new>

#include <nanobind/nanobind.h>

#include "analyzers/spend_sentry/sentry.hpp"
#include "pyrt/host.hpp"

namespace sentry {
namespace nb = nanobind;

inline constexpr const char* kModule = "quelora_tavrin_selfhost._engine.analyzers.spend_sentry";

// The record classes and the module logger, kept for the life of the process.
struct Records {
    PyObject* context = nullptr;  // PaymentContext
    PyObject* signal = nullptr;   // PaymentSignalDetail
    PyObject* result = nullptr;   // PaymentGuardResult
    PyObject* logger = nullptr;
};
Records& records();
void define_records(nb::module_& m);
void define_constants(nb::module_& m);

// The guard as the host sees it.
struct PyGuard {
    Guard core;
    nb::object context;  // the PaymentContext given at construction, or None
};

void guard_init(PyGuard& g, nb::handle context, nb::handle persistence_path);
void register_vendor(PyGuard& g, nb::handle name, nb::handle endpoint, nb::handle wallet, nb::handle category);
nb::object get_vendor(PyGuard& g, nb::handle name);
std::size_t vendor_count(PyGuard& g);
nb::dict registry_dict(PyGuard& g);
nb::list scan_timestamps(PyGuard& g);
nb::object persistence_path(PyGuard& g);

nb::object scan(PyGuard& g, nb::handle text, nb::handle amount, nb::handle vendor, nb::handle context, bool post);

// The internal steps, for callers that inspect them one by one.
nb::object make_signal_record(nb::handle type, double score, nb::handle metadata, double multiplier);
nb::tuple build_verdict_of(nb::handle signals);
double confidence_of(nb::handle signals);
nb::list wallet_addresses_of(nb::handle text);
nb::list wallet_homoglyphs_of(nb::handle addresses);
nb::object amount_of_text(nb::handle text);

// The registry's JSON value in the host's terms.
nb::object serialize_vendor_registry(nb::handle registry);
nb::object deserialize_vendor_registry(nb::handle data);

}  // namespace sentry
