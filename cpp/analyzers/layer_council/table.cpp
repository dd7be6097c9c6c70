// The orchestrator's fields and constructor, and the model versions it reports.
#include <algorithm>

#include "council.hpp"

namespace council {

namespace {

// Derives layer orders from the kLayers table, sets up a new detector's fields and reports model
// versions. One table drives the layer slots, the default weights and both orders, so these share
// the same keys. A rank of zero or less leaves a row out of that order, and equal ranks keep table
// order: ranks 2, 0, 1 yield the third row, then the first. The lists point into kLayers and copy
// nothing.
std::vector<const LayerRow*> rows_by(int LayerRow::*rank) {
    std::vector<const LayerRow*> out;
    for (const LayerRow& r : kLayers)
        if (r.*rank > 0) out.push_back(&r);
    std::stable_sort(out.begin(), out.end(), [rank](const LayerRow* a, const LayerRow* b) { return a->*rank < b->*rank; });
    return out;
}

}  // namespace

const std::vector<const LayerRow*>& vote_order() {
    // Sorted once, on the first call; the returned reference stays valid for the life of the
    // process.
    static const std::vector<const LayerRow*> order = rows_by(&LayerRow::vote_rank);
    return order;
}

const std::vector<const LayerRow*>& build_order() {
    // Uses its own rank, so the build order can differ from the vote order and can leave out other
    // rows.
    static const std::vector<const LayerRow*> order = rows_by(&LayerRow::build_rank);
    return order;
}

void construct(nb::handle self, nb::handle models_dir, nb::handle assets_dir) {
    self.attr("initialized") = false;
    // The models directory becomes a pathlib.Path, which rejects None with a TypeError; the assets
    // directory is stored exactly as given.
    self.attr("models_dir") = nb::module_::import_("pathlib").attr("Path")(models_dir);
    self.attr("assets_dir") = assets_dir;

    nb::dict layers;
    // Every layer starts as a None entry, so later code can tell a layer that is not loaded from
    // an unknown key.
    for (const LayerRow& l : kLayers) layers[l.key] = nb::none();
    self.attr("layers") = layers;
    self.attr("_language_detector") = nb::none();
    self.attr("_media_switch") = nb::none();

    nb::dict weights;
    for (const LayerRow& l : kLayers) weights[l.key] = l.weight;
    self.attr("layer_weights") = weights;
    nb::dict thresholds;
    thresholds["block"] = 7.0;
    thresholds["challenge"] = 3.5;
    thresholds["allow"] = 3.0;
    self.attr("thresholds") = thresholds;
    self.attr("stats") = initial_stats();

    nb::object block = thresholds["block"];
    nb::object challenge = thresholds["challenge"];
    log_msg(pyrt::INFO, "[Tavrin]  Multi-Layer Threat Detector initialized");
    log_msg(pyrt::INFO, "   Block threshold: \xe2\x89\xa5" + pyrt::str(block));
    // The upper end is only for display: block minus 0.1, so the defaults print "3.5-6.9".
    log_msg(pyrt::INFO, "   Challenge threshold: " + pyrt::str(challenge) + "-" +
                            pyrt::str(py_float(as_double(block) - 0.1)));
}

// A layer that is absent or false adds no key at all, so callers must not expect both entries.
nb::object get_model_versions(nb::handle self) {
    nb::dict versions;
    nb::object ml = layer_get(self, "ml");
    if (pyrt::truthy(ml)) {
        nb::object status = attr(ml, "get_status")();
        versions["ml_model"] = map_get(status, "active_model", nb::str("unknown"));
    }
    nb::object semantic = layer_get(self, "semantic");
    if (pyrt::truthy(semantic)) {
        nb::object status = attr(semantic, "get_status")();
        versions["semantic_initialized"] = map_get(status, "initialized", nb::bool_(false));
    }
    return versions;
}

}  // namespace council
