// Flat sections: the flat's range along its carrier, the chords and arcs of the outline, and the
// hatch in the material away from a single flat.
#include "sections/flat.h"

#include "host/geometry.h"

namespace sections {
namespace {

constexpr int32_t kFromStart = 2;
constexpr int32_t kFromEnd = 1;
constexpr int32_t kFlatAbove = 1;
constexpr int32_t kFlatBelow = 2;
constexpr int32_t kTwoFlats = 3;

// A single flat's hatch stands this far inside the circle on the side away from the flat; a
// re-hatch picks the face just inside the circle there.
constexpr double kHatchOriginInset = 0.1;
constexpr double kRehatchPointInset = 0.01;

}  // namespace

TFlatWords ReadFlatWords(const TParamValues& p) {
  TFlatWords w;
  w.Side = p[1].AsInteger();
  w.a = p[2].AsReal();
  w.L = p[3].AsReal();
  w.h = p[4].AsReal();
  w.Kind = p[8].AsInteger();
  return w;
}

TLiskaSection::TLiskaSection(TSectionLineParam& line, const TGenerateConfig& config,
                             const TShaftElement* element, const TShaftElement* carrier,
                             double& runningX)
    : TOuterSection(line, config, element, carrier, runningX, OuterFrame::Feature),
      W(ReadFlatWords(Params)) {
  ParseCarrier();
  D = CarrierReal(1);
  Compute();
  Finish();
}

void TLiskaSection::Compute() {
  ReadMainViewScale();
  if (Line.OuterDrawn == 1) return;
  // A flat outside any carrier has no place along the axis.
  if (Carrier == nullptr) return;
  double start = 0.0, end = 0.0;
  if (W.Side == kFromStart) {
    start = Carrier->X1 + W.a;
    end = start + W.L;
  } else if (W.Side == kFromEnd) {
    end = Carrier->X2 - W.a;
    start = end - W.L;
  }
  if (!(start < Line.CutX && Line.CutX < end)) return;
  // A kind without an outline would leave the section empty with a hatch of no face; the
  // carrier draws its plain section instead.
  if (W.Kind != kFlatAbove && W.Kind != kFlatBelow && W.Kind != kTwoFlats) return;
  // The chord where the flat meets the carrier's circle. A flat that misses the circle or only
  // touches it (no depth, or deeper than the diameter) has no chord: the carrier draws instead.
  int count = 0;
  double xs[2] = {0, 0}, ys[2] = {0, 0};
  host::IntersectCirLin(0, 0, D / 2, 0, D / 2 - W.h, /*angle=*/0, count, xs, ys);
  if (count < 2 || !(xs[0] > 0)) return;
  w = xs[0];
  c = ys[0];
  DrawAndAdvance(SectionSize::Of(D));
}

HostRef TLiskaSection::DrawOutline() {
  const GroupRef group = host::NewGroup(0);
  const double r = D / 2;
  constexpr int32_t ccw = 1, cw = -1, main = host::linestyle::kMain;
  switch (W.Kind) {
    case kFlatAbove:
      // The circle less the cap above the chord at +c.
      host::ArcByPoint(0, 0, r, -w, c, w, c, ccw, main);
      host::LineSeg(w, c, -w, c, main);
      break;
    case kFlatBelow:
      host::ArcByPoint(0, 0, r, -w, -c, w, -c, cw, main);
      host::LineSeg(w, -c, -w, -c, main);
      break;
    case kTwoFlats:
      // The two side arcs and the two chords.
      host::ArcByPoint(0, 0, r, -w, c, -w, -c, ccw, main);
      host::ArcByPoint(0, 0, r, w, c, w, -c, cw, main);
      host::LineSeg(w, c, -w, c, main);
      host::LineSeg(w, -c, -w, -c, main);
      break;
  }
  host::EndGroup();
  return group;
}

void TLiskaSection::DrawHatch() {
  // The hatch point lies in the material away from a single flat, at the centre for two.
  const double r = D / 2;
  HatchPlan plan;
  switch (W.Kind) {
    case kFlatAbove:
      plan.newOriginY = -r + kHatchOriginInset;
      plan.rePoints = {{0.0, -r + kRehatchPointInset}};
      break;
    case kFlatBelow:
      plan.newOriginY = r - kHatchOriginInset;
      plan.rePoints = {{0.0, r - kRehatchPointInset}};
      break;
    case kTwoFlats:
      plan.newOriginY = 0.0;
      break;
  }
  plan.newPoint = {0.0, plan.newOriginY};
  plan.reOriginY = plan.newOriginY;
  // After a ring slot the material inside the slot is hatched too.
  plan.rePoints.push_back({0.0, 0.0});
  HatchOuter(plan);
}

}  // namespace sections
