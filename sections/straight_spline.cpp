// Straight-sided spline sections: the series tables, the shaft's data from its row, and the two
// section classes.
#include "sections/straight_spline.h"

#include "core/standard_table.h"

namespace sections {
namespace {

// The hub's re-hatch point lies just above the top slot's bottom, in the hub's material.
constexpr double kHubHatchOffset = 0.01;

}  // namespace

// ---- tables -----------------------------------------------------------------------------------

std::string StraightSplineTable(int32_t series) {
  namespace t = core::stdtable;
  switch (series) {
    case 1:
      return std::string(t::kStraightSplines1);
    case 2:
      return std::string(t::kStraightSplines2);
    case 3:
      return std::string(t::kStraightSplines3);
  }
  return {};
}

namespace {

// Writes into out only from the Read callback, so a field set by the caller before the call
// survives when no row matches. Both public lookups come through here and differ only in the key
// column.
void ReadStraightSpline(int32_t series, std::string_view key, double value,
                        TStraightSplineRow& out) {
  core::TStandardLookup lookup;
  lookup.FileName = StraightSplineTable(series);
  // The key and value are captured by copy, while Read below holds out by reference; both
  // callbacks run inside this call, where out is still alive.
  lookup.Matches = [key, value](const core::TTableRow& row) {
    return core::KeyEquals(row, key, value);
  };
  lookup.Read = [&out](const core::TTableRow& row) {
    out.Z = row.FieldAsInteger("Z");
    out.DM = row.FieldAsFloat("DM");
    out.DB = row.FieldAsFloat("DB");
    out.B = row.FieldAsFloat("B");
    out.D1 = row.FieldAsFloat("D1");
    out.A = row.FieldAsString("A");
    out.F = row.FieldAsFloat("F");
    out.R = row.FieldAsFloat("R");
  };
  core::ReadStandardTable(lookup);
}

}  // namespace

void ReadStraightSplineByDB(int32_t series, double db, TStraightSplineRow& row) {
  ReadStraightSpline(series, "DB", db, row);
}

void ReadStraightSplineByDM(int32_t series, double dm, TStraightSplineRow& row) {
  ReadStraightSpline(series, "DM", dm, row);
}

TSplineShaftData ShaftData(double D, uint8_t profileKind, const TStraightSplineRow& row) {
  TSplineShaftData data;
  data.D = D;
  data.Z = row.Z;
  data.DM = row.DM;
  data.B = row.B;
  // Only kind 3 takes DM as its root; kinds 1 and 2 and any unknown kind take D1. The relieved
  // kind needs it too: the outline builder places the lower end of the flank from this root before
  // it looks for the flank's crossing with the DM circle.
  data.RootDiameter = profileKind == static_cast<uint8_t>(SplineProfile::RootDM) ? row.DM : row.D1;
  data.A = row.A;
  data.F = row.F;
  data.R = row.R;
  data.ProfileKind = profileKind;
  return data;
}

// ---- TKeiwellPOutSection ----------------------------------------------------------------------

TKeiwellPOutSection::TKeiwellPOutSection(TSectionLineParam& line, const TGenerateConfig& config,
                                         const TShaftElement* element, const TShaftElement* carrier,
                                         double& runningX)
    : TOuterSection(line, config, element, carrier, runningX, OuterFrame::Feature) {
  ParseCarrier();
  D = CarrierReal(1);
  Length = Real(0);
  Series = Integer(2);
  EndCode = Integer(3);
  ProfileKind = static_cast<uint8_t>(Integer(5));
  // Needs D and Series, which serve as the lookup's key, and has to come before Compute, which
  // builds the outline from Row.
  ReadStandardTable();
  Compute();
  Finish();
}

void TKeiwellPOutSection::ReadStandardTable() {
  // Presets the key so that a lookup without a match leaves D as it was: with D = 40 and no such
  // row, Row.DB stays 40 and is copied back, where otherwise D would become 0. Row.Z then stays 0,
  // which makes BuildShaftSpline return nothing.
  Row.DB = D;
  ReadStraightSplineByDB(Series, D, Row);
  D = Row.DB;
}

void TKeiwellPOutSection::Compute() {
  ReadMainViewScale();
  if (Line.OuterDrawn == 1) return;
  if (Carrier == nullptr) return;
  if (!CutInSpline(EndCode, Length, *Carrier, Line.CutX)) return;
  // Data that make no splined outline (no row of the table matched) leave the cut to the
  // carrier, which draws its own section.
  Figure = BuildShaftSpline(ShaftData(D, ProfileKind, Row));
  if (!Figure) return;
  DrawAndAdvance(SectionSize::Of(D));
}

// Dereferences Figure unchecked, relying on Compute to leave before drawing when it is empty.
HostRef TKeiwellPOutSection::DrawOutline() {
  return DrawSplineFigure(*Figure, Config.SimpleDraw);
}

void TKeiwellPOutSection::DrawHatch() {
  HatchOuter(CircleHatchPlan(D));
}

// ---- TKeiwellPIntSection ----------------------------------------------------------------------

TKeiwellPIntSection::TKeiwellPIntSection(TSectionLineParam& line, const TGenerateConfig& config,
                                         const TShaftElement* element, const TShaftElement* carrier)
    : TInnerSection(line, config, element, carrier) {
  ParseCarrier();
  d = CarrierReal(1);
  Series = Integer(0);
  ReadStandardTable();
  Compute();
  Finish();
}

void TKeiwellPIntSection::ReadStandardTable() {
  // The bore is matched against DM, the hub's inner diameter, while the shaft is matched against
  // DB. No preset is needed here: without a match Z stays 0 and BuildHubSpline gives no figure.
  ReadStraightSplineByDM(Series, d, Row);
}

void TKeiwellPIntSection::Compute() {
  if (!SectionOpen()) return;
  if (Carrier == nullptr) return;
  if (!Inside(Carrier->X1, Line.CutX, Carrier->X2)) return;
  // Without a matching row the carrier bore, visited next, draws its own circle.
  Figure = BuildHubSpline(Row.Z, Row.DM, Row.DB, Row.B, Row.F, Row.R);
  if (!Figure) return;
  DrawInner();
}

HostRef TKeiwellPIntSection::DrawOutline() {
  return DrawSplineFigure(*Figure, Config.SimpleDraw);
}

void TKeiwellPIntSection::DrawHatch() {
  // The top slot is centred on +Y and its bottom arc has radius DB / 2, so x = 0 with DB = 40
  // gives y = 20.01, just past the arc. A smaller y would fall on the outline or in the open slot.
  Rehatch({0.0, Row.DB / 2 + kHubHatchOffset});
}

}  // namespace sections
