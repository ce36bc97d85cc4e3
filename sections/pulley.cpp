// Pulley sections: the V-belt pulley's zones across its grooves and its circle, and the
// toothed-belt pulley's teeth with the pitch circle; both hatched from the centre.
#include "sections/pulley.h"

#include <cmath>

#include "gears/calc_data.h"
#include "host/geometry.h"

namespace sections {
namespace {

// The new hatch's pattern origin stands just outside the drawn circle, on +Y.
constexpr double kHatchOriginOffset = 0.1;

constexpr int kWordD = 1;
constexpr int kWordPulleyNo = 2;

bool Within(double lo, double hi, double x, bool closed) {
  return closed ? lo <= x && x <= hi : lo < x && x < hi;
}

// The zones in their order, open or closed at their ends; 0 when none holds x.
double ZoneDiameter(const TVBeltGrooves& g, double x1, double x, bool closed) {
  const double t = host::TanD(g.Angle / 2);
  const double d = g.Depth;
  const double x0 = x1 + g.EdgeDistance - g.Width / 2;
  // A flank of no slope has no width, so the flank zones hold nothing and never divide by t.
  const bool flanks = t > 0;
  for (int32_t k = 0; k < g.Z; ++k) {
    const double a = x0 + k * g.Pitch;
    const double axis = x1 + g.EdgeDistance + k * g.Pitch;
    const double b = a + d * t;
    const double c = 2 * axis - b;
    const double landStart = k == 0 ? x1 : a - g.Pitch + g.Width;
    if (Within(landStart, a, x, closed)) return g.D;
    if (Within(b, c, x, closed)) return g.D - 2 * d;
    if (flanks && Within(a, b, x, closed)) return g.D - 2 * std::fabs(x - a) / t;
    if (flanks && Within(c, c + d * t, x, closed)) return g.D - 2 * d + 2 * std::fabs(x - c) / t;
  }
  if (g.Z > 0) {
    const double last = x0 + (g.Z - 1) * g.Pitch + g.Width;
    if (Within(last, last - g.Width / 2 + g.EdgeDistance, x, closed)) return g.D;
  }
  return 0.0;
}

}  // namespace

double VBeltDiameterAt(const TVBeltGrooves& grooves, double x1, double x) {
  double d = ZoneDiameter(grooves, x1, x, /*closed=*/false);
  if (d == 0.0) d = ZoneDiameter(grooves, x1, x, /*closed=*/true);
  return std::isfinite(d) ? d : 0.0;
}

// ---- TBeltVeeSection ----------------------------------------------------------------------------

TBeltVeeSection::TBeltVeeSection(TSectionLineParam& line, const TGenerateConfig& config,
                                 const TShaftElement* element, double& runningX)
    : TOuterSection(line, config, element, nullptr, runningX, OuterFrame::Standard),
      PulleyNo(Integer(kWordPulleyNo)),
      D(Real(kWordD)) {
  Compute();
  Finish();
}

void TBeltVeeSection::ReadCalcData() {
  const std::string path =
      gears::WriteCalcDataFile(gears::CalcFile::VBeltPulley, /*treeIndex=*/0, Element->CalcLines);
  const gears::CalcDataReader data(path);
  Z = data.ReadInteger("Z");
  if (PulleyNo == 0 || PulleyNo == 1) {
    const std::string n = PulleyNo == 0 ? "1" : "2";
    GrooveDepth = data.ReadReal("PUL_H_" + n);
    EdgeDistance = data.ReadReal("PUL_F_" + n);
    GroovePitch = data.ReadReal("PUL_E_" + n);
    GrooveWidth = data.ReadReal("PUL_B1_" + n);
    GrooveAngle = data.ReadReal("PUL_Fi_" + n);
  }
}

void TBeltVeeSection::Compute() {
  ReadCalcData();
  ReadMainViewScale();
  if (Line.OuterDrawn == 1) return;
  if (!(Element->X1 < Line.CutX && Line.CutX < Element->X2)) return;
  const TVBeltGrooves grooves{D,           Z,           GrooveDepth, EdgeDistance,
                              GroovePitch, GrooveWidth, GrooveAngle};
  DrawnDiameter = VBeltDiameterAt(grooves, Element->X1, Line.CutX);
  // A cut that no zone holds (past the last land) meets no pulley: no section of no size.
  if (!(DrawnDiameter > 0)) return;
  DrawAndAdvance(SectionSize::Of(DrawnDiameter));
}

HostRef TBeltVeeSection::DrawOutline() {
  return CircleOutline(DrawnDiameter);
}

void TBeltVeeSection::DrawHatch() {
  HatchPlan plan = CircleHatchPlan(DrawnDiameter);
  plan.newOriginY = DrawnDiameter / 2 + kHatchOriginOffset;
  HatchOuter(plan);
}

// ---- TToothedBeltSection ------------------------------------------------------------------------

TToothedBeltSection::TToothedBeltSection(TSectionLineParam& line, const TGenerateConfig& config,
                                         const TShaftElement* element, double& runningX,
                                         int32_t treeIndex)
    : TOuterSection(line, config, element, nullptr, runningX, OuterFrame::Standard),
      TreeIndex(treeIndex),
      PulleyNo(ToothedPulleyNo(*element)) {
  Compute();
  Finish();
}

void TToothedBeltSection::ReadCalcData() {
  Data = ReadToothedPulleyData(*Element, TreeIndex, PulleyNo, /*withPitch=*/true);
  Tooth = PlanPulleyTooth(Data);
}

void TToothedBeltSection::Compute() {
  ReadCalcData();
  ReadMainViewScale();
  if (Line.OuterDrawn == 1) return;
  if (!(Element->X1 < Line.CutX && Line.CutX < Element->X2)) return;
  if (!Tooth) return;
  DrawAndAdvance(SectionSize::Of(Data.Da));
}

HostRef TToothedBeltSection::DrawOutline() {
  return DrawPulleyTeeth(*Tooth);
}

void TToothedBeltSection::DrawHatch() {
  HatchPlan plan = CircleHatchPlan(Data.Da);
  plan.newOriginY = Data.Da / 2 + kHatchOriginOffset;
  HatchOuter(plan);
}

void TToothedBeltSection::DrawAfterAxes() {
  // The pitch circle joins the section, not its contour group, so it divides no hatched face.
  host::AddObjGroup(OwnGroup, host::Circle(0, 0, Data.Dp / 2, host::linestyle::kAxis));
}

}  // namespace sections
