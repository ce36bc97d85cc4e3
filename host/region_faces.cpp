// Faces of arrangements: the arrangement polygonized with GEOS, the face around a point rebuilt
// from the original pieces, and the region of ClearRegion.
#include "host/region_faces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>

namespace host::regions {
namespace detail {
namespace {

// Chords of an arc: at most a quarter turn and within tol of the arc, at least two.
int ArcSteps(double r, double sweep, double tol) {
  double h = M_PI / 2;
  if (r > tol) h = std::min(h, 2 * std::acos(1 - tol / r));
  return static_cast<int>(std::clamp(std::ceil(sweep / h), 2.0, 1e5));
}

// Where an arc passes within `tol` of `focus` (a point to be located, no nearer to any curve than
// `join`), its chords are kept within join / 4 of the arc around the focus's angle: the point
// then lies on the same side of the chords as of the arc.
struct Focus {
  Pt at;
  double join = 0;
};

void ArcChords(const Prim& p, double u0, double u1, double tol, int least, std::vector<Pt>& pts) {
  const int n = std::max(ArcSteps(p.r, std::fabs(p.sw) * (u1 - u0), tol), least);
  for (int k = 1; k < n; ++k) pts.push_back(At(p, u0 + (u1 - u0) * k / n));
}

std::vector<Pt> EdgePoints(const Prim& p, const Edge& e, const std::vector<Pt>& verts, double tol,
                           const Focus* focus = nullptr) {
  std::vector<Pt> pts;
  pts.reserve(p.arc ? 8 : 2);  // a line's two ends; an arc's few chords
  pts.push_back(verts[static_cast<size_t>(e.v0)]);
  if (p.arc) {
    const int least = e.v0 == e.v1 ? 3 : 2;
    double uf = -1, du = 0;
    if (focus && DistTo(p, focus->at) < 2 * tol) {
      uf = ArcU(p, std::atan2(focus->at.y - p.c.y, focus->at.x - p.c.x), 0);
      du = std::acos(std::max(1 - focus->join / (4 * p.r), -1.0)) / std::fabs(p.sw);
    }
    if (uf - du > e.u0 && uf + du < e.u1) {
      ArcChords(p, e.u0, uf - du, tol, 1, pts);
      pts.push_back(At(p, uf - du));
      pts.push_back(At(p, uf + du));
      ArcChords(p, uf + du, e.u1, tol, 1, pts);
    } else {
      ArcChords(p, e.u0, e.u1, tol, least, pts);
    }
  }
  pts.push_back(verts[static_cast<size_t>(e.v1)]);
  return pts;
}

GEOSCoordSequence* CoordsOf(GEOSContextHandle_t h, const std::vector<Pt>& pts) {
  std::vector<double> buf;
  buf.reserve(pts.size() * 2);
  for (const Pt& p : pts) {
    buf.push_back(p.x);
    buf.push_back(p.y);
  }
  return GEOSCoordSeq_copyFromBuffer_r(h, buf.data(), static_cast<unsigned>(pts.size()), 0, 0);
}

GEOSGeometry* MakeLine(GEOSContextHandle_t h, const std::vector<Pt>& pts) {
  GEOSCoordSequence* seq = CoordsOf(h, pts);
  return seq ? GEOSGeom_createLineString_r(h, seq) : nullptr;
}

// Polygons of the faces that the (noded) lines enclose.
GeomPtr Polygonize(const Geos& g, const std::vector<std::vector<Pt>>& lines) {
  std::vector<GEOSGeometry*> geoms;
  for (const auto& l : lines)
    if (GEOSGeometry* ls = l.size() >= 2 ? MakeLine(g.h(), l) : nullptr) geoms.push_back(ls);
  GEOSGeometry* out =
      geoms.empty() ? nullptr
                    : GEOSPolygonize_r(g.h(), geoms.data(), static_cast<unsigned>(geoms.size()));
  for (GEOSGeometry* ls : geoms) GEOSGeom_destroy_r(g.h(), ls);
  return GeomPtr(out, GeomDeleter{g.h()});
}

std::vector<Pt> RingPoints(GEOSContextHandle_t h, const GEOSGeometry* ring) {
  const GEOSCoordSequence* seq = ring ? GEOSGeom_getCoordSeq_r(h, ring) : nullptr;
  unsigned n = 0;
  if (!seq || !GEOSCoordSeq_getSize_r(h, seq, &n) || n == 0) return {};
  std::vector<double> buf(2 * static_cast<size_t>(n));
  if (!GEOSCoordSeq_copyToBuffer_r(h, seq, buf.data(), 0, 0)) return {};
  std::vector<Pt> pts(n);
  for (unsigned i = 0; i < n; ++i) pts[i] = {buf[2 * i], buf[2 * i + 1]};
  return pts;
}

// ---------------------------------------------------------------------------------------------
// Rings as point lists (closed: last == first).

double SignedArea(const std::vector<Pt>& ring) {
  double a = 0;
  for (size_t i = 0; i + 1 < ring.size(); ++i) a += Cross(ring[i], ring[i + 1]);
  return a / 2;
}

bool InRing(const std::vector<Pt>& ring, Pt p) {
  bool in = false;
  for (size_t i = 0; i + 1 < ring.size(); ++i) {
    const Pt a = ring[i], b = ring[i + 1];
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y)) in = !in;
  }
  return in;
}

struct Face {
  std::vector<std::vector<Pt>> rings;  // shell, then holes
  Box box;
  double area = 0;
};

bool InFace(const Face& f, Pt p) {
  if (!Inside(f.box, p) || !InRing(f.rings[0], p)) return false;
  for (size_t i = 1; i < f.rings.size(); ++i)
    if (InRing(f.rings[i], p)) return false;
  return true;
}

// ---------------------------------------------------------------------------------------------
// Face rings back to loops of the original pieces.

struct CoordKey {
  uint64_t x, y;
  bool operator==(const CoordKey&) const = default;
};
struct CoordHash {
  size_t operator()(const CoordKey& k) const {
    return static_cast<size_t>(k.x * 0x9E3779B97F4A7C15ull ^ k.y);
  }
};
CoordKey KeyOf(Pt p) {
  return {std::bit_cast<uint64_t>(p.x), std::bit_cast<uint64_t>(p.y)};
}

class LoopBuilder {
 public:
  LoopBuilder(const std::vector<Curve>& curves, const std::vector<Prim>& prims,
              const Arrangement& ar, const std::vector<std::vector<Pt>>& edgePts, double chordTol)
      : curves_(curves), prims_(prims), ar_(ar), edgePts_(edgePts), chordTol_(chordTol) {
    for (size_t v = 0; v < ar.verts.size(); ++v)
      vertexAt_.emplace(KeyOf(ar.verts[v]), static_cast<int>(v));
    for (size_t e = 0; e < ar.edges.size(); ++e) {
      const auto& pts = edgePts[e];
      for (size_t k = 1; k + 1 < pts.size(); ++k)
        edgeAt_.emplace(KeyOf(pts[k]), static_cast<int>(e));
      if (pts.size() == 2)
        lineByEnds_.emplace(PairKey(ar.edges[e].v0, ar.edges[e].v1), static_cast<int>(e));
    }
  }

