// The vendor registry: known-good vendors by key, in registration order, and
// its JSON file.
//
// Durability: the file is replaced atomically (a temporary file beside it,
// owner-only, flushed and synced, then renamed over it), so a crash leaves the
// old registry or the new one, never half of one.  A file that cannot be read
// is moved aside by the guard (see move_aside) instead of being overwritten by
// the next registration.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "analyzers/spend_sentry/sentry.hpp"

#include "core/pyfmt.hpp"
#include "core/text.hpp"

namespace sentry {

namespace fs = std::filesystem;

// Stores vendors in registration order and moves them to and from a JSON file. Registry pairs the
// ordered entries with an index from key to position, which put keeps in step. For saving,
// serialize_registry builds the text and write_atomically puts it in place; for loading,
// parse_registry_text checks and parses the bytes and deserialize_registry turns them into
// entries. Failures found by these checks and by the system calls are thrown as runtime_error
// through bad. A pointer returned by find refers to the stored entry itself, so a later put can
// change what it shows.
const VendorEntry* Registry::find(const std::string& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &order_[it->second].second;
}

// A known key keeps its place and only its entry changes. A new key is indexed under the size
// before the append, so the index must be updated first: the third vendor gets position 2.
void Registry::put(const std::string& key, VendorEntry e) {
    auto it = index_.find(key);
    if (it != index_.end()) {
        order_[it->second].second = std::move(e);
        return;
    }
    index_.emplace(key, order_.size());
    order_.emplace_back(key, std::move(e));
}

// Makes lookups ignore case and outer spaces: " Shop A " becomes "shop a". Registry itself
// compares keys exactly, so callers have to normalize a name before find or put.
std::string vendor_key(std::string_view name) { return core::py_strip(core::py_lower(name)); }

// --- writing: the host's json.dumps(value, indent=2, ensure_ascii=False) ----------

namespace {

void put_string(std::string& out, const std::string& s) {
    static const char* hex = "0123456789abcdef";
    out += '"';
    // Reading the bytes as unsigned keeps those of multi-byte UTF-8 characters above 0x20, so they
    // are copied unchanged instead of being taken for control characters.
    for (unsigned char c : s) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out += hex[c >> 4];
                    out += hex[c & 15];
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
}

void put_float(std::string& out, double v) {
    if (std::isnan(v)) out += "NaN";
    else if (std::isinf(v)) out += v > 0 ? "Infinity" : "-Infinity";
    else out += core::float_repr(v);
}

// Writes the value without a leading indent, which the caller has already placed. level is the
// depth of the value itself: at level 2, the children of an array or object are indented by 6
// spaces and its closing bracket by 4.
void put(std::string& out, const Json& j, int level) {
    std::string pad(static_cast<std::size_t>(2 * (level + 1)), ' ');
    std::string close(static_cast<std::size_t>(2 * level), ' ');
    switch (j.type()) {
        case Json::value_t::null: out += "null"; break;
        case Json::value_t::boolean: out += j.get<bool>() ? "true" : "false"; break;
        case Json::value_t::number_integer: out += std::to_string(j.get<long long>()); break;
        case Json::value_t::number_unsigned: out += std::to_string(j.get<unsigned long long>()); break;
        case Json::value_t::number_float: put_float(out, j.get<double>()); break;
        case Json::value_t::string: put_string(out, j.get_ref<const std::string&>()); break;
        case Json::value_t::array: {
            // An empty container stays on one line, as json.dumps writes it even with an indent.
            if (j.empty()) { out += "[]"; break; }
            out += "[\n";
            bool first = true;
            for (const Json& item : j) {
                if (!first) out += ",\n";
                first = false;
                out += pad;
                put(out, item, level + 1);
            }
            out += "\n" + close + "]";
            break;
        }
        case Json::value_t::object: {
            if (j.empty()) { out += "{}"; break; }
            out += "{\n";
            bool first = true;
            for (const auto& [k, v] : j.items()) {
                if (!first) out += ",\n";
                first = false;
                out += pad;
                put_string(out, k);
                out += ": ";
                put(out, v, level + 1);
            }
            out += "\n" + close + "}";
            break;
        }
        default: out += "null"; break;
    }
}

}  // namespace

// The two outer levels are written by hand, which fixes the order of the fields. Field values are
// passed to put at level 2, so the closing bracket of a nested value lines up with the field names
// at 4 spaces.
std::string serialize_registry(const Registry& r) {
    if (r.size() == 0) return "{}";
    std::string out = "{\n";
    bool first = true;
    for (const auto& [key, e] : r.items()) {
        if (!first) out += ",\n";
        first = false;
        out += "  ";
        put_string(out, key);
        out += ": {\n    \"endpoint\": ";
        put(out, e.endpoint, 2);
        out += ",\n    \"wallet\": ";
        put(out, e.wallet, 2);
        out += ",\n    \"category\": ";
        put(out, e.category, 2);
        out += ",\n    \"registered_at\": ";
        put_float(out, e.registered_at);
        out += ",\n    \"tx_count\": " + std::to_string(e.tx_count) + "\n  }";
    }
    return out + "\n}";
}

// --- reading -----------------------------------------------------------------------

namespace {

// Being noreturn, it can stand as the last statement of functions that must return a value.
[[noreturn]] void bad(const std::string& what) { throw std::runtime_error(what); }

// Digits with single underscores between them, as the host's number parsing
// accepts them; the underscores removed.  Empty on a misplaced underscore.
std::string without_underscores(const std::string& s, bool& ok) {
    std::string out;
    ok = true;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '_') {
            out += s[i];
            continue;
        }
        // An underscore needs a digit on both sides. A misplaced one is reported through ok alone,
        // while the text still comes back stripped: 1_000 gives 1000 with ok true, 1__0 gives 10
        // with ok false. Callers therefore have to look at ok before they use the digits.
        bool digit_before = i > 0 && std::isdigit(static_cast<unsigned char>(s[i - 1]));
        bool digit_after = i + 1 < s.size() && std::isdigit(static_cast<unsigned char>(s[i + 1]));
        if (!digit_before || !digit_after) ok = false;
    }
    return out;
}

