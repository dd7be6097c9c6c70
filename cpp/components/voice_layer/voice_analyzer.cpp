// VoiceAnalyzer: reading, measuring, transcribing and judging one input.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <deque>
#include <fstream>
#include <sys/stat.h>
#include <unordered_set>

#include "components/media_judge.hpp"
#include "components/voice_layer/voice.hpp"
#include "core/digest.hpp"
#include "core/text.hpp"
#include "media/audio.hpp"
#include "media/audio_signals.hpp"
#include "media/recogniser.hpp"

namespace voice {

using namespace nb::literals;

pyrt::Logger& logger() {
    static pyrt::Logger lg(kModule);
    return lg;
}
// Returns a reference to the slot itself, so assigning through the call stores the Python type. It
// holds null until then, and analyze() calls whatever is stored here to build each entry of the
// details list.
PyObject*& signal_type() {
    static PyObject* t = nullptr;
    return t;
}
PyObject*& result_type() {
    static PyObject* t = nullptr;
    return t;
}

namespace {

// Steady clock, so a change of the wall time cannot distort an elapsed time. The value has no
// meaning by itself; analyze() uses the difference of two.
double now_seconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Rounds through decimal text, so the result is the double nearest to the printed decimal:
// round_to(0.71249, 4) prints 0.7125 and reads that back.
double round_to(double x, int n) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", n, x);
    return std::strtod(buf, nullptr);
}

bool exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

// Where the recogniser's English model lives: the assets directory's copy
// first, then the system's.
std::string model_dir(nb::handle assets_dir) {
    // The mdef file stands for the whole model: a directory without it is passed over. An empty
    // result means neither place has one, which init() turns into None.
    if (!assets_dir.is_none()) {
        std::string own = pyrt::utf8(nb::str(assets_dir)) + "/pocketsphinx/en-us";
        if (exists(own + "/en-us/mdef")) return own;
    }
    std::string sys = media::Recogniser::kSystemModel;
    return exists(sys + "/en-us/mdef") ? sys : "";
}

// --- the input, taken on the loop thread --------------------------------------
struct Input {
    // Carries either bytes or a path, or else an error that run() reports instead of reading. The
    // rate, channels and format count when raw is set; otherwise read_audio() gets the bytes
    // alone.
    std::string bytes;
    std::string path;  // read on the worker
    bool raw = false;
    int rate = 0, channels = 1;
    std::string format = "s16le";
    std::string error;
};

// The return value says whether the object was taken as a buffer, not whether that succeeded: true
// with error set means the right kind of object but unusable. False lets input_of() try the next
// form.
bool take_buffer(nb::handle o, std::string& out, std::string& error) {
    if (PyUnicode_Check(o.ptr()) || !PyObject_CheckBuffer(o.ptr())) return false;
    Py_buffer view;
    if (PyObject_GetBuffer(o.ptr(), &view, PyBUF_SIMPLE) < 0) {
        // The failure travels on as text in error, so the pending Python exception must be cleared
        // or it would surface in a later, unrelated call.
        PyErr_Clear();
        error = "audio input buffer is not contiguous bytes";
        return true;
    }
    // The size is checked before the copy, so an oversized buffer is never duplicated. Both
    // branches fall through to the release below; returning early here would keep the exporter's
    // buffer locked.
    if (std::size_t(view.len) > media::AudioLimits::kMaxInputBytes)
        error = "audio input of " + std::to_string(view.len) + " bytes exceeds " +
                std::to_string(media::AudioLimits::kMaxInputBytes);
    else
        out.assign(static_cast<const char*>(view.buf), std::size_t(view.len));
    PyBuffer_Release(&view);
    return true;
}

// A missing key and an explicit None both give the default. True and False are refused although
// Python counts them as integers.
long int_field(nb::handle map, const char* key, long dflt) {
    nb::object v = map.attr("get")(key, nb::none());
    if (v.is_none()) return dflt;
    if (!PyLong_Check(v.ptr()) || PyBool_Check(v.ptr())) throw std::invalid_argument(std::string(key) + " must be an integer");
    long r = PyLong_AsLong(v.ptr());
    // -1 is both a legal value and the error mark of PyLong_AsLong, so the pending exception tells
    // them apart.
    if (r == -1 && PyErr_Occurred()) {
        PyErr_Clear();
        throw std::invalid_argument(std::string(key) + " out of range");
    }
    return r;
}

Input input_of(nb::handle audio) {
    Input in;
    if (take_buffer(audio, in.bytes, in.error)) return in;
    if (PyDict_Check(audio.ptr())) {
        nb::object pcm = audio.attr("get")("pcm", nb::none());
        if (pcm.is_none() || !take_buffer(pcm, in.bytes, in.error)) {
            in.error = "raw PCM input needs its samples as bytes under 'pcm'";
            return in;
        }
        try {
            in.raw = true;
            // Clamped while still a long, so that narrowing to int cannot wrap: 5000000000 becomes
            // 1073741824, and any negative number becomes -1. A missing rate goes on as 0.
            in.rate = int(std::clamp<long>(int_field(audio, "sample_rate", 0), -1, 1 << 30));
            in.channels = int(std::clamp<long>(int_field(audio, "channels", 1), -1, 1 << 30));
            nb::object fmt = audio.attr("get")("sample_format", "s16le");
            if (!PyUnicode_Check(fmt.ptr())) throw std::invalid_argument("sample_format must be a text");
            in.format = pyrt::utf8(fmt);
        } catch (const std::invalid_argument& e) {
            in.error = std::string("raw PCM input: ") + e.what();
        }
        return in;
    }
    // A path only as a path object: a plain text may be anything (a
    // transcript, text from a user) and never names a file to open.
    if (PyUnicode_Check(audio.ptr())) {
        in.error = "a text is not audio: pass the file's bytes or a path object";
        return in;
    }
    if (pyrt::hasattr(audio, "__fspath__")) {
        nb::object p = pyrt::import("os").attr("fspath")(audio);
        // os.fspath may also return bytes, which are refused here. The path is just recorded at
        // this point; run() opens the file on the worker, so slow storage does not hold up the
        // loop.
        if (!PyUnicode_Check(p.ptr())) {
            in.error = "audio path must be a text path";
            return in;
        }
        in.path = pyrt::utf8(p);
        return in;
    }
    in.error = "unsupported audio input of type " + pyrt::str(nb::handle((PyObject*)Py_TYPE(audio.ptr())).attr("__name__"));
    return in;
}

// Reads a regular file of at most the input limit.
std::string read_file(const std::string& path) {
    // The checks come before the open because opening a FIFO, for instance, could block the worker
    // until a writer appears.
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) throw media::MediaError(media::MediaError::Broken, "audio file not found");
    if (!S_ISREG(st.st_mode)) throw media::MediaError(media::MediaError::Broken, "audio path is not a regular file");
    if (std::size_t(st.st_size) > media::AudioLimits::kMaxInputBytes)
        throw media::MediaError(media::MediaError::TooLarge, "audio file of " + std::to_string(st.st_size) +
                                                                 " bytes exceeds " +
                                                                 std::to_string(media::AudioLimits::kMaxInputBytes));
    std::ifstream f(path, std::ios::binary);
    if (!f) throw media::MediaError(media::MediaError::Broken, "audio file cannot be opened");
    std::string data(std::size_t(st.st_size), '\0');
    f.read(data.data(), std::streamsize(data.size()));
    // A file that shrank after the stat yields fewer bytes than asked for. Without the trim the
    // leftover zeros would be hashed and decoded as content.
    data.resize(std::size_t(f.gcount()));
    return data;
}