  Loop Build(std::vector<Pt> ring, bool hole) const {
    Loop loop;
    loop.hole = hole;
    if (ring.size() < 4) return loop;
    if ((SignedArea(ring) > 0) == hole) std::reverse(ring.begin(), ring.end());
    ring.pop_back();
    const size_t n = ring.size();
    // The loop starts at its earliest vertex (the first drawn curve's start where it lies on the
    // loop), wherever the ring found for the face starts.
    size_t start = n;
    int first = -1;
    for (size_t i = 0; i < n; ++i)
      if (const auto it = vertexAt_.find(KeyOf(ring[i]));
          it != vertexAt_.end() && (first < 0 || it->second < first)) {
        first = it->second;
        start = i;
      }
    if (start == n) {
      loop.pieces.push_back(ClosedPolyline(ring));
      return loop;
    }
    std::rotate(ring.begin(), ring.begin() + static_cast<std::ptrdiff_t>(start), ring.end());
    ring.push_back(ring.front());

    std::vector<Step> steps;
    size_t i = 0;
    while (i + 1 < ring.size()) {
      size_t j = i + 1;
      while (j + 1 < ring.size() && !vertexAt_.count(KeyOf(ring[j]))) ++j;
      steps.push_back(MakeStep(ring, i, j));
      i = j;
    }
    // Runs of steps along one piece of one curve become one piece.
    std::vector<std::vector<Step>> runs;
    for (const Step& s : steps) {
      if (!runs.empty() && Joins(runs.back().back(), s))
        runs.back().push_back(s);
      else
        runs.push_back({s});
    }
    if (runs.size() > 1 && Joins(runs.back().back(), runs.front().front())) {
      runs.back().insert(runs.back().end(), runs.front().begin(), runs.front().end());
      runs.erase(runs.begin());
    }
    for (const auto& run : runs) loop.pieces.push_back(Piece(run, runs.size() == 1));
    return loop;
  }

 private:
  struct Step {
    int edge = -1;  // -1: a stretch not traced to any edge, kept as its points
    bool fwd = true;
    std::vector<Pt> pts;
  };

  Step MakeStep(const std::vector<Pt>& ring, size_t i, size_t j) const {
    Step s;
    s.pts.assign(ring.begin() + static_cast<std::ptrdiff_t>(i),
                 ring.begin() + static_cast<std::ptrdiff_t>(j) + 1);
    const int va = vertexAt_.at(KeyOf(ring[i]));
    const int vb = vertexAt_.count(KeyOf(ring[j])) ? vertexAt_.at(KeyOf(ring[j])) : -1;
    int e = -1;
    for (size_t k = i + 1; k < j && e < 0; ++k)
      if (const auto it = edgeAt_.find(KeyOf(ring[k])); it != edgeAt_.end()) e = it->second;
    if (e < 0 && vb >= 0)
      if (const auto it = lineByEnds_.find(PairKey(va, vb)); it != lineByEnds_.end())
        e = it->second;
    if (e < 0) return s;
    const Edge& edge = ar_.edges[static_cast<size_t>(e)];
    const auto& ep = edgePts_[static_cast<size_t>(e)];
    if (edge.v0 != edge.v1) {
      if (edge.v0 == va && edge.v1 == vb) {
        s.fwd = true;
      } else if (edge.v1 == va && edge.v0 == vb) {
        s.fwd = false;
      } else {
        return s;
      }
    } else {
      if (edge.v0 != va || j < i + 2) return s;
      s.fwd = Same(ring[i + 1], ep[1]);
    }
    s.edge = e;
    return s;
  }

