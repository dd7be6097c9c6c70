// Bindings of the layer_council module: ThreatDetector, its records and constants.
#include "council.hpp"

namespace nb = nanobind;
using namespace nb::literals;
using namespace council;

namespace {
using O = nb::object;
}  // namespace

PYRT_MODULE(layer_council, m) {
    m.doc() = "Threat detection orchestrator: builds the detection layers, collects their votes and "
              "turns them into one verdict.";
    // This must run before any bound method is called: it creates the record types that make_vote
    // calls and the logger that log_msg writes to. A core class that cannot be imported only turns
    // LAYERS_AVAILABLE false, while any other exception leaves through here and makes the import
    // of this module fail.
    init_module(m);

    // With dynamic_attr each instance gets its own attribute dictionary, so Python code can set
    // attributes that are not bound here.
    nb::class_<Detector> cls(m, "ThreatDetector", nb::dynamic_attr(),
                             "Multi-layer threat detector: one vote per detection layer, one weighted verdict.");
    // Bindings that wrap their call in pyrt::spawn hand the caller something to await; the others
    // return their result directly. A lambda that leaves its first parameter unnamed calls a
    // helper that needs nothing from the detector. Since models_dir is not marked none(), nanobind
    // refuses an explicit None for it, whereas assets_dir accepts None and defaults to it.
    cls.def(
           "__init__",
           [](nb::pointer_and_handle<Detector> ph, O models_dir, O assets_dir) {
               // nanobind passes raw storage to an __init__ bound this way, so the Detector has to
               // be placed in it before construct reaches the same object through its Python
               // handle.
               new (ph.p) Detector();
               construct(ph.h, models_dir, assets_dir);
           },
           "models_dir"_a = "models", "assets_dir"_a.none() = nb::none())
        .def("initialize", [](O self, nb::kwargs configs) { return pyrt::spawn(initialize(self, configs)); })
        .def(
            "analyze", [](O self, O text, O metadata) { return pyrt::spawn(analyze(self, text, metadata)); },
            "text"_a.none(), "metadata"_a.none() = nb::none())
        .def(
            "_collect_layer_votes",
            [](O self, O text, O metadata) { return pyrt::spawn(collect_layer_votes(self, text, metadata)); },
            "text"_a.none(), "metadata"_a.none())
        .def(
            "_extract_behavioral_data", [](O, O votes) { return extract_behavioral_data(votes); },
            "votes"_a.none())
        .def(
            "_extract_semantic_data", [](O, O votes) { return extract_semantic_data(votes); }, "votes"_a.none())
        .def(
            "_extract_technical_data", [](O, O md) { return extract_technical_data(md); }, "metadata"_a.none())
        .def(
            "_reanalyze_texts", [](O self, O texts) { return pyrt::spawn(reanalyze_texts(self, texts)); },
            "texts"_a.none())
        .def(
            "_cross_modal_fusion", [](O, O votes) { return cross_modal_fusion(votes); }, "votes"_a.none())
        .def(
            "_calculate_consensus", [](O self, O votes) { return calculate_consensus(self, votes); },
            "votes"_a.none())
        .def(
            "_get_vote_value", [](O, O vote) { return get_vote_value(vote); }, "vote"_a.none())
        .def(
            "_determine_threat_level", [](O, O score) { return determine_threat_level(as_double(score)); },
            "score"_a.none())
        .def(
            "_calculate_agreement", [](O, O votes) { return calculate_agreement(votes); }, "votes"_a.none())
        .def(
            "_generate_reasoning",
            [](O self, O votes, O verdict, O score) {
                // The score comes in as any Python object and is converted here, because
                // generate_reasoning prints it with a fixed number of decimals and takes a double.
                return generate_reasoning(self, votes, verdict, as_double(score));
            },
            "votes"_a.none(), "verdict"_a.none(), "score"_a.none())
        .def(
            "_update_stats", [](O self, O decision, O t, O votes) { update_stats(self, decision, t, votes); },
            "decision"_a.none(), "analysis_time"_a.none(), "votes"_a.none())
        .def("_log_layer_status", [](O self) { log_layer_status(self); })
        .def("_get_model_versions", [](O self) { return get_model_versions(self); })
        .def(
            "_empty_result", [](O, O reason) { return empty_result(reason); }, "reason"_a.none())
        .def("get_statistics", [](O self) { return get_statistics(self); })
        .def(
            "provide_ml_correction",
            [](O self, O id, O text, O should, O reason, O confidence) {
                return pyrt::spawn(provide_ml_correction(self, id, text, should, reason, confidence));
            },
            "correction_id"_a.none(), "text"_a.none(), "should_be_threat"_a.none(), "reason"_a.none() = "",
            "confidence"_a.none() = 1.0)
        .def("get_layer_weights", [](O self) { return get_layer_weights(self); })
        .def(
            "update_layer_weights", [](O self, O w) { update_layer_weights(self, w); }, "new_weights"_a.none())
        .def(
            "update_thresholds", [](O self, O t) { update_thresholds(self, t); }, "new_thresholds"_a.none());
    // The layers' vote adapters, named and shaped by the layer table.
    for (const LayerRow& row : kLayers) {
        // The rows network, video and voice set no function, so they get no method here, although
        // video and voice do name an adapter.
        if (row.fn.two) {
            // The function pointer is captured by value, so the method does not depend on the loop
            // variable. The row must name as many parameters as its shape takes, since the names
            // become keywords: payment gives _vote_payment(payment_data, metadata).
            cls.def(
                row.adapter, [f = row.fn.two](O self, O a, O b) { return pyrt::spawn(f(self, a, b)); },
                nb::arg(row.params[0]).none(), nb::arg(row.params[1]).none());
        } else if (row.fn.three) {
            // The third name differs by row: previous_votes for ml, context and scanner,
            // lang_result for multilingual.
            cls.def(
                row.adapter, [f = row.fn.three](O self, O a, O b, O c) { return pyrt::spawn(f(self, a, b, c)); },
                nb::arg(row.params[0]).none(), nb::arg(row.params[1]).none(), nb::arg(row.params[2]).none());
        }
    }
    cls.attr("OVERALL_SCORE_MAX") = kOverallScoreMax;
    // Python's repr and pickle locate a class by its __module__, so it has to match the name this
    // module carries.
    cls.attr("__module__") = m.attr("__name__");

    m.def("_demo", []() { return run_demo(); }, "Analyse one sample prompt and print the verdict.");
}
