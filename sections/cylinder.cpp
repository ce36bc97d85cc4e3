// Cylinder sections: edge zones, the sphere fillet, and the outer and inner protocols' hooks.
#include "sections/cylinder.h"

#include <algorithm>
#include <cmath>

#include "host/geometry.h"
#include "sections/fillet.h"

namespace sections {
namespace {

constexpr int32_t kChamfer = 0;
constexpr int32_t kRounding = 1;

// The drop of a rounding of radius R at distance t from its start; guarded against a t a rounding
// error beyond R.
double RoundingDrop(double R, double t) {
  return R - std::sqrt(std::max(0.0, R * R - t * t));
}

// Axial distance of two points on the axis, as the host measures it.
double AxialDistance(double a, double b) {
  return host::DistancePntPnt(a, 0, b, 0);
}

}  // namespace

double TCylinderEdge::Length() const {
  if (kind == kChamfer) return c;
  if (kind == kRounding) return R;
  return 0.0;
}

double TCylinderEdge::OuterRadiusChange(double t) const {
  if (kind == kChamfer) return -t * host::TanD(a);
  if (kind == kRounding) {
    if (direction == -1) return -RoundingDrop(R, t);
    if (direction == 1) return RoundingDrop(R, t);
  }
  return 0.0;
}

TCylinderWords ReadCylinderWords(const TParamValues& p) {
  const auto real = [&p](int i) { return p[static_cast<size_t>(i)].AsReal(); };
  const auto integer = [&p](int i) { return p[static_cast<size_t>(i)].AsInteger(); };
  TCylinderWords w;
  w.D = real(1);
  w.start = {real(2), real(3), integer(4), real(5), integer(6)};
  w.end = {real(7), real(8), integer(9), real(10), integer(11)};
  return w;
}

// ---- TCylinderOutSection ------------------------------------------------------------------------

TCylinderOutSection::TCylinderOutSection(TSectionLineParam& line, const TGenerateConfig& config,
                                         const TShaftElement* element,
                                         const TShaftElement* prevNeighbour,
                                         const TShaftElement* nextNeighbour, double& runningX)
    : TOuterSection(line, config, element, nullptr, runningX, OuterFrame::Standard),
      PrevNeighbour(prevNeighbour),
      NextNeighbour(nextNeighbour),
      W(ReadCylinderWords(Params)) {
  Compute();
  Finish();
}

void TCylinderOutSection::Compute() {
  ReadMainViewScale();
  if (Line.OuterDrawn == 1) return;
  const double x1 = Element->X1, x2 = Element->X2, cut = Line.CutX;
  if (!(x1 < cut && cut <= x2)) return;

  if (ComputeSphereFillet() != 1) {
    const double l1 = W.start.Length(), l2 = W.end.Length();
    // An edge the class does not handle keeps the plain diameter in its zone.
    double d = W.D;
    if (x1 + l1 < cut && cut <= x2 - l2) d = W.D;
    if (x1 < cut && cut <= x1 + l1)
      d = W.D + 2 * W.start.OuterRadiusChange(AxialDistance(x1 + l1, cut));
    // Overlapping zones: the end zone, tested last, wins.
    if (x2 - l2 < cut && cut <= x2)
      d = W.D + 2 * W.end.OuterRadiusChange(AxialDistance(cut, x2 - l2));
    drawnDiameter_ = d;
  }
  if (!MakesFigure(drawnDiameter_)) return;
  DrawAndAdvance(SectionSize::Of(drawnDiameter_));
}

int TCylinderOutSection::ComputeSphereFillet() {
  const auto d =
      SphereNeighbourDiameterAt(PrevNeighbour, NextNeighbour, Element->X1, Element->X2, Line.CutX,
                                [this](double xc, double dsph, double r, bool sphereFirst) {
                                  return CylinderSphereFillet(xc, dsph, W.D, r, sphereFirst);
                                });
  if (!d) return 0;
  drawnDiameter_ = *d;
  return 1;
}

HostRef TCylinderOutSection::DrawOutline() {
  return CircleOutline(drawnDiameter_);
}

void TCylinderOutSection::DrawHatch() {
  HatchOuter(CircleHatchPlan(drawnDiameter_));
}

// ---- TCylinderIntSection ------------------------------------------------------------------------

TCylinderIntSection::TCylinderIntSection(TSectionLineParam& line, const TGenerateConfig& config,
                                         const TShaftElement* element)
    : TInnerSection(line, config, element), W(ReadCylinderWords(Params)) {
  Compute();
  Finish();
}

void TCylinderIntSection::Compute() {
  if (!SectionOpen()) return;
  const double x1 = Element->X1, x2 = Element->X2, cut = Line.CutX;
  if (!(x1 < cut && cut <= x2)) return;
  const double l1 = W.start.Length(), l2 = W.end.Length();
  // The bore's signs are the outer cylinder's turned round: what removes material from a shaft
  // widens a bore. The first zone that holds draws.
  if (x1 + l1 < cut && cut <= x2 - l2) {
    drawnDiameter_ = W.D;
  } else if (x1 < cut && cut <= x1 + l1) {
    drawnDiameter_ = W.D - 2 * W.start.OuterRadiusChange(AxialDistance(x1 + l1, cut));
  } else if (x2 - l2 < cut && cut <= x2) {
    drawnDiameter_ = W.D - 2 * W.end.OuterRadiusChange(AxialDistance(cut, x2 - l2));
  } else {
    return;
  }
  if (!MakesFigure(drawnDiameter_)) return;
  DrawInner();
}

HostRef TCylinderIntSection::DrawOutline() {
  return CircleOutline(drawnDiameter_);
}

void TCylinderIntSection::DrawHatch() {
  Rehatch({0.0, drawnDiameter_ / 2 + kBoreHatchOffset});
}

}  // namespace sections
