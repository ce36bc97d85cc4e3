// The polygon views: the hexagon, turned a quarter so that a corner points up, and the squares,
// unturned with their sides parallel to the axes. None of them has detail.
#include "views/polygon.h"

#include "sections/section_frame.h"

namespace views {

using namespace host;

namespace {

// The kind of circle decides what S measures. For S = 40 the radius is 20: a square whose sides
// touch the circle is 40 wide, while a hexagon with its vertices on it is 40 from corner to corner
// and only about 34.6 across its flats.
constexpr int32_t kHexagonSides = 6;
constexpr int32_t kSquareSides = 4;
constexpr uint8_t kVerticesOnCircle = 0;
constexpr uint8_t kSidesOnCircle = 1;
// The corners repeat every 60 degrees, so a quarter turn shows the same figure as a turn of 30: it
// shifts them by half a step.
constexpr double kHexagonTurn = 90.0;  // degrees

}  // namespace

GroupRef DrawPolygonOutline(int32_t sides, double size, uint8_t describe, double turn) {
  // Tested before NewGroup, so a size that makes no figure leaves no empty group behind.
  if (!sections::MakesFigure(size)) return 0;
  const GroupRef outline = NewGroup(/*temporary=*/0);
  EndGroup();
  PolygonBlock block{};
  block.sides = sides;
  block.x = 0.0;
  block.y = 0.0;
  block.angle = 0.0;
  block.radius = size / 2;
  block.describe = describe;
  block.style = linestyle::kMain;
  const bool turned = turn != 0.0;
  // The turn must be pushed before the polygon is made and popped right after it, or it would also
  // turn whatever is drawn next.
  if (turned) Mtr(0, 0, turn, /*scale=*/1.0);
  AddObjGroup(outline, tvRegularPolygon(&block, /*flags=*/0));
  if (turned) DeleteMtr();
  return outline;
}

THexgranOutView::THexgranOutView(TViewContext& context, TGenerateConfig config,
                                 const TShaftElement& element)
    : TViewFrame(context, config, element), Size(Params[1].AsReal()) {
  RunPlainView(ViewContour::Outer, Size, RightMerge::Plain, [this] { return DrawEndFigure(); });
  CopyBack();
}

HostRef THexgranOutView::DrawEndFigure() const {
  return DrawPolygonOutline(kHexagonSides, Size, kVerticesOnCircle, kHexagonTurn);
}

TSquareOutView::TSquareOutView(TViewContext& context, TGenerateConfig config,
                               const TShaftElement& element)
    : TViewFrame(context, config, element), Size(Params[1].AsReal()) {
  RunPlainView(ViewContour::Outer, Size, RightMerge::Plain, [this] { return DrawEndFigure(); });
  CopyBack();
}

HostRef TSquareOutView::DrawEndFigure() const {
  return DrawPolygonOutline(kSquareSides, Size, kSidesOnCircle, /*turn=*/0.0);
}

TSquareIntView::TSquareIntView(TViewContext& context, TGenerateConfig config,
                               const TShaftElement& element)
    : TViewFrame(context, config, element), Size(Params[1].AsReal()) {
  // The bore run is given 0 as its diameter; Size reaches the figure only.
  RunPlainView(ViewContour::Bore, /*diameter=*/0.0, RightMerge::Plain,
               [this] { return DrawEndFigure(); });
  CopyBack();
}

HostRef TSquareIntView::DrawEndFigure() const {
  return DrawPolygonOutline(kSquareSides, Size, kSidesOnCircle, /*turn=*/0.0);
}

}  // namespace views
