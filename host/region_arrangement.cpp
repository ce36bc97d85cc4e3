// The planar arrangement: crossings found through the box tree, split points clustered, the
// pieces between them kept once.
#include "host/region_arrangement.h"

#include "host/api.h"
#include "host/regions.h"

namespace host::regions::detail {
void RequireArrangeable(const std::vector<Prim>& prims) {
  // Crossings and distances are worked out through squares and products of coordinates, which
  // overflow beyond this size: such curves are not arranged, and the call ends rather than cut
  // them with numbers that are not finite.
  for (const Prim& p : prims) {
    if (std::max({std::fabs(p.box.x0), std::fabs(p.box.x1), std::fabs(p.box.y0),
                  std::fabs(p.box.y1)}) > kLargestRegionCoordinate)
      throw HostError("curves reach beyond the coordinates the host can cut or enclose");
  }
}

Arrangement Arrange(const std::vector<Prim>& prims, const Tol& tol) {
  const size_t n = prims.size();
  RequireArrangeable(prims);
  std::vector<Box> boxes(n);
  for (size_t i = 0; i < n; ++i) boxes[i] = Expand(prims[i].box, tol.join);
  const BoxIndex index(boxes);

  // Every cut in the order it was found, then grouped by primitive keeping that order; flat, as
  // a toothed outline has tens of thousands of primitives with a few cuts each.
  struct Cut {
    size_t prim;
    double u;
    Pt p;
  };
  std::vector<Cut> found;
  found.reserve(4 * n);  // a chain's two shared ends per primitive, each cut twice
  std::vector<Hit> hits;
  for (size_t i = 0; i < n; ++i) {
    index.QueryAbove(boxes[i], static_cast<int>(i), [&](int j) {
      hits.clear();
      Intersect(prims[i], prims[static_cast<size_t>(j)], tol.join, hits);
      for (const Hit& h : hits) {
        found.push_back({i, h.ua, h.p});
        found.push_back({static_cast<size_t>(j), h.ub, h.p});
      }
    });
  }
  // start[i] .. start[i + 1]: the marks of primitive i, its two ends and then its cuts.
  std::vector<size_t> start(n + 1, 0);
  for (size_t i = 0; i < n; ++i) start[i + 1] = 2;
  for (const Cut& c : found) ++start[c.prim + 1];
  for (size_t i = 0; i < n; ++i) start[i + 1] += start[i];

  // Ends first, so that a shared end keeps the coordinates it was drawn with.
  Clusters clusters(tol.join);
  clusters.Reserve(n + 1);
  std::vector<std::pair<double, int>> marks(start[n]);
  std::vector<size_t> fill(start.begin(), start.end() - 1);
  for (size_t i = 0; i < n; ++i) {
    marks[fill[i]++] = {0.0, clusters.Add(prims[i].a)};
    marks[fill[i]++] = {1.0, clusters.Add(prims[i].b)};
  }
  // The cuts primitive by primitive, each primitive's in the order they were found.
  std::vector<size_t> byPrim(found.size());
  {
    std::vector<size_t> at(n + 1, 0);
    for (const Cut& c : found) ++at[c.prim + 1];
    for (size_t i = 0; i < n; ++i) at[i + 1] += at[i];
    for (size_t k = 0; k < found.size(); ++k) byPrim[at[found[k].prim]++] = k;
  }
  for (const size_t k : byPrim)
    marks[fill[found[k].prim]++] = {found[k].u, clusters.Add(found[k].p)};

  Arrangement ar;
  // The edges between each pair of vertices, as a list through `sameEnds`.
  FlatMap<uint64_t, size_t, U64Hash> byEnds;
  byEnds.Reserve(n + found.size() / 2);
  ar.edges.reserve(n + found.size() / 2);
  std::vector<size_t> sameEnds;
  constexpr size_t kNone = static_cast<size_t>(-1);
  for (size_t i = 0; i < n; ++i) {
    const auto m = marks.begin() + static_cast<std::ptrdiff_t>(start[i]);
    const size_t count = start[i + 1] - start[i];
    std::sort(m, m + static_cast<std::ptrdiff_t>(count));
    for (size_t k = 0; k + 1 < count; ++k) {
      const auto [ua, va] = m[static_cast<std::ptrdiff_t>(k)];
      const auto [ub, vb] = m[static_cast<std::ptrdiff_t>(k + 1)];
      if (ub <= ua) continue;
      if (va == vb && Length(prims[i]) * (ub - ua) <= 10 * tol.join) continue;
      const Pt mid = At(prims[i], (ua + ub) / 2);
      const auto [first, added] = byEnds.TryEmplace(PairKey(va, vb), ar.edges.size());
      bool twin = false;
      for (size_t e = added ? kNone : *first; e != kNone && !twin; e = sameEnds[e]) {
        const Edge& o = ar.edges[e];
        twin =
            Dist(mid, At(prims[static_cast<size_t>(o.prim)], (o.u0 + o.u1) / 2)) <= 10 * tol.join;
      }
      if (twin) continue;
      if (!added) {
        sameEnds.push_back(*first);
        *first = ar.edges.size();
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
