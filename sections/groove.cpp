// Groove sections: the zones of simple and retaining-ring grooves along the axis, the ring-groove
// table lookup, and the four classes' hooks into the outer and inner protocols.
#include "sections/groove.h"

#include <algorithm>
#include <cmath>

#include "core/standard_table.h"
#include "host/geometry.h"

namespace sections {
namespace {

// The ring grooves' flank stands at 60 degrees to the axis.
constexpr double kFlankAngle = 60.0;
// Hatch points and origins: the ring groove's new hatch starts just inside its table diameter,
// the bore groove's re-hatch point lies in the material outside its circle, the simple bore
// groove's new hatch just outside its bottom circle.
constexpr double kHatchInset = 0.1;
constexpr double kSimpleBoreHatchOffset = 0.1;

// The position of a wall measured from the carrier's start or end; nothing for another side.
std::optional<double> FromSide(uint8_t side, double x1, double x2, double distance) {
  if (side == kFromCarrierStart) return x1 + distance;
  if (side == kFromCarrierEnd) return x2 - distance;
  return std::nullopt;
}

// Inside a bottom fillet of radius r at axial distance e from its centre: Db at the centre line,
// Db + 2r where the fillet meets a straight wall. e never exceeds r inside a fillet zone; the
// guard keeps a rounding error from the square root.
double FilletDiameter(double Db, double r, double e) {
  return Db + 2 * r - 2 * std::sqrt(std::max(0.0, r * r - e * e));
}

// The rectangular groove [A, B]: the bottom between the fillets, then the fillet at A, then B's.
std::optional<double> RectangularZones(double A, double B, double Db, double r, double cut) {
  if (Inside(A + r, cut, B - r)) return Db;
  if (Inside(A, cut, A + r)) return FilletDiameter(Db, r, A + r - cut);
  if (Inside(B - r, cut, B)) return FilletDiameter(Db, r, cut - (B - r));
  return std::nullopt;
}

}  // namespace

TSimpleGrooveWords ReadSimpleGrooveWords(const TParamValues& p) {
  const auto real = [&p](int i) { return p[static_cast<size_t>(i)].AsReal(); };
  const auto byte = [&p](int i) {
    return static_cast<uint8_t>(p[static_cast<size_t>(i)].AsInteger());
  };
  TSimpleGrooveWords w;
  w.Form = byte(0);
  w.Side = byte(1);
  w.Distance = real(2);
  w.Width = real(3);
  w.Db = real(4);
  w.r = real(5);
  w.a = real(6);
  return w;
}

std::optional<double> SimpleGrooveDiameter(const TSimpleGrooveWords& w, double D, double x1,
                                           double x2, double cut) {
  const std::optional<double> wall = FromSide(w.Side, x1, x2, w.Distance);
  if (!wall) return std::nullopt;
  const double r = w.r, Db = w.Db;
  const double tanA = host::TanD(w.a);
  // A wall along the axis (angle 0) never climbs to the shaft's surface: it has no zone.
  const bool wallClimbs = tanA != 0.0;
  switch (static_cast<GrooveForm>(w.Form)) {
    case GrooveForm::Rectangular: {
      const double A = w.Side == kFromCarrierStart ? *wall - w.Width : *wall;
      return RectangularZones(A, A + w.Width, Db, r, cut);
    }
    case GrooveForm::InclinedLow: {
      // Straight wall at B, the inclined wall runs from the fillet's tangent point T toward
      // lower X up to the surface at xW.
      const double B = *wall;
      const double xf = B - w.Width + r, yc = Db / 2 + r;
      const double xT = xf - r * host::SinD(w.a), yT = yc - r * host::CosD(w.a);
      if (Inside(xf, cut, B - r)) return Db;
      if (wallClimbs) {
        const double xW = xT - (D / 2 - yT) / tanA;
        if (Inside(xW, cut, xT)) return D - 2 * (cut - xW) * tanA;
      }
      if (Inside(xT, cut, xf)) return FilletDiameter(Db, r, xf - cut);
      if (Inside(B - r, cut, B)) return FilletDiameter(Db, r, cut - (B - r));
      return std::nullopt;
    }
    case GrooveForm::InclinedHigh: {
      const double A = *wall;
      const double xf = A + w.Width - r, yc = Db / 2 + r;
      const double xT = xf + r * host::SinD(w.a), yT = yc - r * host::CosD(w.a);
      if (Inside(A + r, cut, xf)) return Db;
      if (Inside(A, cut, A + r)) return FilletDiameter(Db, r, A + r - cut);
      if (Inside(xf, cut, xT)) return FilletDiameter(Db, r, cut - xf);
      if (wallClimbs) {
        const double xW = xT + (D / 2 - yT) / tanA;
        if (Inside(xT, cut, xW)) return D - 2 * (xW - cut) * tanA;
      }
      return std::nullopt;
    }
  }
  // A form word outside 1 to 3.
  return std::nullopt;
}

// ---- ring grooves -------------------------------------------------------------------------------

std::string RingGrooveTable(std::string_view standard, bool bore) {
  namespace t = core::stdtable;
  if (standard == "ГОСТ 13940-86" || standard == "ГОСТ 13941-86")
    return std::string(bore ? t::kRingGrooves13940Bore : t::kRingGrooves13940Shaft);
  if (standard == "ГОСТ 13942-86" || standard == "ГОСТ 13943-86")
    return std::string(bore ? t::kRingGrooves13942Bore : t::kRingGrooves13942Shaft);
  return {};
}

void ReadRingGrooveTable(TRingGroove& groove, bool bore) {
  core::TStandardLookup lookup;
  lookup.FileName = RingGrooveTable(groove.Standard, bore);
  lookup.Matches = [&groove](const core::TTableRow& row) {
    return core::KeyEquals(row, "D", groove.D);
  };
  lookup.Read = [&groove](const core::TTableRow& row) {
    groove.D1 = row.FieldAsFloat("D1");
    groove.M = row.FieldAsFloat("M");
  };
  core::ReadStandardTable(lookup);
}

std::optional<double> RingGrooveDiameter(const TRingGroove& g, bool bore, double x1, double x2,
                                         double cut) {
  const std::optional<double> wall = FromSide(g.Side, x1, x2, g.Distance);
  if (!wall) return std::nullopt;
  // A size with no table row has no groove diameter: the groove makes no figure (its flank would
  // run to the axis, or to twice the bore), and the carrier draws its plain circle.
  if (!(g.D1 > 0.0)) return std::nullopt;
  const double tan60 = host::TanD(kFlankAngle);
  const double F = std::fabs(g.D - g.D1) / 2 / tan60;
  // On the flank at axial distance e from its far end: D there, D1 where it meets the groove.
  const auto flank = [&](double e) { return bore ? g.D + 2 * e * tan60 : g.D - 2 * e * tan60; };
  switch (static_cast<GrooveForm>(g.Form)) {
    case GrooveForm::Rectangular: {
      const double A = g.Side == kFromCarrierStart ? *wall - g.M : *wall;
      if (Inside(A, cut, A + g.M)) return g.D1;
      return std::nullopt;
    }
    case GrooveForm::InclinedLow: {
      const double H = *wall, G = H - g.M, L = G - F;
      if (Inside(L, cut, G)) return flank(cut - L);
      if (Inside(G, cut, H)) return g.D1;
      return std::nullopt;
    }
    case GrooveForm::InclinedHigh: {
      const double L = *wall, G = L + g.M, H = G + F;
      if (Inside(L, cut, G)) return g.D1;
      if (Inside(G, cut, H)) return flank(H - cut);
      return std::nullopt;
    }
  }
  return std::nullopt;
}

// ---- TDitchSimpleOutSection ---------------------------------------------------------------------

TDitchSimpleOutSection::TDitchSimpleOutSection(TSectionLineParam& line,
                                               const TGenerateConfig& config,
                                               const TShaftElement* element,
                                               const TShaftElement* carrier, double& runningX)
    : TOuterSection(line, config, element, carrier, runningX, OuterFrame::Feature) {
  ParseCarrier();
  W = ReadSimpleGrooveWords(Params);
  D = CarrierReal(1);
  Compute();
  Finish();
}

void TDitchSimpleOutSection::Compute() {
  ReadMainViewScale();
  if (Line.OuterDrawn == 1) return;
  // A groove outside any carrier has no place along the axis.
  if (Carrier == nullptr) return;
  const std::optional<double> d = SimpleGrooveDiameter(W, D, Carrier->X1, Carrier->X2, Line.CutX);
  if (!d) return;
  drawnDiameter_ = *d;
  DrawAndAdvance(SectionSize::Of(D));
}

HostRef TDitchSimpleOutSection::DrawOutline() {
  return CircleOutline(drawnDiameter_);
}

void TDitchSimpleOutSection::DrawHatch() {
  HatchOuter(CircleHatchPlan(drawnDiameter_));
}

// ---- TDitchSimpleIntSection ---------------------------------------------------------------------

TDitchSimpleIntSection::TDitchSimpleIntSection(TSectionLineParam& line,
                                               const TGenerateConfig& config,
                                               const TShaftElement* element,
                                               const TShaftElement* carrier)
    : TInnerSection(line, config, element, carrier), W(ReadSimpleGrooveWords(Params)) {
  Compute();
  Finish();
}

void TDitchSimpleIntSection::Compute() {
  if (!SectionOpen()) return;
  if (Carrier == nullptr) return;
  // Only the rectangular groove has a section in a bore: its bottom over the whole width.
  if (W.Form != static_cast<uint8_t>(GrooveForm::Rectangular)) return;
  const std::optional<double> wall = FromSide(W.Side, Carrier->X1, Carrier->X2, W.Distance);
  if (!wall) return;
  const double A = W.Side == kFromCarrierStart ? *wall - W.Width : *wall;
  if (!Inside(A, Line.CutX, A + W.Width)) return;
  DrawInner();
}

HostRef TDitchSimpleIntSection::DrawOutline() {
  return CircleOutline(W.Db);
}

void TDitchSimpleIntSection::DrawHatch() {
  // The cut's hatch is made afresh from the settings over the ring outside the groove.
  if (Line.HatchObj != 0) host::DeleteObj(Line.HatchObj);
  const double y = W.Db / 2 + kSimpleBoreHatchOffset;
  NewHatch(y, {0.0, y});
}

// ---- TDitchOutSection ---------------------------------------------------------------------------

namespace {

TRingGroove ReadRingGrooveWords(const TParamValues& p, const TParamValues& carrier) {
  TRingGroove g;
  g.Standard = p[0].AsText();
  g.Form = static_cast<uint8_t>(p[1].AsInteger());
  g.Side = static_cast<uint8_t>(p[2].AsInteger());
  g.Distance = p[3].AsReal();
  g.D = carrier[1].AsReal();
  return g;
}

}  // namespace

TDitchOutSection::TDitchOutSection(TSectionLineParam& line, const TGenerateConfig& config,
                                   const TShaftElement* element, const TShaftElement* carrier,
                                   double& runningX)
    : TOuterSection(line, config, element, carrier, runningX, OuterFrame::Standard) {
  ParseCarrier();
  G = ReadRingGrooveWords(Params, CarrierParams);
  ReadRingGrooveTable(G, /*bore=*/false);
  Compute();
  Finish();
}

void TDitchOutSection::Compute() {
  ReadMainViewScale();
  if (Line.OuterDrawn == 1) return;
  if (Carrier == nullptr) return;
  const std::optional<double> d =
      RingGrooveDiameter(G, /*bore=*/false, Carrier->X1, Carrier->X2, Line.CutX);
  if (!d) return;
  drawnDiameter_ = *d;
  DrawAndAdvance(SectionSize::Of(G.D));
}

HostRef TDitchOutSection::DrawOutline() {
  return CircleOutline(drawnDiameter_);
}

void TDitchOutSection::DrawHatch() {
  // A new hatch takes its pattern origin from the table's groove diameter; a rebuilt one from
  // the drawn diameter, as every circle section.
  HatchPlan plan = CircleHatchPlan(drawnDiameter_);
  plan.newOriginY = G.D1 / 2 - kHatchInset;
  HatchOuter(plan);
}

// ---- TDitchIntSection ---------------------------------------------------------------------------

TDitchIntSection::TDitchIntSection(TSectionLineParam& line, const TGenerateConfig& config,
                                   const TShaftElement* element, const TShaftElement* carrier)
    : TInnerSection(line, config, element, carrier) {
  ParseCarrier();
  G = ReadRingGrooveWords(Params, CarrierParams);
  ReadRingGrooveTable(G, /*bore=*/true);
  Compute();
  Finish();
}

void TDitchIntSection::Compute() {
  if (!SectionOpen()) return;
  if (Carrier == nullptr) return;
  const std::optional<double> d =
      RingGrooveDiameter(G, /*bore=*/true, Carrier->X1, Carrier->X2, Line.CutX);
  if (!d) return;
  drawnDiameter_ = *d;
  DrawInner();
}

HostRef TDitchIntSection::DrawOutline() {
  return CircleOutline(drawnDiameter_);
}

void TDitchIntSection::DrawHatch() {
  Rehatch({0.0, drawnDiameter_ / 2 + kBoreHatchOffset});
}

}  // namespace sections
