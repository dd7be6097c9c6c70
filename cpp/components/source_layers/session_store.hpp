// Per-session state with two bounds: at most `capacity` sessions (the least
// recently used one is dropped first) and an idle time after which a session
// is forgotten.  Keys longer than 128 bytes are replaced by their SHA-256, so
// hostile session ids cannot inflate memory.
#pragma once

#include <chrono>
#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "core/digest.hpp"

namespace src {

inline std::string bounded_key(std::string_view id) {
    if (id.size() <= 128) return std::string(id);
    return "sha256:" + core::sha256_hex(id);
}

template <class State>
class SessionStore {
public:
    using Clock = std::chrono::steady_clock;

    SessionStore(std::size_t capacity, std::chrono::seconds idle) : capacity_(capacity), idle_(idle) {}

    // The state of `key`, created fresh when absent or expired; marks it used.
    State& touch(const std::string& key, Clock::time_point now) {
        expire(now);
        auto it = index_.find(key);
        if (it != index_.end()) {
            order_.splice(order_.begin(), order_, it->second);
            it->second->last_seen = now;
            return it->second->state;
        }
        while (index_.size() >= capacity_ && !order_.empty()) {
            index_.erase(order_.back().key);
            order_.pop_back();
        }
        order_.push_front(Entry{key, now, State{}});
        index_[key] = order_.begin();
        return order_.front().state;
    }

    std::size_t size() const { return index_.size(); }
    std::size_t capacity() const { return capacity_; }
    void clear() {
        index_.clear();
        order_.clear();
    }

private:
    struct Entry {
        std::string key;
        Clock::time_point last_seen;
        State state;
    };

    // Drops sessions idle for longer than the limit (oldest first).
    void expire(Clock::time_point now) {
        while (!order_.empty() && now - order_.back().last_seen > idle_) {
            index_.erase(order_.back().key);
            order_.pop_back();
        }
    }

    std::size_t capacity_;
    std::chrono::seconds idle_;
    std::list<Entry> order_;  // most recently used first
    std::unordered_map<std::string, typename std::list<Entry>::iterator> index_;
};

}  // namespace src