  const Prim& PrimOf(const Step& s) const {
    return prims_[static_cast<size_t>(ar_.edges[static_cast<size_t>(s.edge)].prim)];
  }
  const Curve& CurveOf(const Step& s) const { return curves_[static_cast<size_t>(PrimOf(s).src)]; }
  double From(const Step& s) const {
    const Edge& e = ar_.edges[static_cast<size_t>(s.edge)];
    return s.fwd ? e.u0 : e.u1;
  }
  double To(const Step& s) const {
    const Edge& e = ar_.edges[static_cast<size_t>(s.edge)];
    return s.fwd ? e.u1 : e.u0;
  }
  static bool Chordal(const Curve& c) {
    return c.kind == CurveKind::Polyline || c.kind == CurveKind::Bezier;
  }

  bool Joins(const Step& a, const Step& b) const {
    if (a.edge < 0 || b.edge < 0) return false;
    const int pa = ar_.edges[static_cast<size_t>(a.edge)].prim,
              pb = ar_.edges[static_cast<size_t>(b.edge)].prim;
    if (PrimOf(a).src != PrimOf(b).src) return false;
    if (Chordal(CurveOf(a))) return true;
    if (pa != pb || a.fwd != b.fwd) return false;
    if (To(a) == From(b)) return true;
    // A circle's parameter wraps from 1 back to 0.
    return FullCircle(PrimOf(a)) && std::fabs(To(a) - From(b)) == 1.0;
  }

  Curve ClosedPolyline(std::vector<Pt> pts) const {
    Curve c;
    c.kind = CurveKind::Polyline;
    c.pts = std::move(pts);
    c.closed = true;
    return c;
  }

  Curve Piece(const std::vector<Step>& run, bool whole) const {
    const Step& first = run.front();
    const Pt from = first.pts.front(), to = run.back().pts.back();
    if (first.edge < 0) {
      Curve c;
      c.kind = CurveKind::Polyline;
      c.pts = first.pts;
      return c;
    }
    const Curve& src = CurveOf(first);
    Curve c;
    c.style = src.style;
    if (Chordal(src)) {
      c.kind = CurveKind::Polyline;
      for (const Step& s : run)
        c.pts.insert(c.pts.end(), s.pts.begin() + (c.pts.empty() ? 0 : 1), s.pts.end());
      if (whole && Same(c.pts.front(), c.pts.back())) {
        c.pts.pop_back();
        c.closed = true;
      }
      if (src.kind == CurveKind::Bezier) {
        Curve span = Span(src, first, run.back(), c);
        if (SameChords(geom::SpanPolyline(span), c)) return span;
      }
      return c;
    }
    const Prim& p = PrimOf(first);
    if (!p.arc) {
      c.kind = CurveKind::Segment;
      c.p0 = from;
      c.p1 = to;
      return c;
    }
    double sweep = 0;
    for (const Step& s : run) sweep += std::fabs(p.sw) * std::fabs(To(s) - From(s));
    const int dir = (p.sw >= 0) == first.fwd ? 1 : -1;
    c.c = p.c;
    c.r = p.r;
    const bool full = sweep >= kTwoPi * (1 - 1e-12);
    if (full && whole && dir > 0) {
      c.kind = CurveKind::Circle;
      return c;
    }
    c.kind = CurveKind::Arc;
    c.dir = dir;
    c.a0 = std::atan2(from.y - p.c.y, from.x - p.c.x) / kDeg;
    c.a1 = full ? c.a0 + dir * 360.0 : std::atan2(to.y - p.c.y, to.x - p.c.x) / kDeg;
    return c;
  }

  // The parameter of the Bezier where the step's edge is at u (its chord's own ends exactly).
  double BezierParam(const Step& s, double u) const {
    const Prim& p = PrimOf(s);
    if (u == 0) return p.s0;
    if (u == 1) return p.s1;
    return p.s0 + (p.s1 - p.s0) * u;
  }

  // The run of a Bezier as the span of its parameters, which rebuilds the chords in between.
  Curve Span(const Curve& src, const Step& first, const Step& last, const Curve& chords) const {
    Curve span;
    span.kind = CurveKind::BezierSpan;
    span.style = src.style;
    span.pts = src.pts;
    span.a0 = BezierParam(first, From(first));
    span.a1 = BezierParam(last, To(last));
    span.r = chordTol_;
    span.p0 = chords.pts.front();
    span.p1 = chords.closed ? chords.pts.front() : chords.pts.back();
    span.closed = chords.closed;
    return span;
  }

