// Regions of the host stand-in: curves as exact segment and arc primitives, their intersections,
// the planar arrangement polygonized with GEOS, hatching by scanlines, clearing by a region.
#include "host/regions.h"

#include <geos_c.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <numeric>
#include <unordered_map>
#include <utility>

namespace host::regions {
namespace {

using geom::Box;
using geom::CurveKind;

constexpr double kTwoPi = 2.0 * M_PI;
constexpr double kDeg = M_PI / 180.0;
constexpr double kInf = std::numeric_limits<double>::infinity();

// ---------------------------------------------------------------------------------------------
// Plane algebra and boxes.

Pt operator+(Pt a, Pt b) {
  return {a.x + b.x, a.y + b.y};
}
Pt operator-(Pt a, Pt b) {
  return {a.x - b.x, a.y - b.y};
}
Pt operator*(Pt a, double k) {
  return {a.x * k, a.y * k};
}
double Dot(Pt a, Pt b) {
  return a.x * b.x + a.y * b.y;
}
double Cross(Pt a, Pt b) {
  return a.x * b.y - a.y * b.x;
}
double Len(Pt a) {
  return std::hypot(a.x, a.y);
}
double Dist(Pt a, Pt b) {
  return Len(a - b);
}
Pt Polar(Pt c, double r, double t) {
  return {c.x + r * std::cos(t), c.y + r * std::sin(t)};
}
bool Finite(Pt p) {
  return std::isfinite(p.x) && std::isfinite(p.y);
}
bool Same(Pt a, Pt b) {
  return a.x == b.x && a.y == b.y;
}

Box Expand(Box b, double d) {
  if (b.empty) return b;
  b.x0 -= d;
  b.y0 -= d;
  b.x1 += d;
  b.y1 += d;
  return b;
}

bool Overlap(const Box& a, const Box& b) {
  return !a.empty && !b.empty && a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}

bool Inside(const Box& b, Pt p) {
  return !b.empty && p.x >= b.x0 && p.x <= b.x1 && p.y >= b.y0 && p.y <= b.y1;
}

// Absolute tolerances of one figure (see kJoinTolerance, kChordTolerance).
struct Tol {
  double join = kJoinTolerance;
  double chord = kChordTolerance;
};

Tol TolFor(const Box& box) {
  double size = box.empty ? 0.0 : std::max(box.x1 - box.x0, box.y1 - box.y0);
  if (!(size > 0) || !std::isfinite(size)) size = 1.0;
  return {kJoinTolerance * size, kChordTolerance * size};
}

// ---------------------------------------------------------------------------------------------
// Curves: parameters, points and pieces. A curve's parameter s runs over [0, Domain]: the
// fraction of the way for segments, circles, arcs and Beziers, the segment index plus the
// fraction along it for polylines. Circles and closed polylines are periodic.

double SweepRad(const Curve& arc) {
  double s = arc.dir >= 0 ? arc.a1 - arc.a0 : arc.a0 - arc.a1;
  s = std::fmod(s, 360.0);
  if (s <= 0) s += 360.0;
  return (arc.dir >= 0 ? s : -s) * kDeg;
}

double Norm360(double deg) {
  double d = std::fmod(deg, 360.0);
  if (d < 0) d += 360.0;
  return d >= 360.0 ? 0.0 : d;
}

bool CurveFinite(const Curve& c) {
  if (!Finite(c.p0) || !Finite(c.p1) || !Finite(c.c) || !std::isfinite(c.r) ||
      !std::isfinite(c.a0) || !std::isfinite(c.a1))
    return false;
  return std::all_of(c.pts.begin(), c.pts.end(), Finite);
}

size_t PolySegments(const Curve& c) {
  const size_t n = c.pts.size();
  if (n < 2) return 0;
  return c.closed && n >= 3 ? n : n - 1;
}

bool Periodic(const Curve& c) {
  return c.kind == CurveKind::Circle ||
         (c.kind == CurveKind::Polyline && c.closed && c.pts.size() >= 3);
}

double Domain(const Curve& c) {
  if (c.kind == CurveKind::Polyline)
    return std::max<double>(1.0, static_cast<double>(PolySegments(c)));
  return 1.0;
}

Pt CurvePoint(const Curve& c, double s) {
  switch (c.kind) {
    case CurveKind::Segment:
      return c.p0 + (c.p1 - c.p0) * s;
    case CurveKind::Circle:
      return Polar(c.c, c.r, kTwoPi * s);
    case CurveKind::Arc:
      return Polar(c.c, c.r, c.a0 * kDeg + SweepRad(c) * s);
    case CurveKind::Polyline: {
      const size_t segs = PolySegments(c);
      if (segs == 0) return c.pts.empty() ? Pt{} : c.pts[0];
      const double fi = std::clamp(std::floor(s), 0.0, static_cast<double>(segs - 1));
      const size_t i = static_cast<size_t>(fi);
      const Pt a = c.pts[i], b = c.pts[(i + 1) % c.pts.size()];
      return a + (b - a) * (s - fi);
    }
    case CurveKind::Bezier:
      return geom::BezierPoint(c.pts, s);
  }
  return {};
}

// Bounding box without tessellating (Beziers excepted: they may swing past their points).
Box ArcBox(Pt c, double r, double t0, double sw);

Box CurveBox(const Curve& c) {
  Box b;
  switch (c.kind) {
    case CurveKind::Segment:
      b.Add(c.p0);
      b.Add(c.p1);
      break;
    case CurveKind::Circle:
      b.Add(Pt{c.c.x - c.r, c.c.y - c.r});
      b.Add(Pt{c.c.x + c.r, c.c.y + c.r});
      break;
    case CurveKind::Arc:
      b = ArcBox(c.c, c.r, c.a0 * kDeg, SweepRad(c));
      break;
    case CurveKind::Polyline:
      for (const Pt& p : c.pts) b.Add(p);
      break;
    case CurveKind::Bezier:
      b = geom::Bounds(c);
      break;
  }
  return b;
}

// A box that holds the whole curve, for a quick test: a Bezier's cubic pieces lie within the hulls
// of their control points.
Box HullBox(const Curve& c) {
  if (c.kind != CurveKind::Bezier) return CurveBox(c);
  Box b;
  const auto& p = c.pts;
  const size_t n = p.size();
  for (size_t i = 0; i < n; ++i) {
    b.Add(p[i]);
    if (n < 2) continue;
    // The Hermite tangent at point i over three gives the control points on either side of it.
    const Pt prev = p[i == 0 ? 0 : i - 1], next = p[i + 1 >= n ? n - 1 : i + 1];
    const double k = (i == 0 || i + 1 >= n) ? 1.0 / 3 : 0.5 / 3;
    const Pt m = (next - prev) * k;
    if (i + 1 < n) b.Add(p[i] + m);
    if (i > 0) b.Add(p[i] - m);
  }
  return b;
}

// The part of c from parameter a to b (a < b; b may pass Domain on a periodic curve). A Bezier's
// part passes through points of the original, as many as keep it within `tol` of the original.
Curve SubCurve(const Curve& c, double a, double b, double tol) {
  Curve out = c;
  switch (c.kind) {
    case CurveKind::Segment:
      out.p0 = CurvePoint(c, a);
      out.p1 = CurvePoint(c, b);
      break;
    case CurveKind::Circle:
      out.kind = CurveKind::Arc;
      out.a0 = Norm360(360.0 * a);
      out.a1 = Norm360(360.0 * b);
      out.dir = 1;
      break;
    case CurveKind::Arc: {
      const double sweepDeg = SweepRad(c) / kDeg;
      out.a0 = Norm360(c.a0 + sweepDeg * a);
      out.a1 = Norm360(c.a0 + sweepDeg * b);
      break;
    }
    case CurveKind::Polyline: {
      const double d = Domain(c);
      const auto wrap = [&](double s) { return s > d ? s - d : s; };
      out.pts.clear();
      out.closed = false;
      out.pts.push_back(CurvePoint(c, wrap(a)));
      for (double i = std::floor(a) + 1; i < b; i += 1.0)
        out.pts.push_back(c.pts[static_cast<size_t>(i) % c.pts.size()]);
      out.pts.push_back(CurvePoint(c, wrap(b)));
      break;
    }
    case CurveKind::Bezier: {
      // Points evenly spaced along the original's parameter, doubled until the Catmull-Rom
      // chain through them keeps within tol of the original halfway between them (its one-sided
      // end tangents stray most where the original bends sharply).
      const double spans = static_cast<double>(std::max<size_t>(c.pts.size(), 2) - 1);
      int m = static_cast<int>(std::clamp(std::ceil((b - a) * spans * 8.0), 2.0, 4096.0));
      for (;; m *= 2) {
        out.pts.clear();
        for (int k = 0; k <= m; ++k) out.pts.push_back(CurvePoint(c, a + (b - a) * k / m));
        double worst = 0;
        for (int k = 0; k < m && worst <= tol; ++k) {
          const double f = (k + 0.5) / m;
          worst =
              std::max(worst, Dist(geom::BezierPoint(out.pts, f), CurvePoint(c, a + (b - a) * f)));
        }
        if (worst <= tol || m >= 4096) break;
      }
      break;
    }
  }
  return out;
}

// ---------------------------------------------------------------------------------------------
// Primitives: the exact straight pieces and circular arcs that every curve is made of (a Bezier
// by chords). u in [0, 1] runs along a primitive; [s0, s1] is the stretch of its curve's
// parameter that it covers.

struct Prim {
  bool arc = false;
  Pt a, b;                       // ends
  Pt c;                          // arc: centre
  double r = 0, t0 = 0, sw = 0;  // arc: radius, start angle and signed sweep in radians
  int src = 0;                   // index of the curve it comes from
  double s0 = 0, s1 = 1;
  Box box;
};

Pt At(const Prim& p, double u) {
  return p.arc ? Polar(p.c, p.r, p.t0 + p.sw * u) : p.a + (p.b - p.a) * u;
}
double Length(const Prim& p) {
  return p.arc ? p.r * std::fabs(p.sw) : Dist(p.a, p.b);
}
bool FullCircle(const Prim& p) {
  return p.arc && std::fabs(p.sw) >= kTwoPi;
}

// u of the point at angle theta on the arc's circle; -1 when theta is off the arc by more than
// tolAng radians (ends within tolAng snap to 0 or 1).
double ArcU(const Prim& p, double theta, double tolAng) {
  const double asw = std::fabs(p.sw);
  double rel = std::fmod((theta - p.t0) * (p.sw >= 0 ? 1.0 : -1.0), kTwoPi);
  if (rel < 0) rel += kTwoPi;
  if (rel <= asw) return asw > 0 ? std::min(rel / asw, 1.0) : 0.0;
  if (rel - asw <= tolAng) return 1.0;
  if (kTwoPi - rel <= tolAng) return 0.0;
  return -1.0;
}

Box ArcBox(Pt c, double r, double t0, double sw) {
  Prim p;
  p.arc = true;
  p.c = c;
  p.r = r;
  p.t0 = t0;
  p.sw = sw;
  Box b;
  b.Add(At(p, 0));
  b.Add(At(p, 1));
  for (int k = 0; k < 4; ++k) {
    const double t = k * M_PI / 2;
    if (ArcU(p, t, 0) >= 0) b.Add(Polar(c, r, t));
  }
  return b;
}

Prim LinePrim(Pt a, Pt b, int src, double s0, double s1) {
  Prim p;
  p.a = a;
  p.b = b;
  p.src = src;
  p.s0 = s0;
  p.s1 = s1;
  p.box.Add(a);
  p.box.Add(b);
  return p;
}

Prim ArcPrim(Pt c, double r, double t0, double sw, Pt a, Pt b, int src) {
  Prim p;
  p.arc = true;
  p.c = c;
  p.r = r;
  p.t0 = t0;
  p.sw = sw;
  p.a = a;
  p.b = b;
  p.src = src;
  p.box = ArcBox(c, r, t0, sw);
  return p;
}

// Chords of one Bezier span: enough that a cubic of this size keeps within tol of them.
int BezierSteps(const std::vector<Pt>& pts, size_t i, double tol) {
  const Pt prev = pts[i == 0 ? 0 : i - 1], next = pts[std::min(i + 2, pts.size() - 1)];
  const double bend = Dist(pts[i + 1], prev) + Dist(next, pts[i]);
  const double size = Dist(pts[i], pts[i + 1]) + bend;
  return static_cast<int>(
      std::clamp(std::ceil(std::sqrt(size / std::max(tol, 1e-300))), 2.0, 512.0));
}

void Decompose(const Curve& cv, int src, double chordTol, std::vector<Prim>& out) {
  switch (cv.kind) {
    case CurveKind::Segment:
      if (Dist(cv.p0, cv.p1) > 0) out.push_back(LinePrim(cv.p0, cv.p1, src, 0, 1));
      break;
    case CurveKind::Circle:
      if (cv.r > 0) {
        const Pt a = geom::StartPoint(cv);
        out.push_back(ArcPrim(cv.c, cv.r, 0, kTwoPi, a, a, src));
      }
      break;
    case CurveKind::Arc:
      if (cv.r > 0)
        out.push_back(ArcPrim(cv.c, cv.r, cv.a0 * kDeg, SweepRad(cv), geom::StartPoint(cv),
                              geom::EndPoint(cv), src));
      break;
    case CurveKind::Polyline: {
      const size_t segs = PolySegments(cv), n = cv.pts.size();
      for (size_t i = 0; i < segs; ++i) {
        const Pt a = cv.pts[i], b = cv.pts[(i + 1) % n];
        if (Dist(a, b) > 0)
          out.push_back(LinePrim(a, b, src, static_cast<double>(i), static_cast<double>(i + 1)));
      }
      break;
    }
    case CurveKind::Bezier: {
      const auto& p = cv.pts;
      if (p.size() < 2) break;
      const double spans = static_cast<double>(p.size() - 1);
      Pt prev = p.front();
      double sPrev = 0;
      for (size_t i = 0; i + 1 < p.size(); ++i) {
        const int m = BezierSteps(p, i, chordTol);
        for (int k = 1; k <= m; ++k) {
          const bool last = i + 2 == p.size() && k == m;
          const double s =
              last ? 1.0 : (static_cast<double>(i) + static_cast<double>(k) / m) / spans;
          const Pt q = last ? p.back() : geom::BezierPoint(p, s);
          if (Dist(prev, q) > 0) out.push_back(LinePrim(prev, q, src, sPrev, s));
          prev = q;
          sPrev = s;
        }
      }
      break;
    }
  }
}

// Distance from q to the primitive; u and foot of the nearest point.
double DistTo(const Prim& p, Pt q, double* u = nullptr, Pt* foot = nullptr) {
  double uu = 0;
  Pt f;
  if (!p.arc) {
    const Pt d = p.b - p.a;
    const double l2 = Dot(d, d);
    uu = l2 > 0 ? std::clamp(Dot(q - p.a, d) / l2, 0.0, 1.0) : 0.0;
    f = p.a + d * uu;
  } else {
    const double th = std::atan2(q.y - p.c.y, q.x - p.c.x);
    const double v = ArcU(p, th, 0);
    if (v >= 0) {
      uu = v;
      f = Polar(p.c, p.r, th);
    } else if (Dist(q, p.a) <= Dist(q, p.b)) {
      f = p.a;
    } else {
      uu = 1;
      f = p.b;
    }
  }
  if (u) *u = uu;
  if (foot) *foot = f;
  return Dist(q, f);
}

// ---------------------------------------------------------------------------------------------
// Intersections of primitives: crossings, tangencies and ends lying on the other primitive
// (shared ends, T junctions, the ends of overlaps), all within eps.

struct Hit {
  double ua, ub;
  Pt p;
};

void LineLine(const Prim& A, const Prim& B, double eps, std::vector<Hit>& out) {
  const Pt d1 = A.b - A.a, d2 = B.b - B.a;
  const double l1 = Len(d1), l2 = Len(d2);
  const double cr = Cross(d1, d2);
  if (std::fabs(cr) <= 1e-12 * l1 * l2) return;  // parallel: the end touches find any overlap
  const Pt w = B.a - A.a;
  const double t = Cross(w, d2) / cr, s = Cross(w, d1) / cr;
  if (t < -eps / l1 || t > 1 + eps / l1 || s < -eps / l2 || s > 1 + eps / l2) return;
  const double tc = std::clamp(t, 0.0, 1.0);
  out.push_back({tc, std::clamp(s, 0.0, 1.0), A.a + d1 * tc});
}

void LineArc(const Prim& L, const Prim& C, double eps, std::vector<Hit>& out, bool swap) {
  const Pt d = L.b - L.a;
  const double l2 = Dot(d, d), l = std::sqrt(l2);
  const double tf = Dot(C.c - L.a, d) / l2;
  const Pt f = L.a + d * tf;
  const double h = Dist(C.c, f);
  if (h > C.r + eps) return;
  std::array<double, 2> ts{tf, tf};
  int n = 1;
  if (h < C.r) {
    const double q = std::sqrt(C.r * C.r - h * h) / l;
    ts = {tf - q, tf + q};
    n = 2;
  }
  for (int i = 0; i < n; ++i) {
    if (ts[i] < -eps / l || ts[i] > 1 + eps / l) continue;
    const double t = std::clamp(ts[i], 0.0, 1.0);
    const Pt p = L.a + d * t;
    const double uc = ArcU(C, std::atan2(p.y - C.c.y, p.x - C.c.x), eps / C.r);
    if (uc < 0) continue;
    out.push_back(swap ? Hit{uc, t, p} : Hit{t, uc, p});
  }
}

void ArcArc(const Prim& A, const Prim& B, double eps, std::vector<Hit>& out) {
  const Pt dv = B.c - A.c;
  const double d = Len(dv);
  if (d <= eps && std::fabs(A.r - B.r) <= eps) return;  // one circle: the end touches find overlaps
  if (d <= 0 || d > A.r + B.r + eps || d < std::fabs(A.r - B.r) - eps) return;
  const double a = (d * d + A.r * A.r - B.r * B.r) / (2 * d);
  const double h2 = A.r * A.r - a * a;
  const Pt e = dv * (1 / d), nrm{-e.y, e.x};
  std::array<Pt, 2> pts;
  int n = 1;
  if (h2 <= 0) {
    pts[0] = A.c + e * std::clamp(a, -A.r, A.r);
  } else {
    const double h = std::sqrt(h2);
    const Pt base = A.c + e * a;
    pts = {base + nrm * h, base - nrm * h};
    n = 2;
  }
  for (int i = 0; i < n; ++i) {
    const Pt p = pts[i];
    const double ua = ArcU(A, std::atan2(p.y - A.c.y, p.x - A.c.x), eps / A.r);
    const double ub = ArcU(B, std::atan2(p.y - B.c.y, p.x - B.c.x), eps / B.r);
    if (ua >= 0 && ub >= 0) out.push_back({ua, ub, p});
  }
}

void Touches(const Prim& A, const Prim& B, double eps, std::vector<Hit>& out, bool swap) {
  for (const double u : {0.0, 1.0}) {
    const Pt e = u == 0 ? A.a : A.b;
    double ub = 0;
    if (DistTo(B, e, &ub) <= eps) out.push_back(swap ? Hit{ub, u, e} : Hit{u, ub, e});
  }
}

void Intersect(const Prim& A, const Prim& B, double eps, std::vector<Hit>& out) {
  if (!A.arc && !B.arc)
    LineLine(A, B, eps, out);
  else if (!A.arc)
    LineArc(A, B, eps, out, false);
  else if (!B.arc)
    LineArc(B, A, eps, out, true);
  else
    ArcArc(A, B, eps, out);
  Touches(A, B, eps, out, false);
  Touches(B, A, eps, out, true);
}

// ---------------------------------------------------------------------------------------------
// A bulk-loaded R-tree of boxes (sort-tile-recursive packing), queried by box.

class BoxIndex {
 public:
  BoxIndex() = default;
  explicit BoxIndex(const std::vector<Box>& boxes) {
    std::vector<std::pair<Box, int>> leaves;
    for (size_t i = 0; i < boxes.size(); ++i)
      if (!boxes[i].empty) leaves.push_back({boxes[i], static_cast<int>(i)});
    if (leaves.empty()) return;
    Pack(leaves);
    for (const auto& [b, id] : leaves) {
      items_.push_back(id);
      itemBoxes_.push_back(b);
    }
    levels_.push_back(Group(itemBoxes_));
    while (levels_.back().size() > 1) {
      std::vector<std::pair<Box, int>> nodes;
      for (size_t i = 0; i < levels_.back().size(); ++i)
        nodes.push_back({levels_.back()[i].box, static_cast<int>(i)});
      Pack(nodes);
      std::vector<Node> reordered;
      std::vector<Box> boxesBelow;
      for (const auto& [b, i] : nodes) {
        reordered.push_back(levels_.back()[i]);
        boxesBelow.push_back(b);
      }
      levels_.back() = std::move(reordered);
      levels_.push_back(Group(boxesBelow));
    }
  }

