// Affine maps, tessellation and bounds of the stand-in's curves.
#include "host/curves.h"

#include <algorithm>

namespace host::geom {
namespace {

// Turns curves into points and maps them between coordinate systems. Tessellate is the centre: it
// picks a step count from the tolerance, then samples arcs by angle and Beziers by cubic pieces,
// and Bounds builds its box from those samples for everything but full circles. A BezierSpan first
// becomes a polyline through SpanPolyline, which selects from the chords of BezierChords. The
// functions share no state. Stored angles are in degrees, and this factor converts them for the
// trigonometric calls.
constexpr double kDeg = M_PI / 180.0;

// Signed sweep of an arc in degrees: positive ccw, in (0, 360] for a non-degenerate arc.
double Sweep(const Curve& arc) {
  // From 350 to 10 ccw the difference is -340, which becomes 20 after adding 360; cw it is 340,
  // returned as -340. Equal angles give 0 and so a full turn of 360.
  double s = arc.dir >= 0 ? arc.a1 - arc.a0 : arc.a0 - arc.a1;
  s = std::fmod(s, 360.0);
  if (s <= 0) s += 360.0;
  return arc.dir >= 0 ? s : -s;
}

int StepsFor(double radius, double sweepDeg, double tol) {
  if (radius <= 0 || tol <= 0) return 1;
  // Chord deviation r(1 - cos(h/2)) <= tol gives the largest step angle h.
  const double ratio = std::clamp(1.0 - tol / radius, -1.0, 1.0);
  // For radius 100 and tolerance 0.01 the ratio is 0.9999 and h about 0.0283 radians, so a full
  // circle takes 223 steps.
  double h = 2.0 * std::acos(ratio);
  // When tol is tiny beside the radius, the ratio rounds to 1 and h to 0, which would divide by
  // zero below. The negated test also catches NaN.
  if (!(h > 1e-4)) h = 1e-4;
  const double n = std::ceil(std::fabs(sweepDeg) * kDeg / h);
  return static_cast<int>(std::clamp(n, 1.0, 100000.0));
}

// Catmull-Rom tangent at point i of the chain (one-sided at the ends).
Pt Tangent(const std::vector<Pt>& p, size_t i) {
  const size_t n = p.size();
  const Pt& prev = p[i == 0 ? 0 : i - 1];
  const Pt& next = p[i + 1 >= n ? n - 1 : i + 1];
  const double k = (i == 0 || i + 1 >= n) ? 1.0 : 0.5;
  return {(next.x - prev.x) * k, (next.y - prev.y) * k};
}

// Cubic between p0 at t = 0 and p1 at t = 1, leaving along m0 and arriving along m1. Neighbouring
// pieces use the same tangent at their shared point, so the chain has no kink there.
Pt Hermite(const Pt& p0, const Pt& m0, const Pt& p1, const Pt& m1, double t) {
  const double t2 = t * t, t3 = t2 * t;
  const double h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t;
  const double h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
  return {h00 * p0.x + h10 * m0.x + h01 * p1.x + h11 * m1.x,
          h00 * p0.y + h10 * m0.y + h01 * p1.y + h11 * m1.y};
}

// Chords of one piece of a Bezier: enough that a cubic of this size keeps within tol of them.
int BezierSteps(const std::vector<Pt>& pts, size_t i, double tol) {
  // Neighbours are clamped to the chain at its ends. The caller must pass an i with i + 1 inside
  // pts.
  const Pt prev = pts[i == 0 ? 0 : i - 1], next = pts[std::min(i + 2, pts.size() - 1)];
  const double bend = std::hypot(pts[i + 1].x - prev.x, pts[i + 1].y - prev.y) +
                      std::hypot(next.x - pts[i].x, next.y - pts[i].y);
  const double size = std::hypot(pts[i].x - pts[i + 1].x, pts[i].y - pts[i + 1].y) + bend;
  // Chord error falls with the square of the step count, hence the root: size 400 at tolerance
  // 0.01 gives 200 chords. The tiny floor keeps a zero tolerance from dividing by zero.
  return static_cast<int>(
      std::clamp(std::ceil(std::sqrt(size / std::max(tol, 1e-300))), 2.0, 512.0));
}

}  // namespace

Affine Affine::Mirror(double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1, dy = y2 - y1;
  const double len2 = dx * dx + dy * dy;
  // Two coincident points define no line, so the result is the identity.
  if (len2 <= 0) return {};
  const double cos2 = (dx * dx - dy * dy) / len2, sin2 = 2 * dx * dy / len2;
  const Affine reflect{cos2, sin2, sin2, -cos2, 0, 0};
  // Read from right to left: move the line to the origin, reflect, move back. For a horizontal
  // line at y = 3, the point (2, 5) goes to (2, 2), then (2, -2), then (2, 1).
  return Translate(x1, y1) * reflect * Translate(-x1, -y1);
}

Affine Affine::operator*(const Affine& o) const {
  return {a * o.a + b * o.c, a * o.b + b * o.d,        c * o.a + d * o.c,
          c * o.b + d * o.d, a * o.tx + b * o.ty + tx, c * o.tx + d * o.ty + ty};
}

Affine Affine::Inverse() const {
  const double det = Det();
  // A map that flattens the plane has no inverse; the identity is returned, so callers get no
  // error signal.
  if (det == 0) return {};
  const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
  return {ia, ib, ic, id, -(ia * tx + ib * ty), -(ic * tx + id * ty)};
}

Curve Transform(const Curve& curve, const Affine& m) {
  Curve out = curve;
  out.p0 = m(curve.p0);
  out.p1 = m(curve.p1);
  out.c = m(curve.c);
  // For a BezierSpan r is the chord tolerance, so it has to scale along with the points. Its a0
  // and a1 are curve parameters and stay as copied.
  out.r = curve.r * m.ScaleFactor();
  for (Pt& p : out.pts) p = m(p);
  if (curve.kind == CurveKind::Arc) {
    // Map the end points and read their angles back; a mirror turns the direction over.
    const Pt s = m({curve.c.x + std::cos(curve.a0 * kDeg), curve.c.y + std::sin(curve.a0 * kDeg)});
    // The points lie at distance 1 from the centre, not r, since the angle does not depend on the
    // radius and this way survives a radius of 0.
    const Pt e = m({curve.c.x + std::cos(curve.a1 * kDeg), curve.c.y + std::sin(curve.a1 * kDeg)});
    // atan2 returns angles from -180 to 180, so an arc from 170 to 190 comes back as 170 to -170.
    // Sweep still finds 20 degrees.
    out.a0 = std::atan2(s.y - out.c.y, s.x - out.c.x) / kDeg;
    out.a1 = std::atan2(e.y - out.c.y, e.x - out.c.x) / kDeg;
    if (m.Mirrors()) out.dir = -curve.dir;
  }
  return out;
}

Pt BezierPoint(const std::vector<Pt>& pts, double t) {
  if (pts.empty()) return {};
  if (pts.size() == 1) return pts[0];
  const size_t pieces = pts.size() - 1;
  const double u = std::clamp(t, 0.0, 1.0) * static_cast<double>(pieces);
  // With four points, t = 0.5 gives u = 1.5, the middle of piece 1. At t = 1, u is 3 and the limit
  // selects piece 2, evaluated at its end.
  size_t i = std::min(static_cast<size_t>(u), pieces - 1);
  return Hermite(pts[i], Tangent(pts, i), pts[i + 1], Tangent(pts, i + 1),
                 u - static_cast<double>(i));
}

std::vector<ChordPoint> BezierChords(const std::vector<Pt>& p, double tol) {
  std::vector<ChordPoint> out;
  if (p.empty()) return out;
  out.push_back({0.0, p.front()});
  const double spans = static_cast<double>(p.size() - 1);
  for (size_t i = 0; i + 1 < p.size(); ++i) {
    const int m = BezierSteps(p, i, tol);
    for (int k = 1; k <= m; ++k) {
      // The very last chord end is taken straight from the input with parameter 1, so rounding
      // cannot shift the end of the curve.
      const bool last = i + 2 == p.size() && k == m;
      const double s = last ? 1.0 : (static_cast<double>(i) + static_cast<double>(k) / m) / spans;
      const Pt q = last ? p.back() : BezierPoint(p, s);
      if (q.x == out.back().p.x && q.y == out.back().p.y)
        out.back().s = s;
      else
        out.push_back({s, q});
    }
  }
  return out;
}

Curve SpanPolyline(const Curve& curve) {
  if (curve.kind != CurveKind::BezierSpan) return curve;
  Curve out;
  out.kind = CurveKind::Polyline;
  out.style = curve.style;
  out.pts.push_back(curve.p0);
  const double lo = std::min(curve.a0, curve.a1), hi = std::max(curve.a0, curve.a1);
  const size_t first = out.pts.size();
  // The bounds are strict because p0 and p1 stand in for the chord points at a0 and a1; including
  // those would double the ends.
  for (const ChordPoint& q : BezierChords(curve.pts, curve.r))
    if (q.s > lo && q.s < hi) out.pts.push_back(q.p);
  // Chords arrive with rising parameters. A span from 0.8 to 0.2 that collected 0.3, 0.5, 0.7 must
  // list them as 0.7, 0.5, 0.3, while p0 stays in front.
  if (curve.a1 < curve.a0)
    std::reverse(out.pts.begin() + static_cast<std::ptrdiff_t>(first), out.pts.end());
  if (curve.closed) {
    out.closed = true;
  } else {
    out.pts.push_back(curve.p1);
  }
  return out;
}

std::vector<Pt> Tessellate(const Curve& curve, double tol) {
  std::vector<Pt> out;
  switch (curve.kind) {
    case CurveKind::Segment:
      out = {curve.p0, curve.p1};
      break;
    case CurveKind::Circle:
    case CurveKind::Arc: {
      const double start = curve.kind == CurveKind::Circle ? 0.0 : curve.a0;
      const double sweep = curve.kind == CurveKind::Circle ? 360.0 : Sweep(curve);
      const int n = StepsFor(curve.r, sweep, tol);
      out.reserve(n + 1);
      for (int i = 0; i <= n; ++i) {
        const double t = (start + sweep * i / n) * kDeg;
        out.push_back({curve.c.x + curve.r * std::cos(t), curve.c.y + curve.r * std::sin(t)});
      }
      // Rounding leaves the sample at 360 degrees slightly off the one at 0, so the first point is
      // copied to close the ring exactly.
      if (curve.kind == CurveKind::Circle) out.back() = out.front();
      break;
    }
    case CurveKind::Bezier: {
      const auto& p = curve.pts;
      if (p.size() < 2) {
        out = p;
        break;
      }
      for (size_t i = 0; i + 1 < p.size(); ++i) {
        const Pt m0 = Tangent(p, i), m1 = Tangent(p, i + 1);
        const double chord = std::hypot(p[i + 1].x - p[i].x, p[i + 1].y - p[i].y);
        const double bend = std::hypot(m0.x, m0.y) + std::hypot(m1.x, m1.y);
        const int n = static_cast<int>(std::clamp(
            std::ceil(std::sqrt((chord + bend) / std::max(tol, 1e-12)) / 2.0), 2.0, 256.0));
        // Only the first piece adds its start; later ones begin where the previous piece ended, so
        // joints are not duplicated.
        if (i == 0) out.push_back(p[0]);
        for (int k = 1; k <= n; ++k) out.push_back(Hermite(p[i], m0, p[i + 1], m1, double(k) / n));
      }
      break;
    }
    case CurveKind::Polyline:
      out = curve.pts;
      if (curve.closed && !out.empty()) out.push_back(out.front());
      break;
    case CurveKind::BezierSpan:
      // Recurses just once, because SpanPolyline returns a Polyline for this kind.
      out = Tessellate(SpanPolyline(curve), tol);
      break;
  }
  return out;
}

Pt StartPoint(const Curve& curve) {
  switch (curve.kind) {
    case CurveKind::Segment:
    case CurveKind::BezierSpan:
      return curve.p0;
    case CurveKind::Circle:
      return {curve.c.x + curve.r, curve.c.y};
    case CurveKind::Arc:
      return {curve.c.x + curve.r * std::cos(curve.a0 * kDeg),
              curve.c.y + curve.r * std::sin(curve.a0 * kDeg)};
    case CurveKind::Bezier:
    case CurveKind::Polyline:
      return curve.pts.empty() ? Pt{} : curve.pts.front();
  }
  return {};
}

Pt EndPoint(const Curve& curve) {
  switch (curve.kind) {
    case CurveKind::Segment:
      return curve.p1;
    case CurveKind::BezierSpan:
      return curve.closed ? curve.p0 : curve.p1;
    case CurveKind::Circle:
      return StartPoint(curve);
    case CurveKind::Arc:
      return {curve.c.x + curve.r * std::cos(curve.a1 * kDeg),
              curve.c.y + curve.r * std::sin(curve.a1 * kDeg)};
    case CurveKind::Bezier:
      return curve.pts.empty() ? Pt{} : curve.pts.back();
    case CurveKind::Polyline:
      if (curve.pts.empty()) return {};
      return curve.closed ? curve.pts.front() : curve.pts.back();
  }
  return {};
}

bool IsClosed(const Curve& curve, double tol) {
  if (curve.kind == CurveKind::Circle) return true;
  if ((curve.kind == CurveKind::Polyline || curve.kind == CurveKind::BezierSpan) && curve.closed)
    return true;
  const Pt s = StartPoint(curve), e = EndPoint(curve);
  return std::hypot(s.x - e.x, s.y - e.y) <= tol;
}

void Box::Add(Pt p) {
  if (empty) {
    x0 = x1 = p.x;
    y0 = y1 = p.y;
    empty = false;
    return;
  }
  x0 = std::min(x0, p.x);
  y0 = std::min(y0, p.y);
  x1 = std::max(x1, p.x);
  y1 = std::max(y1, p.y);
}

void Box::Add(const Box& b) {
  // An empty box still has zero corners; adding them would wrongly stretch the result to the
  // origin.
  if (b.empty) return;
  Add(Pt{b.x0, b.y0});
  Add(Pt{b.x1, b.y1});
}

Box Bounds(const Curve& curve) {
  Box box;
  if (curve.kind == CurveKind::Circle) {
    box.Add(Pt{curve.c.x - curve.r, curve.c.y - curve.r});
    box.Add(Pt{curve.c.x + curve.r, curve.c.y + curve.r});
    return box;
  }
  // The sampling tolerance follows the radius: an arc of radius 50 is sampled within 0.005, so its
  // box may fall short of the true extreme by up to that much. Kinds with no radius use 1e-4.
  const double size = std::max(curve.r, 1.0);
  for (const Pt& p : Tessellate(curve, size * 1e-4)) box.Add(p);
  return box;
}

}  // namespace host::geom
