// The host's geometry helpers: intersections, couplings (fillets) and degree trigonometry.
#include "host/geometry.h"

#include <algorithm>
#include <cmath>

namespace host {
namespace {

constexpr double kDeg = M_PI / 180.0;
// Curves closer than this share of the figure's size touch (tangency survives rounding).
constexpr double kRelTol = 1e-9;

using geom::Pt;

struct Vec {
  double x, y;
};

Vec Dir(double a) {
  return {CosD(a), SinD(a)};
}
Vec LeftOf(Vec d) {
  return {-d.y, d.x};
}
double Dot(Vec a, Vec b) {
  return a.x * b.x + a.y * b.y;
}
double Cross(Vec a, Vec b) {
  return a.x * b.y - a.y * b.x;
}
bool Finite(Pt p) {
  return std::isfinite(p.x) && std::isfinite(p.y);
}

double Tol(double size) {
  return kRelTol * std::max(size, 1.0);
}

// Up to two points in a fixed order; a touch is stored once and reported in both slots.
struct Points {
  Pt p[2];
  int n = 0;
  bool touch = false;
  void Add(Pt q) {
    if (n < 2 && Finite(q)) p[n++] = q;
  }
};

void Store(const Points& pts, int& count, double (&xs)[2], double (&ys)[2]) {
  xs[0] = xs[1] = ys[0] = ys[1] = 0;
  count = pts.n;
  for (int i = 0; i < pts.n; ++i) {
    xs[i] = pts.p[i].x;
    ys[i] = pts.p[i].y;
  }
  if (pts.touch && pts.n == 1) {
    xs[1] = xs[0];
    ys[1] = ys[0];
  }
}

// Line (point, direction) against circle, the point farther along the direction first; with the
// line parameters t of the points for segment tests.
struct LineHits {
  Points pts;
  double t[2] = {0, 0};
};

LineHits LineCircle(Pt p, Vec d, Pt c, double r) {
  LineHits hits;
  if (!(r >= 0)) return hits;
  // Foot of the perpendicular from the centre, then +-h along the line.
  const Vec pc{c.x - p.x, c.y - p.y};
  const double tf = Dot(pc, d);
  const Vec n = LeftOf(d);
  const double dist = Dot(pc, n);  // signed distance of the centre from the line
  const double gap = r - std::fabs(dist);
  const double tol = Tol(std::max(r, std::fabs(dist)));
  if (gap < -tol) return hits;
  if (gap <= tol) {
    hits.t[0] = tf;
    hits.pts.Add({p.x + d.x * tf, p.y + d.y * tf});
    hits.pts.touch = true;
    return hits;
  }
  const double h = std::sqrt(std::max(r * r - dist * dist, 0.0));
  for (double s : {1.0, -1.0}) {
    const double t = tf + s * h;
    hits.t[hits.pts.n] = t;
    hits.pts.Add({p.x + d.x * t, p.y + d.y * t});
  }
  return hits;
}

// Two circles: first the point right of the way from c1 to c2, then the one left of it.
Points CircleCircle(Pt c1, double r1, Pt c2, double r2) {
  Points pts;
  if (!(r1 >= 0 && r2 >= 0)) return pts;
  const Vec v{c2.x - c1.x, c2.y - c1.y};
  const double d = std::hypot(v.x, v.y);
  const double tol = Tol(std::max({r1, r2, d}));
  if (d <= tol) return pts;  // concentric: no points, or the same circle
  const double outer = d - (r1 + r2), inner = std::fabs(r1 - r2) - d;
  if (outer > tol || inner > tol) return pts;
  const Vec u{v.x / d, v.y / d};
  if (outer >= -tol || inner >= -tol) {
    // Touching circles: the point on the line of centres, on c1's circle.
    const double a = outer >= -tol ? r1 : (r1 >= r2 ? r1 : -r1);
    pts.Add({c1.x + u.x * a, c1.y + u.y * a});
    pts.touch = true;
    return pts;
  }
  const double a = (d * d + r1 * r1 - r2 * r2) / (2 * d);  // from c1 along u
  const double h = std::sqrt(std::max(r1 * r1 - a * a, 0.0));
  const Pt m{c1.x + u.x * a, c1.y + u.y * a};
  const Vec left = LeftOf(u);
  pts.Add({m.x - left.x * h, m.y - left.y * h});
  pts.Add({m.x + left.x * h, m.y + left.y * h});
  return pts;
}

Pt Foot(Pt q, Pt p, Vec d) {
  const double t = Dot({q.x - p.x, q.y - p.y}, d);
  return {p.x + d.x * t, p.y + d.y * t};
}

// Where a fillet of radius r centred at f touches the circle (c, rc). Outside the circle or
// inside a larger circle the contact lies on the ray from c through f; a fillet around a smaller
// circle touches it on the far side.
Pt CircleContact(Pt f, Pt c, double rc, double r, bool outside) {
  const Vec v{f.x - c.x, f.y - c.y};
  const double len = std::hypot(v.x, v.y);
  if (len == 0) return c;
  const double s = (outside || r < rc) ? rc : -rc;
  return {c.x + v.x / len * s, c.y + v.y / len * s};
}

void Clear(int& count, CouplingList& list) {
  count = 0;
  list.fill(CouplingResult{0, 0, 0, 0, 0, 0});
}

void Push(int& count, CouplingList& list, Pt f, Pt a, Pt b) {
  if (count >= kMaxCouplings || !Finite(f) || !Finite(a) || !Finite(b)) return;
  list[count++] = CouplingResult{f.x, f.y, a.x, a.y, b.x, b.y};
}

// True when the angle `t` lies on the arc from a0 running `sweep` degrees (signed).
bool OnSweep(double t, double a0, double sweep, double tolDeg) {
  double rel = sweep >= 0 ? t - a0 : a0 - t;
  rel = std::fmod(rel, 360.0);
  if (rel < 0) rel += 360.0;
  const double len = std::fabs(sweep);
  return rel <= len + tolDeg || rel >= 360.0 - tolDeg;
}

}  // namespace

double DistancePntPnt(double x1, double y1, double x2, double y2) {
  return std::hypot(x2 - x1, y2 - y1);
}

double Angle(double x1, double y1, double x2, double y2) {
  if (x1 == x2 && y1 == y2) return 0;
  double a = std::atan2(y2 - y1, x2 - x1) / kDeg;
  if (a < 0) a += 360.0;
  return a >= 360.0 ? 0.0 : a;
}

void Perpendicular(double x, double y, double x1, double y1, double x2, double y2, double& px,
                   double& py) {
  const double len = std::hypot(x2 - x1, y2 - y1);
  if (!(len > 0)) {
    px = x1;
    py = y1;
    return;
  }
  const Pt f = Foot({x, y}, {x1, y1}, {(x2 - x1) / len, (y2 - y1) / len});
  px = f.x;
  py = f.y;
}

void IntersectLinLin(double x1, double y1, double a1, double x2, double y2, double a2, int& count,
                     double& x, double& y) {
  count = 0;
  x = y = 0;
  const Vec d1 = Dir(a1), d2 = Dir(a2);
  const double den = Cross(d1, d2);
  if (std::fabs(den) <= 1e-12) return;
  const double t = Cross({x2 - x1, y2 - y1}, d2) / den;
  const Pt p{x1 + d1.x * t, y1 + d1.y * t};
  if (!Finite(p)) return;
  x = p.x;
  y = p.y;
  count = 1;
}

void IntersectLinSLinS(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                       double y4, int& count, double& x, double& y) {
  count = 0;
  x = y = 0;
  const Vec d1{x2 - x1, y2 - y1}, d2{x4 - x3, y4 - y3};
  const double l1 = std::hypot(d1.x, d1.y), l2 = std::hypot(d2.x, d2.y);
  if (!(l1 > 0 && l2 > 0)) return;
  const double den = Cross(d1, d2);
  if (std::fabs(den) <= 1e-12 * l1 * l2) return;
  const Vec w{x3 - x1, y3 - y1};
  const double t = Cross(w, d2) / den, u = Cross(w, d1) / den;
  // Ends count: a crossing within rounding of an end point is on the segment.
  const double e1 = Tol(l1) / l1, e2 = Tol(l2) / l2;
  if (t < -e1 || t > 1 + e1 || u < -e2 || u > 1 + e2) return;
  const double tc = std::clamp(t, 0.0, 1.0);
  x = x1 + d1.x * tc;
  y = y1 + d1.y * tc;
  count = 1;
}

void IntersectCirLin(double xc, double yc, double r, double x, double y, double a, int& count,
                     double (&xs)[2], double (&ys)[2]) {
  Store(LineCircle({x, y}, Dir(a), {xc, yc}, r).pts, count, xs, ys);
}

void IntersectCirCir(double x1, double y1, double r1, double x2, double y2, double r2, int& count,
                     double (&xs)[2], double (&ys)[2]) {
  Store(CircleCircle({x1, y1}, r1, {x2, y2}, r2), count, xs, ys);
}

namespace {

// The segment's line against the circle, keeping the points on the segment, farther first.
// `keep` further filters the points (the arc test).
template <typename Keep>
Points SegmentCircle(Pt p1, Pt p2, Pt c, double r, Keep keep) {
  Points out;
  const double len = std::hypot(p2.x - p1.x, p2.y - p1.y);
  if (!(len > 0)) return out;
  const LineHits hits = LineCircle(p1, {(p2.x - p1.x) / len, (p2.y - p1.y) / len}, c, r);
  const double tol = Tol(std::max(len, r));
  for (int i = 0; i < hits.pts.n; ++i) {
    if (hits.t[i] < -tol || hits.t[i] > len + tol || !keep(hits.pts.p[i])) continue;
    out.Add(hits.pts.p[i]);
  }
  out.touch = hits.pts.touch && out.n == 1;
  return out;
}

}  // namespace

void IntersectLinSCir(double x1, double y1, double x2, double y2, double xc, double yc, double r,
                      int& count, double (&xs)[2], double (&ys)[2]) {
  Store(SegmentCircle({x1, y1}, {x2, y2}, {xc, yc}, r, [](Pt) { return true; }), count, xs, ys);
}

void IntersectLinSArc(double x1, double y1, double x2, double y2, double xc, double yc, double r,
                      double a0, double a1, int dir, int& count, double (&xs)[2], double (&ys)[2]) {
  // The same sweep rule as the stand-in's arcs: equal angles make the whole circle.
  double sweep = dir >= 0 ? a1 - a0 : a0 - a1;
  sweep = std::fmod(sweep, 360.0);
  if (sweep <= 0) sweep += 360.0;
  if (dir < 0) sweep = -sweep;
  const double tolDeg = Tol(r) / std::max(r, 1e-300) / kDeg;
  const auto onArc = [&](Pt p) { return OnSweep(Angle(xc, yc, p.x, p.y), a0, sweep, tolDeg); };
  Store(SegmentCircle({x1, y1}, {x2, y2}, {xc, yc}, r, onArc), count, xs, ys);
}

void CouplingLineLine(double x1, double y1, double a1, double x2, double y2, double a2, double r,
                      int& count, CouplingList& list) {
  Clear(count, list);
  if (!(r > 0)) return;
  const Vec d1 = Dir(a1), d2 = Dir(a2);
  const double den = Cross(d1, d2);
  if (std::fabs(den) <= 1e-12) return;
  const Vec n1 = LeftOf(d1), n2 = LeftOf(d2);
  static constexpr double kSides[4][2] = {{1, -1}, {-1, 1}, {1, 1}, {-1, -1}};
  for (const auto& side : kSides) {
    // The centre lies on both lines shifted by r to the chosen sides.
    const Pt p1{x1 + n1.x * r * side[0], y1 + n1.y * r * side[0]};
    const Pt p2{x2 + n2.x * r * side[1], y2 + n2.y * r * side[1]};
    const double t = Cross({p2.x - p1.x, p2.y - p1.y}, d2) / den;
    const Pt f{p1.x + d1.x * t, p1.y + d1.y * t};
    Push(count, list, f, Foot(f, {x1, y1}, d1), Foot(f, {x2, y2}, d2));
  }
}

void tvCouplingLineCircle(double xc, double yc, double rc, double x, double y, double a, double r,
                          int& count, CouplingList& results) {
  Clear(count, results);
  if (!(r > 0 && rc > 0)) return;
  const Vec d = Dir(a), n = LeftOf(d);
  const Pt c{xc, yc};
  for (double side : {1.0, -1.0}) {
    const Pt p{x + n.x * r * side, y + n.y * r * side};
    for (bool outside : {true, false}) {
      const double rr = outside ? rc + r : std::fabs(rc - r);
      if (!outside && rr <= Tol(rc)) continue;  // the fillet would be the circle itself
      const LineHits hits = LineCircle(p, d, c, rr);
      for (int i = 0; i < hits.pts.n; ++i) {
        const Pt f = hits.pts.p[i];
        Push(count, results, f, Foot(f, {x, y}, d), CircleContact(f, c, rc, r, outside));
      }
    }
  }
}

void tvCouplingCircleCircle(double x1, double y1, double r1, double x2, double y2, double r2,
                            double r, int& count, CouplingList& results) {
  Clear(count, results);
  if (!(r > 0 && r1 > 0 && r2 > 0)) return;
  const Pt c1{x1, y1}, c2{x2, y2};
  static constexpr bool kOutside[4][2] = {
      {true, true}, {true, false}, {false, true}, {false, false}};
  for (const auto& o : kOutside) {
    const double rr1 = o[0] ? r1 + r : std::fabs(r1 - r);
    const double rr2 = o[1] ? r2 + r : std::fabs(r2 - r);
    if ((!o[0] && rr1 <= Tol(r1)) || (!o[1] && rr2 <= Tol(r2))) continue;
    const Points centres = CircleCircle(c1, rr1, c2, rr2);
    for (int i = 0; i < centres.n; ++i) {
      const Pt f = centres.p[i];
      Push(count, results, f, CircleContact(f, c1, r1, r, o[0]), CircleContact(f, c2, r2, r, o[1]));
    }
  }
}

void TanLineAngCircle(double xc, double yc, double r, double a, geom::Pt& p1, geom::Pt& p2) {
  const double s = SinD(a), c = CosD(a);
  p1 = {xc + r * s, yc - r * c};
  p2 = {xc - r * s, yc + r * c};
}

double tvDistancePntCircle(double x, double y, double xc, double yc, double r) {
  return std::fabs(std::hypot(x - xc, y - yc) - r);
}

namespace {

// sin and cos of a in degrees: reduced to the nearest multiple of 90 so that the quadrant turns
// are exact, with the common exact values at +-30 and +-45.
void SinCosD(double a, double& s, double& c) {
  if (!std::isfinite(a)) {
    s = c = std::nan("");
    return;
  }
  a = std::fmod(a, 360.0);
  const double q = std::nearbyint(a / 90.0);
  const double rem = a - 90.0 * q;
  double rs = 0, rc = 1;
  if (rem == 0) {
    rs = 0;
    rc = 1;
  } else if (std::fabs(rem) == 45) {
    rs = std::copysign(M_SQRT1_2, rem);
    rc = M_SQRT1_2;
  } else if (std::fabs(rem) == 30) {
    rs = std::copysign(0.5, rem);
    rc = std::sqrt(3.0) / 2;
  } else {
    rs = std::sin(rem * kDeg);
    rc = std::cos(rem * kDeg);
  }
  const int quadrant = ((static_cast<int>(q) % 4) + 4) % 4;
  s = rs;
  c = rc;
  switch (quadrant) {
    case 0:
      s = rs, c = rc;
      break;
    case 1:
      s = rc, c = -rs;
      break;
    case 2:
      s = -rs, c = -rc;
      break;
    case 3:
      s = -rc, c = rs;
      break;
  }
  if (s == 0) s = 0;  // no negative zero
  if (c == 0) c = 0;
}

}  // namespace

double CosD(double a) {
  double s, c;
  SinCosD(a, s, c);
  return c;
}

double SinD(double a) {
  double s, c;
  SinCosD(a, s, c);
  return s;
}

double TanD(double a) {
  double s, c;
  SinCosD(a, s, c);
  // What tan gives next to the pole in double: huge but finite, so nothing infinite escapes.
  static const double kPole = std::tan(M_PI / 2);
  if (c == 0) return std::copysign(kPole, s);
  return s / c;
}

double AtanD(double x) {
  return std::atan(x) / kDeg;
}

}  // namespace host
