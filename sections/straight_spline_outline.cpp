// Straight-sided spline outlines: one tooth space of the shaft (relieved or filleted to its root)
// and one slot of the hub, and the drawing of either into the whole outline.
#include "sections/straight_spline_outline.h"

#include <cmath>
#include <initializer_list>

#include "core/text.h"
#include "host/geometry.h"
#include "sections/outline_points.h"
#include "sections/turned_copies.h"

namespace sections {
namespace {

using host::GroupRef;
using host::HostRef;
using host::geom::Pt;
using Shape = TSplineCurve::Shape;

// The tips' and the hub's chamfers stand at 45 degrees, and so do the reliefs' straight lines.
constexpr double kChamferAngle = 45.0;
constexpr double kReliefLineAngle = 135.0;
constexpr double kFlankAngle = 90.0;
// The second point that gives the relief line's direction lies this far along it.
constexpr double kReliefLinePoint = 10.0;
constexpr double kFullTurn = 360.0;

// The point where the segment a-b meets the circle of radius r about the centre; every use has
// at most one point on the segment. Nothing when the segment misses the circle.
std::optional<Pt> SegmentOnCircle(Pt a, Pt b, double r) {
  int count = 0;
  double xs[2], ys[2];
  host::IntersectLinSCir(a.x, a.y, b.x, b.y, 0, 0, r, count, xs, ys);
  if (count < 1) return std::nullopt;
  return Pt{xs[0], ys[0]};
}

// The point of the circle of radius r about the centre that a circle about p touches from inside
// or outside: p seen from the centre at distance r. Nothing for p at the centre.
std::optional<Pt> Touching(Pt p, double r) {
  const double d = std::hypot(p.x, p.y);
  if (!(d > 0)) return std::nullopt;
  return Pt{p.x * r / d, p.y * r / d};
}

TSplineCurve Segment(Pt from, Pt to) {
  TSplineCurve c;
  c.Kind = Shape::Segment;
  c.From = from;
  c.To = to;
  return c;
}

TSplineCurve Arc(Pt centre, double radius, Pt from, Pt to, int32_t direction) {
  TSplineCurve c;
  c.Kind = Shape::Arc;
  c.Centre = centre;
  c.Radius = radius;
  c.From = from;
  c.To = to;
  c.Direction = direction;
  return c;
}

bool AllFinite(std::initializer_list<double> values) {
  for (double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

bool FigureFinite(const TSplineFigure& f) {
  if (!AllFinite({f.OuterRadius, f.P1.x, f.P1.y, f.P1Next.x, f.P1Next.y, f.H1.x, f.H1.y, f.H1Next.x,
                  f.H1Next.y}))
    return false;
  for (const TSplineCurve& c : f.Space)
    if (!AllFinite({c.From.x, c.From.y, c.To.x, c.To.y, c.Centre.x, c.Centre.y, c.Radius}))
      return false;
  return true;
}

// The land width a of the table's text: "-" (no land given) and a text that holds no number
// give 0, so that the two reliefs meet on the centring circle.
double LandWidth(const std::string& text) {
  if (text.find('-') != std::string::npos) return 0.0;
  double a = 0.0;
  if (!core::TextToFloatOk(text, a)) return 0.0;
  return a;
}

void DrawCurve(const TSplineCurve& c) {
  switch (c.Kind) {
    case Shape::Segment:
      host::LineSeg(c.From.x, c.From.y, c.To.x, c.To.y, host::linestyle::kMain);
      return;
    case Shape::Arc:
      // A fillet of no radius is a sharp corner: there is no arc to draw.
      if (!(c.Radius > 0)) return;
      host::ArcByPoint(c.Centre.x, c.Centre.y, c.Radius, c.From.x, c.From.y, c.To.x, c.To.y,
                       c.Direction, host::linestyle::kMain);
      return;
  }
}

HostRef OuterArc(double r, Pt from, Pt to) {
  return host::ArcByPoint(0, 0, r, from.x, from.y, to.x, to.y, /*direction=*/1,
                          host::linestyle::kMain);
}

}  // namespace

// ---- outlines ---------------------------------------------------------------------------------

std::optional<TSplineFigure> BuildShaftSpline(const TSplineShaftData& s) {
  if (s.Z < 1) return std::nullopt;
  const double Ro = s.D / 2, ri = s.RootDiameter / 2, rd = s.DM / 2;
  const double b = s.B, c = s.F, r = s.R;
  const double turn = kFullTurn / s.Z;
  const auto next = [turn](Pt p) { return Turned(Mirror(p), turn); };
  const double a = LandWidth(s.A);

  // The top tooth's left chamfer, from the outer circle down to the flank.
  const std::optional<Pt> P1 = SegmentOnCircle({-b / 2 + c, Ro}, {-b / 2 + c, 0}, Ro);
  if (!P1) return std::nullopt;
  const Pt P2{-b / 2, P1->y - c * host::TanD(kChamferAngle)};
  // The root fillet: its centre on the circle ri + r, a fillet's width left of the flank.
  const std::optional<Pt> Cf = SegmentOnCircle({-b / 2 - r, P2.y}, {-b / 2 - r, 0}, ri + r);
  if (!Cf) return std::nullopt;
  const std::optional<Pt> T1 = SegmentOnCircle({0, 0}, *Cf, ri);
  if (!T1) return std::nullopt;
  Pt Tf{-b / 2, Cf->y};

  TSplineFigure f;
  f.Z = s.Z;
  f.OuterRadius = Ro;
  f.P1 = *P1;
  f.P1Next = next(*P1);
  const Pt P2n = next(P2);

  std::vector<TSplineCurve> root;
  if (s.ProfileKind == static_cast<uint8_t>(SplineProfile::Relieved)) {
    const double cos45 = host::CosD(kChamferAngle);
    // Where the flanks of the space cross the centring circle, and the land of width a that
    // lies in the middle between them.
    const std::optional<Pt> Q1 = SegmentOnCircle(P2, Tf, rd);
    const std::optional<Pt> Q2 = SegmentOnCircle(P2n, next(Tf), rd);
    if (!Q1 || !Q2) return std::nullopt;
    const double w = host::DistancePntPnt(Q1->x, Q1->y, Q2->x, Q2->y);
    // A land as wide as the space leaves no room for the reliefs.
    if (!(w > a) || !(w > 0)) return std::nullopt;
    const double toM = (w - a) / 2 / w;
    const Pt M{Q2->x + (Q1->x - Q2->x) * toM, Q2->y + (Q1->y - Q2->y) * toM};
    const std::optional<Pt> N1 = Touching(M, rd);
    if (!N1) return std::nullopt;
    Pt N2 = *N1;
    if (a > 0) {
      int count = 0;
      double xs[2], ys[2];
      host::IntersectCirCir(N1->x, N1->y, a, 0, 0, rd, count, xs, ys);
      if (count < 1) return std::nullopt;
      const auto toQ1 = [&](int i) { return host::DistancePntPnt(xs[i], ys[i], Q1->x, Q1->y); };
      N2 = count > 1 && toQ1(1) < toQ1(0) ? Pt{xs[1], ys[1]} : Pt{xs[0], ys[0]};
    }
    const double rr = (w - a) / 4;
    // The relief arc's centre: a relief radius left of the flank and above the relief line.
    const Pt G{N2.x + cos45 * rr, N2.y + cos45 * rr};
    int count = 0;
    Pt K;
    host::IntersectLinLin(-b / 2 - rr, Cf->y, kFlankAngle, G.x, G.y, kReliefLineAngle, count, K.x,
                          K.y);
    if (count < 1) return std::nullopt;
    Tf = {-b / 2, K.y};
    Pt S;
    host::Perpendicular(K.x, K.y, N2.x, N2.y, N2.x - kReliefLinePoint * cos45,
                        N2.y + kReliefLinePoint * cos45, S.x, S.y);
    const Pt Kn = next(K), Sn = next(S), Tfn = next(Tf);
    root = {Arc(K, rr, Tf, S, -1), Segment(S, N2)};
    // Without a land (a = 0) the reliefs meet in N1: an arc from N1 to itself would be read as
    // the whole centring circle.
    if (a > 0) root.push_back(Arc({0, 0}, rd, N2, *N1, 1));
    root.push_back(Segment(*N1, Sn));
    root.push_back(Arc(Kn, rr, Sn, Tfn, -1));
  } else {
    const Pt Cfn = next(*Cf), T1n = next(*T1), Tfn = next(Tf);
    root = {Arc(Cfn, r, Tfn, T1n, 1), Arc({0, 0}, ri, T1n, *T1, -1), Arc(*Cf, r, *T1, Tf, 1)};
  }
  const Pt Tfn = next(Tf);
  f.Space = {Segment(f.P1Next, P2n), Segment(P2n, Tfn)};
  f.Space.insert(f.Space.end(), root.begin(), root.end());
  f.Space.push_back(Segment(Tf, P2));
  f.Space.push_back(Segment(P2, *P1));
  if (!FigureFinite(f)) return std::nullopt;
  return f;
}

std::optional<TSplineFigure> BuildHubSpline(int32_t Z, double DM, double DB, double B, double F,
                                            double R) {
  if (Z < 1) return std::nullopt;
  const double RB = DB / 2, rm = DM / 2, b = B, c = F, r = R;
  // The chamfer left of the top slot, from the bore up to the slot's side.
  const std::optional<Pt> H1 = SegmentOnCircle({-b / 2 - c, RB}, {-b / 2 - c, 0}, rm);
  if (!H1) return std::nullopt;
  const Pt H2{-b / 2, H1->y + c * host::TanD(kChamferAngle)};
  // The slot's corner fillet: its centre on the circle RB - r, a fillet's width inside the side.
  const std::optional<Pt> Cs = SegmentOnCircle({-b / 2 + r, RB + H2.y}, {-b / 2 + r, 0}, RB - r);
  if (!Cs) return std::nullopt;
  const std::optional<Pt> Tb = Touching(*Cs, RB);
  if (!Tb) return std::nullopt;
  const Pt Ts{-b / 2, Cs->y};

  TSplineFigure f;
  f.Hub = true;
  f.Z = Z;
  f.OuterRadius = rm;
  f.H1 = *H1;
  f.H1Next = Turned(Mirror(*H1), kFullTurn / Z);
  f.Space = {Segment(Mirror(*H1), Mirror(H2)),
             Segment(Mirror(H2), Mirror(Ts)),
             Arc(Mirror(*Cs), r, Mirror(Ts), Mirror(*Tb), 1),
             Arc({0, 0}, RB, Mirror(*Tb), *Tb, 1),
             Arc(*Cs, r, *Tb, Ts, 1),
             Segment(Ts, H2),
             Segment(H2, *H1)};
  if (!FigureFinite(f)) return std::nullopt;
  return f;
}

GroupRef DrawSplineFigure(const TSplineFigure& f, uint8_t simpleDraw) {
  const GroupRef group = host::NewGroup(0);
  for (const TSplineCurve& c : f.Space) DrawCurve(c);
  host::EndGroup();
  if (f.Hub) {
    if (simpleDraw == kSimplified) {
      host::AddObjGroup(group, OuterArc(f.OuterRadius, f.H1, Mirror(f.H1)));
    } else if (simpleDraw == kAllTeeth) {
      host::AddObjGroup(group, OuterArc(f.OuterRadius, f.H1, f.H1Next));
      AddTurnedCopies(group, /*centre=*/{0, 0}, f.Z);
    }
  } else {
    if (simpleDraw == kSimplified) {
      host::AddObjGroup(group, host::tvSymmetryObj(group, 0, 0, 0, 1, /*copy=*/1));
      host::AddObjGroup(group, OuterArc(f.OuterRadius, f.P1Next, Mirror(f.P1Next)));
      host::AddObjGroup(group, OuterArc(f.OuterRadius, Mirror(f.P1), f.P1));
    } else if (simpleDraw == kAllTeeth) {
      host::AddObjGroup(group, OuterArc(f.OuterRadius, Mirror(f.P1), f.P1));
      AddTurnedCopies(group, /*centre=*/{0, 0}, f.Z);
    }
  }
  host::tvRefreshActiveWindow();
  return group;
}

}  // namespace sections
