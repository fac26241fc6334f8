#pragma once

#include <cstddef>
#include <vector>

namespace Kavo {

/// A queue that is worked off in one go and keeps its capacity.
template <class Entry>
class PumpQueue {
public:
    void Add(Entry entry) { entries_.push_back(std::move(entry)); }
    std::size_t Count() const { return entries_.size() - next_; }
    void Clear() {
        entries_.clear();
        next_ = 0;
    }

    /// Hands each entry to `run` once, also those added meanwhile. When `run` throws, the entries
    /// behind the failed one wait for the next call.
    template <class Run>
    void Pump(Run run) {
        while (next_ < entries_.size()) {
            const Entry entry = std::move(entries_[next_++]);
            run(entry);
        }
        Clear();
    }

private:
    std::vector<Entry> entries_;
    std::size_t next_ = 0;
};

}  // namespace Kavo
