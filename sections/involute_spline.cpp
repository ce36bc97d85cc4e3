// Involute spline sections: the shaft's table row and words, the hub's words, and the shaft and
// hub classes.
#include "sections/involute_spline.h"

#include "core/standard_table.h"

namespace sections {
namespace {

// In modules: the shaft's tip-to-root depth, the hub's tip-to-bottom depth, and the clearance in
// the profile shift's formula.
constexpr double kShaftDepth = 2.2;
constexpr double kHubDepth = 2.0;
constexpr double kShiftClearance = 1.1;
// The hub's re-hatch point lies in the material just outside the major circle.
constexpr double kHubHatchOffset = 0.1;

}  // namespace

// ---- values ---------------------------------------------------------------------------------

int32_t ReadInvoluteSplineTeeth(double d, double m) {
  int32_t z = 0;
  core::TStandardLookup lookup;
  lookup.FileName = std::string(core::stdtable::kInvoluteSplines);
  lookup.Matches = [d, m](const core::TTableRow& row) {
    return core::KeyEquals(row, "D", d) && core::KeyEquals(row, "M", m);
  };
  lookup.Read = [&z](const core::TTableRow& row) { z = row.FieldAsInteger("Z"); };
  core::ReadStandardTable(lookup);
  return z;
}

TInvoluteShaftData ReadInvoluteShaftData(const TParamValues& params,
                                         const TParamValues& carrierParams) {
  TInvoluteShaftData s;
  s.Length = params[0].AsReal();
  s.SplineModule = params[2].AsReal();
  s.EndCode = params[3].AsInteger();
  s.D = carrierParams[1].AsReal();
  s.Z = ReadInvoluteSplineTeeth(s.D, s.SplineModule);
  const double m = s.SplineModule;
  s.ProfileShift = (s.D - s.Z * m - kShiftClearance * m) / 2;
  s.PitchDiameter = s.Z * m;
  s.RootDiameter = s.D - kShaftDepth * m;
  return s;
}

TInvoluteHubData InvoluteHubData(double m, double d, int32_t z) {
  TInvoluteHubData h;
  h.SplineModule = m;
  h.D = d;
  h.Z = z;
  h.PitchDiameter = z * m;
  h.MinorDiameter = d - kHubDepth * m;
  h.ProfileShift = (d - z * m - kShiftClearance * m) / 2;
  return h;
}

TInvoluteHubData ReadInvoluteHubData(TParamValues& params) {
  const double m = params[0].AsReal();
  const std::string designation = NormaliseSplineDesignation(params[1].AsText());
  params[1] = core::TParamValue::Text(designation);
  const TSplineDesignation sizes = ParseSplineDesignation(designation);
  return InvoluteHubData(m, sizes.D, sizes.Z);
}

// ---- TKeiwellEOutSection ----------------------------------------------------------------------

TKeiwellEOutSection::TKeiwellEOutSection(TSectionLineParam& line, const TGenerateConfig& config,
                                         const TShaftElement* element, const TShaftElement* carrier,
                                         double& runningX)
    : TOuterSection(line, config, element, carrier, runningX, OuterFrame::Feature) {
  ParseCarrier();
  S = ReadInvoluteShaftData(Params, CarrierParams);
  Compute();
  Finish();
}

void TKeiwellEOutSection::Compute() {
  ReadMainViewScale();
  if (Line.OuterDrawn == 1) return;
  // A spline outside any carrier has no place along the axis.
  if (Carrier == nullptr) return;
  if (!CutInSpline(S.EndCode, S.Length, *Carrier, Line.CutX)) return;
  // Values that make no outline (no table row, circles that miss) leave the cut to the carrier,
  // which draws its plain circle.
  const auto space = InvoluteShaftSpace(S);
  if (!space) return;
  space_ = *space;
  DrawAndAdvance(SectionSize::Of(S.D));
}

HostRef TKeiwellEOutSection::DrawOutline() {
  return DrawInvoluteShaftOutline(S, space_, Config.SimpleDraw);
}

void TKeiwellEOutSection::DrawHatch() {
  HatchPlan plan;
  plan.newOriginY = S.D / 2 - 0.1;
  plan.newPoint = {0.0, 0.0};
  plan.reOriginY = S.PitchDiameter / 2 - 0.1;
  plan.rePoints = {{0.0, S.PitchDiameter / 2 - 0.01}, {0.0, 0.0}};
  HatchOuter(plan);
}

// ---- TKeiwellEIntSection ----------------------------------------------------------------------

TKeiwellEIntSection::TKeiwellEIntSection(TSectionLineParam& line, const TGenerateConfig& config,
                                         const TShaftElement* element, const TShaftElement* carrier)
    : TInnerSection(line, config, element, carrier) {
  ParseCarrier();
  H = ReadInvoluteHubData(Params);
  Compute();
  Finish();
}

void TKeiwellEIntSection::Compute() {
  if (!SectionOpen()) return;
  if (Carrier == nullptr) return;
  // The whole carrier bore, whatever the spline's own length.
  if (!Inside(Carrier->X1, Line.CutX, Carrier->X2)) return;
  // A designation that makes no outline leaves the cut to the carrier bore.
  const auto space = InvoluteHubSpace(H);
  if (!space) return;
  space_ = *space;
  DrawInner();
}

HostRef TKeiwellEIntSection::DrawOutline() {
  return DrawInvoluteHubOutline(H, space_, Config.SimpleDraw);
}

void TKeiwellEIntSection::DrawHatch() {
  Rehatch({0.0, H.D / 2 + kHubHatchOffset});
}

}  // namespace sections
