// The hash of the text layers' features: FNV-1a over the concatenation of the
// parts fed, then a final avalanche so that the low bits (a bucket index) and
// the top bit (a sign) are well mixed.  The semantic classifier's weights and
// the hashed embedding were trained on exactly these values: changing the
// function means retraining both.
#pragma once

#include <cstdint>
#include <string_view>

namespace text_layers {

struct FeatureHash {
    std::uint64_t h = 1469598103934665603ULL;
    FeatureHash& feed(char kind) {
        h ^= static_cast<unsigned char>(kind);
        h *= 1099511628211ULL;
        return *this;
    }
    FeatureHash& feed(std::string_view s) {
        for (unsigned char c : s) {
            h ^= c;
            h *= 1099511628211ULL;
        }
        return *this;
    }
    std::uint64_t done() const {
        std::uint64_t x = h;
        x ^= x >> 33;
        x *= 0xff51afd7ed558ccdULL;
        x ^= x >> 33;
        x *= 0xc4ceb9fe1a85ec53ULL;
        x ^= x >> 33;
        return x;
    }
};

}  // namespace text_layers
