// Involute spline outlines: the construction of the top tooth space of the shaft and of the hub,
// and their outlines about the spline's centre, completed by the drawing mode.
#include "sections/involute_spline_outline.h"

#include <cmath>

#include "core/intersect.h"
#include "gears/angles.h"
#include "host/geometry.h"
#include "sections/outline_points.h"
#include "sections/turned_copies.h"

namespace sections {
namespace {

using host::GroupRef;
using host::HostRef;
using host::geom::Pt;

constexpr double kPi = 3.141592653589793;
constexpr double kPressureAngle = 30.0;  // degrees
// The fillet radius in modules.
constexpr double kFilletFactor = 0.15;
// The flank arc's radius is D / 6.
constexpr double kFlankRadiusDivisor = 6.0;
// The probe that finds H on the fillet when the perpendicular's foot lies above B: a horizontal
// segment of 2 drawing units from B towards the axis.
constexpr double kProbeLength = 2.0;

constexpr int32_t kCcw = 1;
constexpr int32_t kCw = -1;

// The two points of IntersectCirCir: the first lies right of the way from the first centre to the
// second, the second left of it.
enum class Side : uint8_t { Right = 0, Left = 1 };

std::optional<Pt> CircleCircle(Pt c1, double r1, Pt c2, double r2, Side side) {
  int count = 0;
  double xs[2], ys[2];
  host::IntersectCirCir(c1.x, c1.y, r1, c2.x, c2.y, r2, count, xs, ys);
  if (count < 1) return std::nullopt;
  const size_t i = static_cast<size_t>(side);
  return Pt{xs[i], ys[i]};
}

// The first point of the segment against the arc from a to b about c (IntersectSegmentArc3P).
std::optional<Pt> SegmentArc(Pt s0, Pt s1, Pt c, double r, Pt a, Pt b, int32_t direction) {
  int count = 0;
  double xs[2], ys[2];
  core::IntersectSegmentArc3P(direction, count, xs, s0.x, s0.y, s1.x, s1.y, c.x, c.y, r, a.x, a.y,
                              b.x, b.y, ys);
  if (count < 1) return std::nullopt;
  return Pt{xs[0], ys[0]};
}

bool Finite(Pt p) {
  return std::isfinite(p.x) && std::isfinite(p.y);
}

bool AllFinite(const TInvoluteSpace& s) {
  return Finite(s.A) && Finite(s.K) && Finite(s.T) && Finite(s.B) && Finite(s.F) && Finite(s.G) &&
         Finite(s.H) && Finite(s.R);
}

// A of both constructions: the point of the pitch circle left of the axis at the end of a chord
// of length w centred on the axis, found with the circle of radius d sin(asin(w/d)/2) about the
// pitch circle's top point. Needs 0 < w < d.
std::optional<Pt> ChordEnd(double d, double w) {
  if (!(w > 0.0 && w < d)) return std::nullopt;
  const double c = d * std::sin(std::asin(w / d) / 2);
  return CircleCircle({0, 0}, d / 2, {0, d / 2}, c, Side::Left);
}

// The radial line through B offset by rf towards the axis: the segment from d/2 above B's level
// down to the centre's level, as the fillet centre is looked for on it.
struct OffsetLine {
  Pt from, to;
};
std::optional<OffsetLine> OffsetRadial(Pt b, double rf, double d) {
  if (!(b.y > 0.0)) return std::nullopt;
  const double a = std::atan(std::fabs(b.x) / b.y);
  const double q = rf / std::cos(a);
  return OffsetLine{{b.x + q - gears::TanRad(a) * d / 2, b.y + d / 2}, {q, 0.0}};
}

// The upper half of the circle of radius r about the centre: from (-r, 0) clockwise to (r, 0).
std::optional<Pt> OnUpperHalf(Pt s0, Pt s1, double r) {
  return SegmentArc(s0, s1, {0, 0}, r, {-r, 0}, {r, 0}, kCw);
}

// Draws in the local system whose origin is the top of the circle of radius r0 about the centre:
// a centred point p is passed as (p.x, p.y - r0).
class LocalPen {
 public:
  explicit LocalPen(double r0) : r0_(r0) {}
  Pt L(Pt p) const { return {p.x, p.y - r0_}; }
  Pt O() const { return {0.0, -r0_}; }
  HostRef Arc(Pt c, double r, Pt from, Pt to, int32_t direction) const {
    const Pt lc = L(c), lf = L(from), lt = L(to);
    return host::ArcByPoint(lc.x, lc.y, r, lf.x, lf.y, lt.x, lt.y, direction,
                            host::linestyle::kMain);
  }
  HostRef Segment(Pt a, Pt b) const {
    const Pt la = L(a), lb = L(b);
    return host::LineSeg(la.x, la.y, lb.x, lb.y, host::linestyle::kMain);
  }

