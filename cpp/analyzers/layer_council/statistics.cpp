// Detection statistics over the analyses the detector has decided.  The layer
// agreement is kept as a running sum and count, so the record stays the same
// size however long the detector lives.
#include "council.hpp"

namespace council {

// Keeps detection totals in one dict on the detector and turns them into a report. initial_stats
// creates every key, update_stats folds one decision into them, and get_statistics derives rates
// and averages without changing anything. The helpers raise on a missing key, so a new figure has
// to be added to the initial dict before it can be updated.
nb::dict initial_stats() {
    nb::dict stats;
    stats["total_analyses"] = 0;
    stats["blocked"] = 0;
    stats["challenged"] = 0;
    stats["allowed"] = 0;
    stats["layer_agreement_sum"] = 0.0;
    stats["layer_agreement_count"] = 0;
    stats["avg_decision_time"] = 0.0;
    return stats;
}

namespace {

nb::object item(nb::handle stats, const char* key) {
    nb::str k(key);
    PyObject* r = PyObject_GetItem(stats.ptr(), k.ptr());
    if (!r) throw nb::python_error();
    return nb::steal(r);
}

// Adds with Python integers, so a counter does not wrap however many analyses are made.
void bump(nb::handle stats, const char* key) {
    nb::object v = item(stats, key);
    PyObject* r = PyNumber_Add(v.ptr(), nb::int_(1).ptr());
    if (!r) throw nb::python_error();
    map_set(stats, key, nb::steal(r));
}

// Expects a value already scaled to 0-100: 12.5 gives "12.5%".
std::string percent(double x) { return fixed(x, 1) + "%"; }

}  // namespace

void update_stats(nb::handle self, nb::handle decision, nb::handle analysis_time, nb::handle votes) {
    nb::object stats = attr(self, "stats");
    // Must come before the average below, which relies on the total already including this
    // analysis.
    bump(stats, "total_analyses");
    nb::object verdict = decision[nb::str("verdict")];
    // Any verdict other than BLOCK and CHALLENGE counts as allowed, so the three counters add up
    // to the total.
    if (eq(verdict, "BLOCK"))
        bump(stats, "blocked");
    else if (eq(verdict, "CHALLENGE"))
        bump(stats, "challenged");
    else
        bump(stats, "allowed");

    double agreement = calculate_agreement(votes);
    map_set(stats, "layer_agreement_sum", py_float(as_double(item(stats, "layer_agreement_sum")) + agreement));
    bump(stats, "layer_agreement_count");

    double n = as_double(item(stats, "total_analyses"));
    double avg = as_double(item(stats, "avg_decision_time"));
    // Rebuilds the old sum from the mean, adds the new time and divides again. With a mean of 10.0
    // over two analyses and a new time of 16, n is 3 and the result is (10 * 2 + 16) / 3 = 12.0.
    map_set(stats, "avg_decision_time", py_float((avg * (n - 1) + as_double(analysis_time)) / n));
}

nb::object get_statistics(nb::handle self) {
    nb::object stats = attr(self, "stats");
    nb::object total_obj = item(stats, "total_analyses");
    double total = as_double(total_obj);
    nb::dict report;
    // Before the first analysis the report holds this single key; the early return also keeps the
    // rates from dividing by zero.
    if (total == 0) {
        report["total_analyses"] = 0;
        return report;
    }
    nb::object blocked = item(stats, "blocked");
    nb::object challenged = item(stats, "challenged");
    report["total_analyses"] = total_obj;
    report["blocked"] = blocked;
    report["challenged"] = challenged;
    report["allowed"] = item(stats, "allowed");
    // The rates are text, not numbers: 3 blocked out of 8 is reported as "37.5%".
    report["block_rate"] = percent(as_double(blocked) / total * 100);
    report["challenge_rate"] = percent(as_double(challenged) / total * 100);
    report["avg_decision_time_ms"] = fixed(as_double(item(stats, "avg_decision_time")), 1);
    double count = as_double(item(stats, "layer_agreement_count"));
    // The mean is not multiplied by 100, because the agreement values are summed as percentages
    // already.
    report["avg_layer_agreement"] =
        count > 0 ? percent(as_double(item(stats, "layer_agreement_sum")) / count) : std::string("0%");

    nb::list active;
    nb::object layers = attr(self, "layers");
    for (nb::handle kv : nb::iter(attr(layers, "items")())) {
        nb::object component = kv[1];
        // Tests for None rather than truth, so a component that evaluates as false is still listed
        // as active.
        if (!component.is_none()) active.append(kv[0]);
    }
    report["active_layers"] = active;
    // Weights and thresholds are copied so that editing the report does not alter the live
    // settings.
    report["layer_weights"] = attr(self, "layer_weights").attr("copy")();
    report["thresholds"] = attr(self, "thresholds").attr("copy")();
    return report;
}

}  // namespace council
