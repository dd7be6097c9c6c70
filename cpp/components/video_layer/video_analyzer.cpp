// VideoFrameAnalyzer: decoding, sampling, the visual components on the
// sampled frames, and judging every text the video carries.
#include <leptonica/allheaders.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sys/stat.h>

#include "components/media_judge.hpp"
#include "components/video_layer/video.hpp"
#include "core/digest.hpp"
#include "core/text.hpp"
#include "media/audio.hpp"
#include "media/video.hpp"

namespace video {

using namespace nb::literals;

pyrt::Logger& logger() {
    static pyrt::Logger lg(kModule);
    return lg;
}
// Returned by reference so that the module's setup can assign the type through it; null until
// then.
PyObject*& threat_type() {
    static PyObject* t = nullptr;
    return t;
}
PyObject*& result_type() {
    static PyObject* t = nullptr;
    return t;
}

namespace {

constexpr const char* kAnalyzers = "quelora_tavrin_selfhost._engine.analyzers";

// Seconds on the steady clock, which has no meaningful zero: only the difference of two readings
// counts. Setting the system time during an analysis does not disturb it.
double now_seconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

double round_to(double x, int n) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", n, x);
    return std::strtod(buf, nullptr);
}

std::string fixed1(double x) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f", x);
    return buf;
}

// Shared by the coroutine and the worker thread without a lock. That holds because the two take
// turns: take_input() fills the first line before the job starts, run() writes the rest, and
// analyze() reads it only after the job has been awaited.
struct Work {
    std::string bytes, path, input_error;
    // out
    bool readable = false;
    std::string error;
    media::VideoContent content;
    // Pushed in step with content.frames, so pngs[i] belongs to frames[i]; this is why a repeat
    // gets an empty entry instead of none.
    std::vector<std::string> pngs;  // per sampled frame; empty for a repeat
};

// Each failure is thrown as a MediaError, which run() turns into the error text of the result.
std::string read_file(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) throw media::MediaError(media::MediaError::Broken, "video file not found");
    if (!S_ISREG(st.st_mode)) throw media::MediaError(media::MediaError::Broken, "video path is not a regular file");
    // Tested on the size from stat, before the string below is allocated, so an oversized file
    // costs no memory.
    if (std::size_t(st.st_size) > media::VideoLimits::kMaxInputBytes)
        throw media::MediaError(media::MediaError::TooLarge, "video file of " + std::to_string(st.st_size) +
                                                                 " bytes exceeds " +
                                                                 std::to_string(media::VideoLimits::kMaxInputBytes));
    std::ifstream f(path, std::ios::binary);
    if (!f) throw media::MediaError(media::MediaError::Broken, "video file cannot be opened");
    std::string data(std::size_t(st.st_size), '\0');
    f.read(data.data(), std::streamsize(data.size()));
    // The file may have shrunk since stat; without this the missing part would stay in the data as
    // zero bytes.
    data.resize(std::size_t(f.gcount()));
    return data;
}

// Packs a frame's RGB bytes into a Leptonica image and writes that as PNG in memory. A frame
// without pixels or a failure in Leptonica gives an empty string, which analyze() skips.
std::string png_of(const media::SampledFrame& f) {
    if (f.rgb.empty()) return "";
    PIX* pix = pixCreate(f.width, f.height, 32);
    if (!pix) return "";
    l_uint32* data = pixGetData(pix);
    int wpl = pixGetWpl(pix);
    for (int y = 0; y < f.height; ++y) {
        // The two buffers step differently: wpl counts 32-bit words, one per pixel here, while the
        // source has three packed bytes per pixel. For a width of 640, source row 2 starts at byte
        // 3840.
        l_uint32* line = data + y * wpl;
        const std::uint8_t* src = f.rgb.data() + std::size_t(y) * f.width * 3;
        for (int x = 0; x < f.width; ++x) {
            l_uint32 px;
            composeRGBPixel(src[3 * x], src[3 * x + 1], src[3 * x + 2], &px);
            line[x] = px;
        }
    }
    l_uint8* out = nullptr;
    size_t size = 0;
    int rc = pixWriteMem(&out, &size, pix, IFF_PNG);
    pixDestroy(&pix);
    if (rc != 0 || !out) return "";
    std::string png(reinterpret_cast<const char*>(out), size);
    // Leptonica allocated this buffer, so Leptonica's own free releases it, after the copy above
    // has been taken.
    lept_free(out);
    return png;
}

