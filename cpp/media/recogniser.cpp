// PocketSphinx behind one lock per model.
#include "media/recogniser.hpp"

#include <map>
#include <sys/stat.h>

#include <pocketsphinx.h>

namespace media {

namespace {

bool exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

}  // namespace

std::shared_ptr<Recogniser> Recogniser::shared(const std::string& model_dir) {
    static std::mutex mu;
    static std::map<std::string, std::shared_ptr<Recogniser>> built;  // null entries: tried and failed
    std::lock_guard<std::mutex> lock(mu);
    auto it = built.find(model_dir);
    if (it != built.end()) return it->second;
    std::string hmm = model_dir + "/en-us", lm = model_dir + "/en-us.lm.bin", dict = model_dir + "/cmudict-en-us.dict";
    std::shared_ptr<Recogniser> r;
    if (exists(hmm + "/mdef") && exists(lm) && exists(dict)) {
        cmd_ln_t* config = cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", hmm.c_str(), "-lm", lm.c_str(), "-dict",
                                       dict.c_str(), "-logfn", "/dev/null",
                                       // No voice-activity state carried from one input to the
                                       // next: each request is heard on its own, whatever came
                                       // before (the detector's noise tracking would otherwise
                                       // let one request colour the next).
                                       "-remove_silence", "no",
                                       // A bound on the search per frame: noise otherwise keeps
                                       // every hypothesis alive and costs several times real time.
                                       "-maxhmmpf", "5000", nullptr);
        if (config) {
            ps_decoder_t* ps = ps_init(config);
            cmd_ln_free_r(config);  // the decoder holds its own reference
            if (ps) r.reset(new Recogniser(ps));
        }
    }
    built[model_dir] = r;
    return r;
}

Recogniser::~Recogniser() {
    if (ps_) ps_free(ps_);
}

std::string Recogniser::transcribe(const std::vector<std::int16_t>& pcm) {
    std::lock_guard<std::mutex> lock(mu_);
    std::size_t n = std::min<std::size_t>(pcm.size(), std::size_t(RecogniserLimits::kMaxSeconds * 16000));
    if (n == 0) return "";
    if (ps_start_utt(ps_) < 0) return "";
    ps_process_raw(ps_, pcm.data(), n, FALSE, TRUE);
    ps_end_utt(ps_);
    int32 score = 0;
    const char* hyp = ps_get_hyp(ps_, &score);
    return hyp ? hyp : "";
}

}  // namespace media