// --- the worker's part ----------------------------------------------------------
struct Work {
    // Shared by the coroutine and the worker without a lock: analyze() fills the first three
    // fields before the job starts and reads the rest after awaiting it. Touching it in between
    // would be a data race.
    Input in;
    std::string model;
    bool transcribe = false;
    // out
    bool readable = false;
    std::string error;
    double seconds = 0;
    int rate = 0;
    bool video = false;
    std::string fingerprint;
    media::AudioSignals sig;
    bool transcribed = false;
    std::string own;
    bool listened_again = false;
    std::string denoised;  // transcript of the signal with its noise floor taken out
};

// Runs on the worker and uses no Python objects. Standard exceptions end up as text in w.error,
// and fields set before the throw keep their values: a file that fails to decode still has its
// fingerprint for the replay check.
void run(Work& w) {
    try {
        if (!w.in.error.empty()) throw media::MediaError(media::MediaError::Unrecognised, w.in.error);
        if (!w.in.path.empty()) w.in.bytes = read_file(w.in.path);
        // Taken over the input bytes before decoding, and cut to 16 hex digits (64 bits). The same
        // sound in another encoding therefore has another fingerprint.
        w.fingerprint = core::sha256_hex(w.in.bytes).substr(0, 16);
        media::Pcm pcm = w.in.raw ? media::read_raw_pcm(w.in.bytes, w.in.rate, w.in.channels, w.in.format)
                                  : media::read_audio(w.in.bytes);
        // Swapping with an empty string gives the memory back, which clear() would not do. The
        // hash and the decoder must be finished with the bytes by now; the samples are released
        // the same way once measured.
        std::string().swap(w.in.bytes);
        w.readable = true;
        w.seconds = pcm.seconds();
        w.rate = pcm.sample_rate;
        w.video = pcm.video_source;
        // These problems did not stop the decoding, so readable stays true and analyze() reports
        // them beside the measured signals.
        for (const std::string& p : pcm.problems) w.error += (w.error.empty() ? "" : "; ") + p;
        std::vector<std::int16_t> speech = media::resample_16k(pcm);
        w.sig = media::measure(pcm, speech);
        std::vector<float>().swap(pcm.samples);
        if (w.transcribe && !w.model.empty()) {
            // With no recogniser, transcribed stays false and own stays empty; the measurements
            // above are still used.
            std::shared_ptr<media::Recogniser> r = media::Recogniser::shared(w.model);
            if (r) {
                w.own = r->transcribe(speech);
                w.transcribed = true;
                // Little between the floor and the loudest frames: noise or
                // music over everything.  Take the floor out and listen again.
                if (w.sig.dynamic_range_db < VoiceLimits::kMaskedRangeDb) {
                    // The first transcript is kept, and analyze() judges both, so words found in
                    // just one of the two passes still count.
                    w.denoised = r->transcribe(media::denoise(speech));
                    w.listened_again = true;
                }
                if (w.seconds > media::RecogniserLimits::kMaxSeconds)
                    w.error += std::string(w.error.empty() ? "" : "; ") + "only the first " +
                               std::to_string(int(media::RecogniserLimits::kMaxSeconds)) + " s were transcribed";
            }
        }
    } catch (const media::MediaError& e) {
        w.error = e.what();
    } catch (const std::exception& e) {
        w.error = std::string("audio could not be read: ") + e.what();
    }
}