  // A span stands for a run only when it rebuilds the very same points: it does not where the
  // face passes a point that another curve put on the Bezier, or a chord end was merged with a
  // nearby point, or the run wraps round a closed Bezier's start.
  static bool SameChords(const Curve& a, const Curve& b) {
    if (a.closed != b.closed || a.pts.size() != b.pts.size()) return false;
    for (size_t i = 0; i < a.pts.size(); ++i)
      if (!Same(a.pts[i], b.pts[i])) return false;
    return true;
  }

  const std::vector<Curve>& curves_;
  const std::vector<Prim>& prims_;
  const Arrangement& ar_;
  const std::vector<std::vector<Pt>>& edgePts_;
  double chordTol_;
  std::unordered_map<CoordKey, int, CoordHash> vertexAt_, edgeAt_;
  std::unordered_map<uint64_t, int> lineByEnds_;
};

// ---------------------------------------------------------------------------------------------
// Region of ClearRegion: loops found on the graph of curve ends, each group of loops that share
// ends polygonized on its own, the groups united.

// Bridges of a multigraph (edges on no cycle), by Tarjan's low links without recursion.
std::vector<bool> Bridges(size_t nv, const std::vector<std::array<int, 2>>& ends) {
  std::vector<std::vector<std::pair<int, int>>> adj(nv);
  for (size_t e = 0; e < ends.size(); ++e) {
    adj[static_cast<size_t>(ends[e][0])].push_back({ends[e][1], static_cast<int>(e)});
    adj[static_cast<size_t>(ends[e][1])].push_back({ends[e][0], static_cast<int>(e)});
  }
  std::vector<int> disc(nv, -1), low(nv, 0);
  std::vector<bool> bridge(ends.size(), false);
  struct Frame {
    int v, parentEdge;
    size_t next;
  };
  std::vector<Frame> stack;
  int timer = 0;
  for (size_t s = 0; s < nv; ++s) {
    if (disc[s] >= 0) continue;
    disc[s] = low[s] = timer++;
    stack.push_back({static_cast<int>(s), -1, 0});
    while (!stack.empty()) {
      Frame& f = stack.back();
      const size_t v = static_cast<size_t>(f.v);
      if (f.next < adj[v].size()) {
        const auto [w, e] = adj[v][f.next++];
        if (e == f.parentEdge) continue;
        const size_t wi = static_cast<size_t>(w);
        if (disc[wi] < 0) {
          disc[wi] = low[wi] = timer++;
          stack.push_back({w, e, 0});
        } else {
          low[v] = std::min(low[v], disc[wi]);
        }
        continue;
      }
      const Frame done = f;
      stack.pop_back();
      if (stack.empty()) break;
      const size_t p = static_cast<size_t>(stack.back().v), c = static_cast<size_t>(done.v);
      low[p] = std::min(low[p], low[c]);
      if (low[c] > disc[p]) bridge[static_cast<size_t>(done.parentEdge)] = true;
    }
  }
  return bridge;
}

int Find(std::vector<int>& parent, int i) {
  while (parent[static_cast<size_t>(i)] != i)
    i = parent[static_cast<size_t>(i)] =
        parent[static_cast<size_t>(parent[static_cast<size_t>(i)])];
  return i;
}

// The lines of an arrangement's edges joined end to end through the vertices where exactly two
// edges meet: the same faces, polygonized from far fewer lines (a toothed outline's thousands of
// chords become one line).
std::vector<std::vector<Pt>> Chains(const Arrangement& ar,
                                    const std::vector<std::vector<Pt>>& lines) {
  const size_t ne = ar.edges.size();
  const auto from = [&](size_t e) { return static_cast<size_t>(ar.edges[e].v0); };
  const auto to = [&](size_t e) { return static_cast<size_t>(ar.edges[e].v1); };
  struct End {
    size_t edge;
    bool starts;  // the edge leaves the vertex here
  };
  // The ends at each vertex, flat: ends[first[v] .. first[v + 1]], in the order of the edges
  // (a loop's start before its end), as a toothed outline has tens of thousands of vertices.
  const size_t nv = ar.verts.size();
  std::vector<size_t> first(nv + 1, 0);
  for (size_t e = 0; e < ne; ++e) {
    ++first[from(e) + 1];
    ++first[to(e) + 1];
  }
  for (size_t v = 0; v < nv; ++v) first[v + 1] += first[v];
  std::vector<End> ends(first[nv]);
  {
    std::vector<size_t> fill(first.begin(), first.end() - 1);
    for (size_t e = 0; e < ne; ++e) {
      ends[fill[from(e)]++] = {e, true};
      ends[fill[to(e)]++] = {e, false};
    }
  }
  const auto count = [&](size_t v) { return first[v + 1] - first[v]; };
  std::vector<bool> used(ne, false);
  std::vector<std::vector<Pt>> out;
  const auto walk = [&](size_t e, bool forward) {
    std::vector<Pt> chain;
    for (;;) {
      used[e] = true;
      const std::vector<Pt>& l = lines[e];
      if (forward)
        chain.insert(chain.end(), chain.empty() ? l.begin() : l.begin() + 1, l.end());
      else
        chain.insert(chain.end(), chain.empty() ? l.rbegin() : l.rbegin() + 1, l.rend());
      const size_t v = forward ? to(e) : from(e);
      if (count(v) != 2) break;
      const End* next = &ends[first[v]];
      const End& other = next[0].edge == e && next[0].starts != forward ? next[1] : next[0];
      if (used[other.edge]) break;
      e = other.edge;
      forward = other.starts;
    }
    out.push_back(std::move(chain));
  };
  for (size_t v = 0; v < nv; ++v)
    if (count(v) != 2)
      for (size_t k = first[v]; k < first[v + 1]; ++k)
        if (!used[ends[k].edge]) walk(ends[k].edge, ends[k].starts);
  for (size_t e = 0; e < ne; ++e)
    if (!used[e]) walk(e, true);  // loops through vertices of two edges only
  return out;
}

// ---------------------------------------------------------------------------------------------
// A group that runs round one simple loop: its one face is the polygon of its ring of chords,
// found without arranging it.

// The group's curves (members, in order) in the order the loop runs through them, each with
// whether it runs forward: the one closed curve of its group, or open curves whose ends pair up
// at vertices of exactly two curve ends. Nothing where they do not make one such cycle.
struct Run {
  size_t member;
  bool forward;
};

std::optional<std::vector<Run>> CycleOf(const std::vector<std::array<int, 2>>& ends) {
  if (ends.empty()) return std::nullopt;
  if (ends.size() == 1) return std::vector<Run>{{0, true}};
  // Each vertex's two curve ends: ids are local to the group.
  FlatMap<uint64_t, std::array<int, 2>, U64Hash> at;
  at.Reserve(ends.size());
  for (size_t m = 0; m < ends.size(); ++m) {
    if (ends[m][0] == ends[m][1]) return std::nullopt;
    for (const int v : ends[m]) {
      const auto [slot, added] =
          at.TryEmplace(static_cast<uint64_t>(static_cast<uint32_t>(v)), {static_cast<int>(m), -1});
      if (added) continue;
      if ((*slot)[1] >= 0) return std::nullopt;
      (*slot)[1] = static_cast<int>(m);
    }
  }
  std::vector<Run> out;
  out.reserve(ends.size());
  std::vector<bool> seen(ends.size(), false);
  size_t m = 0;
  bool forward = true;
  const int start = ends[0][0];
  for (;;) {
    seen[m] = true;
    out.push_back({m, forward});
    const int v = ends[m][forward ? 1 : 0];
    if (v == start) break;
    const std::array<int, 2>* pair = at.Find(static_cast<uint64_t>(static_cast<uint32_t>(v)));
    if (pair == nullptr || (*pair)[1] < 0) return std::nullopt;
    const size_t next = static_cast<size_t>((*pair)[0]) == m ? static_cast<size_t>((*pair)[1])
                                                             : static_cast<size_t>((*pair)[0]);
    if (seen[next]) return std::nullopt;
    m = next;
    forward = ends[m][0] == v;
  }
  if (out.size() != ends.size()) return std::nullopt;
  return out;
}

// Whether segments pq and rs share a point, or come so near to it that a test in doubles cannot
// tell (then they are taken to meet where their boxes do).
bool SegmentsMeet(Pt p, Pt q, Pt r, Pt s) {
  const double scale = std::max({std::fabs(p.x), std::fabs(p.y), std::fabs(q.x), std::fabs(q.y),
                                 std::fabs(r.x), std::fabs(r.y), std::fabs(s.x), std::fabs(s.y)});
  const double zero = 1e-12 * scale * scale;
  const double d1 = Cross(q - p, r - p), d2 = Cross(q - p, s - p);
  const double d3 = Cross(s - r, p - r), d4 = Cross(s - r, q - r);
  if (std::fabs(d1) <= zero || std::fabs(d2) <= zero || std::fabs(d3) <= zero ||
      std::fabs(d4) <= zero) {
    Box a, b;
    a.Add(p);
    a.Add(q);
    b.Add(r);
    b.Add(s);
    return Overlap(a, b);
  }
  return (d1 < 0) != (d2 < 0) && (d3 < 0) != (d4 < 0);
}

// Calls visit(i, j) for each pair of prims whose boxes come within `reach` of each other, by a
// sweep over the boxes from left to right: a chain of short prims keeps only a few boxes open at
// a time. False, part way, once the boxes tested pass `budget` (only many long prims side by side
// cost that many).
template <class F>
bool ForNearPairs(std::span<const Prim> prims, double reach, size_t budget, F&& visit) {
  // The left sides beside the prims they belong to, sorted as plain keys.
  std::vector<std::pair<double, size_t>> order(prims.size());
  for (size_t i = 0; i < prims.size(); ++i) order[i] = {prims[i].box.x0, i};
  std::sort(order.begin(), order.end());
  std::vector<size_t> open;
  size_t tests = 0;
  for (const auto& [left, i] : order) {
    const Box& bi = prims[i].box;
    size_t kept = 0;
    for (const size_t j : open) {
      const Box& bj = prims[j].box;
      if (bj.x1 + reach < left) continue;  // closed: no later box reaches back to it
      open[kept++] = j;
      if (++tests > budget) return false;
      if (bi.y0 <= bj.y1 + reach && bj.y0 <= bi.y1 + reach) visit(std::min(i, j), std::max(i, j));
    }
    open.resize(kept);
    open.push_back(i);
  }
  return true;
}

// The ring of a group that runs round one simple loop, closed (last == first), or nothing; the
// prims of member k are prims[first[k] .. first[k + 1]]. It is the ring, point for point, that
// the arrangement of the group would be polygonized from: each prim one edge between the two ends
// it shares with its neighbours (where two ends differ, the one the arrangement meets first: the
// earlier prim's, its start before its end), when the prims meet nowhere else, no two that do
// not follow each other come within three join tolerances, none is as short as twenty, and no
// chord of an arc meets a chord of another prim but at their shared end. Anything else is left
// to the arrangement, as is a group whose boxes the sweep gives up on.
std::optional<std::vector<Pt>> SimpleRing(std::span<const Prim> prims,
                                          const std::vector<size_t>& first,
                                          const std::vector<Run>& cycle, const Tol& tol) {
  const size_t n = prims.size();
  struct Step {
    size_t prim;
    bool forward;
  };
  std::vector<Step> ring;
  ring.reserve(n);
  for (const Run& run : cycle) {
    const size_t lo = first[run.member], hi = first[run.member + 1];
    if (lo == hi) return std::nullopt;
    if (run.forward) {
      for (size_t i = lo; i < hi; ++i) ring.push_back({i, true});
    } else {
      for (size_t i = hi; i-- > lo;) ring.push_back({i, false});
    }
  }
  const size_t m = ring.size();
  std::vector<size_t> place(n);
  for (size_t r = 0; r < m; ++r) place[ring[r].prim] = r;
  // join[r]: the point where step r ends and step r + 1 starts, and its order in the arrangement.
  std::vector<Pt> join(m);
  for (size_t r = 0; r < m; ++r) {
    const Step& s = ring[r];
    const Step& t = ring[(r + 1) % m];
    const Pt end = s.forward ? prims[s.prim].b : prims[s.prim].a;
    const Pt start = t.forward ? prims[t.prim].a : prims[t.prim].b;
    if (Dist(end, start) > tol.join) return std::nullopt;
    const size_t endKey = 2 * s.prim + (s.forward ? 1 : 0);
    const size_t startKey = 2 * t.prim + (t.forward ? 0 : 1);
    join[r] = endKey < startKey ? end : start;
  }
  const auto from = [&](size_t r) { return join[(r + m - 1) % m]; };
  for (const Prim& p : prims)
    if (Length(p) <= 20 * tol.join) return std::nullopt;  // the arrangement drops short edges
  // Two prims between the same two ends, nearly one on the other, are one edge to the
  // arrangement.
  if (m == 2 && Dist(At(prims[0], 0.5), At(prims[1], 0.5)) <= 20 * tol.join) return std::nullopt;

  // Each prim's edge runs between the cut points nearest its middle of those at its ends: its
  // own ends, and where its neighbours were found to meet it there (a little before or beyond).
  // The junctions steps ri and rj share, where one ends and the next starts: none, one, or for
  // a ring of two steps both.
  struct Shared {
    std::array<size_t, 2> at;
    size_t count = 0;
  };
  const auto sharedBy = [&](size_t ri, size_t rj) {
    Shared out;
    if ((ri + 1) % m == rj) out.at[out.count++] = ri;
    if ((rj + 1) % m == ri) out.at[out.count++] = rj;
    return out;
  };
  std::vector<double> lo(n, 0.0), hi(n, 1.0);
  const auto cutAt = [&](size_t prim, size_t r, size_t at, double u) {
    const bool stepStart = at != r;  // the junction where step r starts, not where it ends
    if (stepStart == ring[r].forward)
      lo[prim] = std::max(lo[prim], u);
    else
      hi[prim] = std::min(hi[prim], u);
  };
  std::vector<Hit> hits;
  std::vector<std::array<size_t, 2>> arcPairs;
  bool simple = true;
  const bool swept =
      ForNearPairs(prims, 3 * tol.join, /*budget=*/32 * n + 64, [&](size_t i, size_t j) {
        if (!simple) return;
        const size_t ri = place[i], rj = place[j];
        const Shared shared = sharedBy(ri, rj);
        hits.clear();
        Intersect(prims[i], prims[j], shared.count == 0 ? 3 * tol.join : tol.join, hits);
        for (const Hit& h : hits) {
          size_t at = m;
          for (size_t k = 0; k < shared.count; ++k)
            if (Dist(h.p, join[shared.at[k]]) <= tol.join) at = shared.at[k];
          if (at == m) {
            simple = false;
            return;
          }
          cutAt(i, ri, at, h.ua);
          cutAt(j, rj, at, h.ub);
        }
        if (prims[i].arc || prims[j].arc) arcPairs.push_back({i, j});
      });
  if (!swept || !simple) return std::nullopt;

  // The chords of step r's prim from its start vertex to its end vertex, as the prim runs: the
  // points of its edge (EdgePoints).
  const auto chords = [&](size_t r, std::vector<Pt>& out) {
    const Step& s = ring[r];
    const Prim& p = prims[s.prim];
    out.clear();
    out.push_back(s.forward ? from(r) : join[r]);
    if (p.arc) ArcChords(p, lo[s.prim], hi[s.prim], tol.chord, m == 1 ? 3 : 2, out);
    out.push_back(s.forward ? join[r] : from(r));
  };
  std::vector<Pt> ci, cj;
  for (const auto& [i, j] : arcPairs) {
    const size_t ri = place[i], rj = place[j];
    const Shared shared = sharedBy(ri, rj);
    chords(ri, ci);
    chords(rj, cj);
    for (size_t a = 0; a + 1 < ci.size() && simple; ++a)
      for (size_t b = 0; b + 1 < cj.size() && simple; ++b) {
        const Pt p = ci[a], q = ci[a + 1], r = cj[b], t = cj[b + 1];
        // Chords that leave a shared end: they meet only there unless they run along each other.
        bool fromShared = false;
        for (size_t k = 0; k < shared.count && !fromShared; ++k) {
          const Pt x = join[shared.at[k]];
          const bool onI = Same(p, x) || Same(q, x), onJ = Same(r, x) || Same(t, x);
          if (!onI || !onJ) continue;
          fromShared = true;
          const Pt u = (Same(p, x) ? q : p) - x, w = (Same(r, x) ? t : r) - x;
          if (std::fabs(Cross(u, w)) <= 1e-12 * Len(u) * Len(w) && Dot(u, w) > 0) simple = false;
        }
        if (!fromShared && SegmentsMeet(p, q, r, t)) simple = false;
      }
  }
  if (!simple) return std::nullopt;

  std::vector<Pt> out;
  out.reserve(m + 1);
  for (size_t r = 0; r < m; ++r) {
    chords(r, ci);
    if (!ring[r].forward) std::reverse(ci.begin(), ci.end());
    out.insert(out.end(), out.empty() ? ci.begin() : ci.begin() + 1, ci.end());
  }
  if (out.size() < 4) return std::nullopt;
  return out;
}

GEOSGeometry* MakePolygon(GEOSContextHandle_t h, const std::vector<Pt>& ring) {
  GEOSCoordSequence* seq = CoordsOf(h, ring);
  GEOSGeometry* shell = seq ? GEOSGeom_createLinearRing_r(h, seq) : nullptr;
  return shell ? GEOSGeom_createPolygon_r(h, shell, nullptr, 0) : nullptr;
}

}  // namespace