  template <class F>
  void Query(const Box& q, F&& visit) const {
    if (levels_.empty()) return;
    Visit(levels_.size() - 1, 0, q, visit);
  }

 private:
  static constexpr size_t kFan = 8;
  struct Node {
    Box box;
    size_t begin = 0, end = 0;
  };

  static void Pack(std::vector<std::pair<Box, int>>& v) {
    const auto cx = [](const Box& b) { return b.x0 + b.x1; };
    const auto cy = [](const Box& b) { return b.y0 + b.y1; };
    std::sort(v.begin(), v.end(),
              [&](const auto& l, const auto& r) { return cx(l.first) < cx(r.first); });
    const size_t nodes = (v.size() + kFan - 1) / kFan;
    const size_t slice =
        kFan * static_cast<size_t>(std::ceil(std::sqrt(static_cast<double>(nodes))));
    for (size_t s = 0; s < v.size(); s += slice) {
      const auto end = v.begin() + static_cast<std::ptrdiff_t>(std::min(s + slice, v.size()));
      std::sort(v.begin() + static_cast<std::ptrdiff_t>(s), end,
                [&](const auto& l, const auto& r) { return cy(l.first) < cy(r.first); });
    }
  }

  static std::vector<Node> Group(const std::vector<Box>& below) {
    std::vector<Node> out;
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
  void Visit(size_t level, size_t i, const Box& q, F& visit) const {
    const Node& n = levels_[level][i];
    if (!Overlap(n.box, q)) return;
    for (size_t k = n.begin; k < n.end; ++k) {
      if (level == 0) {
        if (Overlap(itemBoxes_[k], q)) visit(items_[k]);
      } else {
        Visit(level - 1, k, q, visit);
      }
    }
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
    const int64_t cx = Cell(p.x), cy = Cell(p.y);
    for (int64_t dx = -1; dx <= 1; ++dx)
      for (int64_t dy = -1; dy <= 1; ++dy) {
        const auto it = grid_.find(Key(cx + dx, cy + dy));
        if (it == grid_.end()) continue;
        for (const int id : it->second)
          if (Dist(pts_[static_cast<size_t>(id)], p) <= eps_) return id;
      }
    const int id = static_cast<int>(pts_.size());
    pts_.push_back(p);
    grid_[Key(cx, cy)].push_back(id);
    return id;
  }

  const std::vector<Pt>& points() const { return pts_; }

 private:
  int64_t Cell(double v) const {
    return static_cast<int64_t>(std::floor(std::clamp(v / eps_, -4e18, 4e18)));
  }
  // Cells that share a key only cost a distance test.
  static uint64_t Key(int64_t x, int64_t y) {
    return static_cast<uint64_t>(x) * 0x9E3779B97F4A7C15ull ^ static_cast<uint64_t>(y);
  }

  double eps_;
  std::vector<Pt> pts_;
  std::unordered_map<uint64_t, std::vector<int>> grid_;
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

uint64_t PairKey(int a, int b) {
  if (a > b) std::swap(a, b);
  return (static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32) | static_cast<uint32_t>(b);
}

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
  std::unordered_map<uint64_t, std::vector<size_t>> byEnds;
  for (size_t i = 0; i < n; ++i) {
    auto& m = marks[i];
    std::sort(m.begin(), m.end());
    for (size_t k = 0; k + 1 < m.size(); ++k) {
      const auto [ua, va] = m[k];
      const auto [ub, vb] = m[k + 1];
      if (ub <= ua) continue;
      if (va == vb && Length(prims[i]) * (ub - ua) <= 10 * tol.join) continue;
      const Pt mid = At(prims[i], (ua + ub) / 2);
      auto& bucket = byEnds[PairKey(va, vb)];
      const bool twin = std::any_of(bucket.begin(), bucket.end(), [&](size_t e) {
        const Edge& o = ar.edges[e];
        return Dist(mid, At(prims[static_cast<size_t>(o.prim)], (o.u0 + o.u1) / 2)) <=
               10 * tol.join;
      });
      if (twin) continue;
      bucket.push_back(ar.edges.size());
      ar.edges.push_back({static_cast<int>(i), ua, ub, va, vb});
    }
  }
  ar.verts = clusters.points();
  return ar;
}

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
  std::vector<Pt> pts{verts[static_cast<size_t>(e.v0)]};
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

// ---------------------------------------------------------------------------------------------
// GEOS, through its reentrant interface.

class Geos {
 public:
  Geos() : h_(GEOS_init_r()) {}
  ~Geos() { GEOS_finish_r(h_); }
  Geos(const Geos&) = delete;
  Geos& operator=(const Geos&) = delete;
  GEOSContextHandle_t h() const { return h_; }