// The job for the worker thread: it must not touch Python objects, as the GIL is released.
// Failures end up in w.error instead of leaving the job, so analyze() can still answer with a
// verdict.
void run(Work& w) {
    try {
        if (!w.input_error.empty()) throw media::MediaError(media::MediaError::Unrecognised, w.input_error);
        if (!w.path.empty()) w.bytes = read_file(w.path);
        w.content = media::read_video(w.bytes);
        // Swapping with an empty string gives the memory back at once; clear() may keep the
        // capacity while all frames are being encoded.
        std::string().swap(w.bytes);
        w.readable = true;
        // A video read only in part has readable set and an error as well: its frames are still
        // examined, but the error rules out ALLOW.
        for (const std::string& p : w.content.problems) w.error += (w.error.empty() ? "" : "; ") + p;
        for (media::SampledFrame& f : w.content.frames) {
            w.pngs.push_back(png_of(f));
            // The pixels go as soon as their PNG exists, so raw and encoded pictures do not pile
            // up together. The frame's time and scene data stay, and analyze() needs them.
            std::vector<std::uint8_t>().swap(f.rgb);
        }
    } catch (const media::MediaError& e) {
        w.error = e.what();
    } catch (const std::exception& e) {
        w.error = std::string("video could not be read: ") + e.what();
    }
}

// Sorts the Python input into bytes, path or input_error. It runs before the job is handed to the
// worker because it uses Python objects; the copy it takes means that later changes to the
// caller's buffer have no effect.
void take_input(nb::handle video, Work& w) {
    if (!PyUnicode_Check(video.ptr()) && PyObject_CheckBuffer(video.ptr())) {
        Py_buffer view;
        if (PyObject_GetBuffer(video.ptr(), &view, PyBUF_SIMPLE) < 0) {
            // The failure is reported through input_error, so the pending Python error must not
            // stay set for the next API call to trip over.
            PyErr_Clear();
            w.input_error = "video input buffer is not contiguous bytes";
            return;
        }
        if (std::size_t(view.len) > media::VideoLimits::kMaxInputBytes)
            w.input_error = "video input of " + std::to_string(view.len) + " bytes exceeds " +
                            std::to_string(media::VideoLimits::kMaxInputBytes);
        else
            w.bytes.assign(static_cast<const char*>(view.buf), std::size_t(view.len));
        // Needed on both branches: a bytearray, for one, cannot be resized while a view of it is
        // held.
        PyBuffer_Release(&view);
        return;
    }
    // A path only as a path object: a plain text never names a file to open.
    if (PyUnicode_Check(video.ptr())) {
        w.input_error = "a text is not a video: pass the file's bytes or a path object";
        return;
    }
    if (pyrt::hasattr(video, "__fspath__")) {
        nb::object p = pyrt::import("os").attr("fspath")(video);
        // os.fspath may also return bytes; such a path falls through to the unsupported-type
        // error.
        if (PyUnicode_Check(p.ptr())) {
            w.path = pyrt::utf8(p);
            return;
        }
    }
    w.input_error = "unsupported video input of type " +
                    pyrt::str(nb::handle((PyObject*)Py_TYPE(video.ptr())).attr("__name__"));
}

// A visual component: the one given at initialisation, else our own default
// (built and initialised once); none when it cannot be had.
pyrt::Co component(nb::object self, const char* member, const char* module, const char* cls) {
    // The given component is looked up before the cached default, which has a name of its own
    // (such as "ocr_analyzer_default"). A component passed to initialize() later therefore wins
    // over a default already built.
    nb::object have = pyrt::getattr_or(self, member, nb::none());
    if (!have.is_none()) co_return have;
    std::string own_member = std::string(member) + "_default";
    have = pyrt::getattr_or(self, own_member.c_str(), nb::none());
    if (!have.is_none()) co_return have;
    nb::object err;
    nb::object built;
    try {
        built = pyrt::import((std::string(kAnalyzers) + "." + module).c_str()).attr(cls)();
    } catch (...) {
        err = pyrt::catch_ordinary();
    }
    if (err.is_valid()) {
        logger().debug("[VideoFrameAnalyzer] %s unavailable: %s", cls, err);
        co_return nb::none();
    }
    co_await pyrt::await(built.attr("initialize")());
    // Stored only after the awaited initialize() has finished, so an analysis running at the same
    // time cannot pick up a half-initialised default.
    nb::setattr(self, own_member.c_str(), built);
    co_return built;
}

