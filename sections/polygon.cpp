// Polygon sections: ranges, the regular polygons of the square and the hexagon, and their hatches.
#include "sections/polygon.h"

namespace sections {
namespace {

// The square hole's re-hatch point lies just outside its side at +S/2, in the material.
constexpr double kSquareHoleHatchOffset = 0.01;

// The host's regular polygon of that many sides about (0, 0), main line. describe 1: the sides
// touch the circle of radius r; 0: the corners lie on it.
HostRef RegularPolygon(int32_t sides, double r, uint8_t describe) {
  host::PolygonBlock block{};
  block.sides = sides;
  block.x = 0.0;
  block.y = 0.0;
  block.angle = 0.0;
  block.radius = r;
  block.describe = describe;
  block.style = host::linestyle::kMain;
  return host::tvRegularPolygon(&block, /*flags=*/0);
}

HostRef SquareOutline(double s) {
  return RegularPolygon(/*sides=*/4, s / 2, /*describe=*/1);
}

// Start X < cut <= end X, as for every step of the shaft.
bool InStep(const TShaftElement& e, double cut) {
  return e.X1 < cut && cut <= e.X2;
}

}  // namespace

// ---- TSquareOutSection --------------------------------------------------------------------------

TSquareOutSection::TSquareOutSection(TSectionLineParam& line, const TGenerateConfig& config,
                                     const TShaftElement* element, double& runningX)
    : TOuterSection(line, config, element, nullptr, runningX, OuterFrame::OwnView), S(Real(1)) {
  Compute();
  Finish();
}

void TSquareOutSection::Compute() {
  ReadMainViewScale();
  if (Line.OuterDrawn == 1) return;
  if (!InStep(*Element, Line.CutX)) return;
  if (!MakesFigure(S)) return;
  DrawAndAdvance(SectionSize::Of(S));
}

HostRef TSquareOutSection::DrawOutline() {
  return SquareOutline(S);
}

void TSquareOutSection::DrawHatch() {
  // The own-view frame always hatches afresh; a ring slot's hatch stays with the slot's group.
  NewHatch(/*originY=*/0.0, {0.0, 0.0});
}

// ---- TSquareIntSection --------------------------------------------------------------------------

TSquareIntSection::TSquareIntSection(TSectionLineParam& line, const TGenerateConfig& config,
                                     const TShaftElement* element)
    : TInnerSection(line, config, element), S(Real(1)) {
  Compute();
  Finish();
}

void TSquareIntSection::Compute() {
  if (!SectionOpen()) return;
  if (!InStep(*Element, Line.CutX)) return;
  if (!MakesFigure(S)) return;
  DrawInner();
}

HostRef TSquareIntSection::DrawOutline() {
  return SquareOutline(S);
}

void TSquareIntSection::DrawHatch() {
  Rehatch({0.0, S / 2 + kSquareHoleHatchOffset});
}

// ---- THexgranOutSection -------------------------------------------------------------------------

THexgranOutSection::THexgranOutSection(TSectionLineParam& line, const TGenerateConfig& config,
                                       const TShaftElement* element, double& runningX)
    : TOuterSection(line, config, element, nullptr, runningX, OuterFrame::OwnView), R(Real(1) / 2) {
  Compute();
  Finish();
}

void THexgranOutSection::Compute() {
  ReadMainViewScale();
  if (Line.OuterDrawn == 1) return;
  if (!InStep(*Element, Line.CutX)) return;
  if (!MakesFigure(R)) return;
  // Place, row pitch, axis lines and designation all count with the size across the corners.
  DrawAndAdvance(SectionSize::Of(2 * R));
}

HostRef THexgranOutSection::DrawOutline() {
  const GroupRef group = host::NewGroup(0);
  host::EndGroup();
  // A quarter turn puts the first corner at the top.
  host::Mtr(0, 0, /*angle=*/90, /*scale=*/1.0);
  host::AddObjGroup(group, RegularPolygon(/*sides=*/6, R, /*describe=*/0));
  host::DeleteMtr();
  return group;
}

void THexgranOutSection::DrawHatch() {
  NewHatch(/*originY=*/0.0, {0.0, 0.0});
}

}  // namespace sections
