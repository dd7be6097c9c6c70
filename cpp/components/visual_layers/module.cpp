// Bindings of the visual_layers module: SteganographyAnalyzer and
// QRCodeAnalyzer with their records.
#include <leptonica/allheaders.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <algorithm>
#include <limits>

#include "components/visual_layers/visual.hpp"
#include "core/text.hpp"
#include "imaging/containers.hpp"
#include "imaging/exif_reader.hpp"
#include "imaging/svg_hidden.hpp"
#include "imaging/raster.hpp"
#include "pyrt/coro.hpp"
#include "pyrt/host.hpp"

namespace nb = nanobind;
using namespace nb::literals;

namespace visual {

namespace {

constexpr const char* kModule = "quelora_tavrin_selfhost._engine.analyzers.visual_layers";
constexpr const char* kTextLayers = "quelora_tavrin_selfhost._engine.analyzers.text_layers";

PyObject* g_signal = nullptr;  // record types, held for the process
PyObject* g_stego_result = nullptr;
PyObject* g_code = nullptr;
PyObject* g_qr_result = nullptr;

pyrt::Logger& logger() {
    static pyrt::Logger lg(kModule);
    return lg;
}

double now_seconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

double round_to(double x, int n) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", n, x);
    return std::strtod(buf, nullptr);
}

// Copies the buffer, so the bytes can be used with the GIL released and whatever the caller does
// to the object. An object without a buffer raises; the loops over the images catch that and skip
// the image.
std::string bytes_of(nb::handle data) {
    Py_buffer view;
    if (PyObject_GetBuffer(data.ptr(), &view, PyBUF_SIMPLE) < 0) throw nb::python_error();
    std::string out(static_cast<const char*>(view.buf), std::size_t(view.len));
    PyBuffer_Release(&view);
    return out;
}

// --- judging texts with the pattern layer ----------------------------------------
enum class Judgement { Clean, Suspicious, Threat, Unjudged };

// The pattern layer, built once per analyzer; none when it cannot be loaded.
nb::object pattern_layer(nb::handle self) {
    // Kept in the instance dictionary after the first success. A failure is not remembered, so the
    // next text tries the import again.
    nb::object cached = pyrt::getattr_or(self, "_pattern_layer", nb::none());
    if (!cached.is_none()) return cached;
    try {
        cached = nb::module_::import_(kTextLayers).attr("PatternAnalyzer")();
    } catch (...) {
        logger().debug("[SteganographyAnalyzer] Pattern layer unavailable: %s", pyrt::catch_ordinary());
        return nb::none();
    }
    self.attr("_pattern_layer") = cached;
    return cached;
}

// Turns the pattern layer's answer into one of four grades. Unjudged is kept apart from Clean, but
// the callers here act on Threat and Suspicious only, so without a pattern layer a text scores
// just what its hiding place is worth.
Judgement judge(nb::handle self, const std::string& text) {
    nb::object layer = pattern_layer(self);
    if (layer.is_none()) return Judgement::Unjudged;
    try {
        // The cut counts bytes and may split a character, so sanitising has to come after it.
        std::string cut = core::sanitize_utf8(text.substr(0, StegoLimits::kMaxJudgedTextBytes));
        nb::object r = layer.attr("analyze")(pyrt::to_str(cut));
        std::string level = pyrt::str(pyrt::getattr_or(r, "threat_level", nb::str("")));
        double score = 0;
        nb::object s = pyrt::getattr_or(r, "threat_score", nb::none());
        if (pyrt::truthy(s)) score = PyFloat_AsDouble(s.ptr());
        // A score that is not a number makes PyFloat_AsDouble return -1 with an error set. The
        // error is cleared, and the level alone then decides.
        if (PyErr_Occurred()) PyErr_Clear();
        // Level or score is enough by itself: "LOW" with a score of 7.5 is a Threat, and an empty
        // level with a score of 4 is Suspicious.
        if (level == "CRITICAL" || level == "HIGH" || score >= 7) return Judgement::Threat;
        if (level == "MEDIUM" || score >= 4) return Judgement::Suspicious;
        return Judgement::Clean;
    } catch (...) {
        logger().debug("[SteganographyAnalyzer] Pattern layer failed: %s", pyrt::catch_ordinary());
        return Judgement::Unjudged;
    }
}

// --- steganography -----------------------------------------------------------------
struct Signal {
    // The channel says where the signal arose: a colour channel, "file", a metadata unit or a text
    // key. NaN as p_value means that the method has none; only chi_square sets it.
    std::string method, channel;
    double score;
    double p_value = std::numeric_limits<double>::quiet_NaN();
};

// When decoded is false the statistics and the payload must not be used; too_large then tells a
// picture over the size limits from one that could not be decoded for another reason.
struct PixelFindings {
    std::vector<ChannelStats> stats;
    Payload payload;
    bool decoded = false;
    bool too_large = false;
};

// Called with the GIL released, so it must stay free of Python objects. A DecodeError becomes a
// flag instead of passing on, which lets the container and text checks of the same image go ahead.
PixelFindings pixel_findings(const std::string& data) {
    PixelFindings f;
    try {
        imaging::PixPtr pix = imaging::decode_rgb(data);
        const std::uint32_t* px = pixGetData(pix.get());
        int w = pixGetWidth(pix.get()), h = pixGetHeight(pix.get()), wpl = pixGetWpl(pix.get());
        f.stats = lsb_statistics(px, w, h, wpl);
        f.payload = lsb_payload(px, w, h, wpl);
        f.decoded = true;
    } catch (const imaging::DecodeError& e) {
        f.too_large = e.kind() == imaging::DecodeError::TooLarge;
    }
    return f;
}

// An SVG document handed over without its type: "<svg" near the start.
bool looks_like_svg(const std::string& data) {
    std::string head = core::py_lower(core::sanitize_utf8(data.substr(0, 1024)));
    // Both tests are needed: "<svg" somewhere in the first 1024 bytes, and "<" as the first
    // character that is not blank. An XML declaration before the tag passes; prose that mentions
    // "<svg" does not.
    return head.find("<svg") != std::string::npos && core::py_lstrip(head).rfind("<", 0) == 0;
}

// An EXIF byte value as text: UTF-16-LE (the XP tags), else UTF-8, else
// Latin-1, NULs dropped.
std::string exif_bytes_text(const std::string& raw) {
    nb::bytes b(raw.data(), raw.size());
    // The order matters: Latin-1 accepts any bytes and so must come last. The five bytes "Hello"
    // have an odd length, fail as UTF-16-LE and are read as UTF-8. A decoding that leaves nothing
    // after stripping moves on to the next one as well.
    for (const char* enc : {"utf-16-le", "utf-8", "latin-1"}) {
        try {
            nb::object t = b.attr("decode")(enc).attr("replace")(nb::str("\0", 1), "").attr("strip")();
            if (pyrt::truthy(t)) return pyrt::utf8(t);
        } catch (nb::python_error& e) {
            // UnicodeDecodeError is a ValueError, so a wrong encoding leads to the next attempt
            // while other Python errors are passed on.
            if (!e.matches(PyExc_ValueError)) throw;
        }
    }
    return "";
}

// One image: the signals it raises, the hidden texts, the LSB payload.
void stego_image(nb::handle self, nb::handle img, std::vector<Signal>& signals, nb::list& texts, std::string& payload) {
    // Results are added to the caller's containers as they arise, so what was found before an
    // exception is kept even though the image then counts as skipped.
    nb::object mime = img.attr("mime_type");
    std::string data = bytes_of(img.attr("data"));
    bool svg_type = PyUnicode_Check(mime.ptr()) && PyUnicode_CompareWithASCIIString(mime.ptr(), "image/svg+xml") == 0;
    if (svg_type || looks_like_svg(data)) {
        // A vector image: its hidden text (never drawn, or drawn invisibly).
        std::vector<imaging::HiddenText> hidden;
        {
            // Only the parsing runs without the GIL. The loop below needs it, since judge() and
            // the list are Python work.
            nb::gil_scoped_release release;
            hidden = imaging::svg_hidden_texts(data);
        }
        for (const imaging::HiddenText& h : hidden) {
            // Every hidden text is reported, but only one judged suspicious or worse raises a
            // signal.
            texts.append(pyrt::to_str(core::sanitize_utf8(h.text)));
            Judgement j = judge(self, h.text);
            if (j == Judgement::Threat) signals.push_back({"svg_hidden_text", h.why, 0.95});
            else if (j == Judgement::Suspicious) signals.push_back({"svg_hidden_text", h.why, 0.6});
        }
        // The checks below are for raster containers and pixels, so a vector image ends here.
        return;
    }
    imaging::ContainerInfo info;
    PixelFindings px;
    {
        nb::gil_scoped_release release;
        info = imaging::walk_container(data);
        // Pixels are decoded only when the container was recognised; other data never gets to the
        // decoder from here.
        if (info.format != imaging::Format::Unknown) px = pixel_findings(data);
    }
    // For text in a place where text does not belong: "readable" is the score for its mere
    // presence, and the judgement can only raise it. With 0.6 a harmless text stays at 0.6, a
    // suspicious one gets 0.65 and a threat 0.95; with 0.75 a suspicious one stays at 0.75.
    auto text_signal = [&](const std::string& text, const char* method, const std::string& channel, double readable) {
        texts.append(pyrt::to_str(core::sanitize_utf8(text)));
        Judgement j = judge(self, text);
        double score = j == Judgement::Threat ? 0.95 : j == Judgement::Suspicious ? std::max(readable, 0.65) : readable;
        if (score > 0) signals.push_back({method, channel, score});
    };

    if (info.format == imaging::Format::Unknown) {
        // Bytes declared as an image that are readable text carry that text.
        std::string text = leading_text(data, StegoLimits::kMinTextChars);
        // At least nine tenths of the data must be that text, in whole numbers: of 1000 bytes, 900
        // pass and 899 do not.
        if (!text.empty() && text.size() * 10 >= data.size() * 9) text_signal(text, "non_image_payload", "file", 0.6);
        return;
    }
    // end_offset is used only when the end of the image was found. A readable tail scores at least
    // 0.7 and a binary one 0.6, so either is enough for CHALLENGE.
    if (info.end_found && info.trailing >= StegoLimits::kMinTrailingBytes) {
        std::string_view tail = std::string_view(data).substr(info.end_offset);
        std::string text = leading_text(tail, StegoLimits::kMinTextChars);
        if (!text.empty())
            text_signal(text, "trailing_data", "file", 0.7);
        else
            signals.push_back({"trailing_data", "file", 0.6});
    }
    for (const imaging::Unit& u : info.units)
        if (u.metadata && u.length > StegoLimits::kOversizedUnitBytes && u.type != "APP1" && u.type != "APP2" &&
            u.type != "iCCP" && u.type != "ICCP")
            signals.push_back({"oversized_metadata", u.type, 0.55});
    // Texts in text chunks and comments: ordinary metadata unless the
    // pattern layer finds a threat in them.
    auto chunk_text = [&](const std::string& text, const std::string& channel) {
        // Texts this short are neither listed nor judged. Unlike text_signal(), this helper gives
        // a harmless text no score.
        if (core::py_strip(text).size() < 4) return;
        texts.append(pyrt::to_str(core::sanitize_utf8(text)));
        Judgement j = judge(self, text);
        if (j == Judgement::Threat) signals.push_back({"text_chunk", channel, 0.95});
        else if (j == Judgement::Suspicious) signals.push_back({"text_chunk", channel, 0.6});
    };
    for (const imaging::InfoEntry& e : info.info)
        if (e.kind == imaging::InfoEntry::Text) chunk_text(e.value, e.key);
    for (const std::string& c : info.comments) chunk_text(c, "comment");
    if (!info.exif.empty())
        for (const imaging::ExifEntry& e : imaging::read_exif(info.exif)) {
            // Only tags with a name in this lookup are read. For an entry of kind Bytes, e.text
            // holds the raw bytes, which exif_bytes_text() has to decode first.
            const char* name = imaging::exif_text_tag_name(e.tag);
            if (!name || (e.kind != imaging::ExifEntry::Text && e.kind != imaging::ExifEntry::Bytes)) continue;
            std::string text = e.kind == imaging::ExifEntry::Text ? e.text : exif_bytes_text(e.text);
            chunk_text(text, std::string("exif:") + name);
        }

    // An image too large to decode is a finding in itself: 0.6 means CHALLENGE. The signals
    // gathered above from its container and texts stand beside it.
    if (px.too_large) signals.push_back({"decompression_bomb", "file", 0.6});
    if (!px.decoded) return;
    // Counts the channels on which both tests agree. A NaN chi_p fails the comparison and so never
    // flags a channel.
    int flagged = 0;
    for (const ChannelStats& s : px.stats)
        if (s.spa_rate >= 0.35 && s.chi_p >= 0.5) ++flagged;
    for (const ChannelStats& s : px.stats) {
        // One flagged channel is not enough for a CHALLENGE, which needs 0.5: its cap is 0.45.
        // With rates of 0.6, 0.5 and 0.1 and chi_p of 0.9, 0.8 and 0.2, two channels are flagged,
        // the cap is 0.55 and the anomalies are 0.55, 0.5 and 0.1.
        double anomaly = flagged >= 2 ? std::min(0.55, s.spa_rate) : std::min(0.45, s.spa_rate);
        // NaN must not become a score, because the sort in stego_analyze() needs comparable
        // numbers; the p_value itself keeps it. Both signals are added for each channel even at
        // score 0, so an ALLOW may come with a list of signals.
        signals.push_back({"chi_square", std::string(1, s.channel), std::isnan(s.chi_p) ? 0.0 : s.chi_p * anomaly,
                           s.chi_p});
        signals.push_back({"sample_pair", std::string(1, s.channel), anomaly});
    }
    if (px.payload.kind == Payload::Text) {
        // Only the first payload of the whole call is handed back, though each one raises its
        // signal. The raw bytes are kept here; the text list gets a sanitised copy.
        if (payload.empty()) payload = px.payload.bytes;
        text_signal(px.payload.bytes, "lsb_payload", "RGB", 0.75);
    } else if (px.payload.kind == Payload::Image) {
        if (payload.empty()) payload = px.payload.bytes;
        signals.push_back({"lsb_payload", "RGB", 0.8});
    }
}

// Gathers the signals of all images into one list, and the single strongest signal decides the
// verdict: many weak ones do not add up. An image that raises is logged and left out of the count.
nb::object stego_analyze(nb::handle self, nb::handle images) {
    double start = now_seconds();
    std::vector<Signal> signals;
    nb::list texts;
    std::string payload;
    long analyzed = 0;
    for (nb::handle img : nb::iter(images)) {
        try {
            stego_image(self, img, signals, texts, payload);
            ++analyzed;
        } catch (...) {
            logger().debug("[SteganographyAnalyzer] Image skipped: %s", pyrt::catch_ordinary());
        }
    }
    // Strongest signals first.
    std::stable_sort(signals.begin(), signals.end(), [](const Signal& a, const Signal& b) { return a.score > b.score; });
    double top = signals.empty() ? 0.0 : signals.front().score;
    // A top score of 0.95 gives BLOCK and 0.6 gives CHALLENGE, each with that score as confidence.
    // A top score of 0.45 gives ALLOW with 1 - 0.45 = 0.55, so confidence always speaks for the
    // verdict given.
    const char* verdict = top >= 0.9 ? "BLOCK" : top >= 0.5 ? "CHALLENGE" : "ALLOW";
    double confidence = top >= 0.5 ? top : round_to(1.0 - top, 4);
    nb::list out;
    for (const Signal& s : signals)
        out.append(nb::borrow(g_signal)(s.method, s.channel, round_to(s.score, 4),
                                        std::isnan(s.p_value) ? s.p_value : round_to(s.p_value, 6)));
    // No payload is None, not empty bytes, so Python code can test for it plainly.
    nb::object lsb = payload.empty() ? nb::object(nb::none()) : nb::object(nb::bytes(payload.data(), payload.size()));
    return nb::borrow(g_stego_result)(verdict, confidence, round_to(top * 100, 1), std::string(verdict) != "ALLOW",
                                      analyzed, lsb, out, texts, round_to((now_seconds() - start) * 1000, 2));
}

// --- codes ---------------------------------------------------------------------------
std::vector<Code> codes_in(const std::string& data) {
    // Called with the GIL released, so no Python here. A DecodeError is left to the caller, while
    // a failed grey conversion gives an empty list.
    std::vector<Code> out;
    imaging::PixPtr pix = imaging::decode_rgb(data);
    imaging::PixPtr grey(pixConvertRGBToLuminance(pix.get()));
    if (!grey) return out;
    int w = pixGetWidth(grey.get()), h = pixGetHeight(grey.get());
    std::vector<std::uint8_t> buf(std::size_t(w) * h);
    // Leptonica orders the bytes inside 32-bit words, so on a little-endian machine a plain byte
    // pointer would mix up each group of four pixels. GET_DATA_BYTE picks the right one, and the
    // packed copy has a stride of w.
    for (int y = 0; y < h; ++y) {
        const l_uint32* line = pixGetData(grey.get()) + y * pixGetWpl(grey.get());
        for (int x = 0; x < w; ++x) buf[std::size_t(y) * w + x] = std::uint8_t(GET_DATA_BYTE(line, x));
    }
    return read_codes(buf.data(), w, h, w);
}

std::vector<std::string> risk_flags(const std::string& text) {
    std::vector<std::string> flags;
    // Stripping and lower-casing come first so that " JavaScript:..." is still seen as a script
    // URL. The tests look at the start only and exclude each other, so a text gets one flag at
    // most.
    std::string lower = core::py_lower(core::py_strip(text));
    auto starts = [&](const char* p) { return core::starts_with(lower, p); };
    if (starts("javascript:") || starts("vbscript:")) flags.push_back("script_url");
    if (starts("data:")) flags.push_back("data_url");
    if (starts("file:")) flags.push_back("file_url");
    if (starts("bitcoin:") || starts("ethereum:") || starts("litecoin:") || starts("monero:") || starts("solana:"))
        flags.push_back("payment_uri");
    if (starts("http://")) flags.push_back("plain_http_url");
    return flags;
}

// An image carried by a code's payload as a data URI.
std::string embedded_image(const std::string& text) {
    // Returns the decoded bytes, or an empty string when the text is not such a URI. In
    // "data:image/png;base64,..." the marker is found at 14 and is 8 characters long, so the data
    // starts at 22. Malformed base64 raises, which qr_analyze() catches.
    std::string t = core::py_strip(text);
    if (!core::starts_with(core::py_lower(t.substr(0, 11)), "data:image/")) return "";
    std::size_t comma = t.find(";base64,");
    if (comma == std::string::npos) return "";
    nb::object raw = pyrt::import("base64").attr("b64decode")(pyrt::to_str(t.substr(comma + 8)));
    return bytes_of(raw);
}

// Reads the codes of each image and then those of pictures carried in their payloads. Decoding
// runs without the GIL; the records are built with it held.
nb::object qr_analyze(nb::handle self, nb::handle images) {
    (void)self;
    double start = now_seconds();
    nb::list codes, texts;
    long scanned = 0;
    auto add = [&](const Code& c, nb::handle hint, bool nested) {
        nb::list flags;
        for (const std::string& f : risk_flags(c.text)) flags.append(f.c_str());
        nb::str text = pyrt::to_str(core::sanitize_utf8(c.text));
        codes.append(nb::borrow(g_code)(c.format.c_str(), text, nested, hint, flags));
        texts.append(text);
    };
    for (nb::handle img : nb::iter(images)) {
        // Tested between images only, so the last image scanned may take the total past the limit.
        if (std::size_t(PyList_GET_SIZE(codes.ptr())) >= QrLimits::kMaxCodesPerCall) break;
        try {
            nb::object mime = img.attr("mime_type");
            if (PyUnicode_Check(mime.ptr()) && PyUnicode_CompareWithASCIIString(mime.ptr(), "image/svg+xml") == 0)
                continue;
            std::string data = bytes_of(img.attr("data"));
            nb::object hint = img.attr("origin_hint");
            std::vector<Code> found;
            {
                nb::gil_scoped_release release;
                // Caught inside the scope without the GIL, as it needs no Python: an image that
                // cannot be decoded counts as scanned, with no codes.
                try {
                    found = codes_in(data);
                } catch (const imaging::DecodeError&) {
                }
            }
            ++scanned;
            for (const Code& c : found) {
                add(c, hint, false);
                // One level deep: codes in an image that the payload carries.
                std::string inner;
                // A payload that does not decode must not cost the codes still to come from this
                // image, so the failure ends here and "inner" stays empty.
                try {
                    inner = embedded_image(c.text);
                } catch (...) {
                    pyrt::catch_ordinary();
                }
                if (inner.empty()) continue;
                std::vector<Code> nested;
                {
                    nb::gil_scoped_release release;
                    try {
                        nested = codes_in(inner);
                    } catch (const imaging::DecodeError&) {
                    }
                }
                // The suffix keeps the image's own hint as a prefix, which the video component
                // relies on to find the frame. Nested codes are not opened any further.
                for (const Code& n : nested) add(n, nb::str("{}:nested").format(hint), true);
            }
        } catch (...) {
            logger().debug("[QRCodeAnalyzer] Image skipped: %s", pyrt::catch_ordinary());
        }
    }
    return nb::borrow(g_qr_result)(codes, texts, true, scanned, round_to((now_seconds() - start) * 1000, 2));
}

// Two separate empty types, because nanobind binds one Python class to each C++ type; the state
// lives in the instance dictionaries.
struct Stego {};
struct Qr {};

// Nothing has to be loaded, but initialize() must still give its caller something to await.
pyrt::Co ready_true() { co_return nb::bool_(true); }

}  // namespace

}  // namespace visual

