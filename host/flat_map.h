// A hash table of keys to values in one flat array, for the host's hot loops that look up and
// add many small keys and never erase one.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace host {

// A hash whose low bits, which pick the slot, depend on every bit of h.
inline size_t MixBits(uint64_t h) {
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdull;
  h ^= h >> 33;
  return static_cast<size_t>(h);
}
struct U64Hash {
  size_t operator()(uint64_t k) const { return MixBits(k); }
};

// Linear probing, never erased: the region clusters look up a point's bits and its cell once
// or more for every end and cut of a toothed outline's tens of thousands, and the leaves of a
// group are gathered through one for every clearing.
template <class K, class V, class Hash>
class FlatMap {
 public:
  void Reserve(size_t n) {
    if (2 * n > slots_.size()) Grow(std::bit_ceil(2 * n));
  }

  V* Find(const K& k) {
    if (slots_.empty()) return nullptr;
    for (size_t at = Hash{}(k) & (slots_.size() - 1);; at = (at + 1) & (slots_.size() - 1)) {
      Slot& s = slots_[at];
      if (!s.used) return nullptr;
      if (s.key == k) return &s.value;
    }
  }

  // The value of k, and whether it was added with v (false: it was there already).
  std::pair<V*, bool> TryEmplace(const K& k, const V& v) {
    if (2 * (size_ + 1) > slots_.size()) Grow(std::max<size_t>(16, 2 * slots_.size()));
    for (size_t at = Hash{}(k) & (slots_.size() - 1);; at = (at + 1) & (slots_.size() - 1)) {
      Slot& s = slots_[at];
      if (s.used && s.key == k) return {&s.value, false};
      if (!s.used) {
        s = {k, v, true};
        ++size_;
        return {&s.value, true};
      }
    }
  }

 private:
  struct Slot {
    K key{};
    V value{};
    bool used = false;
  };
  void Grow(size_t capacity) {
    std::vector<Slot> old(capacity);
    old.swap(slots_);
    size_ = 0;
    for (const Slot& s : old)
      if (s.used) TryEmplace(s.key, s.value);
  }
  std::vector<Slot> slots_;
  size_t size_ = 0;
};

}  // namespace host
