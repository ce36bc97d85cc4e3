// Serrated spline sections: the tooth rule by diameter, the table rows of shaft and hub, and the
// shaft and hub classes.
#include "sections/serrated_spline.h"

#include <string>

#include "core/standard_table.h"

namespace sections {
namespace {

// Above this diameter a serration has 48 teeth and a profile angle of 82.5 degrees.
constexpr double kFineRuleAbove = 20.0;
constexpr TSerratedRule kFineRule{48, 82.5};
constexpr TSerratedRule kCoarseRule{36, 80.0};

// The shaft's hatch points lie 0.1 and 0.01 inside the circles they refer to, the hub's re-hatch
// point 0.1 outside its apex circle, below the centre.
constexpr double kOriginInset = 0.1;
constexpr double kPointInset = 0.01;
constexpr double kHubHatchOffset = 0.1;

}  // namespace

TSerratedRule SerratedRuleOf(double d) {
  return d > kFineRuleAbove ? kFineRule : kCoarseRule;
}

TSerratedShaftData ReadSerratedShaftData(const TParamValues& params,
                                         const TParamValues& carrierParams) {
  TSerratedShaftData s;
  s.Length = params[0].AsReal();
  s.EndCode = params[2].AsInteger();
  s.D = carrierParams[1].AsReal();
  const TSerratedRule rule = SerratedRuleOf(s.D);
  s.Z = rule.Z;
  s.ProfileAngle = rule.ProfileAngle;
  core::TStandardLookup lookup;
  lookup.FileName = std::string(core::stdtable::kSerratedSplines);
  const double key = s.D;
  lookup.Matches = [key](const core::TTableRow& row) { return core::KeyEquals(row, "D", key); };
  lookup.Read = [&s](const core::TTableRow& row) {
    s.D = row.FieldAsFloat("D");
    s.DN = row.FieldAsFloat("DN");
    s.DVI = row.FieldAsFloat("DVI");
    s.D2 = row.FieldAsFloat("D2");
  };
  core::ReadStandardTable(lookup);
  return s;
}

TSerratedHubData ReadSerratedHubData(const TParamValues& carrierParams) {
  TSerratedHubData h;
  h.BoreDiameter = carrierParams[1].AsReal();
  core::TStandardLookup lookup;
  lookup.FileName = std::string(core::stdtable::kSerratedSplines);
  const double key = h.BoreDiameter;
  lookup.Matches = [key](const core::TTableRow& row) { return core::KeyEquals(row, "DA", key); };
  lookup.Read = [&h](const core::TTableRow& row) {
    h.D = row.FieldAsFloat("D");
    h.D1 = row.FieldAsFloat("D1");
    h.DAMIN = row.FieldAsFloat("DAMIN");
  };
  core::ReadStandardTable(lookup);
  // The row's D decides, not the bore; without a row D is 0 and the coarse rule applies.
  const TSerratedRule rule = SerratedRuleOf(h.D);
  h.Z = rule.Z;
  h.ProfileAngle = rule.ProfileAngle;
  return h;
}

// ---- TKeiwellTOutSection ----------------------------------------------------------------------

TKeiwellTOutSection::TKeiwellTOutSection(TSectionLineParam& line, const TGenerateConfig& config,
                                         const TShaftElement* element, const TShaftElement* carrier,
                                         double& runningX)
    : TOuterSection(line, config, element, carrier, runningX, OuterFrame::Feature) {
  ParseCarrier();
  S = ReadSerratedShaftData(Params, CarrierParams);
  Compute();
  Finish();
}

void TKeiwellTOutSection::Compute() {
  ReadMainViewScale();
  if (Line.OuterDrawn == 1) return;
  // A spline outside any carrier has no place along the axis.
  if (Carrier == nullptr) return;
  if (!CutInSpline(S.EndCode, S.Length, *Carrier, Line.CutX)) return;
  // Values that make no serration (no table row, diameters out of order) leave the cut to the
  // carrier, which draws its plain circle.
  const auto space = SerratedShaftSpace(S);
  if (!space) return;
  space_ = *space;
  DrawAndAdvance(SectionSize::Of(S.D));
}

HostRef TKeiwellTOutSection::DrawOutline() {
  return DrawSerratedShaftOutline(S, space_, Config.SimpleDraw);
}

void TKeiwellTOutSection::DrawHatch() {
  HatchPlan plan;
  plan.newOriginY = S.D / 2 - kOriginInset;
  plan.newPoint = {0.0, 0.0};
  plan.reOriginY = S.D2 / 2 - kOriginInset;
  plan.rePoints = {{0.0, S.D2 / 2 - kPointInset}, {0.0, 0.0}};
  HatchOuter(plan);
}

// ---- TKeiwellTIntSection ----------------------------------------------------------------------

TKeiwellTIntSection::TKeiwellTIntSection(TSectionLineParam& line, const TGenerateConfig& config,
                                         const TShaftElement* element, const TShaftElement* carrier)
    : TInnerSection(line, config, element, carrier) {
  ParseCarrier();
  H = ReadSerratedHubData(CarrierParams);
  Compute();
  Finish();
}

void TKeiwellTIntSection::Compute() {
  if (!SectionOpen()) return;
  if (Carrier == nullptr) return;
  // The whole carrier bore, whatever the spline's own length.
  if (!Inside(Carrier->X1, Line.CutX, Carrier->X2)) return;
  // Values that make no serration leave the cut to the carrier bore.
  const auto space = SerratedHubSpace(H);
  if (!space) return;
  space_ = *space;
  DrawInner();
}

HostRef TKeiwellTIntSection::DrawOutline() {
  return DrawSerratedHubOutline(H, space_, Config.SimpleDraw);
}

void TKeiwellTIntSection::DrawHatch() {
  Rehatch({0.0, -H.D1 / 2 - kHubHatchOffset});
}

}  // namespace sections