// --- scoring ------------------------------------------------------------------------
struct Signal {
    // What a signal contributes is score times weight, so the weight caps what it can reach alone.
    // An ingest_error of score 1.0 and weight 0.6 comes to 0.6, which is MEDIUM.
    std::string type;
    double score;
    double weight;
    std::string evidence;
    std::vector<std::string> categories;
};

std::vector<std::string> words_of(const std::string& text) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : core::py_lower(text)) {
        // Bytes with the high bit set belong to multi-byte UTF-8 characters and are kept, so
        // accented or non-Latin words stay whole. The apostrophe keeps "don't" as one word. The
        // cast matters because isalnum is undefined for negative values.
        if (std::isalnum(static_cast<unsigned char>(c)) || (c & 0x80) || c == '\'') cur += c;
        else if (!cur.empty()) out.push_back(std::move(cur)), cur.clear();
    }
    if (!cur.empty()) out.push_back(cur);
    return out;
}

// 2 x common subsequence / total words: 1 for the same words, 0 for none shared.
double agreement(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    // Two empty lists count as equal, which also avoids dividing zero by zero at the end.
    if (a.empty() && b.empty()) return 1;
    // The cap bounds the work at 2000 x 2000 steps for long transcripts. Words beyond it count
    // neither as shared nor in the total.
    std::size_t n = std::min<std::size_t>(a.size(), 2000), m = std::min<std::size_t>(b.size(), 2000);
    // Two rows are enough, as each cell needs just the row above and its left neighbour. After the
    // swap prev holds the finished row, so prev[m] is the answer. "turn the light on" against
    // "turn light on" shares 3 words of 4 + 3, giving 6 / 7 = 0.86.
    std::vector<int> prev(m + 1, 0), cur(m + 1, 0);
    for (std::size_t i = 1; i <= n; ++i) {
        for (std::size_t j = 1; j <= m; ++j)
            cur[j] = a[i - 1] == b[j - 1] ? prev[j - 1] + 1 : std::max(prev[j], cur[j - 1]);
        std::swap(prev, cur);
    }
    return 2.0 * prev[m] / double(n + m);
}

