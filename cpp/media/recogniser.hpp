// Offline English speech recognition with PocketSphinx (Debian's
// libpocketsphinx3 and its pocketsphinx-en-us acoustic model, language model
// and dictionary: about 37 MB on disk, ~0.3 s to load once per process, and
// roughly a quarter of real time to decode on one core).
//
// Usage: Recogniser::shared(model_dir) gives the process's recogniser for a
// model directory (built at the first call, kept for the process; null when
// the model files are missing), transcribe() decodes 16 kHz 16-bit mono.
// The decoder is not reentrant: transcribe() takes the recogniser's lock, so
// call it without the GIL.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct ps_decoder_s;

namespace media {

struct RecogniserLimits {
    // Seconds of audio decoded per call; longer audio is decoded that far.
    static constexpr double kMaxSeconds = 60.0;
};

class Recogniser {
public:
    // The system's English model directory, tried when none is configured.
    static constexpr const char* kSystemModel = "/usr/share/pocketsphinx/model/en-us";
    // The recogniser of `model_dir` (holding en-us/, en-us.lm.bin and
    // cmudict-en-us.dict); null when the files are not there or do not load.
    static std::shared_ptr<Recogniser> shared(const std::string& model_dir);
    ~Recogniser();

    // Lower-case words, blank-separated; empty for no speech.
    std::string transcribe(const std::vector<std::int16_t>& pcm16k);

private:
    explicit Recogniser(ps_decoder_s* ps) : ps_(ps) {}
    std::mutex mu_;
    ps_decoder_s* ps_;
};

}  // namespace media
