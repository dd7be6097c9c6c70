/*
 * Locates the directory with the embedding model's files and reads the thread setting.
 * find_embedder_dir asks the Python asset module first; local_lookup repeats the local steps in
 * C++ only when that module cannot be imported or lacks local_embedder_dir. Both can call into
 * Python, so the caller must hold the GIL.
 */
#include "embedder_assets.hpp"

#include <atomic>
#include <cstdlib>
#include <filesystem>

namespace nb = nanobind;

namespace text_layers {

namespace {

constexpr const char* kFetchModule = "quelora_tavrin_selfhost.sdk.bundle_fetch";

// The files of the embedder and their sizes (tools/embedder/assets.json),
// used only while the asset module is not installed.
struct AssetFile {
    const char* name;
    std::uintmax_t size;
};
constexpr AssetFile kAssets[] = {
    {"minilm-l6-v2.onnx", 173013},
    {"minilm-l6-v2.onnx.data", 58409472},
    {"vocab.json", 464580},
};

// The error_code overload turns a missing file into false instead of an exception, and the exact
// size match rejects a partly written one.
bool complete(const std::filesystem::path& dir) {
    for (const auto& a : kAssets) {
        std::error_code ec;
        auto size = std::filesystem::file_size(dir / a.name, ec);
        if (ec || size != a.size) return false;
    }
    return true;
}

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// The override and the cache, as the asset module looks them up.
std::string local_lookup() {
    std::string over = env("QUELORA_SELFHOST_EMBEDDER_DIR");
    if (!over.empty() && complete(over)) return over;
    std::string root = env("QUELORA_SELFHOST_HOME");
    std::filesystem::path base;
    if (!root.empty()) {
        base = root;
    } else {
        // Asking Path.home() instead of reading HOME keeps the cache path on Python's own rule for
        // the home directory.
        nb::object home = nb::module_::import_("pathlib").attr("Path").attr("home")();
        base = std::filesystem::path(pyrt::str(home)) / ".quelora" / "selfhost";
    }
    auto cache = base / "models" / "minilm-l6-v2";
    return complete(cache) ? cache.string() : std::string();
}

}  // namespace

std::string find_embedder_dir(pyrt::Logger& log) {
    nb::object fetch;
    try {
        fetch = pyrt::import(kFetchModule);
    } catch (const nb::python_error& e) {
        // Only a failed import selects the local lookup; another kind of error raised while the
        // module loads goes on to the caller.
        if (!e.matches(PyExc_ImportError)) throw;
    }
    if (!fetch.is_valid() || !pyrt::hasattr(fetch, "local_embedder_dir")) return local_lookup();
    nb::object local = fetch.attr("local_embedder_dir")();
    if (!local.is_none()) return pyrt::str(nb::module_::import_("os").attr("fspath")(local));
    if (std::getenv("QUELORA_SELFHOST_ASSET_BASE_URL") == nullptr) return {};
    try {
        nb::object dir = fetch.attr("resolve_embedder_dir")();
        return pyrt::str(nb::module_::import_("os").attr("fspath")(dir));
    } catch (const nb::python_error& e) {
        if (!e.matches(PyExc_Exception)) throw;
        log.warning("SemanticAnalyzer: the embedding model could not be fetched: %s", nb::str(e.value()));
        return {};
    }
}

void log_fallback_once(pyrt::Logger& log) {
    static std::atomic<bool> said{false};
    // exchange returns the old value, so even with concurrent callers just one sees false and
    // logs.
    if (said.exchange(true)) return;
    log.warning("SemanticAnalyzer: embedding model assets not found (see tools/embedder/ or set "
                "QUELORA_SELFHOST_ASSET_BASE_URL); the semantic layer runs its n-gram classifier only");
}

int embedder_threads() {
    std::string v = env("QUELORA_SELFHOST_EMBEDDER_THREADS");
    if (v.empty()) return 1;
    char* end = nullptr;
    long n = std::strtol(v.c_str(), &end, 10);
    // The whole string must parse: "8" gives 8 and "64" is capped at 16, while "0", "-2" and "4x"
    // give 1.
    if (end == v.c_str() || *end != '\0' || n < 1) return 1;
    return static_cast<int>(n > 16 ? 16 : n);
}

}  // namespace text_layers