GEOSGeometry* Region::GroupArea(const std::vector<Prim>& prims) {
  if (prims.empty()) return nullptr;
  const Arrangement ar = Arrange(prims, tol_);
  std::vector<std::vector<Pt>> lines;
  lines.reserve(ar.edges.size());
  for (const Edge& e : ar.edges)
    lines.push_back(EdgePoints(prims[static_cast<size_t>(e.prim)], e, ar.verts, tol_.chord));
  const GeomPtr faces = Polygonize(geos_, Chains(ar, lines));
  if (!faces || GEOSisEmpty_r(geos_.h(), faces.get())) return nullptr;
  return GEOSUnaryUnion_r(geos_.h(), faces.get());
}

Region::Region(const std::vector<Curve>& curves, bool simpleLoops) {
  std::vector<size_t> usable;
  for (size_t i = 0; i < curves.size(); ++i) {
    if (!CurveFinite(curves[i])) continue;
    usable.push_back(i);
    box_.Add(CurveBox(curves[i]));
  }
  tol_ = TolFor(box_);

  // Closed curves are loops by themselves; open ones join at their ends.
  std::vector<std::vector<size_t>> groups;
  Clusters ends(tol_.join);
  std::vector<std::array<int, 2>> graph;
  std::vector<size_t> graphCurve;
  // Beside each group, its members' end vertices in the graph ({-1, -1} for a closed curve).
  std::vector<std::vector<std::array<int, 2>>> groupEnds;
  for (const size_t i : usable) {
    const Curve& c = curves[i];
    const bool degenerate =
        (c.kind == CurveKind::Segment && Dist(c.p0, c.p1) <= tol_.join) ||
        ((c.kind == CurveKind::Circle || c.kind == CurveKind::Arc) && !(c.r > tol_.join)) ||
        ((c.kind == CurveKind::Polyline || c.kind == CurveKind::Bezier) && c.pts.size() < 2);
    if (degenerate) continue;
    if (Periodic(c) || geom::IsClosed(c, tol_.join)) {
      groups.push_back({i});
      groupEnds.push_back({{-1, -1}});
      continue;
    }
    graph.push_back({ends.Add(geom::StartPoint(c)), ends.Add(geom::EndPoint(c))});
    graphCurve.push_back(i);
  }
  const size_t nv = ends.points().size();
  const std::vector<bool> bridge = Bridges(nv, graph);
  std::vector<int> parent(nv);
  std::iota(parent.begin(), parent.end(), 0);
  for (size_t e = 0; e < graph.size(); ++e)
    if (!bridge[e])
      parent[static_cast<size_t>(Find(parent, graph[e][0]))] = Find(parent, graph[e][1]);
  std::unordered_map<int, size_t> groupOf;
  for (size_t e = 0; e < graph.size(); ++e) {
    if (bridge[e]) continue;
    const int root = Find(parent, graph[e][0]);
    const auto [it, added] = groupOf.emplace(root, groups.size());
    if (added) {
      groups.emplace_back();
      groupEnds.emplace_back();
    }
    groups[it->second].push_back(graphCurve[e]);
    groupEnds[it->second].push_back(graph[e]);
  }

  // Every group's prims, one after the other, and where each member's start.
  std::vector<std::vector<size_t>> firsts(groups.size());
  std::vector<size_t> groupStart(groups.size() + 1, 0);
  for (size_t g = 0; g < groups.size(); ++g) {
    groupStart[g] = edges_.size();
    for (const size_t i : groups[g]) {
      firsts[g].push_back(edges_.size() - groupStart[g]);
      Decompose(curves[i], static_cast<int>(i), tol_.chord, edges_);
    }
    firsts[g].push_back(edges_.size() - groupStart[g]);
  }
  groupStart[groups.size()] = edges_.size();
  RequireArrangeable(edges_);
  std::vector<Box> boxes;
  boxes.reserve(edges_.size());
  for (const Prim& p : edges_) boxes.push_back(p.box);
  index_ = BoxIndex(boxes);

  for (size_t g = 0; g < groups.size(); ++g) {
    const std::span<const Prim> prims(edges_.data() + groupStart[g],
                                      groupStart[g + 1] - groupStart[g]);
    std::optional<std::vector<Pt>> ring;
    if (const std::optional<std::vector<Run>> cycle =
            simpleLoops ? CycleOf(groupEnds[g]) : std::nullopt)
      ring = SimpleRing(prims, firsts[g], *cycle, tol_);
    GEOSGeometry* area = ring ? MakePolygon(geos_.h(), *ring)
                              : GroupArea(std::vector<Prim>(prims.begin(), prims.end()));
    if (area == nullptr) continue;
    GeomPtr owned(area, GeomDeleter{geos_.h()});
    if (GEOSisEmpty_r(geos_.h(), area) != 0) continue;
    PreparedPtr prepared(GEOSPrepare_r(geos_.h(), area), PreparedDeleter{geos_.h()});
    if (!prepared) continue;
    areas_.push_back({std::move(owned), std::move(prepared)});
    if (ring) ++ringAreas_;
  }
}

}  // namespace detail