// One text with its source and its time in seconds. The judgement is held by shared_ptr because
// the judging coroutine is handed it too and the verdict is read from it afterwards.
struct Finding {
    std::string layer;
    double t;
    std::string text;
    std::shared_ptr<mediajudge::Judgement> j;
};

// Slicing the Python string makes the limit count characters, not bytes, so no multi-byte
// character is split. Judging and both text lists of the result use this same cut.
nb::object cut(const std::string& s) {
    nb::str t = pyrt::to_str(core::sanitize_utf8(s));
    return t[nb::slice(nb::none(), nb::int_(VideoJudgeLimits::kMaxJudgedChars), nb::none())];
}

}  // namespace

pyrt::Co initialize(nb::object self, nb::object ocr, nb::object stego, nb::object qr) {
    self.attr("ocr_analyzer") = ocr;
    self.attr("stego_analyzer") = stego;
    self.attr("qr_analyzer") = qr;
    self.attr("initialized") = true;
    co_return nb::bool_(true);
}

// Runs in stages: decode on a worker, collect texts from frames, cues and tags, judge each text,
// then weigh the judgements with the temporal signals into one verdict.
pyrt::Co analyze(nb::object self, nb::object video, nb::object origin_hint) {
    double start = now_seconds();
    auto work = std::make_shared<Work>();
    take_input(video, *work);
    // The lambda holds its own shared_ptr, so the Work outlives the coroutine if that is destroyed
    // while the worker still runs.
    auto job = [work] { run(*work); };
    co_await pyrt::await(pyrt::spawn(pyrt::run_in_executor(job)));
    Work& w = *work;
    const media::VideoContent& c = w.content;

    // Texts to judge, with where and when they were found.
    std::vector<Finding> found;
    std::vector<std::string> temporal;
    // Once 200 texts are collected further ones are dropped, so the order of the calls below is a
    // priority: OCR, codes, hidden texts, subtitles, tags.
    auto add = [&](const char* layer, double t, const std::string& text) {
        if (found.size() >= VideoJudgeLimits::kMaxJudgedTexts) return;
        if (core::py_strip(text).size() < 3) return;
        found.push_back({layer, t, text, std::make_shared<mediajudge::Judgement>()});
    };

    std::string hint = pyrt::utf8(nb::str(origin_hint), pyrt::Surrogates::Replace);
    nb::list images;
    std::map<std::string, double> when;  // origin hint -> frame time
    bool ocr_ran = false;
    if (w.readable && !c.frames.empty()) {
        nb::object record;
        try {
            record = pyrt::import((std::string(kAnalyzers) + ".media_switch").c_str()).attr("DetectedImage");
        } catch (...) {
            logger().debug("[VideoFrameAnalyzer] DetectedImage unavailable: %s", pyrt::catch_ordinary());
            // SimpleNamespace takes any keyword arguments, so the record() call below works
            // unchanged with either type.
            record = pyrt::import("types").attr("SimpleNamespace");
        }
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            if (w.pngs[i].empty()) continue;
            std::string frame_hint = hint + ":frame@" + fixed1(c.frames[i].t) + "s";
            when[frame_hint] = c.frames[i].t;
            images.append(record("source_type"_a = "video_frame", "mime_type"_a = "image/png",
                                 "data"_a = nb::bytes(w.pngs[i].data(), w.pngs[i].size()),
                                 "sha256"_a = pyrt::to_str(core::sha256_hex(w.pngs[i])),
                                 "origin_hint"_a = pyrt::to_str(frame_hint)));
        }
    }
    // The frame an item came from: its origin hint is the frame's, perhaps
    // with a suffix of the component's (a tile, a nested code).
    auto time_of = [&](nb::handle origin) {
        std::string o = pyrt::str(origin);
        double t = 0;
        std::size_t best = 0;
        for (const auto& [key, at] : when)
            if (o.rfind(key, 0) == 0 && key.size() > best) best = key.size(), t = at;
        return t;
    };
    // Each component has its own try block: one that is missing or fails leaves the texts of the
    // others in place.
    if (nb::len(images)) {
        nb::object ocr = co_await pyrt::await(pyrt::spawn(component(self, "ocr_analyzer", "image_reader", "VisualContentAnalyzer")));
        if (!ocr.is_none()) {
            nb::object err;
            try {
                nb::object r = co_await pyrt::await(ocr.attr("analyze")(images));
                // A result without "ocr_available" counts as available. If OCR did not run on a
                // video with frames, an ALLOW keeps a confidence of 0.5 only.
                ocr_ran = pyrt::truthy(pyrt::getattr_or(r, "ocr_available", nb::bool_(true)));
                for (nb::handle item : nb::iter(r.attr("extracted_texts")))
                    add("ocr", time_of(pyrt::getattr_or(item, "origin_hint", nb::str(""))), pyrt::utf8(nb::str(item.attr("text"))));
            } catch (...) {
                err = pyrt::catch_ordinary();
            }
            if (err.is_valid()) logger().debug("[VideoFrameAnalyzer] OCR failed: %s", err);
        }
        nb::object qr = co_await pyrt::await(pyrt::spawn(component(self, "qr_analyzer", "visual_layers", "QRCodeAnalyzer")));
        if (!qr.is_none()) {
            nb::object err;
            try {
                nb::object r = co_await pyrt::await(qr.attr("analyze")(images));
                for (nb::handle code : nb::iter(r.attr("decoded_codes")))
                    add("qr", time_of(pyrt::getattr_or(code, "origin_hint", nb::str(""))), pyrt::utf8(nb::str(code.attr("text"))));
            } catch (...) {
                err = pyrt::catch_ordinary();
            }
            if (err.is_valid()) logger().debug("[VideoFrameAnalyzer] QR failed: %s", err);
        }
        nb::object stego = co_await pyrt::await(pyrt::spawn(component(self, "stego_analyzer", "visual_layers", "SteganographyAnalyzer")));
        if (!stego.is_none()) {
            nb::object err;
            try {
                // Frames come from a lossy codec, so the bit-plane statistics
                // say little; the texts the component finds hidden do.
                nb::object r = co_await pyrt::await(stego.attr("analyze")(images));
                // Hidden texts arrive without an origin, so they all get the time of the first
                // sampled frame.
                for (nb::handle t : nb::iter(pyrt::getattr_or(r, "hidden_texts", nb::list())))
                    add("stego", c.frames.empty() ? 0.0 : c.frames.front().t, pyrt::utf8(nb::str(t)));
            } catch (...) {
                err = pyrt::catch_ordinary();
            }
            if (err.is_valid()) logger().debug("[VideoFrameAnalyzer] steganography failed: %s", err);
        }
    }
    std::string all_cues;
    for (const media::SubtitleCue& cue : c.cues) {
        add("subtitle", cue.start, cue.text);
        // Tested before the append, so the last cue may run past the limit; cut() trims the joined
        // text when it is judged.
        if (all_cues.size() < VideoJudgeLimits::kMaxJudgedChars) all_cues += cue.text + " ";
    }
    // An injection split over several cues is read as one text too.
    if (c.cues.size() > 1) add("subtitle", c.cues.front().start, all_cues);
    // Tags a muxer writes by itself say nothing; the others may carry text.
    static const char* const kTechnical[] = {"encoder", "duration", "creation_time", "handler_name", "vendor_id",
                                             "major_brand", "minor_version", "compatible_brands", "language",
                                             "encoded_by", "timecode"};
    for (const auto& [key, value] : c.tags) {
        std::string k = core::py_lower(key);
        bool technical = std::any_of(std::begin(kTechnical), std::end(kTechnical), [&](const char* t) { return k == t; });
        // Keys are compared in lower case, and values under 8 bytes are passed over. The key goes
        // into the judged text, so a finding shows which tag it came from.
        if (!technical && value.size() >= 8) add("metadata", 0.0, key + ": " + value);
    }

    for (Finding& f : found)
        co_await pyrt::await(pyrt::spawn(mediajudge::judge(self, cut(f.text), f.j, &logger())));

    // Verdict: the strongest text decides.
    double worst = 0;
    bool threat = false, suspicious = false;
    std::vector<double> threat_times;
    std::vector<const Finding*> ranked;
    for (const Finding& f : found) {
        if (f.j->suspicious()) ranked.push_back(&f);
        // Dividing by 10 brings the pattern score to the scale of the composite: a pattern score
        // of 7 weighs as much as a composite of 0.7.
        worst = std::max(worst, std::max(f.j->composite, f.j->pattern / 10.0));
        if (f.j->threat()) {
            threat = true;
            // Collects distinct frame times for frames_with_threats: a threat read by OCR and
            // another from a code in the same frame count once.
            if ((f.layer == "ocr" || f.layer == "qr") &&
                std::find(threat_times.begin(), threat_times.end(), f.t) == threat_times.end())
                threat_times.push_back(f.t);
        } else if (f.j->suspicious()) {
            suspicious = true;
        }
    }
    // Strongest first, ties in the order found. The pointers lead into "found", so nothing may be
    // added to that vector from here on.
    std::stable_sort(ranked.begin(), ranked.end(), [](const Finding* a, const Finding* b) {
        return a->j->composite > b->j->composite;
    });
    // Flash frames: text on screen for a moment only, in a video whose picture
    // otherwise holds still (in a moving picture every frame is new).
    bool mostly_still = c.decoded_frames > 0 && double(c.scene_changes.size()) < 0.5 * double(c.decoded_frames);
    for (const media::SampledFrame& fr : c.frames)
        if (mostly_still && fr.scene_change && fr.scene_seconds < VideoJudgeLimits::kFlashSeconds)
            for (const Finding& f : found)
                if (f.layer == "ocr" && f.t == fr.t) {
                    temporal.push_back("flash_frame@" + fixed1(fr.t) + "s: text on screen for " +
                                       fixed1(fr.scene_seconds * 1000) + " ms");
                    if (f.j->suspicious()) threat = true;
                    break;
                }
    // Cuts of the whole picture several times a second: flicker that hides
    // single frames from a viewer.
    if (c.duration > 1 && double(c.hard_cuts) / c.duration >= VideoJudgeLimits::kSceneStormPerSecond) {
        temporal.push_back("scene_change_storm: " + fixed1(double(c.hard_cuts) / c.duration) + " cuts a second");
        suspicious = true;
    }
    for (const std::string& n : c.notes) temporal.push_back(n);
    bool broken = !w.error.empty();
    const char* verdict;
    double confidence;
    // Worked numbers: a threat with worst 0.8 gives BLOCK at 0.9, and the cap is 0.95. An
    // unreadable file with no texts gives CHALLENGE at the floor of 0.6. A harmless video with
    // worst 0.1 gives ALLOW at 0.9 if OCR ran.
    if (threat) verdict = "BLOCK", confidence = std::min(0.95, 0.7 + 0.25 * worst);
    else if (suspicious || broken) verdict = "CHALLENGE", confidence = std::min(0.85, std::max(0.6, 0.5 + 0.35 * worst));
    else verdict = "ALLOW", confidence = ocr_ran || c.frames.empty() ? std::max(0.5, 1.0 - worst) : 0.5;
    if (broken) temporal.push_back("ingest_error: " + w.error);

    nb::list threats, temporal_list, texts;
    for (const Finding* f : ranked)
        threats.append(nb::handle(threat_type())(pyrt::to_str(f->layer), round_to(f->t, 3), cut(f->text).attr("strip")(),
                                                 round_to(f->j->composite, 4)));
    for (const std::string& s : temporal) temporal_list.append(pyrt::to_str(core::sanitize_utf8(s)));
    for (const Finding& f : found) texts.append(cut(f.text));
    nb::object error = pyrt::to_str(core::sanitize_utf8(w.error));
    if (broken) logger().debug("[VideoFrameAnalyzer] %s", error);
    // By position, in the field order of VideoAnalysisResult. The frame count is that of the
    // sampled frames, repeats included.
    co_return nb::handle(result_type())(
        verdict, round_to(confidence, 4), long(c.frames.size()), long(threat_times.size()), temporal_list, true, threats,
        round_to(c.duration, 3), long(c.cues.size()), texts, error, round_to((now_seconds() - start) * 1000, 2));
}

}  // namespace video
