// Worm sections: the calculation data read on every visit, the tip-circle outline and its hatch,
// and the root and pitch circles added after the axis lines.
#include "sections/worm.h"

#include "gears/calc_data.h"

namespace sections {

// ---- TWormSection -------------------------------------------------------------------------------

TWormSection::TWormSection(TSectionLineParam& line, const TGenerateConfig& config,
                           const TShaftElement* element, double& runningX, int32_t treeIndex)
    : TOuterSection(line, config, element, nullptr, runningX, OuterFrame::Standard),
      TreeIndex(treeIndex) {}

void TWormSection::Compute() {
  // The file is written again on every visit of the element, whatever the cut.
  ReadCalcData();
  ReadMainViewScale();
  if (Line.OuterDrawn == 1) return;
  if (!(Element->X1 < Line.CutX && Line.CutX <= Element->X2)) return;
  // Without a tip diameter (no calculation lines, or no key for it) the worm has no figure: no
  // section, and the row does not move on.
  if (!(Size > 0.0)) return;
  DrawAndAdvance(SectionSize::Of(Size));
}

HostRef TWormSection::DrawOutline() {
  const GroupRef group = host::NewGroup(0);
  host::EndGroup();
  host::AddObjGroup(group, CircleOutline(Size));
  return group;
}

void TWormSection::DrawHatch() {
  HatchOuter(CircleHatchPlan(Size));
}

void TWormSection::AddCircles(std::initializer_list<RadiusAndStyle> circles) {
  for (const RadiusAndStyle& c : circles) {
    if (const HostRef circle = CircleOfSize(c.r, c.style)) host::AddObjGroup(OwnGroup, circle);
  }
}

// ---- TWormCylSection ----------------------------------------------------------------------------

TWormCylSection::TWormCylSection(TSectionLineParam& line, const TGenerateConfig& config,
                                 const TShaftElement* element, double& runningX, int32_t treeIndex)
    : TWormSection(line, config, element, runningX, treeIndex) {
  Compute();
  Finish();
}

void TWormCylSection::ReadCalcData() {
  const std::string path =
      gears::WriteCalcDataFile(gears::CalcFile::Worm, TreeIndex, Element->CalcLines);
  const gears::CalcDataReader data(path);
  Da1 = data.ReadReal("Da1");
  D1 = data.ReadReal("D1");
  Df1 = data.ReadReal("Df1");
  Size = Da1;
}

void TWormCylSection::DrawAfterAxes() {
  AddCircles({{Df1 / 2, host::linestyle::kRoot}, {D1 / 2, host::linestyle::kAxis}});
}

// ---- TWormCylWheelSection -----------------------------------------------------------------------

TWormCylWheelSection::TWormCylWheelSection(TSectionLineParam& line, const TGenerateConfig& config,
                                           const TShaftElement* element, double& runningX,
                                           int32_t treeIndex)
    : TWormSection(line, config, element, runningX, treeIndex) {
  Compute();
  Finish();
}

void TWormCylWheelSection::ReadCalcData() {
  const std::string path =
      gears::WriteCalcDataFile(gears::CalcFile::Worm, TreeIndex, Element->CalcLines);
  const gears::CalcDataReader data(path);
  Da2 = data.ReadReal("Da2");
  D2 = data.ReadReal("D2");
  Ra2 = data.ReadReal("Ra2");
  Rf2 = data.ReadReal("Rf2");
  Size = Da2;
}

void TWormCylWheelSection::DrawAfterAxes() {
  // The rim radii's difference, taken off the tip circle: the wheel's root circle.
  AddCircles({{Da2 / 2 - (Rf2 - Ra2), host::linestyle::kRoot}, {D2 / 2, host::linestyle::kAxis}});
}

}  // namespace sections
