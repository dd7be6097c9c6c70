// Signal measurements: averaged spectrum, frame energies, pitch.
#include "media/audio_signals.hpp"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numeric>

namespace media {

namespace {

// Measures a signal through three independent helpers, each filling its own fields of one
// AudioSignals, and cleans noisy speech separately in denoise. measure gives spectrum the audio at
// its own rate, and energies and pitch the speech samples; their order does not matter. A helper
// whose input is too short returns early and leaves the struct's defaults standing. spectrum and
// denoise share the in-place fft.
constexpr double kPi = 3.14159265358979323846;

// Radix-2 transform in place: bit-reversal reordering, then butterflies over blocks of doubling
// length. The length must be a power of two (callers use 2048 and 512). Nothing is scaled, so an
// inverse has to divide by the length.
void fft(std::vector<std::complex<double>>& a) {
    const std::size_t n = a.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        // Swapping only when i < j moves each pair once; a second swap would undo the first.
        if (i < j) std::swap(a[i], a[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        double ang = -2 * kPi / double(len);
        std::complex<double> wl(std::cos(ang), std::sin(ang));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> w(1);
            for (std::size_t k = 0; k < len / 2; ++k) {
                std::complex<double> u = a[i + k], v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                w *= wl;
            }
        }
    }
}

// The clamp keeps log10 finite: zero power reads as -120 dB.
double db(double x) { return 10 * std::log10(std::max(x, 1e-12)); }

// Takes a copy because nth_element reorders it. The rank is rounded: 11 values at q = 0.1 give
// index int(1.5) = 1.
double percentile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::size_t k = std::min(v.size() - 1, std::size_t(q * double(v.size() - 1) + 0.5));
    std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(k), v.end());
    return v[k];
}

void spectrum(const Pcm& pcm, AudioSignals& s) {
    const int n = SignalLimits::kFftSize;
    // Half the rate must exceed 18500 Hz: 44.1 kHz passes, 32 kHz leaves ultrasonic_measurable
    // false.
    if (pcm.sample_rate / 2.0 <= SignalLimits::kUltrasonicHz + 500 || pcm.samples.size() < std::size_t(n)) return;
    s.ultrasonic_measurable = true;
    std::size_t windows = std::min<std::size_t>(SignalLimits::kMaxSpectra, pcm.samples.size() / (n / 2));
    std::size_t span = pcm.samples.size() - n;
    std::vector<double> power(n / 2 + 1, 0.0);
    std::vector<std::complex<double>> buf(n);
    std::vector<double> hann(n);
    for (int i = 0; i < n; ++i) hann[i] = 0.5 - 0.5 * std::cos(2 * kPi * i / (n - 1));
    for (std::size_t w = 0; w < windows; ++w) {
        std::size_t start = windows > 1 ? span * w / (windows - 1) : 0;
        for (int i = 0; i < n; ++i) buf[i] = pcm.samples[start + std::size_t(i)] * hann[i];
        fft(buf);
        // The sums stay undivided by the window count, since only their ratios are used below.
        for (int k = 0; k <= n / 2; ++k) power[k] += std::norm(buf[k]);
    }
    double bin_hz = double(pcm.sample_rate) / n;
    // At 48 kHz a bin is 23.4375 Hz wide, so the edge is bin 768 and 257 bins lie in the band.
    int edge = int(std::ceil(SignalLimits::kUltrasonicHz / bin_hz));
    double total = 0, high = 0, peak = 0;
    int peak_bin = 0;
    for (int k = 1; k <= n / 2; ++k) {
        total += power[k];
        if (k >= edge) {
            high += power[k];
            if (power[k] > peak) peak = power[k], peak_bin = k;
        }
    }
    int high_bins = n / 2 - edge + 1;
    if (total <= 0 || high_bins <= 0) return;
    s.ultrasonic_share_db = db(high / total);
    s.ultrasonic_peak_hz = peak_bin * bin_hz;
    s.ultrasonic_peak_db = high > 0 ? db(peak / (high / high_bins)) : 0;
}

void energies(const std::vector<std::int16_t>& x, AudioSignals& s) {
    const std::size_t frame = 320;  // 20 ms at 16 kHz
    std::vector<double> e;
    double sum = 0;
    for (std::size_t i = 0; i + frame <= x.size(); i += frame) {
        double acc = 0;
        for (std::size_t j = 0; j < frame; ++j) acc += double(x[i + j]) * x[i + j];
        sum += acc;
        e.push_back(db(acc / frame / (32768.0 * 32768.0)));
    }
    if (e.empty()) return;
    // Energy is averaged before the logarithm, so loud frames weigh by their power.
    s.rms_db = db(sum / double(e.size() * frame) / (32768.0 * 32768.0));
    double floor = percentile(e, 0.10);
    s.dynamic_range_db = percentile(e, 0.95) - floor;
    // Over a floor of -120 dB a frame at -70 dB passes the relative test; the absolute bound of
    // -60 dB rejects it.
    std::size_t active = std::count_if(e.begin(), e.end(), [&](double v) { return v > floor + 10 && v > -60; });
    s.active_seconds = double(active) * 0.02;
}

