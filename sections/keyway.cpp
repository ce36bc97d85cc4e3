// Keyway sections: the carrier's diameters along a cone, the keyway table lookups with their
// depth modes, the shaft keyway's extent along the axis, and the notched outlines of shaft and hub.
#include "sections/keyway.h"

#include <cmath>

#include "core/standard_table.h"
#include "host/geometry.h"
#include "sections/cone.h"

namespace sections {
namespace {

// The hatch origin sits just below the keyway's bottom, the rebuilt hatch's first point just
// inside it; the hub's hatch point lies in the material above the notch.
constexpr double kHatchInset = 0.1;
constexpr double kRehatchInset = 0.01;
constexpr double kHubHatchOffset = 0.1;

bool EndPlaced(uint16_t kind) {
  return kind == 871 || kind == 872 || kind == 875 || kind == 876;
}
bool OnShaft(uint16_t kind) {
  return kind >= 871 && kind <= 874;
}
// Segment keys of the second diameter range of their table.
bool SecondRange(uint16_t kind) {
  return kind == 874 || kind == 878;
}

// Where the notch's side walls x = +-b/2 meet the circle of diameter D (the upper point); nothing
// when the key is wider than the circle, which then has no notch to cut.
std::optional<double> WallHeight(double D, double b) {
  const double q = D * D / 4 - b * b / 4;
  if (!(q >= 0.0)) return std::nullopt;
  return std::sqrt(q);
}

}  // namespace

std::optional<TKeywayCarrier> KeywayDiameters(const TShaftElement& carrier, const TParamValues& p,
                                              double cut) {
  TKeywayCarrier c;
  if (carrier.Kind != kConeCarrierKind) {
    c.Ds = c.De = c.D = c.Dm = p[1].AsReal();
    return c;
  }
  // The keyway follows the cone's own surface line, so that its circle is the cone section's.
  const TCone cone = ReadCone(p, carrier.X1, carrier.X2);
  if (!cone.HasSurface) return std::nullopt;
  c.g = cone.ConeAngle;
  c.Ds = cone.StartDiameter;
  c.De = cone.EndDiameter;
  c.D = cone.SurfaceDiameterAt(cut);
  c.Dm = (c.Ds + c.De) / 2;
  return c;
}

std::string KeywayTable(uint16_t kind) {
  namespace t = core::stdtable;
  switch (kind) {
    case 871:
    case 875:
      return std::string(t::kKeyways871);
    case 872:
    case 876:
      return std::string(t::kKeyways872);
    case 873:
    case 874:
    case 877:
    case 878:
      return std::string(t::kSegmentKeyways);
    default:
      return {};
  }
}

void ReadKeywayTable(uint16_t kind, int32_t depthMode, const std::optional<TKeywayCarrier>& carrier,
                     TKeyway& key) {
  const bool shaft = OnShaft(kind);
  const char* depthField = shaft ? "T" : "T1";
  core::TStandardLookup lookup;
  lookup.FileName = KeywayTable(kind);
  if (EndPlaced(kind)) {
    // The shaft's end-placed keys are chosen by the mean diameter, the hub's by the local one.
    lookup.Matches = [&](const core::TTableRow& row) {
      if (!carrier) return false;
      const double d = shaft ? carrier->Dm : carrier->D;
      return core::InRange(row, "DMIN", "DMAX", d) && core::WidthPasses(row, "B", key.b);
    };
    lookup.Read = [&](const core::TTableRow& row) {
      key.RowFound = true;
      const double T = row.FieldAsFloat(depthField);
      // The mean diameter's depth moves with the surface: deeper below it on a shaft, shallower
      // above it in a hub.
      const double shift = (carrier->D - carrier->Dm) / 2;
      if (depthMode == kDepthAlongNormal) {
        key.t = T / host::CosD(carrier->g);
      } else if (depthMode == kDepthFromMean) {
        key.t = shaft ? T + shift : T - shift;
      }
      key.R = row.FieldAsFloat("R");
    };
  } else {
    const char* lo = SecondRange(kind) ? "DMIN2" : "DMIN";
    const char* hi = SecondRange(kind) ? "DMAX2" : "DMAX";
    lookup.Matches = [&, lo, hi](const core::TTableRow& row) {
      return carrier && core::InRange(row, lo, hi, carrier->D);
    };
    lookup.Read = [&](const core::TTableRow& row) {
      key.RowFound = true;
      key.t = row.FieldAsFloat(depthField);
      key.b = row.FieldAsFloat("B");
      key.R = row.FieldAsFloat("R");
    };
  }
  core::ReadStandardTable(lookup);
}

// ---- TSponOutSection ------------------------------------------------------------------------

TSponOutSection::TSponOutSection(TSectionLineParam& line, const TGenerateConfig& config,
                                 const TShaftElement* element, const TShaftElement* carrier,
                                 double& runningX)
    : TOuterSection(line, config, element, carrier, runningX, OuterFrame::Feature) {
  ParseCarrier();
  L = Real(2);
  Side = Integer(3);
  Distance = Real(4);
  DepthMode = Integer(11);
  if (Carrier != nullptr) Diameters = KeywayDiameters(*Carrier, CarrierParams, Line.CutX);
  // The width is read as a number whatever form the word was written in.
  Key.b = Real(0);
  ReadKeywayTable(Element->Kind, DepthMode, Diameters, Key);
  Compute();
  Finish();
}

void TSponOutSection::Compute() {
  ReadMainViewScale();
  if (Line.OuterDrawn == 1) return;
  if (Carrier == nullptr || !Diameters) return;
  const double x1 = Carrier->X1, x2 = Carrier->X2;
  double start = 0.0, end = 0.0;
  if (EndPlaced(Element->Kind)) {
    // The key lies along the cone's surface line, so its length shows shortened on the axis.
    const double run = L * host::CosD(Diameters->g);
    if (Side == kKeyFromCarrierStart) {
      start = x1 + Distance;
      end = start + run;
    } else if (Side == kKeyFromCarrierEnd) {
      end = x2 - Distance;
      start = end - run;
    } else {
      return;
    }
  } else {
    double centre = 0.0;
    if (Side == kKeyFromCarrierStart) {
      centre = x1 + Distance;
    } else if (Side == kKeyFromCarrierEnd) {
      centre = x2 - Distance;
    } else {
      return;
    }
    start = centre - L / 2;
    end = centre + L / 2;
  }
  if (!Inside(start, Line.CutX, end)) return;
  if (!WallHeight(Diameters->D, Key.b)) return;
  // A size with no table row has no depth: no keyway, and the carrier draws its plain section.
  if (!Key.RowFound) return;
  DrawAndAdvance(SectionSize::Of(Diameters->D));
}

HostRef TSponOutSection::DrawOutline() {
  using host::linestyle::kMain;
  const double D = Diameters->D, b = Key.b, R = Key.R;
  const double y0 = *WallHeight(D, b);
  const double h = D / 2 - Key.t;  // the keyway's bottom
  const GroupRef group = host::NewGroup(0);
  host::ArcByPoint(0, 0, D / 2, b / 2, y0, -b / 2, y0, /*direction=*/-1, kMain);
  host::LineSeg(-b / 2, y0, -b / 2, h + R, kMain);
  host::ArcByPoint(-b / 2 + R, h + R, R, -b / 2, h + R, -b / 2 + R, h, /*direction=*/1, kMain);
  host::LineSeg(-b / 2 + R, h, b / 2 - R, h, kMain);
  host::ArcByPoint(b / 2 - R, h + R, R, b / 2 - R, h, b / 2, h + R, /*direction=*/1, kMain);
  host::LineSeg(b / 2, h + R, b / 2, y0, kMain);
  host::EndGroup();
  return group;
}

void TSponOutSection::DrawHatch() {
  const double bottom = Diameters->D / 2 - Key.t;
  HatchPlan plan;
  plan.newOriginY = bottom - kHatchInset;
  plan.newPoint = {0.0, 0.0};
  plan.reOriginY = bottom - kHatchInset;
  plan.rePoints = {{0.0, bottom - kRehatchInset}, {0.0, 0.0}};
  HatchOuter(plan);
}

// ---- TSponIntSection ------------------------------------------------------------------------

TSponIntSection::TSponIntSection(TSectionLineParam& line, const TGenerateConfig& config,
                                 const TShaftElement* element, const TShaftElement* carrier)
    : TInnerSection(line, config, element, carrier) {
  ParseCarrier();
  DepthMode = Integer(11);
  if (Carrier != nullptr) Diameters = KeywayDiameters(*Carrier, CarrierParams, Line.CutX);
  Key.b = Real(0);
  ReadKeywayTable(Element->Kind, DepthMode, Diameters, Key);
  Compute();
  Finish();
}

void TSponIntSection::Compute() {
  if (!SectionOpen()) return;
  if (Carrier == nullptr || !Diameters) return;
  // The hub keyway runs through the whole carrier bore; its own length and place are not used.
  if (!Inside(Carrier->X1, Line.CutX, Carrier->X2)) return;
  if (!WallHeight(Diameters->D, Key.b)) return;
  // No table row, no notch: the carrier bore draws its plain circle.
  if (!Key.RowFound) return;
  DrawInner();
}

HostRef TSponIntSection::DrawOutline() {
  using host::linestyle::kMain;
  const double D = Diameters->D, b = Key.b, R = Key.R;
  const double y0 = *WallHeight(D, b);
  const double H = D / 2 + Key.t;  // the notch's top, out in the hub
  const GroupRef group = host::NewGroup(0);
  host::LineSeg(-b / 2, y0, -b / 2, H - R, kMain);
  host::ArcByPoint(-b / 2 + R, H - R, R, -b / 2, H - R, -b / 2 + R, H, /*direction=*/-1, kMain);
  host::LineSeg(-b / 2 + R, H, b / 2 - R, H, kMain);
  host::ArcByPoint(b / 2 - R, H - R, R, b / 2 - R, H, b / 2, H - R, /*direction=*/-1, kMain);
  host::LineSeg(b / 2, H - R, b / 2, y0, kMain);
  host::EndGroup();
  host::AddObjGroup(group,
                    host::ArcByPoint(0, 0, D / 2, b / 2, y0, -b / 2, y0, /*direction=*/-1, kMain));
  return group;
}

void TSponIntSection::DrawHatch() {
  Rehatch({0.0, Diameters->D / 2 + Key.t + kHubHatchOffset});
}

}  // namespace sections
