// The cone views: words, the sphere-neighbour rule of the outer cone and the figures of both.
#include "views/cone.h"

#include <algorithm>

#include "host/geometry.h"
#include "sections/section_frame.h"
#include "views/cylinder.h"

namespace views {

using namespace host;

namespace {

// The junction code of a sphere that is filleted onto its neighbour's surface.
constexpr int32_t kFilletJunction = 2;
// Words of a sphere's text: its junction at its start and at its end.
constexpr int kJunctionAtStart = 5;
constexpr int kJunctionAtEnd = 7;

int32_t SphereJunction(const TShaftElement& sphere, int word) {
  return core::ParseParamText(sphere.ParamText, core::kNeighbourParamLimit)[word].AsInteger();
}

}  // namespace

// ---- outer cone -----------------------------------------------------------------------------

TConeOutView::TConeOutView(TViewContext& context, TGenerateConfig config,
                           const TShaftElement& element, const TShaftElement* prevSphere,
                           const TShaftElement* nextSphere)
    : TViewFrame(context, config, element),
      PrevSphere(prevSphere),
      NextSphere(nextSphere),
      Cone(sections::ReadCone(Params, element.X1, element.X2)) {
  // The stored diameter is the larger end's, whatever the rule makes of the outline.
  RunPlainView(ViewContour::Outer, std::max(Cone.D1, Cone.D2), RightMerge::Plain,
               [this] { return DrawEndFigure(); });
  CopyBack();
}

bool TConeOutView::SphereNeighbourRule() {
  bool holds = false;
  // A sphere before the cone, filleted at its end, faces the right view's smaller end D2.
  if (PrevSphere != nullptr && SphereJunction(*PrevSphere, kJunctionAtEnd) == kFilletJunction &&
      !LeftView() && Cone.D1 > Cone.D2) {
    OutlineDiameter = Cone.D2;
    holds = true;
  }
  // A sphere after the cone, filleted at its start, faces the left view's smaller end D1.
  if (NextSphere != nullptr && SphereJunction(*NextSphere, kJunctionAtStart) == kFilletJunction &&
      LeftView() && Cone.D1 < Cone.D2) {
    OutlineDiameter = Cone.D1;
    holds = true;
  }
  return holds;
}

HostRef TConeOutView::DrawEndFigure() {
  OutlineDiameter = std::max(Cone.D1, Cone.D2);
  const bool rule = SphereNeighbourRule();
  if (!sections::MakesFigure(OutlineDiameter)) return 0;
  MakeDetail();
  // The smaller end is seen inside the outline, unless the rule made it the outline; a pointed
  // end has no circle.
  if (LeftView()) {
    if (!rule && Cone.D1 < Cone.D2)
      AddDetail(sections::CircleOfSize(Cone.D1 / 2, linestyle::kMain));
    AddChamferCircle(*this, Cone.D1, Cone.c1, Cone.a1, kInward);
  } else {
    if (!rule && Cone.D1 > Cone.D2)
      AddDetail(sections::CircleOfSize(Cone.D2 / 2, linestyle::kMain));
    AddChamferCircle(*this, Cone.D2, Cone.c2, Cone.a2, kInward);
  }
  return Circle(0, 0, OutlineDiameter / 2, linestyle::kMain);
}

// ---- conical bore ---------------------------------------------------------------------------

TConeIntView::TConeIntView(TViewContext& context, TGenerateConfig config,
                           const TShaftElement& element)
    : TViewFrame(context, config, element),
      Cone(sections::ReadCone(Params, element.X1, element.X2)) {
  RunPlainView(ViewContour::Bore, /*diameter=*/0.0, RightMerge::Plain,
               [this] { return DrawEndFigure(); });
  CopyBack();
}

HostRef TConeIntView::DrawEndFigure() {
  // The opening is the narrower end; the wider facing end is seen around it. An opening of no
  // size shows nothing.
  if (!sections::MakesFigure(std::min(Cone.D1, Cone.D2))) return 0;
  MakeDetail();
  if (LeftView()) {
    if (Cone.D1 > Cone.D2) AddDetail(Circle(0, 0, Cone.D1 / 2, linestyle::kMain));
    AddChamferCircle(*this, Cone.D1, Cone.c1, Cone.a1, kOutward);
  } else {
    if (Cone.D1 < Cone.D2) AddDetail(Circle(0, 0, Cone.D2 / 2, linestyle::kMain));
    AddChamferCircle(*this, Cone.D2, Cone.c2, Cone.a2, kOutward);
  }
  return Circle(0, 0, std::min(Cone.D1, Cone.D2) / 2, linestyle::kMain);
}

}  // namespace views
