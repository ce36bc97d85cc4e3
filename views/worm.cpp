// The worm and worm-wheel views: the calculation data of "abl_wcww.tas" and the circles of their
// end figures. Both read the file on every visit, also when the skip flag keeps them from drawing.
#include "views/worm.h"

#include "gears/calc_data.h"
#include "host/geometry.h"
#include "sections/section_frame.h"
#include "views/cylinder.h"

namespace views {

using namespace host;

TWormCylView::TWormCylView(TViewContext& context, TGenerateConfig config,
                           const TShaftElement& element, int32_t treeIndex)
    : TViewFrame(context, config, element), TreeIndex(treeIndex) {
  cL = Params[2].AsReal();
  aL = Params[3].AsReal();
  cR = Params[4].AsReal();
  aR = Params[5].AsReal();
  ReadCalcData();
  RunPlainView(ViewContour::Outer, Da1, RightMerge::Plain, [this] { return DrawEndFigure(); });
  CopyBack();
}

void TWormCylView::ReadCalcData() {
  const std::string path =
      gears::WriteCalcDataFile(gears::CalcFile::Worm, TreeIndex, Element->CalcLines);
  const gears::CalcDataReader reader(path);
  Da1 = reader.ReadReal("Da1");
  D1 = reader.ReadReal("D1");
}

HostRef TWormCylView::DrawEndFigure() {
  // Without a tip diameter (no calculation lines) the worm has no figure.
  if (!(Da1 > 0.0)) return 0;
  const GroupRef outline = NewGroup(/*temporary=*/0);
  EndGroup();
  MakeDetail();
  AddObjGroup(outline, Circle(0, 0, Da1 / 2, linestyle::kMain));
  AddDetail(sections::CircleOfSize(D1 / 2, linestyle::kAxis));
  // The chamfer narrows the tip circle like an outer cylinder's; only its length is tested, and
  // a chamfer that would reach the axis draws no circle.
  TCylinderEnd facing;
  facing.EdgeKind = 0;
  facing.ChamferLength = LeftView() ? cL : cR;
  facing.ChamferAngle = LeftView() ? aL : aR;
  AddEdgeCircle(*this, Da1, facing, kInward);
  tvRefreshActiveWindow();
  return outline;
}

std::optional<double> WormWheelRimRadius(double Da2, double Ra2, double Fi2, double B2) {
  int count = 0;
  double x = 0.0, y = 0.0;
  IntersectLinLin(0.0, 0.0, /*a1=*/90.0, B2 / 2, Da2 / 2 + Ra2, 90.0 - Fi2, count, x, y);
  if (count == 0) return std::nullopt;
  return y;
}

TWormCylWheelView::TWormCylWheelView(TViewContext& context, TGenerateConfig config,
                                     const TShaftElement& element, int32_t treeIndex)
    : TViewFrame(context, config, element), TreeIndex(treeIndex) {
  ReadCalcData();
  RunPlainView(ViewContour::Outer, Dam2, RightMerge::Plain, [this] { return DrawEndFigure(); });
  CopyBack();
}

void TWormCylWheelView::ReadCalcData() {
  const std::string path =
      gears::WriteCalcDataFile(gears::CalcFile::Worm, TreeIndex, Element->CalcLines);
  const gears::CalcDataReader reader(path);
  Dam2 = reader.ReadReal("Dam2");
  Da2 = reader.ReadReal("Da2");
  Ra2 = reader.ReadReal("Ra2");
  Fi2 = reader.ReadReal("Fi2");
  B2 = reader.ReadReal("B2");
}

HostRef TWormCylWheelView::DrawEndFigure() {
  // Without its largest diameter (no calculation lines) the wheel has no figure.
  if (!(Dam2 > 0.0)) return 0;
  const std::optional<double> rim = WormWheelRimRadius(Da2, Ra2, Fi2, B2);
  const GroupRef outline = NewGroup(/*temporary=*/0);
  EndGroup();
  MakeDetail();
  AddObjGroup(outline, Circle(0, 0, Dam2 / 2, linestyle::kMain));
  if (rim) AddDetail(sections::CircleOfSize(*rim, linestyle::kMain));
  tvRefreshActiveWindow();
  return outline;
}

}  // namespace views
