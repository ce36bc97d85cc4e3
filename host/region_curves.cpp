// Curves and primitives of the region functions: parameters and points of curves, their parts,
// their decomposition into exact segments and arcs (Beziers by chords), and intersections.
#include "host/region_curves.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace host::regions::detail {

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
  if (c.kind == CurveKind::BezierSpan) return Periodic(geom::SpanPolyline(c));
  return c.kind == CurveKind::Circle ||
         (c.kind == CurveKind::Polyline && c.closed && c.pts.size() >= 3);
}

double Domain(const Curve& c) {
  if (c.kind == CurveKind::BezierSpan) return Domain(geom::SpanPolyline(c));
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
    case CurveKind::BezierSpan:
      return CurvePoint(geom::SpanPolyline(c), s);
  }
  return {};
}

// Bounding box without tessellating (Beziers excepted: they may swing past their points).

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
    case CurveKind::BezierSpan:
      b = CurveBox(geom::SpanPolyline(c));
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
    case CurveKind::BezierSpan:
      return SubCurve(geom::SpanPolyline(c), a, b, tol);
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

namespace {

// The arc's own fields of a primitive; its ends, source and box left to the caller.
Prim BareArc(Pt c, double r, double t0, double sw) {
  Prim p;
  p.arc = true;
  p.c = c;
  p.r = r;
  p.t0 = t0;
  p.sw = sw;
  return p;
}

}  // namespace

Box ArcBox(Pt c, double r, double t0, double sw) {
  const Prim p = BareArc(c, r, t0, sw);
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
  Prim p = BareArc(c, r, t0, sw);
  p.a = a;
  p.b = b;
  p.src = src;
  p.box = ArcBox(c, r, t0, sw);
  return p;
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
      if (cv.pts.size() < 2) break;
      const std::vector<geom::ChordPoint> q = geom::BezierChords(cv.pts, chordTol);
      for (size_t i = 0; i + 1 < q.size(); ++i)
        out.push_back(LinePrim(q[i].p, q[i + 1].p, src, q[i].s, q[i + 1].s));
      break;
    }
    case CurveKind::BezierSpan:
      Decompose(geom::SpanPolyline(cv), src, chordTol, out);
      break;
  }
}

// Distance from q to the primitive; u and foot of the nearest point.
double DistTo(const Prim& p, Pt q, double* u, Pt* foot) {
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

namespace {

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

// Whether q lies so far outside the box of the straight B that DistTo(B, q) cannot come within
// eps: the margin passes eps by far more than the rounding of the foot and of the distance. Most
// tests of a chain are a piece's far end against its neighbour, and this spares their square
// roots.
bool FarFromLine(const Prim& B, Pt q, double eps) {
  const Box& b = B.box;
  const double m = 2 * eps + 1e-9 * std::max({std::fabs(b.x0), std::fabs(b.x1), std::fabs(b.y0),
                                              std::fabs(b.y1), std::fabs(q.x), std::fabs(q.y)});
  return q.x < b.x0 - m || q.x > b.x1 + m || q.y < b.y0 - m || q.y > b.y1 + m;
}

void Touches(const Prim& A, const Prim& B, double eps, std::vector<Hit>& out, bool swap) {
  for (const double u : {0.0, 1.0}) {
    const Pt e = u == 0 ? A.a : A.b;
    if (!B.arc && FarFromLine(B, e, eps)) continue;
    double ub = 0;
    if (DistTo(B, e, &ub) <= eps) out.push_back(swap ? Hit{ub, u, e} : Hit{u, ub, e});
  }
}

}  // namespace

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

}  // namespace host::regions::detail
