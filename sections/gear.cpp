// Gear sections: range tests, the outline through the gear classes' road from the element's
// calculation lines, and the hatches of the external and the internal gear.
#include "sections/gear.h"

#include <vector>

#include "gears/gear_outline.h"

namespace sections {
namespace {

// The new hatch's pattern origin stands just outside the section size, on +Y.
constexpr double kHatchOriginOffset = 0.1;
// The internal gear's hatch point lies this far beyond D/2, in tooth 0's material.
constexpr double kIncHatchOffset = 0.01;

constexpr int kWordD = 1;
constexpr int kWordGearNo = 12;
constexpr int kWordPairFile = 13;

// The gear outline's group holds the reference circle (axis-line style) beside the tooth curves.
// Were it in the cut's contour group it would split the material into the faces inside and
// outside it, and the hatch would stop at the reference circle (an external gear's tooth tips,
// nearly all of an internal gear's ring). So the circle joins the own group, where it is drawn
// and moves with the section, and the outline group keeps only the tooth curves.
GroupRef TakeOutReferenceCircle(GroupRef outline, GroupRef ownGroup) {
  std::vector<HostRef> members;
  const host::IteratorRef it = host::CreateIterator(host::objtype::kAny, outline);
  for (HostRef m = host::MoveIterator(it, "F"); m != 0; m = host::MoveIterator(it, "N"))
    members.push_back(m);
  host::DeleteIterator(it);
  host::ClearGroup(outline);
  for (HostRef m : members) {
    host::CurveStyleBlock style{};
    const bool referenceCircle =
        host::GetObjParam(m, &style, sizeof style, host::kParamRecord) == host::objtype::kCircle &&
        style.style == host::linestyle::kAxis;
    host::AddObjGroup(referenceCircle ? ownGroup : outline, m);
  }
  return outline;
}

}  // namespace

// ---- TGearExcSection ----------------------------------------------------------------------------

TGearExcSection::TGearExcSection(TSectionLineParam& line, const TGenerateConfig& config,
                                 const TShaftElement* element, double& runningX, int32_t treeIndex)
    : TOuterSection(line, config, element, nullptr, runningX, OuterFrame::Standard),
      TreeIndex(treeIndex),
      D(Real(kWordD)),
      GearNo(Integer(kWordGearNo)) {
  Compute();
  Finish();
}

void TGearExcSection::Compute() {
  ReadMainViewScale();
  if (Line.OuterDrawn == 1) return;
  // A gear's section lies strictly inside it: a cut at either end does not belong to it.
  if (!(Element->X1 < Line.CutX && Line.CutX < Element->X2)) return;
  DrawAndAdvance(SectionSize::Of(D));
}

HostRef TGearExcSection::DrawOutline() {
  // Word 13 picks the pair's file each time it is needed.
  return TakeOutReferenceCircle(gears::DrawExternalGearElement(Element->CalcLines, TreeIndex,
                                                               GearNo, Real(kWordPairFile), Config),
                                OwnGroup);
}

void TGearExcSection::DrawHatch() {
  HatchPlan plan = CircleHatchPlan(D);
  plan.newOriginY = D / 2 + kHatchOriginOffset;
  HatchOuter(plan);
}

// ---- TGearIncSection ----------------------------------------------------------------------------

TGearIncSection::TGearIncSection(TSectionLineParam& line, const TGenerateConfig& config,
                                 const TShaftElement* element, int32_t treeIndex)
    : TInnerSection(line, config, element),
      TreeIndex(treeIndex),
      D(Real(kWordD)),
      GearNo(Integer(kWordGearNo)) {
  Compute();
  Finish();
}

void TGearIncSection::Compute() {
  if (!SectionOpen()) return;
  if (!(Element->X1 < Line.CutX && Line.CutX < Element->X2)) return;
  DrawInner();
}

HostRef TGearIncSection::DrawOutline() {
  return TakeOutReferenceCircle(
      gears::DrawInternalGearElement(Element->CalcLines, TreeIndex, GearNo, Config), OwnGroup);
}

void TGearIncSection::DrawHatch() {
  Rehatch({0.0, D / 2 + kIncHatchOffset});
}

}  // namespace sections
