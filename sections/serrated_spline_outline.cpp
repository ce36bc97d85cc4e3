// Serrated spline outlines: the construction of the top V-shaped space of the shaft and of the
// hub, and their outlines about the spline's centre, completed by the drawing mode.
#include "sections/serrated_spline_outline.h"

#include <cmath>

#include "host/geometry.h"
#include "sections/outline_points.h"
#include "sections/turned_copies.h"

namespace sections {
namespace {

using host::GroupRef;
using host::HostRef;
using host::geom::Pt;

constexpr int32_t kCcw = 1;
constexpr int32_t kCw = -1;

bool Finite(Pt p) {
  return std::isfinite(p.x) && std::isfinite(p.y);
}

// The first point of IntersectCirLin of the circle of radius r about the centre with the line
// through (0, y) at the angle a: the one farther along the line's direction.
std::optional<Pt> OnCircle(double r, double y, double a) {
  int count = 0;
  double xs[2], ys[2];
  host::IntersectCirLin(0, 0, r, 0, y, a, count, xs, ys);
  if (count < 1) return std::nullopt;
  return Pt{xs[0], ys[0]};
}

// The angle (degrees) of a point of the upper half from the +y axis, whichever side it lies on.
double FromAxis(Pt p) {
  return std::atan2(std::fabs(p.x), p.y) * 180.0 / M_PI;
}

HostRef Arc(double r, Pt from, Pt to, int32_t direction) {
  return host::ArcByPoint(0, 0, r, from.x, from.y, to.x, to.y, direction, host::linestyle::kMain);
}

HostRef Segment(Pt a, Pt b) {
  return host::LineSeg(a.x, a.y, b.x, b.y, host::linestyle::kMain);
}

}  // namespace

std::optional<TSerratedShaftSpace> SerratedShaftSpace(const TSerratedShaftData& s) {
  if (s.Z < 2 || !(0.0 < s.D2 && s.D2 < s.DVI && s.DVI < s.D)) return std::nullopt;
  const double beta = (180.0 - s.ProfileAngle) / 2 - 180.0 / s.Z;
  const auto Q = OnCircle(s.DVI / 2, s.D2 / 2, beta);
  const auto P = OnCircle(s.D / 2, s.D2 / 2, beta);
  if (!Q || !P) return std::nullopt;
  const double pitch = 360.0 / s.Z;
  // A space that reaches a pitch leaves no tooth tip.
  if (!(Q->x > 0.0 && P->x > 0.0 && P->y > 0.0 && 2 * FromAxis(*P) < pitch)) return std::nullopt;
  TSerratedShaftSpace sp{*Q, *P, Turned(*P, pitch)};
  if (!Finite(sp.Q) || !Finite(sp.P) || !Finite(sp.R)) return std::nullopt;
  return sp;
}

std::optional<TSerratedHubSpace> SerratedHubSpace(const TSerratedHubData& h) {
  if (h.Z < 2 || !(0.0 < h.BoreDiameter && h.BoreDiameter < h.DAMIN && h.DAMIN < h.D1))
    return std::nullopt;
  const double gamma = (180.0 - h.ProfileAngle) / 2;
  const auto P1 = OnCircle(h.BoreDiameter / 2, h.D1 / 2, gamma);
  const auto P2 = OnCircle(h.DAMIN / 2, h.D1 / 2, gamma);
  if (!P1 || !P2) return std::nullopt;
  const double pitch = 360.0 / h.Z;
  if (!(P1->x < 0.0 && P2->x < 0.0 && P1->y > 0.0 && 2 * FromAxis(*P1) < pitch))
    return std::nullopt;
  TSerratedHubSpace sp{*P1, *P2, Turned(Mirror(*P1), pitch)};
  if (!Finite(sp.P1) || !Finite(sp.P2) || !Finite(sp.R)) return std::nullopt;
  return sp;
}

GroupRef DrawSerratedShaftOutline(const TSerratedShaftData& s, const TSerratedShaftSpace& sp,
                                  int32_t simpleDraw) {
  const double pitch = 360.0 / s.Z;
  const GroupRef group = host::NewGroup(0);
  Arc(s.DVI / 2, sp.Q, Mirror(sp.Q), kCcw);  // bottom of the space
  Segment(sp.Q, sp.P);
  Segment(Mirror(sp.Q), Mirror(sp.P));
  Arc(s.D / 2, Mirror(sp.P), sp.R, kCcw);  // tip of the tooth left of the space
  host::EndGroup();

  CompleteSplineOutline(group, /*centre=*/{0, 0}, s.Z, simpleDraw, [&] {
    // The rest of the outer circle, from the first space's right corner clockwise past the
    // bottom to the second tooth's corner.
    AddSecondSpaceToothUp(group, /*centre=*/{0, 0}, pitch,
                          [&] { return Arc(s.D / 2, sp.P, Turned(sp.R, pitch), kCw); });
  });
  host::tvRefreshActiveWindow();
  return group;
}

GroupRef DrawSerratedHubOutline(const TSerratedHubData& h, const TSerratedHubSpace& sp,
                                int32_t simpleDraw) {
  const GroupRef group = host::NewGroup(0);
  Segment(sp.P1, sp.P2);
  Segment(Mirror(sp.P1), Mirror(sp.P2));
  Arc(h.DAMIN / 2, sp.P2, Mirror(sp.P2), kCw);  // bottom of the space
  Arc(h.BoreDiameter / 2, sp.R, sp.P1, kCw);    // tip of the hub tooth left of the space
  host::EndGroup();

  CompleteSplineOutline(group, /*centre=*/{0, 0}, h.Z, simpleDraw, [&] {
    // The rest of the bore circle: one space is shown.
    host::AddObjGroup(group, Arc(h.BoreDiameter / 2, sp.R, Mirror(sp.P1), kCcw));
  });
  host::tvRefreshActiveWindow();
  return group;
}

}  // namespace sections
