// The planar arrangement of primitives: a packed box tree to find neighbours, clusters of points
// that are one within a tolerance, and every primitive split where it meets another.
#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "host/flat_map.h"
#include "host/region_curves.h"

namespace host::regions::detail {

// ---------------------------------------------------------------------------------------------
// A bulk-loaded R-tree of boxes (sort-tile-recursive packing), queried by box.

class BoxIndex {
 public:
  BoxIndex() = default;
  explicit BoxIndex(const std::vector<Box>& boxes) {
    std::vector<std::pair<Box, int>> leaves;
    leaves.reserve(boxes.size());
    for (size_t i = 0; i < boxes.size(); ++i)
      if (!boxes[i].empty) leaves.push_back({boxes[i], static_cast<int>(i)});
    if (leaves.empty()) return;
    Pack(leaves);
    items_.reserve(leaves.size());
    itemBoxes_.reserve(leaves.size());
    for (const auto& [b, id] : leaves) {
      items_.push_back(id);
      itemBoxes_.push_back(b);
    }
    levels_.push_back(Group(itemBoxes_));
    for (Node& n : levels_.back())
      for (size_t k = n.begin; k < n.end; ++k) n.top = std::max(n.top, items_[k]);
    while (levels_.back().size() > 1) {
      std::vector<std::pair<Box, int>> nodes;
      nodes.reserve(levels_.back().size());
      for (size_t i = 0; i < levels_.back().size(); ++i)
        nodes.push_back({levels_.back()[i].box, static_cast<int>(i)});
      Pack(nodes);
      std::vector<Node> reordered;
      std::vector<Box> boxesBelow;
      reordered.reserve(nodes.size());
      boxesBelow.reserve(nodes.size());
      for (const auto& [b, i] : nodes) {
        reordered.push_back(levels_.back()[i]);
        boxesBelow.push_back(b);
      }
      levels_.back() = std::move(reordered);
      levels_.push_back(Group(boxesBelow));
      const std::vector<Node>& below = levels_[levels_.size() - 2];
      for (Node& n : levels_.back())
        for (size_t k = n.begin; k < n.end; ++k) n.top = std::max(n.top, below[k].top);
    }
  }

  template <class F>
  void Query(const Box& q, F&& visit) const {
    QueryAbove(q, -1, visit);
  }

  // The same visits, in the same order, of the items above `above` only: a subtree that holds
  // none is not entered (each pair of an arrangement is tested from its lower item).
  template <class F>
  void QueryAbove(const Box& q, int above, F&& visit) const {
    if (levels_.empty() || q.empty) return;
    Visit(levels_.size() - 1, 0, q, above, visit);
  }

 private:
  static constexpr size_t kFan = 8;
  struct Node {
    Box box;
    size_t begin = 0, end = 0;
    int top = -1;  // the highest item below
  };

  // Sorted by the centres' x, then each slice by their y. The centres are sorted as keys beside
  // their places and the boxes moved once: the same comparisons, so the same order.
  static void Pack(std::vector<std::pair<Box, int>>& v) {
    struct Key {
      double c;
      size_t at;
    };
    std::vector<Key> keys(v.size());
    for (size_t i = 0; i < v.size(); ++i) keys[i] = {v[i].first.x0 + v[i].first.x1, i};
    const auto byC = [](const Key& l, const Key& r) { return l.c < r.c; };
    std::sort(keys.begin(), keys.end(), byC);
    const size_t nodes = (v.size() + kFan - 1) / kFan;
    const size_t slice =
        kFan * static_cast<size_t>(std::ceil(std::sqrt(static_cast<double>(nodes))));
    for (size_t s = 0; s < v.size(); s += slice) {
      const auto begin = keys.begin() + static_cast<std::ptrdiff_t>(s);
      const auto end = keys.begin() + static_cast<std::ptrdiff_t>(std::min(s + slice, v.size()));
      for (auto k = begin; k != end; ++k) k->c = v[k->at].first.y0 + v[k->at].first.y1;
      std::sort(begin, end, byC);
    }
    std::vector<std::pair<Box, int>> sorted;
    sorted.reserve(v.size());
    for (const Key& k : keys) sorted.push_back(v[k.at]);
    v = std::move(sorted);
  }

  static std::vector<Node> Group(const std::vector<Box>& below) {
    std::vector<Node> out;
    out.reserve((below.size() + kFan - 1) / kFan);
    for (size_t i = 0; i < below.size(); i += kFan) {
      Node n;
      n.begin = i;
      n.end = std::min(i + kFan, below.size());
      for (size_t k = n.begin; k < n.end; ++k) n.box.Add(below[k]);
      out.push_back(n);
    }
    return out;
  }