using namespace detail;

std::vector<Loop> MakeEncloseContours(const std::vector<Curve>& curves, Pt p) {
  if (!Finite(p)) return {};
  std::vector<Curve> usable;
  Box box;
  for (const Curve& c : curves) {
    if (!CurveFinite(c)) continue;
    usable.push_back(c);
    box.Add(CurveBox(c));
  }
  const Tol tol = TolFor(box);
  std::vector<Prim> prims;
  for (size_t i = 0; i < usable.size(); ++i)
    Decompose(usable[i], static_cast<int>(i), tol.chord, prims);
  for (const Prim& pr : prims)
    if (Inside(Expand(pr.box, tol.join), p) && DistTo(pr, p) <= tol.join) return {};

  const Arrangement ar = Arrange(prims, tol);
  std::vector<std::vector<Pt>> lines;
  lines.reserve(ar.edges.size());
  const Focus focus{p, tol.join};
  for (const Edge& e : ar.edges)
    lines.push_back(EdgePoints(prims[static_cast<size_t>(e.prim)], e, ar.verts, tol.chord, &focus));

  // The faces from the chains of edges, the loops from the edges themselves: the rings are the
  // same points, and a chain of a toothed outline stands for thousands of edges. Where no two
  // edges chain, the edges go as they are, in their own order.
  const std::vector<std::vector<Pt>> chains = Chains(ar, lines);
  const Geos geos;
  const GeomPtr polys = Polygonize(geos, chains.size() < lines.size() ? chains : lines);
  if (!polys) return {};
  const GEOSContextHandle_t h = geos.h();
  std::optional<Face> found;
  const int count = GEOSGetNumGeometries_r(h, polys.get());
  for (int i = 0; i < count; ++i) {
    const GEOSGeometry* poly = GEOSGetGeometryN_r(h, polys.get(), i);
    Face f;
    f.rings.push_back(RingPoints(h, GEOSGetExteriorRing_r(h, poly)));
    if (f.rings[0].size() < 4) continue;
    for (const Pt& q : f.rings[0]) f.box.Add(q);
    if (!Inside(f.box, p)) continue;
    const int holes = GEOSGetNumInteriorRings_r(h, poly);
    for (int k = 0; k < holes; ++k)
      f.rings.push_back(RingPoints(h, GEOSGetInteriorRingN_r(h, poly, k)));
    if (!InFace(f, p)) continue;
    f.area = std::fabs(SignedArea(f.rings[0]));
    // Faces only overlap where chords of nearly tangent curves cross: take the smallest.
    if (!found || f.area < found->area) found = std::move(f);
  }
  if (!found) return {};

  const LoopBuilder builder(usable, prims, ar, lines, tol.chord);
  std::vector<Loop> loops;
  for (size_t k = 0; k < found->rings.size(); ++k) {
    Loop loop = builder.Build(found->rings[k], /*hole=*/k > 0);
    if (!loop.pieces.empty()) loops.push_back(std::move(loop));
  }
  return loops;
}

}  // namespace host::regions