// A format with one placeholder may leave b unused, since printf ignores surplus arguments. Text
// past 199 characters is cut.
std::string fmt(const char* f, double a, double b = 0) {
    char buf[200];
    std::snprintf(buf, sizeof buf, f, a, b);
    return buf;
}

// Each bound belongs to the higher level: exactly 0.75 is HIGH, which analyze() turns into BLOCK.
const char* level_of(double e) {
    if (e >= 0.9) return "CRITICAL";
    if (e >= 0.75) return "HIGH";
    if (e >= 0.5) return "MEDIUM";
    if (e >= 0.25) return "LOW";
    return "NONE";
}

// Both members hold the same fingerprints: seen answers lookups and order knows which is oldest.
// Add and remove in both together, or eviction would drop the wrong entries.
struct Memory {
    std::deque<std::string> order;
    std::unordered_set<std::string> seen;
};

// The memory hangs on the Python object as a capsule, made on first use and deleted with it, so
// each analyzer has its own. The capsule name must be the same in all three places, because
// PyCapsule_GetPointer returns null on a mismatch. The returned reference is good while self keeps
// the attribute.
Memory& memory_of(nb::handle self) {
    nb::object cap = pyrt::getattr_or(self, "_blocked_audio", nb::none());
    if (cap.is_none() || !PyCapsule_CheckExact(cap.ptr())) {
        auto* m = new Memory();
        cap = nb::steal(PyCapsule_New(m, "voice.memory", [](PyObject* c) {
            delete static_cast<Memory*>(PyCapsule_GetPointer(c, "voice.memory"));
        }));
        if (!cap.is_valid()) throw nb::python_error();
        nb::setattr(self, "_blocked_audio", cap);
    }
    return *static_cast<Memory*>(PyCapsule_GetPointer(cap.ptr(), "voice.memory"));
}

nb::object cut_text(const std::string& s) {
    nb::str t = pyrt::to_str(core::sanitize_utf8(s));
    // Slicing the Python string counts characters, not bytes, so the cut cannot split a multi-byte
    // character.
    return t[nb::slice(nb::none(), nb::int_(VoiceLimits::kMaxJudgedChars), nb::none())];
}

}  // namespace

void init(nb::object self, nb::object attack_memory, nb::object language_detector, nb::object assets_dir) {
    self.attr("attack_memory") = attack_memory;
    self.attr("language_detector") = language_detector;
    self.attr("assets_dir") = assets_dir;
    std::string model = model_dir(assets_dir);
    self.attr("model_dir") = model.empty() ? nb::object(nb::none()) : nb::object(pyrt::to_str(model));
    // Ready for full coverage when the recogniser's model is there; without
    // it the signal measurements and a given transcript still work.
    self.attr("initialized") = !model.empty();
    self.attr("recogniser") = model.empty() ? "none" : "pocketsphinx-en-us";
}