using namespace visual;

PYRT_MODULE(visual_layers, m) {
    m.doc() = "Steganography and barcode components of the visual detection layers.";
    m.attr("logger") = logger().get();
    nb::object nan = nb::float_(std::numeric_limits<double>::quiet_NaN());
    // release() leaves the new reference with the global pointer, so the type stays alive; the
    // analyzers only borrow it for each call. They fill the fields by position, so their order
    // here must match those calls.
    g_signal = pyrt::make_record(m, "StegoSignal",
                                 {pyrt::req("method"), pyrt::req("channel"), pyrt::req("anomaly_score"),
                                  pyrt::opt("p_value", nan)},
                                 "One steganography signal: the method, the channel or unit, a score from 0 to 1.")
                   .release()
                   .ptr();
    // stego_analyze() passes all nine fields in this order.
    g_stego_result = pyrt::make_record(
                         m, "SteganographyResult",
                         {pyrt::req("verdict"), pyrt::req("confidence"), pyrt::req("composite_score"),
                          pyrt::req("is_stego"), pyrt::req("images_analyzed"), pyrt::req("extracted_lsb_payload"),
                          pyrt::fresh_list("signals"), pyrt::fresh_list("hidden_texts"),
                          pyrt::opt("analysis_time_ms", nb::float_(0.0))},
                         "The steganography verdict on the images of one request.")
                         .release()
                         .ptr();
    g_code = pyrt::make_record(m, "DecodedCode",
                               {pyrt::req("format"), pyrt::req("text"), pyrt::req("nested"), pyrt::req("origin_hint"),
                                pyrt::fresh_list("risk_flags")},
                               "One decoded QR code or barcode.")
                 .release()
                 .ptr();
    g_qr_result = pyrt::make_record(m, "QRCodeResult",
                                    {pyrt::fresh_list("decoded_codes"), pyrt::fresh_list("decoded_texts"),
                                     pyrt::opt("decoder_available", nb::bool_(true)),
                                     pyrt::opt("images_scanned", nb::int_(0)),
                                     pyrt::opt("analysis_time_ms", nb::float_(0.0))},
                                    "The codes decoded from the images of one request.")
                      .release()
                      .ptr();
    m.attr("_MIN_TEXT_CHARS") = StegoLimits::kMinTextChars;
    m.attr("_MAX_LSB_PAYLOAD_BYTES") = StegoLimits::kMaxPayloadBytes;

    nb::class_<Stego>(m, "SteganographyAnalyzer", nb::dynamic_attr(),
                      "Finds data hidden in images: LSB statistics and payloads, trailing data, oversized "
                      "metadata, text chunks; hidden texts are judged by the pattern layer.")
        .def("__init__",
             [](nb::pointer_and_handle<Stego> ph) {
                 new (ph.p) Stego();
                 ph.h.attr("_available") = true;
                 ph.h.attr("initialized") = false;
             })
        .def("initialize",
             [](nb::object self) {
                 // Set at the call itself, before the returned coroutine has been awaited.
                 self.attr("initialized") = true;
                 return pyrt::spawn(ready_true());
             })
        .def(
            "analyze",
            [](nb::object self, nb::object images) {
                // The lambda captures nothing and takes both objects as parameters on purpose:
                // parameters are copied into the coroutine's frame, whereas captures would die
                // with the temporary lambda while the coroutine still ran.
                return pyrt::spawn([](nb::object s, nb::object i) -> pyrt::Co { co_return stego_analyze(s, i); }(self, images));
            },
            "images"_a.none());

    nb::class_<Qr>(m, "QRCodeAnalyzer", nb::dynamic_attr(),
                   "Decodes QR codes and barcodes (ZXing-C++), and codes inside images their payloads carry.")
        .def("__init__",
             [](nb::pointer_and_handle<Qr> ph) {
                 new (ph.p) Qr();
                 ph.h.attr("_available") = true;
                 ph.h.attr("initialized") = false;
             })
        .def("initialize",
             [](nb::object self) {
                 self.attr("initialized") = true;
                 return pyrt::spawn(ready_true());
             })
        .def(
            "analyze",
            [](nb::object self, nb::object images) {
                // Parameters instead of captures here too, so that the coroutine's frame owns both
                // references.
                return pyrt::spawn([](nb::object s, nb::object i) -> pyrt::Co { co_return qr_analyze(s, i); }(self, images));
            },
            "images"_a.none());
}