// float(text) as the host reads a decimal number or inf / nan.
double float_of_text(const std::string& text) {
    std::string t = core::py_strip(text);
    bool ok;
    std::string s = without_underscores(t, ok);
    std::string lower = core::py_lower(s);
    // The sign is cut off only for comparing words and checking characters; strtod later reads s
    // with its sign.
    std::string body = (!lower.empty() && (lower[0] == '+' || lower[0] == '-')) ? lower.substr(1) : lower;
    if (body == "inf" || body == "infinity") return lower[0] == '-' ? -INFINITY : INFINITY;
    if (body == "nan") return NAN;
    bool plain = ok && !body.empty();
    // strtod alone would also take forms such as hexadecimal 0x10, so characters outside plain
    // decimal notation are refused first.
    for (char c : body)
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == 'e' || c == '+' || c == '-')) plain = false;
    if (plain) {
        errno = 0;
        char* end = nullptr;
        double v = std::strtod(s.c_str(), &end);
        // The whole text must be consumed: 1e5 gives 100000, while 1e stops before the e and ends
        // in the error below. A number too large for a double, such as 1e999, comes back as
        // infinity.
        if (end && *end == '\0' && end != s.c_str()) return v;
    }
    bad("could not convert string to float: " + py_str_repr(text));
}

long long int_of_text(const std::string& text) {
    std::string t = core::py_strip(text);
    bool ok;
    std::string s = without_underscores(t, ok);
    std::size_t i = (!s.empty() && (s[0] == '+' || s[0] == '-')) ? 1 : 0;
    // Starting after an optional sign, this refuses empty text and a lone sign, for which the loop
    // below would find nothing to object to.
    bool digits = ok && i < s.size();
    for (std::size_t k = i; k < s.size(); ++k)
        if (!std::isdigit(static_cast<unsigned char>(s[k]))) digits = false;
    if (digits) {
        // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would
        // make a good number look out of range.
        errno = 0;
        long long v = std::strtoll(s.c_str(), nullptr, 10);
        if (errno != ERANGE) return v;
    }
    bad("invalid literal for int() with base 10: " + py_str_repr(text));
}

// A boolean counts as 1.0 or 0.0. Null, arrays and objects are refused, so a field that is present
// but null is an error and does not get the default of a missing one.
double registered_at_of(const Json& v) {
    if (v.is_number()) return v.get<double>();
    if (v.is_boolean()) return v.get<bool>() ? 1.0 : 0.0;
    if (v.is_string()) return float_of_text(v.get<std::string>());
    bad("registered_at must be a number or a text holding one, not " + std::string(v.type_name()));
}

long long tx_count_of(const Json& v) {
    if (v.is_number_integer()) return v.get<long long>();
    if (v.is_number_unsigned()) {
        unsigned long long u = v.get<unsigned long long>();
        if (u > static_cast<unsigned long long>(INT64_MAX)) bad("tx_count out of range");
        return static_cast<long long>(u);
    }
    if (v.is_number_float()) {
        double d = v.get<double>();
        // The bound lies just below 2^63, about 9.223e18, so the cast that follows stays within
        // range. The fraction is cut toward zero: 3.9 gives 3 and -3.9 gives -3.
        if (!std::isfinite(d) || std::fabs(d) >= 9.2e18) bad("cannot convert float " + core::float_repr(d) + " to integer");
        return static_cast<long long>(std::trunc(d));
    }
    if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
    if (v.is_string()) return int_of_text(v.get<std::string>());
    bad("tx_count must be an integer or a text holding one, not " + std::string(v.type_name()));
}

}  // namespace