  template <class F>
  void Visit(size_t level, size_t i, const Box& q, int above, F& visit) const {
    const Node& n = levels_[level][i];
    if (n.top <= above || !Meets(n.box, q)) return;
    if (level == 0) {
      for (size_t k = n.begin; k < n.end; ++k)
        if (items_[k] > above && Meets(itemBoxes_[k], q)) visit(items_[k]);
      return;
    }
    for (size_t k = n.begin; k < n.end; ++k) Visit(level - 1, k, q, above, visit);
  }

  // Overlap of two boxes known not to be empty: the tree holds none, and Query takes none.
  static bool Meets(const Box& a, const Box& b) {
    return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
  }

  std::vector<int> items_;
  std::vector<Box> itemBoxes_;
  std::vector<std::vector<Node>> levels_;
};

// ---------------------------------------------------------------------------------------------
// Points within eps of an earlier point become that point.

class Clusters {
 public:
  explicit Clusters(double eps) : eps_(eps) {}

  int Add(Pt p) {
    // A point that is an earlier point itself is that point: the earlier points lie farther than
    // eps apart, so no other is within eps of it (most points are shared ends, added again).
    const bool finite = std::isfinite(p.x) && std::isfinite(p.y);
    if (const int* same = finite ? exact_.Find(ExactKey(p)) : nullptr) return *same;
    const int64_t cx = Cell(p.x), cy = Cell(p.y);
    for (int64_t dx = -1; dx <= 1; ++dx)
      for (int64_t dy = -1; dy <= 1; ++dy) {
        const std::pair<int, int>* cell = cells_.Find(Key(cx + dx, cy + dy));
        if (!cell) continue;
        for (int id = cell->first; id >= 0; id = next_[static_cast<size_t>(id)])
          if (Dist(pts_[static_cast<size_t>(id)], p) <= eps_) return id;
      }
    const int id = static_cast<int>(pts_.size());
    pts_.push_back(p);
    next_.push_back(-1);
    if (finite) exact_.TryEmplace(ExactKey(p), id);
    const auto [cell, added] = cells_.TryEmplace(Key(cx, cy), {id, id});
    if (!added) {
      next_[static_cast<size_t>(cell->second)] = id;
      cell->second = id;
    }
    return id;
  }

  const std::vector<Pt>& points() const { return pts_; }
  // Room for about n points, so that the tables are not grown point by point.
  void Reserve(size_t n) {
    exact_.Reserve(n);
    cells_.Reserve(n);
    pts_.reserve(n);
    next_.reserve(n);
  }

 private:
  int64_t Cell(double v) const {
    return static_cast<int64_t>(std::floor(std::clamp(v / eps_, -4e18, 4e18)));
  }
  // Cells that share a key only cost a distance test.
  static uint64_t Key(int64_t x, int64_t y) {
    return static_cast<uint64_t>(x) * 0x9E3779B97F4A7C15ull ^ static_cast<uint64_t>(y);
  }

  struct ExactHash {
    size_t operator()(const std::pair<uint64_t, uint64_t>& k) const {
      return MixBits(k.first * 0x9E3779B97F4A7C15ull ^ k.second);
    }
  };
  static std::pair<uint64_t, uint64_t> ExactKey(Pt p) {
    return {std::bit_cast<uint64_t>(p.x), std::bit_cast<uint64_t>(p.y)};
  }

  double eps_;
  FlatMap<std::pair<uint64_t, uint64_t>, int, ExactHash> exact_;
  std::vector<Pt> pts_;
  // The points of a cell in the order they came: the first and the last of each cell, and for
  // each point the next one in its cell (-1 for none).
  FlatMap<uint64_t, std::pair<int, int>, U64Hash> cells_;
  std::vector<int> next_;
};

// ---------------------------------------------------------------------------------------------
// The planar arrangement: every primitive split at every point where it meets another, the split
// points merged within the join tolerance, coincident pieces kept once.

struct Edge {
  int prim = 0;
  double u0 = 0, u1 = 1;
  int v0 = 0, v1 = 0;
};

struct Arrangement {
  std::vector<Pt> verts;
  std::vector<Edge> edges;
};

// The key of an unordered pair of ids.
inline uint64_t PairKey(int a, int b) {
  if (a > b) std::swap(a, b);
  return (static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32) | static_cast<uint32_t>(b);
}

// Throws HostError where a primitive reaches beyond kLargestRegionCoordinate.
void RequireArrangeable(const std::vector<Prim>& prims);

Arrangement Arrange(const std::vector<Prim>& prims, const Tol& tol);

}  // namespace host::regions::detail
