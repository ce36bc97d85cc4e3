// End-face ring slot sections: the slot's diameters at the cut from its walls, chamfers and
// bottom fillets, its two circles per side, and the ring-slot frame's hatch.
#include "sections/ring_slot.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "host/geometry.h"

namespace sections {
namespace {

constexpr int32_t kSlotPresent = 1;
// A new hatch stands just inside the section's size, like a plain step's.
constexpr double kHatchOriginInset = 0.1;

// The rise of a circle of radius r at distance e from its centre line; guarded against an e a
// rounding error beyond r.
double Rise(double r, double e) {
  return std::sqrt(std::max(0.0, r * r - e * e));
}

// A side whose diameters would not make a circle (a wall lying in the face) is left out.
void DropIfNotFinite(TRingSlotCut& side) {
  if (!std::isfinite(side.Outer) || !std::isfinite(side.Inner)) side = TRingSlotCut{};
}

}  // namespace

double RingSlotSectionSize(uint16_t carrierKind, const TParamValues& p) {
  switch (carrierKind) {
    case 1:
    case 3:
    case 10:
    case 11:
    case 12:
    case 15:
      return p[1].AsReal();
    case 2:
      // A cone's size is its larger end diameter, each taken as a whole number.
      return std::max(p[1].AsInteger(), p[2].AsInteger());
  }
  return 0.0;
}

// ---- TRingSlotSection ---------------------------------------------------------------------------

TRingSlotSection::TRingSlotSection(TSectionLineParam& line, const TGenerateConfig& config,
                                   const TShaftElement* element, const TShaftElement* carrier,
                                   double& runningX)
    : TOuterSection(line, config, element, carrier, runningX, OuterFrame::RingSlot) {
  ParseCarrier();
  if (Carrier != nullptr) Size = RingSlotSectionSize(Carrier->Kind, CarrierParams);
}

void TRingSlotSection::DrawSlot() {
  DropIfNotFinite(Start);
  DropIfNotFinite(End);
  // A cut inside both sides' slots (two slots deeper together than the carrier) draws the
  // circles of both once.
  if (Start.Hit == 1 || End.Hit == 1) Draw(SectionSize::Of(Size));
}

HostRef TRingSlotSection::DrawOutline() {
  const GroupRef group = host::NewGroup(0);
  for (const TRingSlotCut* side : {&Start, &End}) {
    if (side->Hit != 1) continue;
    CircleOutline(side->Outer);
    CircleOutline(side->Inner);
  }
  host::EndGroup();
  return group;
}

void TRingSlotSection::DrawHatch() {
  if (Line.FrameDrawn == 1 && Line.HatchObj != 0) {
    // Inside a feature frame: the feature's hatch is rebuilt as it stands, over the material
    // at its origin and inside the slot.
    host::HatchBlock old{};
    host::GetObjParam(Line.HatchObj, &old, sizeof old, host::kParamRecord);
    HatchPlan plan;
    plan.reOriginY = old.y;
    plan.rePoints = {{0.0, old.y}, {0.0, 0.0}};
    HatchOuter(plan);
    return;
  }
  NewHatch(Size / 2 - kHatchOriginInset, {0.0, 0.0});
}

// ---- TRingslot01Section -------------------------------------------------------------------------

namespace {

TRingslot01Section::Side ReadSlot01Side(const TParamValues& p, size_t first) {
  const auto real = [&p, first](size_t i) { return p[first + i].AsReal(); };
  TRingslot01Section::Side s;
  s.Do = real(0);
  s.Di = real(1);
  s.h = real(2);
  s.Ro = real(3);
  s.Ri = real(4);
  s.co = real(5);
  s.ao = real(6);
  s.ci = real(7);
  s.ai = real(8);
  s.Present = p[first + 9].AsInteger();
  return s;
}

}  // namespace

TRingslot01Section::TRingslot01Section(TSectionLineParam& line, const TGenerateConfig& config,
                                       const TShaftElement* element, const TShaftElement* carrier,
                                       double& runningX)
    : TRingSlotSection(line, config, element, carrier, runningX),
      S1(ReadSlot01Side(Params, 0)),
      S2(ReadSlot01Side(Params, 10)) {
  Compute();
  Finish();
}

void TRingslot01Section::Compute() {
  if (Carrier == nullptr) return;
  const double cut = Line.CutX, x1 = X1(), x2 = X2();
  // Each zone that holds works on what the zones before it left.
  if (S1.Present == kSlotPresent && Inside(x1, cut, x1 + S1.h)) {
    const Side& s = S1;
    Start.Hit = 1;
    double d = s.Do, di = s.Di;
    // The chamfers widen the slot toward the face.
    if (Inside(x1, cut, x1 + s.co)) d += 2 * (x1 + s.co - cut) * host::TanD(s.ao);
    if (Inside(x1 + s.h - s.Ro, cut, x1 + s.h))
      d = (d - 2 * s.Ro) + 2 * Rise(s.Ro, cut - (x1 + s.h - s.Ro));
    if (Inside(x1, cut, x1 + s.ci)) di -= 2 * (x1 + s.ci - cut) * host::TanD(s.ai);
    if (Inside(x1 + s.h - s.Ri, cut, x1 + s.h))
      di = di + 2 * s.Ri - 2 * Rise(s.Ri, cut - (x1 + s.h - s.Ri));
    Start.Outer = d;
    Start.Inner = di;
  }
  if (S2.Present == kSlotPresent && Inside(x2 - S2.h, cut, x2)) {
    const Side& s = S2;
    End.Hit = 1;
    double d = s.Do, di = s.Di;
    if (Inside(x2 - s.co, cut, x2)) d += 2 * (cut - (x2 - s.co)) * host::TanD(s.ao);
    if (Inside(x2 - s.h, cut, x2 - s.h + s.Ro))
      d = (d - 2 * s.Ro) + 2 * Rise(s.Ro, x2 - s.h + s.Ro - cut);
    if (Inside(x2 - s.ci, cut, x2)) di -= 2 * (cut - (x2 - s.ci)) * host::TanD(s.ai);
    if (Inside(x2 - s.h, cut, x2 - s.h + s.Ri))
      di = di + 2 * s.Ri - 2 * Rise(s.Ri, x2 - s.h + s.Ri - cut);
    End.Outer = d;
    End.Inner = di;
  }
  DrawSlot();
}

// ---- TRingslot02Section -------------------------------------------------------------------------

namespace {

TRingslot02Section::Side ReadSlot02Side(const TParamValues& p, size_t first) {
  const auto real = [&p, first](size_t i) { return p[first + i].AsReal(); };
  TRingslot02Section::Side s;
  s.Do = real(0);
  s.Di = real(1);
  s.h = real(2);
  s.Ro = real(3);
  s.Ri = real(4);
  s.ao = real(5);
  s.ai = real(6);
  s.Present = p[first + 7].AsInteger();
  return s;
}

// One side's walls and bottom fillets in the axial plane (x along the axis, y the radius): the
// fillet centres and where each fillet touches its wall. face is X1 or X2, inward +1 from the
// start face and -1 from the end face.
struct SlotWalls {
  double xo, yo, tox;  // outer wall's fillet centre and the x of its contact with the wall
  double xi, yi, tix;  // inner wall's
};

// Nothing when a wall lies in the face itself (at 90 degrees to the axis): no fillet can
// touch it and the slot has no depth.
std::optional<SlotWalls> Walls(const TRingslot02Section::Side& s, double face, int inward) {
  const double co = host::CosD(s.ao), ci = host::CosD(s.ai);
  if (co == 0.0 || ci == 0.0) return std::nullopt;
  SlotWalls w{};
  w.xo = face + inward * (s.h - s.Ro);
  w.yo = s.Do / 2 - (s.h - s.Ro) * host::TanD(s.ao) - s.Ro / co;
  w.tox = w.xo + inward * s.Ro * host::SinD(s.ao);
  w.xi = face + inward * (s.h - s.Ri);
  w.yi = s.Di / 2 + (s.h - s.Ri) * host::TanD(s.ai) + s.Ri / ci;
  w.tix = w.xi + inward * s.Ri * host::SinD(s.ai);
  return w;
}

}  // namespace

TRingslot02Section::TRingslot02Section(TSectionLineParam& line, const TGenerateConfig& config,
                                       const TShaftElement* element, const TShaftElement* carrier,
                                       double& runningX)
    : TRingSlotSection(line, config, element, carrier, runningX),
      S1(ReadSlot02Side(Params, 0)),
      S2(ReadSlot02Side(Params, 8)) {
  Compute();
  Finish();
}

void TRingslot02Section::Compute() {
  if (Carrier == nullptr) return;
  const double cut = Line.CutX, x1 = X1(), x2 = X2();
  // Each wall's zone holds its contact with the fillet, where both give the same diameter, so a
  // cut exactly there meets the wall and no diameter is left at 0.
  if (S1.Present == kSlotPresent && Inside(x1, cut, x1 + S1.h)) {
    if (const std::optional<SlotWalls> w = Walls(S1, x1, /*inward=*/1)) {
      const Side& s = S1;
      Start.Hit = 1;
      if (x1 < cut && cut <= w->tox) Start.Outer = s.Do - 2 * (cut - x1) * host::TanD(s.ao);
      if (x1 < cut && cut <= w->tix) Start.Inner = s.Di + 2 * (cut - x1) * host::TanD(s.ai);
      if (Inside(w->tox, cut, x1 + s.h)) Start.Outer = 2 * w->yo + 2 * Rise(s.Ro, cut - w->xo);
      if (Inside(w->tix, cut, x1 + s.h)) Start.Inner = 2 * w->yi - 2 * Rise(s.Ri, cut - w->xi);
    }
  }
  if (S2.Present == kSlotPresent && Inside(x2 - S2.h, cut, x2)) {
    if (const std::optional<SlotWalls> w = Walls(S2, x2, /*inward=*/-1)) {
      const Side& s = S2;
      End.Hit = 1;
      if (w->tox <= cut && cut < x2) End.Outer = s.Do - 2 * (x2 - cut) * host::TanD(s.ao);
      if (w->tix <= cut && cut < x2) End.Inner = s.Di + 2 * (x2 - cut) * host::TanD(s.ai);
      if (Inside(x2 - s.h, cut, w->tox)) End.Outer = 2 * w->yo + 2 * Rise(s.Ro, cut - w->xo);
      if (Inside(x2 - s.h, cut, w->tix)) End.Inner = 2 * w->yi - 2 * Rise(s.Ri, cut - w->xi);
    }
  }
  DrawSlot();
}

}  // namespace sections
