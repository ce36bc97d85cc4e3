// The bevel-gear views: the calculation data, the cone construction in an axial plane (x along
// the axis, y the distance from it) and the figure of tip circle and detail circles.
#include "views/bevel_gear.h"

#include <cmath>

#include "host/geometry.h"
#include "sections/section_frame.h"

namespace views {

using namespace host;

namespace {

// Angle of a line parallel to the end faces, degrees.
constexpr double kAcross = 90.0;

struct Point {
  double x = 0.0, y = 0.0;
};

// Where the line through p at angle a (degrees) meets the end face x = faceX; none when they
// are parallel.
std::optional<double> FaceRadius(Point p, double a, double faceX) {
  int count = 0;
  double x = 0.0, y = 0.0;
  IntersectLinLin(p.x, p.y, a, faceX, 0.0, kAcross, count, x, y);
  if (count == 0) return std::nullopt;
  return y;
}

}  // namespace

std::optional<ConeCase> ConeCaseOf(uint8_t side, int32_t orient) {
  const bool left = side == 0;
  if (orient == 1) return left ? ConeCase::A : ConeCase::C;
  if (orient == 2) return left ? ConeCase::B : ConeCase::D;
  return std::nullopt;
}

TConeDetailRadii ConeDetailRadii(const TConeGearData& data, uint8_t side) {
  TConeDetailRadii out;
  const std::optional<ConeCase> cone = ConeCaseOf(side, data.Orient);
  if (!cone) return out;
  const bool caseA = *cone == ConeCase::A;
  // The apex of the pitch cone, on the axis.
  const double x0 = caseA ? data.W0 + data.W4 + data.W3 : -data.W4 - data.W3;

  // P0, the tip point at the outer cone distance: on the tip line y = Dae/2, at Re from the
  // apex. The host gives the point farther along +x first; the cone's edges are those of the
  // point on the apex's side that faces the end faces: the smaller x in case A.
  int count = 0;
  double xs[2] = {0.0, 0.0}, ys[2] = {0.0, 0.0};
  IntersectCirLin(x0, 0.0, data.Re, 0.0, data.Dae / 2, /*a=*/0.0, count, xs, ys);
  if (count == 0) return out;
  const int pick = caseA ? 1 : 0;
  const Point p0{xs[pick], ys[pick]};

  // Extreme data can overflow the construction: such a radius draws no circle.
  const auto add = [&out](std::optional<double> r) {
    if (r && std::isfinite(*r)) out.r[out.count++] = *r;
  };
  switch (*cone) {
    case ConeCase::A:
      add(FaceRadius(p0, -(90.0 + data.Delt), /*faceX=*/0.0));
      return out;
    case ConeCase::B:
    case ConeCase::C: {
      // P1: P0 moved along the cone towards the apex by the face width B.
      IntersectLinSCir(x0, 0.0, p0.x, p0.y, p0.x, p0.y, data.B, count, xs, ys);
      if (count == 0) return out;
      const Point p1{xs[0], ys[0]};
      add(p1.y);
      add(FaceRadius(p1, data.Delt - 90.0, /*faceX=*/0.0));
      return out;
    }
    case ConeCase::D:
      add(FaceRadius(p0, data.Delt - 90.0, /*faceX=*/data.W0));
      return out;
  }
  return out;
}

TConeGearView::TConeGearView(TViewContext& context, TGenerateConfig config,
                             const TShaftElement& element, int32_t treeIndex, gears::CalcFile file)
    : TViewFrame(context, config, element), TreeIndex(treeIndex) {
  Data.W0 = Params[0].AsReal();
  Data.W3 = Params[3].AsReal();
  Data.W4 = Params[4].AsReal();
  Data.GearSel = Params[5].AsInteger();
  Data.Orient = Params[6].AsInteger();
  ReadCalcData(file);
  RunPlainView(ViewContour::Outer, Data.Dae, RightMerge::Plain, [this] { return DrawEndFigure(); });
  CopyBack();
}

void TConeGearView::ReadCalcData(gears::CalcFile file) {
  const std::string path = gears::WriteCalcDataFile(file, TreeIndex, Element->CalcLines);
  const gears::CalcDataReader reader(path);
  Data.Re = reader.ReadReal("Re");
  Data.B = reader.ReadReal("B");
  Data.Dae1 = reader.ReadReal("Dae1");
  Data.Dae2 = reader.ReadReal("Dae2");
  Data.Delt1 = reader.ReadReal("Delt1");
  Data.Delt2 = reader.ReadReal("Delt2");
  // Any other selection chooses neither gear: no figure.
  if (Data.GearSel == 0) {
    Data.Dae = Data.Dae1;
    Data.Delt = Data.Delt1;
  } else if (Data.GearSel == 1) {
    Data.Dae = Data.Dae2;
    Data.Delt = Data.Delt2;
  }
}

HostRef TConeGearView::DrawEndFigure() {
  // Without the chosen gear's tip diameter (no data, or no gear selected) there is no figure.
  if (!(Data.Dae > 0.0)) return 0;
  const GroupRef outline = NewGroup(/*temporary=*/0);
  EndGroup();
  MakeDetail();
  AddObjGroup(outline, Circle(0, 0, Data.Dae / 2, linestyle::kMain));
  const TConeDetailRadii detail = ConeDetailRadii(Data, Context.Side);
  for (int i = 0; i < detail.count; ++i) {
    AddDetail(sections::CircleOfSize(detail.r[i], linestyle::kMain));
  }
  tvRefreshActiveWindow();
  return outline;
}

TConeGearSPBView::TConeGearSPBView(TViewContext& context, TGenerateConfig config,
                                   const TShaftElement& element, int32_t treeIndex)
    : TConeGearView(context, config, element, treeIndex, gears::CalcFile::BevelGearSPB) {}

TConeGearSTBView::TConeGearSTBView(TViewContext& context, TGenerateConfig config,
                                   const TShaftElement& element, int32_t treeIndex)
    : TConeGearView(context, config, element, treeIndex, gears::CalcFile::BevelGearSTB) {}

}  // namespace views