 private:
  double r0_;
};

}  // namespace

// ---- construction -----------------------------------------------------------------------------

std::optional<TInvoluteSpace> InvoluteShaftSpace(const TInvoluteShaftData& sd) {
  const double m = sd.SplineModule, D = sd.D, d = sd.PitchDiameter, df = sd.RootDiameter;
  if (sd.Z < 2 || !(m > 0.0) || !(D > 0.0) || !(df > 0.0)) return std::nullopt;
  const Pt O{0, 0};
  const double rf = kFilletFactor * m;
  const double rk = D / kFlankRadiusDivisor;
  const double s = kPi * m / 2 + 2 * sd.ProfileShift * host::TanD(kPressureAngle);
  const double e = kPi * m - s;
  const double db = gears::CosDeg(kPressureAngle) * d;

  TInvoluteSpace sp;
  const auto A = ChordEnd(d, e);
  if (!A) return std::nullopt;
  sp.A = *A;
  const auto K = CircleCircle(O, db / 2, sp.A, rk, Side::Left);
  if (!K) return std::nullopt;
  sp.K = *K;
  const auto T = CircleCircle(O, D / 2, sp.K, rk, Side::Right);
  const auto B = CircleCircle(O, gears::MaxF(df / 2 + rf, db / 2), sp.K, rk, Side::Right);
  if (!T || !B) return std::nullopt;
  sp.T = *T;
  sp.B = *B;
  const auto line = OffsetRadial(sp.B, rf, d);
  if (!line) return std::nullopt;
  const auto F = OnUpperHalf(line->from, line->to, df / 2 + rf);
  if (!F) return std::nullopt;
  sp.F = *F;
  const auto G = OnUpperHalf(sp.F, O, df / 2);
  if (!G) return std::nullopt;
  sp.G = *G;
  host::Perpendicular(sp.F.x, sp.F.y, sp.B.x, sp.B.y, O.x, O.y, sp.H.x, sp.H.y);
  if (sp.H.y > sp.B.y) {
    const auto H = SegmentArc(sp.B, {sp.B.x + kProbeLength, sp.B.y}, sp.F, rf, sp.G, sp.H, kCw);
    if (!H) return std::nullopt;
    sp.H = *H;
  }
  sp.R = Turned(Mirror(sp.T), O, 360.0 / sd.Z);
  sp.RootArc = sp.G.x < 0;
  if (!AllFinite(sp)) return std::nullopt;
  return sp;
}

std::optional<TInvoluteSpace> InvoluteHubSpace(const TInvoluteHubData& hd) {
  const double m = hd.SplineModule, D = hd.D, d = hd.PitchDiameter, Dm = hd.MinorDiameter;
  if (hd.Z < 2 || !(m > 0.0) || !(Dm > 0.0)) return std::nullopt;
  const Pt O{0, 0};
  const double rf = kFilletFactor * m;
  const double rk = D / kFlankRadiusDivisor;
  const double s = kPi * m / 2 + 2 * hd.ProfileShift * gears::TanDeg(kPressureAngle);
  const double db = gears::CosDeg(kPressureAngle) * d;
  if (!(D / 2 - rf > 0.0)) return std::nullopt;

  TInvoluteSpace sp;
  const auto A = ChordEnd(d, s);
  if (!A) return std::nullopt;
  sp.A = *A;
  const auto K = CircleCircle(O, db / 2, sp.A, rk, Side::Right);
  if (!K) return std::nullopt;
  sp.K = *K;
  const auto T = CircleCircle(O, Dm / 2, sp.K, rk, Side::Left);
  const auto B = CircleCircle(O, gears::MinF(D / 2 - rf, d - db / 2), sp.K, rk, Side::Left);
  if (!T || !B) return std::nullopt;
  sp.T = *T;
  sp.B = *B;
  const auto line = OffsetRadial(sp.B, rf, d);
  if (!line) return std::nullopt;
  const auto F = OnUpperHalf(line->from, line->to, D / 2 - rf);
  if (!F) return std::nullopt;
  sp.F = *F;
  // Where the fillet circle touches the major circle: F pushed out along its radius to D/2. The
  // touch is taken from the centre's direction, not from intersecting two circles that only
  // touch, so that rounding cannot make them miss each other.
  const double rF = std::hypot(sp.F.x, sp.F.y);
  sp.G = {sp.F.x * (D / 2) / rF, sp.F.y * (D / 2) / rF};
  const auto H = CircleCircle(sp.K, rk, sp.F, rf, Side::Left);
  if (!H) return std::nullopt;
  sp.H = *H;
  sp.R = Turned(Mirror(sp.T), O, 360.0 / hd.Z);
  sp.RootArc = sp.G.x < 0;
  if (!AllFinite(sp)) return std::nullopt;
  return sp;
}

// ---- outlines ---------------------------------------------------------------------------------

GroupRef DrawInvoluteShaftOutline(const TInvoluteShaftData& s, const TInvoluteSpace& sp,
                                  int32_t simpleDraw) {
  const double r0 = s.RootDiameter / 2;
  const LocalPen pen(r0);
  const Pt O{0, 0};
  const double rf = kFilletFactor * s.SplineModule;
  const double rk = s.D / kFlankRadiusDivisor;
  const double pitch = 360.0 / s.Z;
  host::tvMtr(0, r0, 0, /*scaleX=*/1, /*scaleY=*/1);

  const GroupRef group = host::NewGroup(0);
  pen.Arc(sp.K, rk, sp.B, sp.T, kCcw);    // left flank
  pen.Segment(sp.B, sp.H);                // radial piece below it
  pen.Arc(sp.F, rf, sp.G, sp.H, kCw);     // left fillet
  pen.Arc(O, s.D / 2, sp.T, sp.R, kCcw);  // tip of the tooth left of the space
  pen.Arc(Mirror(sp.F), rf, Mirror(sp.G), Mirror(sp.H), kCcw);
  pen.Arc(Mirror(sp.K), rk, Mirror(sp.B), Mirror(sp.T), kCw);
  pen.Segment(Mirror(sp.B), Mirror(sp.H));
  // Fillets that meet or cross at the bottom leave no root arc.
  if (sp.RootArc) pen.Arc(O, s.RootDiameter / 2, sp.G, Mirror(sp.G), kCw);
  host::EndGroup();

  const Pt o = pen.O();
  CompleteSplineOutline(group, o, s.Z, simpleDraw, [&] {
    // The rest of the tip circle, from the first space's right corner clockwise past the bottom
    // to the second tooth's left corner.
    AddSecondSpaceToothUp(group, o, pitch, [&] {
      return pen.Arc(O, s.D / 2, Mirror(sp.T), Turned(sp.R, O, pitch), kCw);
    });
  });
  host::DeleteMtr();
  return group;
}

GroupRef DrawInvoluteHubOutline(const TInvoluteHubData& h, const TInvoluteSpace& sp,
                                int32_t simpleDraw) {
  const double r0 = h.D / 2;
  const LocalPen pen(r0);
  const Pt O{0, 0};
  const double rf = kFilletFactor * h.SplineModule;
  const double rk = h.D / kFlankRadiusDivisor;
  host::tvMtr(0, r0, 0, /*scaleX=*/1, /*scaleY=*/1);

  const GroupRef group = host::NewGroup(0);
  pen.Arc(sp.K, rk, sp.H, sp.T, kCcw);  // left flank
  pen.Arc(sp.F, rf, sp.G, sp.H, kCcw);  // left fillet
  pen.Arc(Mirror(sp.K), rk, Mirror(sp.H), Mirror(sp.T), kCw);
  pen.Arc(Mirror(sp.F), rf, Mirror(sp.G), Mirror(sp.H), kCw);
  pen.Arc(O, h.MinorDiameter / 2, sp.T, sp.R, kCcw);  // tip of the hub tooth left of the space
  if (sp.RootArc) pen.Arc(O, h.D / 2, sp.G, Mirror(sp.G), kCw);  // bottom of the space
  host::EndGroup();

  CompleteSplineOutline(group, pen.O(), h.Z, simpleDraw, [&] {
    // The rest of the minor circle: one space is shown.
    host::AddObjGroup(group, pen.Arc(O, h.MinorDiameter / 2, sp.R, Mirror(sp.T), kCcw));
  });
  host::DeleteMtr();
  host::tvRefreshActiveWindow();
  return group;
}

}  // namespace sections
