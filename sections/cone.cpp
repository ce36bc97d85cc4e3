// Cone sections: the cone's shape, its chamfer zones, the sphere fillet, and the outer and inner
// protocols' hooks.
#include "sections/cone.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "sections/fillet.h"

namespace sections {
namespace {

// The new hatch's pattern starts this far above the cone's circle.
constexpr double kNewHatchOffset = 0.1;
// A cone proper within a few roundings of zero is what is left of chamfers that fill the
// length: dividing by it would stand the cone at 90 degrees.
constexpr double kProperLengthTolerance = 16 * std::numeric_limits<double>::epsilon();

// Axial distance of two points on the axis, as the host measures it.
double AxialDistance(double a, double b) {
  return host::DistancePntPnt(a, 0, b, 0);
}

}  // namespace

double TCone::SurfaceDiameterAt(double x) const {
  return 2 * host::TanD(ConeAngle) * (x - X1) + StartDiameter;
}

TCone ReadCone(const TParamValues& p, double x1, double x2) {
  const auto real = [&p](int i) { return p[static_cast<size_t>(i)].AsReal(); };
  TCone k;
  k.D1 = real(1);
  k.D2 = real(2);
  k.c1 = real(3);
  k.a1 = real(4);
  k.c2 = real(5);
  k.a2 = real(6);
  k.X1 = x1;
  k.X2 = x2;

  const double length = x2 - x1;
  const double proper = length - (k.c1 + k.c2);
  const double scale = std::max(std::fabs(length), std::fabs(k.c1) + std::fabs(k.c2));
  k.HasSurface = std::fabs(proper) > kProperLengthTolerance * scale;
  if (!k.HasSurface) {
    k.StartDiameter = k.D1;
    k.EndDiameter = k.D2;
    return k;
  }
  k.ConeAngle = host::AtanD((k.D2 - k.D1) / 2 / proper);
  const double slope = host::TanD(k.ConeAngle);
  // The surface line is taken back to X1 whatever the chamfer's angle: a chamfer of angle 0 is
  // a band of diameter D1, and the cone proper still runs from D1 at X1 + c1 to D2 at X2 - c2.
  k.StartDiameter = k.c1 == 0 ? k.D1 : k.D1 - 2 * k.c1 * slope;
  k.EndDiameter = k.c2 == 0 ? k.D2 : k.StartDiameter + 2 * length * slope;
  return k;
}

std::optional<host::CouplingResult> ConeSphereFillet(const TCone& cone, double xc, double dsph,
                                                     double r, bool sphereFirst) {
  if (!cone.HasSurface) return std::nullopt;
  if (sphereFirst) {
    // Outside the cone and nearest to it: the rightmost; strictly nearer replaces.
    std::optional<host::CouplingResult> best;
    const auto solutions =
        CouplingsLineCircle(xc, 0, dsph / 2, cone.X2, cone.EndDiameter / 2, cone.ConeAngle, r);
    for (const host::CouplingResult& c : solutions) {
      if (!(c.cy > cone.StartDiameter / 2)) continue;
      if (!best || c.cx > best->cx) best = c;
    }
    return best;
  }
  // The fillet in the valley before the sphere: it meets the line first and the sphere after,
  // and lies above at least one of its contacts.
  const auto solutions =
      CouplingsLineCircle(xc, 0, dsph / 2, cone.X1, cone.StartDiameter / 2, cone.ConeAngle, r);
  for (const host::CouplingResult& c : solutions)
    if (c.x2 > c.x1 && (c.y1 < c.cy || c.y2 < c.cy)) return c;
  return std::nullopt;
}

// ---- TConeOutSection ----------------------------------------------------------------------------

TConeOutSection::TConeOutSection(TSectionLineParam& line, const TGenerateConfig& config,
                                 const TShaftElement* element, const TShaftElement* prevNeighbour,
                                 const TShaftElement* nextNeighbour, double& runningX)
    : TOuterSection(line, config, element, nullptr, runningX, OuterFrame::Standard),
      PrevNeighbour(prevNeighbour),
      NextNeighbour(nextNeighbour),
      Cone(ReadCone(Params, element->X1, element->X2)) {
  Compute();
  Finish();
}

void TConeOutSection::Compute() {
  ReadMainViewScale();
  if (Line.OuterDrawn == 1) return;
  const double x1 = Cone.X1, x2 = Cone.X2, cut = Line.CutX;
  if (!(x1 < cut && cut <= x2)) return;

  if (ComputeSphereFillet() != 1) {
    const TCone& k = Cone;
    // The three zones together cover the whole range; each that holds overwrites, so where the
    // chamfers overlap the end chamfer wins.
    double d = k.D1;
    if (x1 + k.c1 < cut && cut <= x2 - k.c2) d = k.SurfaceDiameterAt(cut);
    if (x1 < cut && cut <= x1 + k.c1)
      d = k.D1 - 2 * AxialDistance(x1 + k.c1, cut) * host::TanD(k.a1);
    if (x2 - k.c2 < cut && cut <= x2)
      d = k.D2 - 2 * AxialDistance(cut, x2 - k.c2) * host::TanD(k.a2);
    drawnDiameter_ = d;
  }
  if (!MakesFigure(drawnDiameter_)) return;
  // Every section of the cone stands in the row by its larger end; its marks fit the cut.
  DrawAndAdvance({std::max(Cone.D1, Cone.D2), drawnDiameter_});
}

int TConeOutSection::ComputeSphereFillet() {
  const auto d =
      SphereNeighbourDiameterAt(PrevNeighbour, NextNeighbour, Cone.X1, Cone.X2, Line.CutX,
                                [this](double xc, double dsph, double r, bool sphereFirst) {
                                  return ConeSphereFillet(Cone, xc, dsph, r, sphereFirst);
                                });
  if (!d) return 0;
  drawnDiameter_ = *d;
  return 1;
}

HostRef TConeOutSection::DrawOutline() {
  return CircleOutline(drawnDiameter_);
}

void TConeOutSection::DrawHatch() {
  HatchPlan plan = CircleHatchPlan(drawnDiameter_);
  plan.newOriginY = drawnDiameter_ / 2 + kNewHatchOffset;
  HatchOuter(plan);
}

// ---- TConeIntSection ----------------------------------------------------------------------------

TConeIntSection::TConeIntSection(TSectionLineParam& line, const TGenerateConfig& config,
                                 const TShaftElement* element)
    : TInnerSection(line, config, element), Cone(ReadCone(Params, element->X1, element->X2)) {
  Compute();
  Finish();
}

void TConeIntSection::Compute() {
  if (!SectionOpen()) return;
  const TCone& k = Cone;
  const double x1 = k.X1, x2 = k.X2, cut = Line.CutX;
  // The zones are the range test; a chamfer widens a bore. The first zone that holds draws.
  if (x1 + k.c1 < cut && cut <= x2 - k.c2) {
    drawnDiameter_ = k.SurfaceDiameterAt(cut);
  } else if (x1 < cut && cut <= x1 + k.c1) {
    drawnDiameter_ = k.D1 + 2 * AxialDistance(x1 + k.c1, cut) * host::TanD(k.a1);
  } else if (x2 - k.c2 < cut && cut <= x2) {
    drawnDiameter_ = k.D2 + 2 * AxialDistance(cut, x2 - k.c2) * host::TanD(k.a2);
  } else {
    return;
  }
  if (!MakesFigure(drawnDiameter_)) return;
  DrawInner();
}

HostRef TConeIntSection::DrawOutline() {
  return CircleOutline(drawnDiameter_);
}

void TConeIntSection::DrawHatch() {
  Rehatch({0.0, drawnDiameter_ / 2 + kBoreHatchOffset});
}

}  // namespace sections