 private:
  GEOSContextHandle_t h_;
};

struct GeomDeleter {
  GEOSContextHandle_t h = nullptr;
  void operator()(GEOSGeometry* g) const {
    if (g) GEOSGeom_destroy_r(h, g);
  }
};
using GeomPtr = std::unique_ptr<GEOSGeometry, GeomDeleter>;

struct PreparedDeleter {
  GEOSContextHandle_t h = nullptr;
  void operator()(const GEOSPreparedGeometry* g) const {
    if (g) GEOSPreparedGeom_destroy_r(h, g);
  }
};
using PreparedPtr = std::unique_ptr<const GEOSPreparedGeometry, PreparedDeleter>;

GEOSGeometry* MakeLine(GEOSContextHandle_t h, const std::vector<Pt>& pts) {
  std::vector<double> buf;
  buf.reserve(pts.size() * 2);
  for (const Pt& p : pts) {
    buf.push_back(p.x);
    buf.push_back(p.y);
  }
  GEOSCoordSequence* seq =
      GEOSCoordSeq_copyFromBuffer_r(h, buf.data(), static_cast<unsigned>(pts.size()), 0, 0);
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
              const Arrangement& ar, const std::vector<std::vector<Pt>>& edgePts)
      : curves_(curves), prims_(prims), ar_(ar), edgePts_(edgePts) {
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
    size_t start = n;
    for (size_t i = 0; i < n && start == n; ++i)
      if (vertexAt_.count(KeyOf(ring[i]))) start = i;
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

  const std::vector<Curve>& curves_;
  const std::vector<Prim>& prims_;
  const Arrangement& ar_;
  const std::vector<std::vector<Pt>>& edgePts_;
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

class Region {
 public:
  explicit Region(const std::vector<Curve>& curves);

  bool empty() const { return !prepared_; }
  const Tol& tol() const { return tol_; }
  const Box& box() const { return box_; }
  const std::vector<Prim>& edges() const { return edges_; }
  const BoxIndex& index() const { return index_; }

  bool Contains(Pt p) const {
    GEOSGeometry* pt = GEOSGeom_createPointFromXY_r(geos_.h(), p.x, p.y);
    if (!pt) return false;
    const char in = GEOSPreparedIntersects_r(geos_.h(), prepared_.get(), pt);
    GEOSGeom_destroy_r(geos_.h(), pt);
    return in == 1;
  }

 private:
  GEOSGeometry* GroupArea(const std::vector<size_t>& members, const std::vector<Curve>& curves);

  Geos geos_;  // first: destroyed after the geometries
  Tol tol_;
  Box box_;
  std::vector<Prim> edges_;
  BoxIndex index_;
  GeomPtr area_;
  PreparedPtr prepared_;
};

GEOSGeometry* Region::GroupArea(const std::vector<size_t>& members,
                                const std::vector<Curve>& curves) {
  std::vector<Prim> prims;
  for (const size_t i : members) Decompose(curves[i], static_cast<int>(i), tol_.chord, prims);
  if (prims.empty()) return nullptr;
  const Arrangement ar = Arrange(prims, tol_);
  std::vector<std::vector<Pt>> lines;
  for (const Edge& e : ar.edges)
    lines.push_back(EdgePoints(prims[static_cast<size_t>(e.prim)], e, ar.verts, tol_.chord));
  edges_.insert(edges_.end(), prims.begin(), prims.end());
  const GeomPtr faces = Polygonize(geos_, lines);
  if (!faces || GEOSisEmpty_r(geos_.h(), faces.get())) return nullptr;
  return GEOSUnaryUnion_r(geos_.h(), faces.get());
}

Region::Region(const std::vector<Curve>& curves) {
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
  for (const size_t i : usable) {
    const Curve& c = curves[i];
    const bool degenerate =
        (c.kind == CurveKind::Segment && Dist(c.p0, c.p1) <= tol_.join) ||
        ((c.kind == CurveKind::Circle || c.kind == CurveKind::Arc) && !(c.r > tol_.join)) ||
        ((c.kind == CurveKind::Polyline || c.kind == CurveKind::Bezier) && c.pts.size() < 2);
    if (degenerate) continue;
    if (Periodic(c) || geom::IsClosed(c, tol_.join)) {
      groups.push_back({i});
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
    if (added) groups.emplace_back();
    groups[it->second].push_back(graphCurve[e]);
  }

  std::vector<GEOSGeometry*> areas;
  for (const auto& g : groups)
    if (GEOSGeometry* a = GroupArea(g, curves)) areas.push_back(a);
  if (areas.empty()) return;
  GEOSGeometry* all = nullptr;
  if (areas.size() == 1) {
    all = areas[0];
  } else {
    GeomPtr bag(GEOSGeom_createCollection_r(geos_.h(), GEOS_GEOMETRYCOLLECTION, areas.data(),
                                            static_cast<unsigned>(areas.size())),
                GeomDeleter{geos_.h()});
    if (!bag) {
      for (GEOSGeometry* a : areas) GEOSGeom_destroy_r(geos_.h(), a);
      return;
    }
    all = GEOSUnaryUnion_r(geos_.h(), bag.get());
  }
  area_ = GeomPtr(all, GeomDeleter{geos_.h()});
  if (!area_ || GEOSisEmpty_r(geos_.h(), area_.get()) == 1) return;
  std::vector<Box> boxes;
  for (const Prim& p : edges_) boxes.push_back(p.box);
  index_ = BoxIndex(boxes);
  prepared_ = PreparedPtr(GEOSPrepare_r(geos_.h(), area_.get()), PreparedDeleter{geos_.h()});
}

// ---------------------------------------------------------------------------------------------
// Cutting one object by the region.

// Signed distance of p from the edge's line or circle.
double Implicit(const Prim& e, Pt p) {
  return e.arc ? Dist(p, e.c) - e.r : Cross(e.b - e.a, p - e.a) / Len(e.b - e.a);
}

// A Bezier's cut parameter, refined on the true curve within the chord where it was found.
double RefineBezier(const Curve& obj, const Prim& chord, const Prim& edge, double s) {
  double a = chord.s0, b = chord.s1;
  double fa = Implicit(edge, CurvePoint(obj, a));
  const double fb = Implicit(edge, CurvePoint(obj, b));
  if (!(fa * fb < 0)) return s;
  for (int i = 0; i < 60; ++i) {
    const double m = (a + b) / 2, fm = Implicit(edge, CurvePoint(obj, m));
    if ((fa < 0) == (fm < 0)) {
      a = m;
      fa = fm;
    } else {
      b = m;
    }
  }
  return (a + b) / 2;
}

class Cutter {
 public:
  Cutter(const Region& region, ClearMode mode)
      : region_(region), cutInside_(mode == ClearMode::Inside) {}

  CutObject Cut(const Curve& obj) {
    if (!CurveFinite(obj)) return {};
    const Tol& tol = region_.tol();
    const double band = 6 * tol.chord + 2 * tol.join;
    // Most objects lie far from the region: their box settles them before they are decomposed.
    if (!Overlap(Expand(HullBox(obj), band), region_.box())) return Whole(false);
    prims_.clear();
    Decompose(obj, 0, tol.chord, prims_);
    if (prims_.empty()) return Whole(region_.Contains(geom::StartPoint(obj)));
    Box box;
    for (const Prim& p : prims_) box.Add(p.box);
    if (!Overlap(Expand(box, band), region_.box())) return Whole(false);

    near_.clear();
    edges_.clear();
    for (size_t k = 0; k < prims_.size(); ++k)
      region_.index().Query(Expand(prims_[k].box, band), [&](int e) {
        near_.push_back({k, static_cast<size_t>(e)});
        edges_.push_back(static_cast<size_t>(e));
      });
    const double dom = Domain(obj);
    // Most objects are tested whole: with no edge of the region within the band (farther than
    // the chords stray from the arcs) the object lies wholly on one side, and one point of it
    // in the prepared region decides.
    if (near_.empty()) return Whole(region_.Contains(CurvePoint(obj, dom / 2)));
    std::sort(edges_.begin(), edges_.end());
    edges_.erase(std::unique(edges_.begin(), edges_.end()), edges_.end());

    std::vector<double> cuts;
    for (const auto& [k, e] : near_) {
      const Prim& p = prims_[k];
      const Prim& edge = region_.edges()[e];
      hits_.clear();
      Intersect(p, edge, tol.join, hits_);
      for (const Hit& h : hits_) {
        double s = p.s0 + h.ua * (p.s1 - p.s0);
        if (obj.kind == CurveKind::Bezier) s = RefineBezier(obj, p, edge, s);
        cuts.push_back(s);
      }
    }
    return Split(obj, std::move(cuts));
  }

 private:
  CutObject Whole(bool inside) const {
    CutObject out;
    out.fate = inside == cutInside_ ? CutFate::Deleted : CutFate::Unchanged;
    return out;
  }

  struct Span {
    double a, b;
    bool inside = false;
    bool tiny = false;
  };

  CutObject Split(const Curve& obj, std::vector<double> cuts) {
    const double dom = Domain(obj);
    const bool periodic = Periodic(obj);
    const double same = 1e-12 * dom;
    for (double& s : cuts) {
      s = std::clamp(s, 0.0, dom);
      if (periodic && s >= dom) s -= dom;
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(
        std::unique(cuts.begin(), cuts.end(), [&](double a, double b) { return b - a <= same; }),
        cuts.end());

    std::vector<Span> spans;
    if (periodic) {
      if (cuts.size() > 1 && cuts.back() - cuts.front() >= dom - same) cuts.pop_back();
      if (cuts.empty()) cuts.push_back(0);
      for (size_t i = 0; i < cuts.size(); ++i)
        spans.push_back({cuts[i], i + 1 < cuts.size() ? cuts[i + 1] : cuts[0] + dom});
    } else {
      std::vector<double> b{0};
      for (const double s : cuts)
        if (s - b.back() > same) b.push_back(s);
      if (dom - b.back() > same)
        b.push_back(dom);
      else
        b.back() = dom;
      if (b.size() < 2) b = {0, dom};
      for (size_t i = 0; i + 1 < b.size(); ++i) spans.push_back({b[i], b[i + 1]});
    }

    // Pieces shorter than the join tolerance take the side of their neighbour.
    const Tol& tol = region_.tol();
    size_t solid = spans.size();
    for (size_t i = 0; i < spans.size(); ++i) {
      Span& sp = spans[i];
      const Pt pa = Point(obj, sp.a), pm = Point(obj, (sp.a + sp.b) / 2), pb = Point(obj, sp.b);
      sp.tiny = Dist(pa, pm) + Dist(pm, pb) <= 4 * tol.join;
      if (!sp.tiny) {
        sp.inside = SpanInside(obj, sp);
        if (solid == spans.size()) solid = i;
      }
    }
    if (solid == spans.size()) {
      spans = {{spans.front().a, spans.back().b}};
      spans[0].inside = SpanInside(obj, spans[0]);
    } else {
      const size_t n = spans.size();
      for (size_t k = 1; k < n; ++k) {
        const size_t i = (solid + k) % n;
        if (!periodic && i < solid) break;
        if (spans[i].tiny) spans[i].inside = spans[(i + n - 1) % n].inside;
      }
      // Before the first solid piece of an open curve every piece is tiny.
      if (!periodic)
        for (size_t i = solid; i-- > 0;) spans[i].inside = spans[i + 1].inside;
    }

    // Consecutive kept pieces make one piece.
    std::vector<std::pair<double, double>> kept;
    bool all = true;
    for (size_t i = 0; i < spans.size(); ++i) {
      const bool keep = spans[i].inside != cutInside_;
      all = all && keep;
      if (!keep) continue;
      const bool joins = i > 0 && spans[i - 1].inside != cutInside_;
      if (joins)
        kept.back().second = spans[i].b;
      else
        kept.push_back({spans[i].a, spans[i].b});
    }
    CutObject out;
    if (all) return out;
    if (kept.empty()) {
      out.fate = CutFate::Deleted;
      return out;
    }
    if (periodic && kept.size() > 1 && spans.front().inside != cutInside_ &&
        spans.back().inside != cutInside_) {
      kept.back().second = kept.front().second + dom;
      kept.erase(kept.begin());
    }
    out.fate = CutFate::Replaced;
    for (const auto& [a, b] : kept)
      out.pieces.push_back(SubCurve(obj, a, b, region_.tol().chord / 10));
    return out;
  }

  Pt Point(const Curve& obj, double s) const {
    const double dom = Domain(obj);
    return CurvePoint(obj, Periodic(obj) && s > dom ? s - dom : s);
  }

  // Nearest candidate edge to q.
  double Nearest(Pt q, size_t* which) const {
    double best = kInf;
    for (const size_t e : edges_) {
      const double d = DistTo(region_.edges()[e], q);
      if (d < best) {
        best = d;
        *which = e;
      }
    }
    return best;
  }

  // A piece between two cut points lies wholly on one side of the boundary, or on it: its sample
  // farthest from the boundary decides.
  bool SpanInside(const Curve& obj, const Span& sp) const {
    const Tol& tol = region_.tol();
    double farD = -1;
    Pt far;
    size_t farE = 0;
    for (const double f : {0.5, 0.25, 0.75}) {
      const Pt q = Point(obj, sp.a + (sp.b - sp.a) * f);
      size_t e = 0;
      const double d = Nearest(q, &e);
      if (d > farD) {
        farD = d;
        far = q;
        farE = e;
      }
    }
    if (farD <= tol.join) return true;
    // Near an arc of the region the chords of the polygon may pass on the wrong side of q: ask
    // at a point farther out on the same side of that arc.
    const double safe = 3 * tol.chord + tol.join;
    const Prim& edge = region_.edges()[farE];
    if (farD >= safe || !edge.arc) return region_.Contains(far);
    Pt foot;
    DistTo(edge, far, nullptr, &foot);
    const Pt q = foot + (far - foot) * (safe / farD);
    size_t e = 0;
    if (Nearest(q, &e) >= 2 * tol.chord) return region_.Contains(q);
    return region_.Contains(far);
  }

  const Region& region_;
  const bool cutInside_;
  std::vector<Prim> prims_;
  std::vector<std::pair<size_t, size_t>> near_;
  std::vector<size_t> edges_;
  std::vector<Hit> hits_;
};

// ---------------------------------------------------------------------------------------------
// Hatching: the boundary in a frame where the lines run along u, cut into pieces monotone in v.

struct Mono {
  double vlo = 0, vhi = 0;
  int wind = 0;  // +1 where the boundary runs towards -v: a ccw loop counts +1 inside
  bool arc = false;
  double u0 = 0, v0 = 0, u1 = 0, v1 = 0;   // line
  double cu = 0, cv = 0, r = 0, side = 1;  // arc: centre, radius, +1 on the half with u > cu
};

double CrossU(const Mono& m, double v) {
  if (!m.arc) return m.u0 + (m.u1 - m.u0) * (v - m.v0) / (m.v1 - m.v0);
  const double x = std::clamp((v - m.cv) / m.r, -1.0, 1.0);
  return m.cu + m.side * m.r * std::sqrt(1 - x * x);
}

class MonoBuilder {
 public:
  MonoBuilder(double angleRad, double chordTol)
      : ca_(std::cos(angleRad)), sa_(std::sin(angleRad)), angle_(angleRad), chord_(chordTol) {}

  Pt ToUV(Pt p) const { return {p.x * ca_ + p.y * sa_, -p.x * sa_ + p.y * ca_}; }
  Pt FromUV(double u, double v) const { return {u * ca_ - v * sa_, u * sa_ + v * ca_}; }

  void Add(const Curve& c) {
    switch (c.kind) {
      case CurveKind::Segment:
        Line(c.p0, c.p1);
        break;
      case CurveKind::Circle:
        Arc(c.c, c.r, 0, kTwoPi);
        break;
      case CurveKind::Arc:
        Arc(c.c, c.r, c.a0 * kDeg, SweepRad(c));
        break;
      case CurveKind::Polyline: {
        const size_t segs = PolySegments(c);
        for (size_t i = 0; i < segs; ++i) Line(c.pts[i], c.pts[(i + 1) % c.pts.size()]);
        break;
      }
      case CurveKind::Bezier: {
        const std::vector<Pt> pts = geom::Tessellate(c, chord_);
        for (size_t i = 0; i + 1 < pts.size(); ++i) Line(pts[i], pts[i + 1]);
        break;
      }
    }
  }

  // Both pieces at a junction take the v of the junction point itself, so that a line through it
  // finds it on exactly one of them.
  void Add(const Curve& c, double vStart, double vEnd) {
    const size_t first = monos_.size();
    Add(c);
    if (monos_.size() == first) return;
    SetEnd(monos_[first], vStart, /*start=*/true);
    SetEnd(monos_.back(), vEnd, /*start=*/false);
    monos_.erase(std::remove_if(monos_.begin() + static_cast<std::ptrdiff_t>(first), monos_.end(),
                                [](const Mono& m) { return !(m.vlo < m.vhi); }),
                 monos_.end());
  }

  std::vector<Mono>& monos() { return monos_; }

 private:
  void Line(Pt a, Pt b) {
    const Pt p = ToUV(a), q = ToUV(b);
    if (p.y == q.y) return;
    Mono m;
    m.u0 = p.x;
    m.v0 = p.y;
    m.u1 = q.x;
    m.v1 = q.y;
    m.wind = q.y > p.y ? -1 : 1;
    m.vlo = std::min(p.y, q.y);
    m.vhi = std::max(p.y, q.y);
    monos_.push_back(m);
  }

  // Split where v turns (angles pi/2 + k pi in the frame).
  void Arc(Pt c, double r, double t0, double sw) {
    if (!(r > 0)) return;
    const Pt cuv = ToUV(c);
    const double from = t0 - angle_, to = from + sw;
    const double lo = std::min(from, to), hi = std::max(from, to);
    std::vector<double> cuts{from};
    std::vector<double> turns;
    for (double k = std::ceil((lo - M_PI / 2) / M_PI); M_PI / 2 + k * M_PI < hi; k += 1.0) {
      const double t = M_PI / 2 + k * M_PI;
      if (t > lo) turns.push_back(t);
    }
    if (sw < 0) std::reverse(turns.begin(), turns.end());
    cuts.insert(cuts.end(), turns.begin(), turns.end());
    cuts.push_back(to);
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
      const double a = cuts[i], b = cuts[i + 1];
      const double va = cuv.y + r * std::sin(a), vb = cuv.y + r * std::sin(b);
      if (va == vb) continue;
      Mono m;
      m.arc = true;
      m.cu = cuv.x;
      m.cv = cuv.y;
      m.r = r;
      m.side = std::cos((a + b) / 2) >= 0 ? 1.0 : -1.0;
      m.wind = vb > va ? -1 : 1;
      m.vlo = std::min(va, vb);
      m.vhi = std::max(va, vb);
      monos_.push_back(m);
    }
  }

  static void SetEnd(Mono& m, double v, bool start) {
    if (start)
      m.v0 = v;
    else
      m.v1 = v;
    ((m.wind < 0) == start ? m.vlo : m.vhi) = v;
  }

  double ca_, sa_, angle_, chord_;
  std::vector<Mono> monos_;
};

// Signed area by chords: positive for a loop that runs counter-clockwise.
double LoopArea(const Loop& loop, double tol) {
  double a = 0;
  for (const Curve& c : loop.pieces) {
    const std::vector<Pt> pts = geom::Tessellate(c, tol);
    for (size_t i = 0; i + 1 < pts.size(); ++i) a += Cross(pts[i], pts[i + 1]);
  }
  return a / 2;
}

bool LoopClosed(const Loop& loop, double tol) {
  const size_t n = loop.pieces.size();
  if (n == 0) return false;
  for (size_t k = 0; k < n; ++k) {
    if (!CurveFinite(loop.pieces[k])) return false;
    if (Dist(geom::EndPoint(loop.pieces[k]), geom::StartPoint(loop.pieces[(k + 1) % n])) > tol)
      return false;
  }
  return true;
}

}  // namespace

// -----------------------------------------------------------------------------------------------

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

  const Geos geos;
  const GeomPtr polys = Polygonize(geos, lines);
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

  const LoopBuilder builder(usable, prims, ar, lines);
  std::vector<Loop> loops;
  for (size_t k = 0; k < found->rings.size(); ++k) {
    Loop loop = builder.Build(found->rings[k], /*hole=*/k > 0);
    if (!loop.pieces.empty()) loops.push_back(std::move(loop));
  }
  return loops;
}

std::optional<std::vector<Curve>> HatchLines(const std::vector<Loop>& boundary, double angleDeg,
                                             double step, Pt origin) {
  if (!std::isfinite(angleDeg) || !std::isfinite(step) || !(step > 0) || !Finite(origin))
    return std::nullopt;
  Box box;
  for (const Loop& loop : boundary)
    for (const Curve& c : loop.pieces)
      if (CurveFinite(c)) box.Add(CurveBox(c));
  const Tol tol = TolFor(box);
  MonoBuilder mb(angleDeg * kDeg, tol.chord);
  for (const Loop& loop : boundary) {
    if (!LoopClosed(loop, tol.join)) continue;
    // An outer loop counts +1 and a hole -1 whichever way its pieces run (a mirrored copy runs
    // the other way, a circle has no direction of its own).
    const double area = LoopArea(loop, tol.chord);
    if (area == 0) continue;
    const int sign = (area > 0) == !loop.hole ? 1 : -1;
    const size_t n = loop.pieces.size(), first = mb.monos().size();
    for (size_t k = 0; k < n; ++k)
      mb.Add(loop.pieces[k], mb.ToUV(geom::StartPoint(loop.pieces[k])).y,
             mb.ToUV(geom::StartPoint(loop.pieces[(k + 1) % n])).y);
    for (size_t i = first; i < mb.monos().size(); ++i) mb.monos()[i].wind *= sign;
  }
  std::vector<Mono>& monos = mb.monos();
  std::vector<Curve> out;
  if (monos.empty()) return out;
  double vmin = kInf, vmax = -kInf;
  for (const Mono& m : monos) {
    vmin = std::min(vmin, m.vlo);
    vmax = std::max(vmax, m.vhi);
  }
  const double v0 = mb.ToUV(origin).y;
  const double kFirst = std::ceil((vmin - v0) / step), kLast = std::floor((vmax - v0) / step);
  if (!std::isfinite(kFirst) || !std::isfinite(kLast) ||
      kLast - kFirst > static_cast<double>(kMaxHatchLines))
    return std::nullopt;

  // Scanlines in rising v over the pieces sorted by their lower end; a piece counts on
  // [vlo, vhi), so that a line through a vertex meets the chain once.
  std::sort(monos.begin(), monos.end(), [](const Mono& a, const Mono& b) { return a.vlo < b.vlo; });
  std::vector<size_t> active;
  std::vector<std::pair<double, int>> xs;
  size_t next = 0;
  for (double k = kFirst; k <= kLast; k += 1.0) {
    const double v = v0 + k * step;
    while (next < monos.size() && monos[next].vlo <= v) active.push_back(next++);
    xs.clear();
    for (size_t i = 0; i < active.size();) {
      const Mono& m = monos[active[i]];
      if (m.vhi <= v) {
        active[i] = active.back();
        active.pop_back();
        continue;
      }
      xs.push_back({CrossU(m, v), m.wind});
      ++i;
    }
    std::sort(xs.begin(), xs.end());
    int wind = 0;
    double start = 0;
    for (const auto& [u, w] : xs) {
      const int before = wind;
      wind += w;
      if (before <= 0 && wind > 0) {
        start = u;
      } else if (before > 0 && wind <= 0 && u - start > tol.join) {
        Curve line;
        line.kind = CurveKind::Segment;
        line.p0 = mb.FromUV(start, v);
        line.p1 = mb.FromUV(u, v);
        out.push_back(line);
      }
    }
  }
  return out;
}

namespace {

ClearResult ClearBy(const std::vector<Curve>& objects, const Region& shape, ClearMode mode) {
  ClearResult result;
  result.objects.resize(objects.size());
  if (shape.empty()) return result;
  result.regionEmpty = false;
  Cutter cutter(shape, mode);
  for (size_t i = 0; i < objects.size(); ++i) result.objects[i] = cutter.Cut(objects[i]);
  return result;
}

}  // namespace

struct PreparedRegion::Shape {
  explicit Shape(const std::vector<Curve>& curves) : region(curves) {}
  Region region;
};

PreparedRegion::PreparedRegion(const std::vector<Curve>& region)
    : shape_(std::make_unique<const Shape>(region)) {}

PreparedRegion::~PreparedRegion() = default;

ClearResult ClearRegion(const std::vector<Curve>& objects, const std::vector<Curve>& region,
                        ClearMode mode) {
  return ClearBy(objects, Region(region), mode);
}

ClearResult ClearRegion(const std::vector<Curve>& objects, const PreparedRegion& region,
                        ClearMode mode) {
  return ClearBy(objects, region.shape().region, mode);
}

}  // namespace host::regions
