// Serrated spline sections: the tooth rule by diameter, the table rows of shaft and hub, the
// construction of the top V-shaped space, the outlines completed by the drawing mode, and the
// shaft and hub classes.
#include "sections/serrated_spline.h"

#include <cmath>
#include <string>

#include "core/standard_table.h"
#include "sections/outline_points.h"
#include "sections/turned_copies.h"

namespace sections {
namespace {

using host::geom::Pt;

// Above this diameter a serration has 48 teeth and a profile angle of 82.5 degrees.
constexpr double kFineRuleAbove = 20.0;
constexpr TSerratedRule kFineRule{48, 82.5};
constexpr TSerratedRule kCoarseRule{36, 80.0};

// The shaft's hatch points lie 0.1 and 0.01 inside the circles they refer to, the hub's re-hatch
// point 0.1 outside its apex circle, below the centre.
constexpr double kOriginInset = 0.1;
constexpr double kPointInset = 0.01;
constexpr double kHubHatchOffset = 0.1;

constexpr int32_t kCcw = 1;
constexpr int32_t kCw = -1;
constexpr int32_t kAllTeeth = 0;
constexpr int32_t kSimplified = 1;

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

  switch (simpleDraw) {
    case kAllTeeth:
      AddTurnedCopies(group, /*centre=*/{0, 0}, s.Z);
      break;
    case kSimplified:
      // The rest of the outer circle, from the first space's right corner clockwise past the
      // bottom to the second tooth's corner.
      AddSecondSpaceToothUp(group, /*centre=*/{0, 0}, pitch,
                            [&] { return Arc(s.D / 2, sp.P, Turned(sp.R, pitch), kCw); });
      break;
    default:  // an open settings value: the one space and its tooth tip stay as they are
      break;
  }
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

  switch (simpleDraw) {
    case kAllTeeth:
      AddTurnedCopies(group, /*centre=*/{0, 0}, h.Z);
      break;
    case kSimplified:
      // The rest of the bore circle: one space is shown.
      host::AddObjGroup(group, Arc(h.BoreDiameter / 2, sp.R, Mirror(sp.P1), kCcw));
      break;
    default:  // an open settings value: the one space and its tooth tip stay as they are
      break;
  }
  host::tvRefreshActiveWindow();
  return group;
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
