// The cache of prepared regions: a hash of the curves' geometry finds candidates, a full
// comparison confirms them.
#include "host/region_cache.h"

#include <algorithm>
#include <bit>

namespace host::regions {
namespace {

// Returns a prepared region for a list of curves, reusing one built earlier from identical
// geometry. Get hashes the curves, confirms a hash match with SameGeometry and moves the entry
// found to the front; otherwise it builds a region and drops the last entry when full. HashOf and
// SameGeometry must agree on what counts as equal, or equal curves could miss their entry.
struct Hasher {
  uint64_t h = 1469598103934665603ull;
  void Add(uint64_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); }
  void Add(double d) { Add(std::bit_cast<uint64_t>(d)); }
  void Add(Pt p) {
    Add(p.x);
    Add(p.y);
  }
};

uint64_t HashOf(const std::vector<const Curve*>& curves) {
  Hasher k;
  k.Add(static_cast<uint64_t>(curves.size()));
  for (const Curve* curve : curves) {
    const Curve& c = *curve;
    k.Add(static_cast<uint64_t>(c.kind));
    k.Add(c.p0);
    k.Add(c.p1);
    k.Add(c.c);
    k.Add(c.r);
    k.Add(c.a0);
    k.Add(c.a1);
    k.Add(static_cast<uint64_t>(static_cast<int64_t>(c.dir)));
    k.Add(static_cast<uint64_t>(c.closed));
    // The count goes in before the points, marking where one curve's points end and the next curve
    // begins.
    k.Add(static_cast<uint64_t>(c.pts.size()));
    for (const Pt& p : c.pts) k.Add(p);
  }
  return k.h;
}

// Compares as the hash does: 0.0 and -0.0 differ, and a NaN equals itself when its bits match,
// which == would decide the other way.
bool SameBits(double a, double b) {
  return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

bool SameBits(Pt a, Pt b) {
  return SameBits(a.x, b.x) && SameBits(a.y, b.y);
}

}  // namespace

bool SameGeometry(const Curve& a, const Curve& b) {
  // The sizes are compared before std::equal, which is given no end for b's points.
  return a.kind == b.kind && SameBits(a.p0, b.p0) && SameBits(a.p1, b.p1) && SameBits(a.c, b.c) &&
         SameBits(a.r, b.r) && SameBits(a.a0, b.a0) && SameBits(a.a1, b.a1) && a.dir == b.dir &&
         a.closed == b.closed && a.pts.size() == b.pts.size() &&
         std::equal(a.pts.begin(), a.pts.end(), b.pts.begin(),
                    [](Pt p, Pt q) { return SameBits(p, q); });
}

std::shared_ptr<const PreparedRegion> RegionCache::Get(const std::vector<Curve>& curves) {
  std::vector<const Curve*> held;
  held.reserve(curves.size());
  for (const Curve& c : curves) held.push_back(&c);
  return Get(held);
}

std::shared_ptr<const PreparedRegion> RegionCache::Get(const std::vector<const Curve*>& curves) {
  const uint64_t hash = HashOf(curves);
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    if (it->hash != hash || it->curves.size() != curves.size() ||
        !std::equal(curves.begin(), curves.end(), it->curves.begin(),
                    [](const Curve* a, const Curve& b) { return SameGeometry(*a, b); }))
      continue;
    // Moves the hit to the front and keeps the order of the rest: A, B, C with a hit on C becomes
    // C, A, B.
    std::rotate(entries_.begin(), it, it + 1);
    return entries_.front().region;
  }
  Entry e;
  e.hash = hash;
  e.curves.reserve(curves.size());
  for (const Curve* c : curves) e.curves.push_back(*c);
  e.region = std::make_shared<const PreparedRegion>(e.curves);
  // Must come before the eviction, since with capacity 0 pop_back would run on an empty vector.
  if (capacity_ == 0) return e.region;
  // The last entry is the one asked for longest ago; callers still holding its region keep it
  // alive through their shared_ptr.
  if (entries_.size() >= capacity_) entries_.pop_back();
  entries_.insert(entries_.begin(), std::move(e));
  return entries_.front().region;
}

}  // namespace host::regions