void pitch(const std::vector<std::int16_t>& x, AudioSignals& s) {
    const std::size_t frame = 480;              // 30 ms
    // Whole lags 26 to 320, about 615 Hz down to 50 Hz.
    const std::size_t min_lag = 16000 / 600, max_lag = 16000 / 50;
    if (x.size() < frame + max_lag) return;
    std::size_t span = x.size() - frame - max_lag;
    // One start per 160 samples (10 ms) until the cap is reached; beyond that the starts spread
    // out over the span.
    std::size_t frames = std::min<std::size_t>(SignalLimits::kMaxPitchFrames, span / 160 + 1);
    std::vector<double> f0;
    std::vector<double> buf(frame + max_lag);
    std::vector<double> r(max_lag + 2, 0.0);
    std::size_t counted = 0;
    for (std::size_t f = 0; f < frames; ++f) {
        std::size_t start = frames > 1 ? span * f / (frames - 1) : 0;
        for (std::size_t i = 0; i < buf.size(); ++i) buf[i] = x[start + i] / 32768.0;
        double e0 = 0;
        for (std::size_t i = 0; i < frame; ++i) e0 += buf[i] * buf[i];
        if (e0 / frame < 1e-5) continue;  // silence: neither voiced nor unvoiced
        ++counted;
        double best = 0;
        std::size_t best_lag = 0;
        for (std::size_t lag = min_lag; lag <= max_lag; ++lag) {
            double c = 0, e1 = 0;
            for (std::size_t i = 0; i < frame; ++i) c += buf[i] * buf[i + lag], e1 += buf[i + lag] * buf[i + lag];
            // Dividing by both energies makes the score independent of loudness, at most about 1;
            // the small term avoids dividing by zero when the lagged stretch is silent.
            r[lag] = c / std::sqrt(e0 * e1 + 1e-12);
            if (r[lag] > best) best = r[lag], best_lag = lag;
        }
        // A multiple of the period correlates almost as well: take the
        // shortest lag that is a local peak close to the best.
        for (std::size_t lag = min_lag + 1; lag < best_lag; ++lag)
            if (r[lag] >= 0.9 * best && r[lag] >= r[lag - 1] && r[lag] >= r[lag + 1]) {
                // With 0.95 at lag 80 and the best, 0.96, at lag 160, the bar is 0.864: lag 80
                // wins and gives 200 Hz instead of 100. best keeps the maximum for the voicing
                // test.
                best_lag = lag;
                break;
            }
        if (best > 0.75 && best_lag) f0.push_back(16000.0 / double(best_lag));
    }
    if (counted) s.voiced_share = double(f0.size()) / double(counted);
    if (!f0.empty()) s.median_pitch_hz = percentile(f0, 0.5);
}

}  // namespace

std::vector<std::int16_t> denoise(const std::vector<std::int16_t>& x) {
    const std::size_t n = 512, hop = 256;
    std::vector<std::int16_t> out(x.size(), 0);
    if (x.size() < n * 4) return x;
    std::size_t frames = (x.size() - n) / hop + 1;
    std::vector<double> hann(n);
    // Dividing by n, not n - 1 as in spectrum, makes hann[i] + hann[i + 256] exactly 1, which the
    // overlap-add relies on.
    for (std::size_t i = 0; i < n; ++i) hann[i] = 0.5 - 0.5 * std::cos(2 * kPi * double(i) / double(n));
    // Pass 1: each bin's floor, the 20th percentile of its magnitude over a
    // bounded, evenly spread set of frames.
    std::size_t probe = std::min<std::size_t>(frames, SignalLimits::kMaxPitchFrames);
    std::vector<std::vector<double>> mags(n / 2 + 1);
    std::vector<std::complex<double>> buf(n);
    for (std::size_t f = 0; f < probe; ++f) {
        std::size_t start = (probe > 1 ? (frames - 1) * f / (probe - 1) : 0) * hop;
        for (std::size_t i = 0; i < n; ++i) buf[i] = x[start + i] * hann[i];
        fft(buf);
        for (std::size_t k = 0; k <= n / 2; ++k) mags[k].push_back(std::abs(buf[k]));
    }
    std::vector<double> floor(n / 2 + 1);
    for (std::size_t k = 0; k <= n / 2; ++k) floor[k] = percentile(mags[k], 0.2);
    // Pass 2: subtract twice the floor from each frame's magnitude, keep the
    // phase, overlap-add (a Hann window at half overlap sums to one).
    std::vector<double> acc(x.size(), 0.0);
    for (std::size_t f = 0; f < frames; ++f) {
        std::size_t start = f * hop;
        for (std::size_t i = 0; i < n; ++i) buf[i] = x[start + i] * hann[i];
        fft(buf);
        for (std::size_t k = 0; k < n; ++k) {
            // The upper half mirrors the lower (bin 300 uses floor 212), so both get the same
            // factor and the inverse stays real.
            std::size_t b = k <= n / 2 ? k : n - k;
            double m = std::abs(buf[k]);
            // With a floor of 30, magnitude 100 keeps 40 (factor 0.4), while 50 would go negative
            // and keeps 5 percent instead.
            double keep = m > 0 ? std::max(m - 2.0 * floor[b], 0.05 * m) / m : 0;
            buf[k] *= keep;
        }
        // Inverse by the forward transform of the conjugate.
        for (auto& v : buf) v = std::conj(v);
        fft(buf);
        for (std::size_t i = 0; i < n; ++i) acc[start + i] += buf[i].real() / double(n);
    }
    // Starting at 1 avoids a division by zero on silence.
    double peak = 1;
    for (double v : acc) peak = std::max(peak, std::abs(v));
    double gain = std::min(4.0, 24000.0 / peak);  // bring quiet speech back up to level
    for (std::size_t i = 0; i < x.size(); ++i) out[i] = std::int16_t(std::clamp(acc[i] * gain, -32768.0, 32767.0));
    return out;
}

AudioSignals measure(const Pcm& pcm, const std::vector<std::int16_t>& speech) {
    AudioSignals s;
    spectrum(pcm, s);
    energies(speech, s);
    pitch(speech, s);
    return s;
}

}  // namespace media