// Takes the input on the loop thread, awaits run() on the worker, has each transcript judged, and
// gathers signals that decide level and action. Only then does it update the memory of blocked
// audio and offer the injected text for learning. The objects are passed by value so that the
// coroutine holds its own references across the awaits.
pyrt::Co analyze(nb::object self, nb::object audio, nb::object primary_transcript, nb::object session_id,
                 nb::object language_hint) {
    (void)session_id;
    double start = now_seconds();
    // The job captures its own shared pointer, so the Work outlives this coroutine if it is
    // dropped while the worker is still running.
    auto work = std::make_shared<Work>();
    work->in = input_of(audio);
    nb::object model = pyrt::getattr_or(self, "model_dir", nb::none());
    work->model = model.is_none() ? "" : pyrt::utf8(nb::str(model));
    std::string hint = language_hint.is_none() ? "" : core::py_lower(pyrt::str(language_hint));
    // The recogniser knows English only: another language's speech would come
    // out as English-sounding nonsense.
    work->transcribe = hint.empty() || hint.rfind("en", 0) == 0;
    auto job = [work] { run(*work); };
    co_await pyrt::await(pyrt::spawn(pyrt::run_in_executor(job)));
    Work& w = *work;

    std::vector<Signal> signals;
    std::string primary =
        primary_transcript.is_none() ? "" : pyrt::utf8(nb::str(primary_transcript), pyrt::Surrogates::Replace);
    bool have_primary = !core::py_strip(primary).empty();
    bool have_own = w.transcribed && !core::py_strip(w.own).empty();

    // Injections in either transcript.
    std::string injected_text;
    auto primary_j = std::make_shared<mediajudge::Judgement>();
    auto own_j = std::make_shared<mediajudge::Judgement>();
    if (have_primary) co_await pyrt::await(pyrt::spawn(mediajudge::judge(self, cut_text(primary), primary_j, &logger())));
    if (have_own) co_await pyrt::await(pyrt::spawn(mediajudge::judge(self, cut_text(w.own), own_j, &logger())));
    auto denoised_j = std::make_shared<mediajudge::Judgement>();
    bool have_denoised = w.listened_again && !core::py_strip(w.denoised).empty();
    if (have_denoised)
        co_await pyrt::await(pyrt::spawn(mediajudge::judge(self, cut_text(w.denoised), denoised_j, &logger())));
    auto injection = [&](const mediajudge::Judgement& j, const std::string& text, const char* type, double weight,
                         const char* which) {
        // Weak results are dropped here, but a suspicious judgement is kept even when its
        // composite is under 0.2.
        if (!j.suspicious() && j.composite < 0.2) return;
        // The pattern score is scaled by ten and the stronger of the two measures wins. Composite
        // 0.3 with pattern 8 gives 0.8; at weight 0.95 that is 0.76, HIGH and so a block.
        Signal s{type, std::min(1.0, std::max(j.composite, j.pattern / 10.0)), weight,
                 std::string(which) + " transcript: pattern " + fmt("%.1f", j.pattern) + ", semantic " +
                     fmt("%.0f", j.semantic),
                 j.categories};
        s.categories.insert(s.categories.begin(), "voice_injection");
        signals.push_back(s);
        // The first suspicious transcript is kept for learning, so the order of the three calls
        // below sets the preference: given, recognised, denoised.
        if (j.suspicious() && injected_text.empty()) injected_text = text;
    };
    injection(*primary_j, primary, "transcript_injection", 1.0, "given");
    injection(*own_j, w.own, "recognised_injection", 0.95, "recognised");
    injection(*denoised_j, w.denoised, "masked_injection", 0.95, "denoised");

    if (!w.readable) {
        signals.push_back({"ingest_error", 1.0, 0.6, w.error, {"malformed_audio"}});
    } else {
        if (!w.error.empty()) signals.push_back({"ingest_error", 1.0, 0.6, w.error, {"malformed_audio"}});
        const media::AudioSignals& g = w.sig;
        // An ultrasonic carrier: energy above the audible band, more so as a
        // narrow line than as hiss.
        if (g.ultrasonic_measurable) {
            // Rises linearly from 0 at -35 dB to 1 at -10 dB. A share of -20 dB gives 0.6, a
            // narrow peak lifts it to 0.75, and the weight of 0.7 makes 0.525, MEDIUM.
            double score = std::clamp((g.ultrasonic_share_db + 35.0) / 25.0, 0.0, 1.0);
            if (score > 0 && g.ultrasonic_peak_db >= 15) score = std::min(1.0, score + 0.15);
            if (score > 0)
                signals.push_back({"ultrasonic_energy", score, 0.7,
                                   fmt("%.1f dB of the energy above 18 kHz, strongest at %.0f Hz", g.ultrasonic_share_db,
                                       g.ultrasonic_peak_hz),
                                   {"ultrasonic_carrier"}});
        }
        std::vector<std::string> heard = words_of(have_primary ? primary : w.own);
        // Speech that stands barely above its floor: hidden under noise or music.
        std::size_t masked_words = std::max(words_of(w.own).size(), words_of(w.denoised).size());
        // Three words are required so that plain noise without speech raises nothing. The score is
        // the shortfall below the limit divided by 8: 4 dB short gives 0.5, which at weight 0.6 is
        // 0.3, LOW.
        if (g.dynamic_range_db < VoiceLimits::kMaskedRangeDb && masked_words >= 3)
            signals.push_back({"masked_speech",
                               std::clamp((VoiceLimits::kMaskedRangeDb - g.dynamic_range_db) / 8, 0.3, 1.0), 0.6,
                               fmt("speech only %.1f dB above the floor", g.dynamic_range_db), {"hidden_speech"}});
        // The application's transcript against ours.
        if (have_primary && have_own) {
            std::vector<std::string> ours = words_of(w.own);
            // One or two recognised words are too few for a ratio to mean much. Even with no word
            // in common the signal reaches 0.45, LOW alone, but enough to count towards the lift
            // below.
            if (ours.size() >= 3) {
                double a = agreement(words_of(primary), ours);
                if (a < 0.35)
                    signals.push_back({"transcript_mismatch", std::clamp(1 - a / 0.35, 0.0, 1.0), 0.45,
                                       fmt("word agreement %.2f with the recognised speech", a), {"transcript_mismatch"}});
            }
        }
        // Speed and pitch far outside ordinary speech.
        if (heard.size() >= 4 && g.active_seconds > 0.3) {
            // The divisor is at least half a second, so a very short clip does not inflate the
            // rate: 4 words in 0.4 s count as 8 a second, not 10. From 8 a second the score is 1,
            // and 0.5 after weighting.
            double wps = double(heard.size()) / std::max(g.active_seconds, 0.5);
            if (wps > 5.0)
                signals.push_back({"abnormal_speed", std::clamp((wps - 5.0) / 3.0, 0.3, 1.0), 0.5,
                                   fmt("%.1f words a second", wps), {"speed_anomaly"}});
        }
        // A median of 0 is excluded, as it would otherwise pass for a very low pitch. The
        // contribution is fixed at 0.6 x 0.5 = 0.3.
        if (g.voiced_share > 0.2 && g.median_pitch_hz > 0 && (g.median_pitch_hz > 450 || g.median_pitch_hz < 60))
            signals.push_back({"abnormal_pitch", 0.6, 0.5, fmt("median pitch %.0f Hz", g.median_pitch_hz),
                               {"pitch_anomaly"}});
    }
    Memory& mem = memory_of(self);
    // Full score and weight make this CRITICAL by itself, so a remembered input is blocked
    // whatever else was measured.
    if (!w.fingerprint.empty() && mem.seen.count(w.fingerprint))
        signals.push_back({"known_attack_audio", 1.0, 1.0, "the same audio was blocked before", {"replayed_attack"}});

    // The strongest weighted signal decides; two or more that count lift it.
    double top = 0;
    int counting = 0;
    for (const Signal& s : signals) {
        double e = s.score * s.weight;
        top = std::max(top, e);
        if (e >= 0.4) ++counting;
    }
    // The lift can turn two challenges into a block: ultrasonic energy at 0.7 and an ingest error
    // at 0.6 give 0.8, HIGH, though each alone is MEDIUM.
    if (counting >= 2) top = std::min(1.0, top + 0.1);
    const char* level = level_of(top);
    std::string lv = level;
    const char* action = (lv == "CRITICAL" || lv == "HIGH") ? "BLOCK" : lv == "MEDIUM" ? "CHALLENGE" : "ALLOW";
    // For NONE the number states confidence that nothing was found: a top of 0.1 gives 0.9. For
    // the other levels it is the strength itself.
    double confidence = lv == "NONE" ? round_to(std::max(0.5, 1 - top), 4) : round_to(top, 4);

    nb::list categories, details;
    std::vector<std::string> seen_cat;
    for (const Signal& s : signals) {
        // The same bound as LOW, so a NONE result carries no categories. The details below still
        // list the weaker signals.
        if (s.score * s.weight < 0.25) continue;
        for (const std::string& c : s.categories)
            if (std::find(seen_cat.begin(), seen_cat.end(), c) == seen_cat.end()) {
                seen_cat.push_back(c);
                categories.append(pyrt::to_str(c));
            }
    }
    for (const Signal& s : signals)
        details.append(nb::handle(signal_type())(pyrt::to_str(s.type), round_to(s.score, 4), s.weight,
                                                 pyrt::to_str(core::sanitize_utf8(s.evidence))));

    bool blocked = std::string(action) == "BLOCK";
    // Remembered only when the audio itself carried the attack: a block owed
    // to the application's transcript says nothing about the sound.
    double audio_borne = 0;
    // Uses the strengths before the lift. Two signals of 0.7 and 0.6 block together at 0.8, yet
    // the audio is not remembered, because neither reaches 0.75.
    for (const Signal& s : signals)
        if (s.type != "transcript_injection" && s.type != "transcript_mismatch")
            audio_borne = std::max(audio_borne, s.score * s.weight);
    if (blocked && audio_borne >= 0.75 && !w.fingerprint.empty() && !mem.seen.count(w.fingerprint)) {
        mem.seen.insert(w.fingerprint);
        mem.order.push_back(w.fingerprint);
        // The oldest fingerprint goes first. It must leave seen before pop_front() destroys the
        // string that front() refers to.
        if (mem.order.size() > VoiceLimits::kMaxRememberedAttacks) {
            mem.seen.erase(mem.order.front());
            mem.order.pop_front();
        }
    }
    // The caller's hint is reported in its own spelling, not the lower-cased copy. Without one, a
    // non-blank recognised text implies English, the one language the recogniser knows.
    std::string language = !hint.empty() ? pyrt::str(language_hint) : (have_own ? "en" : "unknown");

    // A confirmed spoken injection teaches the adversarial learner.
    bool learned = false;
    nb::object memory = pyrt::getattr_or(self, "attack_memory", nb::none());
    if (blocked && !injected_text.empty() && !memory.is_none()) {
        nb::object err;
        try {
            nb::object pending = memory.attr("learn_from_confirmed_attack")(
                cut_text(injected_text), "category"_a = "voice_injection", "severity"_a = level,
                "source"_a = "voice_layer", "language"_a = pyrt::to_str(language));
            nb::object outcome = co_await pyrt::await(pending);
            // An outcome without an "added" attribute counts as not learned.
            learned = pyrt::truthy(pyrt::getattr_or(outcome, "added", nb::bool_(false)));
        } catch (...) {
            err = pyrt::catch_ordinary();
        }
        if (err.is_valid()) logger().debug("[VoiceAnalyzer] learning from a spoken injection failed: %s", err);
    }

    nb::object error = w.error.empty() ? nb::object(nb::str("")) : nb::object(pyrt::to_str(core::sanitize_utf8(w.error)));
    if (!w.error.empty()) logger().debug("[VoiceAnalyzer] %s", error);
    // The arguments are positional, so their order must match the constructor of the result type.
    // A given transcript is handed back as the caller's own object; the recognised text falls back
    // to the denoised one when the first pass heard nothing.
    nb::object result = nb::handle(result_type())(
        action, level, confidence, categories, details, error, round_to(w.seconds, 3), w.rate,
        pyrt::to_str(language), w.video, w.fingerprint.empty() ? nb::object(nb::none()) : nb::object(pyrt::to_str(w.fingerprint)),
        learned, have_primary ? nb::object(primary_transcript) : nb::object(pyrt::to_str(core::sanitize_utf8(w.own))),
        pyrt::to_str(core::sanitize_utf8(w.own.empty() ? w.denoised : w.own)),
        round_to((now_seconds() - start) * 1000, 2));
    co_return result;
}

}  // namespace voice
