// The arrangement's building blocks: the box tree's queries above an item, the flat hash table
// and the clusters of nearby points.
#include "host/region_arrangement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace host::regions::detail {
namespace {

// Grows a default Box, which the cases below use as the empty one, by two corners; the calls here
// pass the lower left corner first.
Box BoxOf(double x0, double y0, double x1, double y1) {
  Box b;
  b.Add(Pt{x0, y0});
  b.Add(Pt{x1, y1});
  return b;
}

// Boxes along a ring and across it, so that the tree has several levels and queries meet items
// of many subtrees, with an empty box among them.
std::vector<Box> Boxes() {
  // Gives 715 boxes: 700 along the ring, 14 long strips (i = 0, 50, ..., 650) and the empty box.
  // The angle ends at 0.009 * 699 = 6.291, just past a full turn, so the last boxes overlap the
  // first.
  std::vector<Box> out;
  for (int i = 0; i < 700; ++i) {
    const double t = 0.009 * i, x = 10 * std::cos(t), y = 10 * std::sin(t);
    out.push_back(BoxOf(x - 0.2, y - 0.2, x + 0.3, y + 0.1));
    if (i % 50 == 0) out.push_back(BoxOf(-12, y - 0.05, 12, y + 0.05));
    if (i == 333) out.push_back(Box{});
  }
  return out;
}

TEST(BoxIndex, QueryAboveVisitsWhatQueryVisitsAboveInTheSameOrder) {
  const std::vector<Box> boxes = Boxes();
  const BoxIndex index(boxes);
  const int n = static_cast<int>(boxes.size());
  struct Case {
    std::string name;
    Box q;
    int above;
  };
  const std::vector<Case> cases{
      {"everything, above none", BoxOf(-20, -20, 20, 20), -1},
      {"everything, above the middle", BoxOf(-20, -20, 20, 20), n / 2},
      {"everything, above the last", BoxOf(-20, -20, 20, 20), n - 1},
      {"a corner of the ring, above a few", BoxOf(9, -1, 11, 3), 20},
      {"a strip across, above most", BoxOf(-12, 4.4, 12, 4.6), n - 40},
      {"nothing there", BoxOf(30, 30, 31, 31), -1},
      {"an empty query", Box{}, -1},
  };
  for (const Case& c : cases) {
    std::vector<int> all, above;
    // Query with a filter on the index is the reference for QueryAbove. An above of -1 lets every
    // index through, and n - 1 none.
    index.Query(c.q, [&](int j) {
      if (j > c.above) all.push_back(j);
    });
    index.QueryAbove(c.q, c.above, [&](int j) { above.push_back(j); });
    // Comparing the vectors checks order and repeats as well as the set of hits.
    EXPECT_EQ(above, all) << c.name;
    for (const int j : above) EXPECT_TRUE(Overlap(boxes[static_cast<size_t>(j)], c.q)) << c.name;
  }
}

TEST(FlatMap, KeepsTheFirstValueOfEachKeyThroughGrowth) {
  struct Case {
    std::string name;
    size_t reserve;
    uint64_t stride;  // keys k * stride: strides of powers of two collide in the low bits
  };
  const std::vector<Case> cases{
      {"no room reserved, consecutive keys", 0, 1},
      {"room reserved, consecutive keys", 5000, 1},
      {"no room reserved, keys apart by a power of two", 0, uint64_t{1} << 32},
      {"too little room reserved, spread keys", 10, 0x9E3779B97F4A7C15ull},
  };
  for (const Case& c : cases) {
    FlatMap<uint64_t, int, U64Hash> map;
    map.Reserve(c.reserve);
    for (int k = 0; k < 3000; ++k) {
      // Key 0 is among the keys in each case, so it must be stored like any other. With the odd
      // stride the product wraps modulo 2^64, yet distinct k still give distinct keys.
      const auto [v, added] = map.TryEmplace(static_cast<uint64_t>(k) * c.stride, k);
      EXPECT_TRUE(added) << c.name << " key " << k;
      EXPECT_EQ(*v, k) << c.name;
    }
    for (int k = 0; k < 3000; ++k) {
      // The second round offers -1 for keys already present: the stored k must stay, and come back
      // through both TryEmplace and Find.
      const auto [v, added] = map.TryEmplace(static_cast<uint64_t>(k) * c.stride, -1);
      EXPECT_FALSE(added) << c.name << " key " << k;
      EXPECT_EQ(*v, k) << c.name;
      const int* found = map.Find(static_cast<uint64_t>(k) * c.stride);
      ASSERT_NE(found, nullptr) << c.name;
      EXPECT_EQ(*found, k) << c.name;
    }
    EXPECT_EQ(map.Find(3001 * c.stride + 7), nullptr) << c.name;
  }
}

TEST(Clusters, APointJoinsTheFirstEarlierPointWithinTheTolerance) {
  struct Case {
    std::string name;
    std::vector<Pt> points;
    std::vector<int> ids;
  };
  const double eps = 0.01;
  const std::vector<Case> cases{
      {"the same point again", {{1, 1}, {1, 1}}, {0, 0}},
      {"within eps", {{1, 1}, {1.006, 1.006}}, {0, 0}},
      {"just beyond eps", {{1, 1}, {1.011, 1}}, {0, 1}},
      {"across a cell border", {{0.0199, 0}, {0.0201, 0}}, {0, 0}},
      {"near two: the earlier wins", {{0, 0}, {0.015, 0}, {0.0075, 0}}, {0, 1, 0}},
      {"a later point near a merged one", {{0, 0}, {0.009, 0}, {0.018, 0}}, {0, 0, 1}},
      {"negative coordinates", {{-5, -5}, {-5.004, -4.996}}, {0, 0}},
  };
  for (const Case& c : cases) {
    Clusters clusters(eps);
    clusters.Reserve(c.points.size());
    std::vector<int> ids;
    // Ids number the clusters, not the points. In the case of 0, 0.009 and 0.018 the third point
    // is 0.009 from the second but 0.018 from the first, which stands for the cluster, so it opens
    // cluster 1 although it is the point of index 2.
    for (const Pt& p : c.points) ids.push_back(clusters.Add(p));
    EXPECT_EQ(ids, c.ids) << c.name;
  }
}

}  // namespace
}  // namespace host::regions::detail
