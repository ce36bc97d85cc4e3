// Prepared regions kept by the content of the curves they were built from, so that clearing many
// objects one call at a time by an unchanged region builds that region once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "host/regions.h"

namespace host::regions {

// Whether two curves are the same to a region: every geometric field equal bit for bit (the
// style plays no part in a region).
bool SameGeometry(const Curve& a, const Curve& b);

// The last few distinct regions asked for, the most recent first. An entry is found only for
// curves equal in order and geometry to those it was built from, so a region whose curves moved,
// changed or were added to or taken from is built afresh: no entry can go stale.
class RegionCache {
 public:
  // How many distinct regions are kept. Default 4: the right view clears by two clip outlines
  // (outer and bore) in turn, each also probed by its next figure.
  RegionCache() = default;
  explicit RegionCache(size_t capacity) : capacity_(capacity) {}

  std::shared_ptr<const PreparedRegion> Get(const std::vector<Curve>& curves);
  // The same for curves held elsewhere: they are copied only when the region is built.
  std::shared_ptr<const PreparedRegion> Get(const std::vector<const Curve*>& curves);
  void Clear() { entries_.clear(); }

 private:
  struct Entry {
    uint64_t hash = 0;
    std::vector<Curve> curves;
    std::shared_ptr<const PreparedRegion> region;
  };
  size_t capacity_ = 4;
  std::vector<Entry> entries_;
};

}  // namespace host::regions
