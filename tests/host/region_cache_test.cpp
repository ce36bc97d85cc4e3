// The cache of prepared regions: found again only for the same curves in the same order.
#include "host/region_cache.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tests/host/curve_makers.h"

namespace host::regions {
namespace {

using geom::CurveKind;

using host_test::Seg;

// Builds a new vector on each call, so a hit in the cache has to come from equal contents, not
// from the same storage.
std::vector<Curve> Square() {
  return host_test::Square(0, 0, 1);
}

TEST(RegionCache, FindsOnlyTheSameCurves) {
  struct Case {
    std::string name;
    std::function<void(std::vector<Curve>&)> change;
    bool same;
  };
  const std::vector<Case> cases{
      {"unchanged", [](std::vector<Curve>&) {}, true},
      {"another style", [](std::vector<Curve>& v) { v[0].style = 2; }, true},
      {"a point moved by one step of a double",
       [](std::vector<Curve>& v) { v[1].p1.x = std::nextafter(v[1].p1.x, 2.0); }, false},
      {"a curve added", [](std::vector<Curve>& v) { v.push_back(Seg(5, 5, 6, 6)); }, false},
      {"a curve taken away", [](std::vector<Curve>& v) { v.pop_back(); }, false},
      {"the curves in another order", [](std::vector<Curve>& v) { std::swap(v[0], v[1]); }, false},
      {"another kind with the same fields",
       [](std::vector<Curve>& v) { v[2].kind = CurveKind::Polyline; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RegionCache cache;
    // Holding first keeps its region alive, so a region made later cannot take its address and
    // pass for the same one.
    const auto first = cache.Get(Square());
    std::vector<Curve> curves = Square();
    c.change(curves);
    EXPECT_EQ(cache.Get(curves) == first, c.same);
  }
}

TEST(RegionCache, KeepsTheMostRecentRegions) {
  RegionCache cache(/*capacity=*/2);
  const auto shifted = [](double dx) {
    std::vector<Curve> v = Square();
    for (Curve& c : v) {
      c.p0.x += dx;
      c.p1.x += dx;
    }
    return v;
  };
  const auto a = cache.Get(shifted(0));
  const auto b = cache.Get(shifted(10));
  EXPECT_EQ(cache.Get(shifted(0)), a);  // now the most recent
  cache.Get(shifted(20));               // drops b, the least recent
  // The order of requests matters: asking for 10 before this would push out a, since the cache
  // then holds 0 and 20 with 0 the older. b is still held here, so the region made anew has
  // another address.
  EXPECT_EQ(cache.Get(shifted(0)), a);
  EXPECT_NE(cache.Get(shifted(10)), b);

  RegionCache none(/*capacity=*/0);
  // With no capacity nothing is kept. Both results live until the comparison ends, so they differ
  // in address.
  EXPECT_NE(none.Get(Square()), none.Get(Square()));
}

}  // namespace
}  // namespace host::regions