// Loading is all or nothing: one bad entry throws, and the entries already read are discarded with
// r.
Registry deserialize_registry(const Json& data) {
    if (!data.is_object()) bad("the registry file must hold a JSON object, not " + std::string(data.type_name()));
    Registry r;
    for (const auto& [name, value] : data.items()) {
        if (!value.is_object()) bad("entry " + py_str_repr(name) + " must be a JSON object");
        VendorEntry e;
        // Defaults apply to missing fields only. Endpoint, wallet and category are taken over with
        // whatever JSON type they have, which is why the price step of a scan checks that a
        // category is a string.
        e.endpoint = value.contains("endpoint") ? value["endpoint"] : Json("");
        e.wallet = value.contains("wallet") ? value["wallet"] : Json(nullptr);
        e.category = value.contains("category") ? value["category"] : Json(nullptr);
        e.registered_at = value.contains("registered_at") ? registered_at_of(value["registered_at"]) : 0.0;
        e.tx_count = value.contains("tx_count") ? tx_count_of(value["tx_count"]) : 0;
        // Names are used as they stand in the file, without vendor_key, so a lookup by normalized
        // name finds just those entries that were saved under one.
        r.put(name, std::move(e));
    }
    return r;
}

Json parse_registry_text(const std::string& bytes) {
    // Python's json.loads refuses text that starts with this mark, and the reader here does the
    // same. The size test comes first so that shorter input is not read past its end.
    if (bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xEF &&
        static_cast<unsigned char>(bytes[1]) == 0xBB && static_cast<unsigned char>(bytes[2]) == 0xBF)
        bad("the file begins with a byte-order mark");
    if (!core::is_valid_utf8(bytes)) bad("the file is not valid UTF-8");
    try {
        // Parser errors are rethrown through bad, so callers see the same exception type as for
        // the checks above.
        return Json::parse(bytes);
    } catch (const Json::exception& e) {
        bad(std::string("invalid JSON: ") + e.what());
    }
}

// --- the file ------------------------------------------------------------------------

void write_atomically(const std::string& path_text, const std::string& text) {
    fs::path path(path_text);
    // A link is written through: its target is replaced, the link stays.
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(path, ec))) path = fs::weakly_canonical(path);
    fs::path dir = path.parent_path();
    // A bare file name has an empty parent path, which means the current directory, so there is
    // nothing to create.
    if (!dir.empty()) fs::create_directories(dir);
    std::string name = ".";
    name += path.filename().string();
    name += ".tmp-XXXXXX";
    // The temporary file has to be in the target's directory, because rename cannot cross file
    // systems. mkstemp overwrites the X characters in tmpl, so from then on tmpl holds the real
    // name that unlink and rename need.
    std::string tmpl = (dir / name).string();
    int fd = ::mkstemp(tmpl.data());  // created owner-only (0600)
    if (fd < 0) bad(std::string("cannot create a temporary file beside it: ") + std::strerror(errno));
    auto fail = [&](const char* what) {
        // errno is saved first because close and unlink may change it. The lambda leaves by
        // throwing, so the write loop does not go on to add a negative count to done.
        int err = errno;
        ::close(fd);
        ::unlink(tmpl.c_str());
        bad(std::string(what) + std::strerror(err));
    };
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    std::size_t done = 0;
    // write may accept fewer bytes than offered: if 400 of 1000 are taken, the next call offers
    // the remaining 600. An interrupted call is repeated from the same position.
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail("write failed: ");
        }
        done += static_cast<std::size_t>(n);
    }
    // The data must reach the disk before the rename; otherwise a crash could leave the final name
    // on a file whose content was not yet written.
    if (::fsync(fd) != 0) fail("flush failed: ");
    // Handled without fail, which would close the descriptor a second time.
    if (::close(fd) != 0) {
        int err = errno;
        ::unlink(tmpl.c_str());
        bad(std::string("close failed: ") + std::strerror(err));
    }
    // Until this call succeeds the old registry remains under its name, so on failure only the
    // temporary file has to be removed.
    if (::rename(tmpl.c_str(), path.c_str()) != 0) {
        int err = errno;
        ::unlink(tmpl.c_str());
        bad(std::string("rename failed: ") + std::strerror(err));
    }
    // By now the new file is in place, so a directory that cannot be opened or synced is not
    // reported as an error.
    int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        ::fsync(dfd);  // the rename itself made durable, where the file system allows it
        ::close(dfd);
    }
}

// Names the copy after the current whole second and returns the new path. If that name is taken,
// -1, -2 and so on are tried; symlink_status does not follow links, so a dangling link also counts
// as taken.
std::string move_aside(const std::string& path) {
    std::string base = path + ".unreadable-" + std::to_string(static_cast<long long>(wall_seconds()));
    std::string target = base;
    std::error_code ec;
    for (int n = 1; fs::exists(fs::symlink_status(target, ec)); ++n) target = base + "-" + std::to_string(n);
    if (::rename(path.c_str(), target.c_str()) != 0)
        bad(std::string("cannot move it aside: ") + std::strerror(errno));
    return target;
}

}  // namespace sentry
