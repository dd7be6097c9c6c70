// A bounded map whose entries live for a fixed time from their storing and
// whose least recently used entry leaves when it is full.  Plain C++: the
// caller supplies the clock reading for every operation.
#pragma once

#include <cstddef>
#include <iterator>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace result_cache {

template <class V>
class TtlLru {
public:
    TtlLru(std::size_t maxsize, double ttl) : maxsize_(maxsize), ttl_(ttl) {}

    std::size_t maxsize() const { return maxsize_; }
    double ttl() const { return ttl_; }

    // Drops every entry whose lifetime ended at `now`; the dropped values are
    // moved into `out` so the caller decides when they are released.
    void expire(double now, std::vector<V>& out) {
        while (!by_age_.empty()) {
            auto it = map_.find(by_age_.front());
            if (now < it->second.expires) break;
            erase(it, out);
        }
    }

    // The live value under `key` (marked as most recently used), or null.
    V* find(const std::string& key, double now, std::vector<V>& out) {
        expire(now, out);
        auto it = map_.find(key);
        if (it == map_.end()) return nullptr;
        by_use_.splice(by_use_.end(), by_use_, it->second.use);
        return &it->second.value;
    }

    bool contains(const std::string& key, double now, std::vector<V>& out) {
        expire(now, out);
        return map_.count(key) != 0;
    }

    // Stores `value` under `key`, replacing an earlier entry and restarting
    // its lifetime; evicts the least recently used entry when full.
    void put(const std::string& key, V value, double now, std::vector<V>& out) {
        expire(now, out);
        auto it = map_.find(key);
        if (it != map_.end()) erase(it, out);
        while (map_.size() >= maxsize_ && !by_use_.empty()) erase(map_.find(by_use_.front()), out);
        if (!(now + ttl_ > now)) return;  // a lifetime of zero (or less) keeps nothing
        auto [slot, _] = map_.emplace(key, Entry{std::move(value), now + ttl_, {}, {}});
        slot->second.use = by_use_.insert(by_use_.end(), key);
        slot->second.age = by_age_.insert(by_age_.end(), key);
    }

    bool remove(const std::string& key, double now, std::vector<V>& out) {
        expire(now, out);
        auto it = map_.find(key);
        if (it == map_.end()) return false;
        erase(it, out);
        return true;
    }

    void clear(std::vector<V>& out) {
        for (auto& kv : map_) out.push_back(std::move(kv.second.value));
        map_.clear();
        by_use_.clear();
        by_age_.clear();
    }

    std::size_t size(double now, std::vector<V>& out) {
        expire(now, out);
        return map_.size();
    }

    template <class F>
    void for_each_value(F f) const {
        for (const auto& kv : map_) f(kv.second.value);
    }

private:
    struct Entry {
        V value;
        double expires;
        std::list<std::string>::iterator use;  // position in by_use_
        std::list<std::string>::iterator age;  // position in by_age_
    };
    using Map = std::unordered_map<std::string, Entry>;

    void erase(typename Map::iterator it, std::vector<V>& out) {
        by_use_.erase(it->second.use);
        by_age_.erase(it->second.age);
        out.push_back(std::move(it->second.value));
        map_.erase(it);
    }

    std::size_t maxsize_;
    double ttl_;
    Map map_;
    std::list<std::string> by_use_;  // least recently used first
    std::list<std::string> by_age_;  // oldest first; with one lifetime for all, also first to expire
};

}  // namespace result_cache
