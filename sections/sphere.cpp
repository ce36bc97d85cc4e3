// Sphere sections: the chord at the cut, and the fillets at both ends chosen by the junction word
// and the neighbour's kind, alike with the neighbour's own class.
#include "sections/sphere.h"

#include <cmath>
#include <vector>

#include "core/kinds.h"
#include "sections/cone.h"
#include "sections/fillet.h"

namespace sections {
namespace {

constexpr uint16_t kCylinderKind = 1;
constexpr uint16_t kConeKind = 2;

// Junction words: at the end, 0 leaves the fillet to a next sphere's start words; 1 blends the
// sphere into the neighbour's end face, 2 into the neighbour's surface.
constexpr int32_t kJunctionByNextSphere = 0;
constexpr int32_t kJunctionToFace = 1;
constexpr int32_t kJunctionToSurface = 2;

// Of the solutions that pass, the host's first of the largest centre y (strictly higher
// replaces). One that fails is never taken, not even as the first to compare with: it is a
// fillet of no such junction (the mirror image beyond a face, one inside the neighbour).
template <typename Pass>
std::optional<host::CouplingResult> Highest(const std::vector<host::CouplingResult>& solutions,
                                            Pass pass) {
  std::optional<host::CouplingResult> best;
  for (const host::CouplingResult& c : solutions)
    if (pass(c) && (!best || c.cy > best->cy)) best = c;
  return best;
}

// Two spheres blended by a fillet of radius r: the one outside both, above the axis. The first
// sphere and the second choose it alike. Contact 1 on the first sphere, contact 2 on the second.
std::optional<host::CouplingResult> SphereSphereFillet(double c1, double d1, double c2, double d2,
                                                       double r) {
  return Highest(CouplingsCircleCircle(c1, 0, d1 / 2, c2, 0, d2 / 2, r),
                 [](const host::CouplingResult&) { return true; });
}

}  // namespace

TSpheraOutSection::TSpheraOutSection(TSectionLineParam& line, const TGenerateConfig& config,
                                     const TShaftElement* element,
                                     const TShaftElement* prevNeighbour,
                                     const TShaftElement* nextNeighbour, double& runningX)
    : TOuterSection(line, config, element, nullptr, runningX, OuterFrame::Standard),
      PrevNeighbour(prevNeighbour),
      NextNeighbour(nextNeighbour),
      Dsph(Real(0)),
      h2(Real(2)),
      h1(Real(3)),
      R1(Real(4)),
      J1(Integer(5)),
      R2(Real(6)),
      J2(Integer(7)),
      SphereCentreX(Dsph / 2 + element->X1 - h1) {
  // Word 1 is converted with the others, so that a text there ends the call, but nothing uses it.
  static_cast<void>(Integer(1));
  Compute();
  Finish();
}

void TSpheraOutSection::Compute() {
  ReadMainViewScale();
  if (Line.OuterDrawn == 1) return;
  const double x1 = Element->X1, x2 = Element->X2, cut = Line.CutX;
  if (!(x1 < cut && cut <= x2)) return;

  if (ComputeFillets() != 1) {
    int count = 0;
    double xs[2] = {0, 0}, ys[2] = {0, 0};
    host::IntersectCirLin(SphereCentreX, 0, Dsph / 2, cut, 0, 90, count, xs, ys);
    // A sphere that does not reach the cut (shorter than its element, or of no diameter) has no
    // chord there: the element makes no figure and draws nothing, as a cut outside it.
    if (count < 1) return;
    drawnDiameter_ = std::fabs(2 * ys[0]);
  }
  if (!MakesFigure(drawnDiameter_)) return;
  DrawAndAdvance(SectionSize::Of(drawnDiameter_));
}

int TSpheraOutSection::ComputeFillets() {
  int result = 0;
  const double x1 = Element->X1, x2 = Element->X2, cut = Line.CutX;
  const auto take = [&](const SideFillet& f) {
    if (const auto d = FilletDiameterAt(f.circle, f.r, cut)) {
      drawnDiameter_ = *d;
      result = 1;
    }
  };
  if (const auto f = StartFillet(); f && x1 < cut && cut < f->edgeX) take(*f);
  // When both ends' fillets hold the cut, the end's stands.
  if (const auto f = EndFillet(); f && f->edgeX < cut && cut <= x2) take(*f);
  return result;
}

std::optional<TSpheraOutSection::SideFillet> TSpheraOutSection::StartFillet() const {
  if (PrevNeighbour == nullptr) return std::nullopt;
  const double x1 = Element->X1, c = SphereCentreX;
  std::optional<host::CouplingResult> fillet;
  if (J1 == kJunctionToFace) {
    // The fillet right of the face that stands where the sphere's words cut it short, as at
    // the end: its mirror image left of the face, as high or higher where the sphere starts at
    // or past its centre, lies outside the element and would leave the corner unfilleted.
    const double face = c - Dsph / 2 + h1;
    fillet = Highest(CouplingsLineCircle(c, 0, Dsph / 2, x1, 0, 90, R1),
                     [face](const host::CouplingResult& s) { return s.cx > face; });
  } else if (J1 == kJunctionToSurface) {
    const TParamValues n = core::ParseParamText(PrevNeighbour->ParamText, core::kParamLimit);
    const uint16_t kind = PrevNeighbour->Kind;
    if (kind == kCylinderKind) {
      fillet = CylinderSphereFillet(c, Dsph, n[1].AsReal(), R1, /*sphereFirst=*/false);
    } else if (kind == kConeKind) {
      const TCone cone = ReadCone(n, PrevNeighbour->X1, PrevNeighbour->X2);
      fillet = ConeSphereFillet(cone, c, Dsph, R1, /*sphereFirst=*/false);
    } else if (kind == core::kSphereKind) {
      const double d = n[0].AsReal();
      const double prevCentre = x1 - d / 2 + n[2].AsReal();
      fillet = SphereSphereFillet(prevCentre, d, c, Dsph, R1);
    }
  }
  if (!fillet) return std::nullopt;
  // The fillet runs from the sphere's start to its contact on the sphere.
  return SideFillet{*fillet, R1, fillet->x2};
}

std::optional<TSpheraOutSection::SideFillet> TSpheraOutSection::EndFillet() const {
  if (NextNeighbour == nullptr) return std::nullopt;
  const double x2 = Element->X2, c = SphereCentreX;
  if (J2 == kJunctionByNextSphere) {
    const TParamValues n = core::ParseParamText(NextNeighbour->ParamText, core::kParamLimit);
    if (NextNeighbour->Kind != core::kSphereKind) return std::nullopt;
    // The next sphere's start words describe the fillet only when they blend it into this one;
    // otherwise that sphere draws no such fillet and this one must not either.
    if (n[5].AsInteger() != kJunctionToSurface) return std::nullopt;
    const double d = n[0].AsReal();
    const double nextCentre = x2 + d / 2 - n[3].AsReal();
    const double r = n[4].AsReal();
    const auto fillet = SphereSphereFillet(c, Dsph, nextCentre, d, r);
    if (!fillet) return std::nullopt;
    // From the contact on this sphere to its end.
    return SideFillet{*fillet, r, fillet->x1};
  }
  std::optional<host::CouplingResult> fillet;
  if (J2 == kJunctionToFace) {
    const double face = c + Dsph / 2 - h2;
    fillet = Highest(CouplingsLineCircle(c, 0, Dsph / 2, x2, 0, 90, R2),
                     [face](const host::CouplingResult& s) { return s.cx < face; });
  } else if (J2 == kJunctionToSurface) {
    const TParamValues n = core::ParseParamText(NextNeighbour->ParamText, core::kParamLimit);
    const uint16_t kind = NextNeighbour->Kind;
    if (kind == kCylinderKind) {
      fillet = CylinderSphereFillet(c, Dsph, n[1].AsReal(), R2, /*sphereFirst=*/true);
    } else if (kind == kConeKind) {
      const TCone cone = ReadCone(n, NextNeighbour->X1, NextNeighbour->X2);
      fillet = ConeSphereFillet(cone, c, Dsph, R2, /*sphereFirst=*/true);
    }
  }
  if (!fillet) return std::nullopt;
  // From the contact on the sphere to its end.
  return SideFillet{*fillet, R2, fillet->x2};
}

HostRef TSpheraOutSection::DrawOutline() {
  return CircleOutline(drawnDiameter_);
}

void TSpheraOutSection::DrawHatch() {
  HatchOuter(CircleHatchPlan(drawnDiameter_));
}

}  // namespace sections
