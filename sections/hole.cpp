// Hole sections: the zones of blind holes and of every centre-hole form along the axis, from
// either end face, the centre-hole table lookup, and the two classes' inner-protocol hooks.
#include "sections/hole.h"

#include <cmath>
#include <functional>
#include <vector>

#include "core/standard_table.h"
#include "host/geometry.h"
#include "sections/thread.h"

namespace sections {
namespace {

// Drill points and protective countersinks stand at 60 degrees to the axis (120 included), the
// chamfer ahead of a centre hole's thread at 45.
constexpr double kPointHalfAngle = 60.0;

// One zone of a hole along the axis: lo < x < hi, or lo <= x < hi when loClosed; the diameter
// there as a function of the cut.
struct Zone {
  double lo;
  bool loClosed;
  double hi;
  std::function<double(double)> d;
  bool thread = false;
};

// The first zone that holds the cut decides: its diameter when finite and above 0, else nothing
// (the data give no figure there). No zone holds: nothing.
std::optional<TCentreHoleCut> FirstZone(const std::vector<Zone>& zones, double x) {
  for (const Zone& z : zones) {
    const bool afterLo = z.loClosed ? z.lo <= x : z.lo < x;
    if (!afterLo || !(x < z.hi)) continue;
    const double d = z.d(x);
    if (!std::isfinite(d) || !(d > 0.0)) return std::nullopt;
    return TCentreHoleCut{d, z.thread};
  }
  return std::nullopt;
}

constexpr bool kOpen = false;
constexpr bool kClosed = true;

// Form R: the arc of radius R through p and q whose centre lies farther from the axis; at x the
// section meets its lower crossing with the vertical through x. Nothing (NaN) where no such arc
// exists or the vertical misses it.
double RadiusProfile(host::geom::Pt p, host::geom::Pt q, double R, double x) {
  const double dx = q.x - p.x, dy = q.y - p.y;
  const double chord = std::hypot(dx, dy);
  const double half = chord / 2;
  if (!(chord > 0.0) || !(R >= half)) return std::nan("");
  const double rise = std::sqrt(R * R - half * half);
  const double mx = (p.x + q.x) / 2, my = (p.y + q.y) / 2;
  // The two centres lie on the chord's perpendicular bisector; keep the one of larger y.
  const double nx = -dy / chord, ny = dx / chord;
  double cx = mx + rise * nx, cy = my + rise * ny;
  if (my - rise * ny > cy) {
    cx = mx - rise * nx;
    cy = my - rise * ny;
  }
  const double s = R * R - (x - cx) * (x - cx);
  if (!(s >= 0.0)) return std::nan("");
  return 2 * (cy - std::sqrt(s));
}

}  // namespace

// ---- blind holes --------------------------------------------------------------------------------

TBlindHole ReadBlindHoleWords(const TParamValues& p) {
  const auto real = [&p](int i) { return p[static_cast<size_t>(i)].AsReal(); };
  TBlindHole w;
  w.h = real(0);
  w.D = real(1);
  w.c = real(2);
  w.a = real(3);
  w.p = real(4);
  return w;
}

std::optional<double> BlindHoleDiameter(const TBlindHole& w, int32_t side, double X1, double X2,
                                        double x) {
  if (!(X1 < x && x < X2)) return std::nullopt;
  const double tanA = host::TanD(w.a), tanP = host::TanD(w.p / 2);
  std::vector<Zone> zones;
  if (side == kMouthAtStart) {
    zones = {
        {X1 + w.c, kOpen, X1 + w.h, [&](double) { return w.D; }},
        {X1, kOpen, X1 + w.c, [&](double x) { return w.D + 2 * (X1 + w.c - x) * tanA; }},
        {X1 + w.h, kOpen, X2, [&](double x) { return 2 * (X2 - x) * tanP; }},
    };
  } else if (side == kMouthAtEnd) {
    zones = {
        {X2 - w.h, kOpen, X2 - w.c, [&](double) { return w.D; }},
        {X2 - w.c, kOpen, X2, [&](double x) { return w.D + 2 * (x - (X2 - w.c)) * tanA; }},
        {X1, kOpen, X2 - w.h, [&](double x) { return 2 * (x - X1) * tanP; }},
    };
  }
  const std::optional<TCentreHoleCut> cut = FirstZone(zones, x);
  if (!cut) return std::nullopt;
  return cut->d;
}

TBlindHoleSection::TBlindHoleSection(TSectionLineParam& line, const TGenerateConfig& config,
                                     const TShaftElement* element, int32_t sideFlag)
    : TInnerSection(line, config, element), SideFlag(sideFlag), W(ReadBlindHoleWords(Params)) {
  Compute();
  Finish();
}

void TBlindHoleSection::Compute() {
  if (!SectionOpen()) return;
  const std::optional<double> d =
      BlindHoleDiameter(W, SideFlag, Element->X1, Element->X2, Line.CutX);
  if (!d) return;
  DrawnDiameter = *d;
  DrawInner();
}

HostRef TBlindHoleSection::DrawOutline() {
  return CircleOutline(DrawnDiameter);
}

void TBlindHoleSection::DrawHatch() {
  Rehatch({0.0, DrawnDiameter / 2 + kBoreHatchOffset});
}

// ---- centre holes -------------------------------------------------------------------------------

std::string CentreHoleLetter(int32_t code) {
  static const char* const kLetters[] = {"A", "B", "T", "R", "F", "H", "C", "E"};
  if (code < 1 || code > 8) return {};
  return kLetters[code - 1];
}

TCentreHole ReadCentreHoleWords(const TParamValues& p) {
  TCentreHole h;
  h.V0 = p[0].AsReal();
  h.d = p[1].AsReal();
  h.V2 = p[2].AsReal();
  h.FormCode = p[3].AsInteger();
  h.Letter = CentreHoleLetter(h.FormCode);
  return h;
}

std::optional<TCentreHoleRow> ReadCentreHoleRow(double d, const std::string& letter) {
  std::optional<TCentreHoleRow> found;
  core::TStandardLookup lookup;
  lookup.FileName = std::string(core::stdtable::kCentreHoles);
  lookup.Choice = core::RowChoice::Last;
  lookup.Matches = [d, &letter](const core::TTableRow& row) {
    return core::KeyEquals(row, "D", d) && row.FieldAsString("TYPE") == letter;
  };
  lookup.Read = [&found](const core::TTableRow& row) {
    TCentreHoleRow& values = found.emplace();
    values.D1 = row.FieldAsFloat("D1");
    values.D2 = row.FieldAsFloat("D2");
    values.D3 = row.FieldAsFloat("D3");
    values.L = row.FieldAsFloat("L");
    values.L1 = row.FieldAsFloat("L1");
    values.L2 = row.FieldAsFloat("L2");
    values.L3 = row.FieldAsFloat("L3");
    values.R = row.FieldAsFloat("R");
    values.P = row.FieldAsFloat("P_TH_FH");
  };
  core::ReadStandardTable(lookup);
  return found;
}

double CentreHoleThreadMinor(double d, const TCentreHoleRow& row) {
  return d - 2 * ThreadFactor(ThreadForm::Metric) * row.P;
}

std::optional<TCentreHoleCut> CentreHoleDiameter(const TCentreHole& h, int32_t side, double X1,
                                                 double X2, double x) {
  if (side != kMouthAtStart && side != kMouthAtEnd) return std::nullopt;
  if (h.FormCode < 1 || h.FormCode > 8) return std::nullopt;
  // A size the table has no row for has none of the form's sizes: no figure, not the drill point
  // over the whole element.
  if (!h.Row) return std::nullopt;
  const TCentreHoleRow& row = *h.Row;
  const double d = h.d, D1 = row.D1, D2 = row.D2, D3 = row.D3;
  const double L = row.L, L1 = row.L1, L2 = row.L2, L3 = row.L3, V0 = h.V0, V2 = h.V2;
  const double tan60 = host::TanD(kPointHalfAngle);
  const double t = (d / 2) / tan60;  // the drill point's length
  // The countersinks' slopes as ratios (tan(atan(q)) = q). A countersink of no length (L1 = 0)
  // has no slope: its zones give no finite diameter and draw nothing.
  const double tanA1 = ((D1 - d) / 2) / L1;
  const double tanA2 = ((D2 - D1) / 2) / L1;
  const double d1 = CentreHoleThreadMinor(d, row);
  const double c45 = (D1 - d1) / 2;  // the 45-degree chamfer ahead of the thread
  const auto constant = [](double v) { return [v](double) { return v; }; };
  const auto point0 = [&](double x) { return 2 * (X2 - x) * tan60; };
  const auto point1 = [&](double x) { return 2 * (x - X1) * tan60; };

  std::vector<Zone> z;
  const bool start = side == kMouthAtStart;
  switch (static_cast<CentreHoleForm>(h.FormCode)) {
    case CentreHoleForm::A:
    case CentreHoleForm::C:
      if (start) {
        z = {{X1, kOpen, X1 + L1, [&](double x) { return d + 2 * (X1 + L1 - x) * tanA1; }},
             {X1 + L1, kClosed, X1 + L1 + L - t, constant(d)},
             {X1 + L1 + L - t, kClosed, X2, point0}};
      } else {
        z = {{X1, kOpen, X1 + t, point1},
             {X1 + t, kClosed, X1 + L, constant(d)},
             {X1 + L, kClosed, X2, [&](double x) { return d + 2 * (x - X1 - L) * tanA1; }}};
      }
      break;
    case CentreHoleForm::B:
    case CentreHoleForm::E:
      if (start) {
        z = {{X1, kOpen, X1 + L2 - L1,
              [&](double x) { return D1 + 2 * (X1 + L2 - L1 - x) * tan60; }},
             {X1 + L2 - L1, kClosed, X1 + L2,
              [&](double x) { return d + 2 * (X1 + L2 - x) * tanA1; }},
             {X1 + L2, kClosed, X1 + L2 + L - t, constant(d)},
             {X1 + L2 + L - t, kClosed, X2, point0}};
      } else {
        z = {{X1, kOpen, X1 + t, point1},
             {X1 + t, kClosed, X1 + L, constant(d)},
             {X1 + L, kClosed, X1 + L + L1, [&](double x) { return d + 2 * (x - X1 - L) * tanA1; }},
             {X1 + L + L1, kClosed, X2,
              [&](double x) { return D1 + 2 * (x - X1 - L - L1) * tan60; }}};
      }
      break;
    case CentreHoleForm::T:
      if (start) {
        z = {{X1, kOpen, X1 + L3, constant(D3)},
             {X1 + L3, kClosed, X1 + L3 + L1,
              [&](double x) { return d + 2 * (X1 + L3 + L1 - x) * tanA1; }},
             {X1 + L3 + L1, kClosed, X2 - t, constant(d)},
             {X2 - t, kClosed, X2, point0}};
      } else {
        z = {{X1, kOpen, X1 + t, point1},
             {X1 + t, kClosed, X1 + L, constant(d)},
             {X1 + L, kClosed, X1 + L + L1, [&](double x) { return d + 2 * (x - X1 - L) * tanA1; }},
             {X1 + L + L1, kClosed, X2, constant(D3)}};
      }
      break;
    case CentreHoleForm::R:
      if (start) {
        z = {{X1, kOpen, X2 - t,
              [&](double x) {
                return RadiusProfile({X1, D1 / 2}, {X1 + L - t, d / 2}, row.R, x);
              }},
             {X2 - t, kClosed, X2, point0}};
      } else {
        z = {{X1, kOpen, X1 + t, point1},
             {X1 + t, kClosed, X2, [&](double x) {
                return RadiusProfile({X1 + t, d / 2}, {X1 + L, D1 / 2}, row.R, x);
              }}};
      }
      break;
    case CentreHoleForm::F:
      if (start) {
        z = {{X1, kOpen, X1 + L1, [&](double x) { return D1 + 2 * (X1 + L1 - x) * tanA2; }},
             {X1 + L1, kClosed, X1 + L, constant(D1)},
             {X1 + L, kClosed, X1 + L + c45, [&](double x) { return d1 + 2 * (X1 + L + c45 - x); }},
             {X1 + L + c45, kClosed, X1 + V2, constant(d1), /*thread=*/true},
             {X1 + V2, kClosed, X1 + V0, constant(d1)}};
      } else {
        z = {{X1, kOpen, X2 - V2, constant(d1)},
             {X2 - V2, kClosed, X2 - L - c45, constant(d1), /*thread=*/true},
             {X2 - L - c45, kClosed, X2 - L,
              [&](double x) { return d1 + 2 * (x - (X2 - L - c45)); }},
             {X2 - L, kClosed, X2 - L1, constant(D1)},
             {X2 - L1, kOpen, X2, [&](double x) { return D1 + 2 * (x - (X2 - L1)) * tanA2; }}};
      }
      break;
    case CentreHoleForm::H:
      if (start) {
        z = {{X1, kOpen, X1 + L3 - L1,
              [&](double x) { return D2 + 2 * (X1 + L3 - L1 - x) * tan60; }},
             {X1 + L3 - L1, kClosed, X1 + L3,
              [&](double x) { return D1 + 2 * (X1 + L3 - x) * tanA2; }},
             {X1 + L3, kClosed, X1 + L2, constant(D1)},
             {X1 + L2, kClosed, X1 + L2 + c45,
              [&](double x) { return d1 + 2 * (X1 + L2 + c45 - x); }},
             {X1 + L2 + c45, kClosed, X1 + V2, constant(d1), /*thread=*/true},
             {X1 + V2, kClosed, X1 + V0, constant(d1)}};
      } else {
        z = {{X1, kClosed, X2 - V2, constant(d1)},
             {X2 - V2, kClosed, X2 - L2 - c45, constant(d1), /*thread=*/true},
             {X2 - L2 - c45, kClosed, X2 - L2,
              [&](double x) { return d1 + 2 * (x - (X2 - L2 - c45)); }},
             {X2 - L2, kClosed, X2 - L3, constant(D1)},
             {X2 - L3, kOpen, X2 - L3 + L1,
              [&](double x) { return D1 + 2 * (x - (X2 - L3)) * tanA2; }},
             {X2 - L3 + L1, kOpen, X2,
              [&](double x) { return D2 + 2 * (x - (X2 - L3 + L1)) * tan60; }}};
      }
      break;
  }
  return FirstZone(z, x);
}

TCentHoleSection::TCentHoleSection(TSectionLineParam& line, const TGenerateConfig& config,
                                   const TShaftElement* element, int32_t sideFlag)
    : TInnerSection(line, config, element), SideFlag(sideFlag), Hole(ReadCentreHoleWords(Params)) {
  Hole.Row = ReadCentreHoleRow(Hole.d, Hole.Letter);
  Compute();
  Finish();
}

void TCentHoleSection::Compute() {
  if (!SectionOpen()) return;
  const std::optional<TCentreHoleCut> cut =
      CentreHoleDiameter(Hole, SideFlag, Element->X1, Element->X2, Line.CutX);
  if (!cut) return;
  DrawnDiameter = cut->d;
  if (cut->thread) ThreadFlag = 1;
  DrawInner();
}

HostRef TCentHoleSection::DrawOutline() {
  const GroupRef group = host::NewGroup(0);
  CircleOutline(DrawnDiameter);
  host::EndGroup();
  if (ThreadFlag == 1) {
    // The thread's major diameter as a thin three-quarter arc.
    host::AddObjGroup(group, ThreeQuarterArc(Hole.d / 2));
  }
  return group;
}

void TCentHoleSection::DrawHatch() {
  Rehatch({0.0, DrawnDiameter / 2 + kBoreHatchOffset});
}

}  // namespace sections
