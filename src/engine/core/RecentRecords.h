#pragma once
// The latest records a stand-in keeps for tests (plays, requests): at most
// `Capacity` of them, the oldest dropped first, so a long run holds a fixed
// amount however much it plays. Totals that tests count belong beside it.

#include <cstddef>
#include <deque>

namespace engine {

template <typename T, std::size_t Capacity = 256>
class RecentRecords {
  public:
    static constexpr std::size_t kCapacity = Capacity;

    void Add(T record) {
        if (records_.size() == Capacity)
            records_.pop_front();
        records_.push_back(std::move(record));
    }

    std::size_t size() const { return records_.size(); }
    bool empty() const { return records_.empty(); }
    const T& front() const { return records_.front(); }
    const T& back() const { return records_.back(); }
    const T& operator[](std::size_t i) const { return records_[i]; }
    auto begin() const { return records_.begin(); }
    auto end() const { return records_.end(); }
    auto begin() { return records_.begin(); }
    auto end() { return records_.end(); }

  private:
    std::deque<T> records_;
};

}  // namespace engine
