// The planar arrangement: crossings found through the box tree, split points clustered, the
// pieces between them kept once.
#include "host/region_arrangement.h"

namespace host::regions::detail {
Arrangement Arrange(const std::vector<Prim>& prims, const Tol& tol) {
  const size_t n = prims.size();
  std::vector<Box> boxes(n);
  for (size_t i = 0; i < n; ++i) boxes[i] = Expand(prims[i].box, tol.join);
  const BoxIndex index(boxes);

  std::vector<std::vector<std::pair<double, Pt>>> cuts(n);
  std::vector<Hit> hits;
  for (size_t i = 0; i < n; ++i) {
    index.Query(boxes[i], [&](int j) {
      if (static_cast<size_t>(j) <= i) return;
      hits.clear();
      Intersect(prims[i], prims[static_cast<size_t>(j)], tol.join, hits);
      for (const Hit& h : hits) {
        cuts[i].push_back({h.ua, h.p});
        cuts[static_cast<size_t>(j)].push_back({h.ub, h.p});
      }
    });
  }

  // Ends first, so that a shared end keeps the coordinates it was drawn with.
  Clusters clusters(tol.join);
  std::vector<std::vector<std::pair<double, int>>> marks(n);
  for (size_t i = 0; i < n; ++i) {
    marks[i].push_back({0.0, clusters.Add(prims[i].a)});
    marks[i].push_back({1.0, clusters.Add(prims[i].b)});
  }
  for (size_t i = 0; i < n; ++i)
    for (const auto& [u, p] : cuts[i]) marks[i].push_back({u, clusters.Add(p)});

  Arrangement ar;
  // The edges between each pair of vertices, as a list through `sameEnds`.
  std::unordered_map<uint64_t, size_t> byEnds;
  std::vector<size_t> sameEnds;
  constexpr size_t kNone = static_cast<size_t>(-1);
  for (size_t i = 0; i < n; ++i) {
    auto& m = marks[i];
    std::sort(m.begin(), m.end());
    for (size_t k = 0; k + 1 < m.size(); ++k) {
      const auto [ua, va] = m[k];
      const auto [ub, vb] = m[k + 1];
      if (ub <= ua) continue;
      if (va == vb && Length(prims[i]) * (ub - ua) <= 10 * tol.join) continue;
      const Pt mid = At(prims[i], (ua + ub) / 2);
      const auto [first, added] = byEnds.try_emplace(PairKey(va, vb), ar.edges.size());
      bool twin = false;
      for (size_t e = added ? kNone : first->second; e != kNone && !twin; e = sameEnds[e]) {
        const Edge& o = ar.edges[e];
        twin =
            Dist(mid, At(prims[static_cast<size_t>(o.prim)], (o.u0 + o.u1) / 2)) <= 10 * tol.join;
      }
      if (twin) continue;
      if (!added) {
        sameEnds.push_back(first->second);
        first->second = ar.edges.size();
      } else {
        sameEnds.push_back(kNone);
      }
      ar.edges.push_back({static_cast<int>(i), ua, ub, va, vb});
    }
  }
  ar.verts = clusters.points();
  return ar;
}

}  // namespace host::regions::detail
