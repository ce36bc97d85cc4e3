// Curves, point marks, regular polygons, texts and paragraphs, and the object parameter records.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "host/model.h"

namespace host {

using model::Doc;
using model::Find;
using model::Kind;

namespace {

// Parameter records carry a style as a 16-bit number, so a wider one is cut to that width before
// it is stored.
int16_t Style(int32_t style) {
  return static_cast<int16_t>(style);
}

// The curve in the current view's system, refused before anything is made when the local
// system takes it beyond the finite numbers.
HostRef MakeCurve(const char* call, Kind kind, const geom::Curve& local) {
  geom::Curve inView = geom::Transform(local, model::Local());
  model::RequireFinite(call, inView);
  model::Object& o = model::Create(kind);
  o.curve = std::move(inView);
  return o.ref;
}

// Looks at the innermost open compound only: a Bezier lying under a macro opened later is not
// found until EndObj closes that macro. The pointer goes into the vector of open compounds, so it
// must not be kept across a push or pop.
model::OpenCompound* Top(model::OpenCompound::What what) {
  auto& open = Doc().open;
  if (open.empty() || open.back().what != what) return nullptr;
  return &open.back();
}

// Fills the whole field with zeros first, so that no old bytes stay behind the text. At most size
// - 1 bytes are copied, which leaves a closing NUL: a field of 8 keeps 7 bytes of a 10-byte text.
// The size must be at least 1, since size - 1 is unsigned.
void CopyText(char* out, size_t size, const std::string& text) {
  std::memset(out, 0, size);
  std::memcpy(out, text.data(), std::min(size - 1, text.size()));
}

}  // namespace

HostRef LineSeg(double x1, double y1, double x2, double y2, int32_t style) {
  // The given numbers are checked here and the transformed ones again in MakeCurve, because finite
  // input can still overflow in the local system.
  model::RequireFinite("LineSeg", {x1, y1, x2, y2});
  geom::Curve c;
  c.kind = geom::CurveKind::Segment;
  c.p0 = {x1, y1};
  c.p1 = {x2, y2};
  c.style = Style(style);
  return MakeCurve("LineSeg", Kind::Segment, c);
}

HostRef Circle(double xc, double yc, double r, int32_t style) {
  model::RequireFinite("Circle", {xc, yc, r});
  geom::Curve c;
  c.kind = geom::CurveKind::Circle;
  c.c = {xc, yc};
  // The sign of the radius is dropped, so -5 and 5 give the same circle.
  c.r = std::fabs(r);
  c.style = Style(style);
  return MakeCurve("Circle", Kind::Circle, c);
}

HostRef ArcByAngle(double xc, double yc, double r, double angle1, double angle2, int32_t direction,
                   int32_t style) {
  model::RequireFinite("ArcByAngle", {xc, yc, r, angle1, angle2});
  geom::Curve c;
  c.kind = geom::CurveKind::Arc;
  c.c = {xc, yc};
  c.r = std::fabs(r);
  c.a0 = angle1;
  c.a1 = angle2;
  // Only the sign of the direction counts, and 0 is taken as positive.
  c.dir = direction < 0 ? -1 : 1;
  c.style = Style(style);
  return MakeCurve("ArcByAngle", Kind::Arc, c);
}

HostRef ArcByPoint(double xc, double yc, double r, double x1, double y1, double x2, double y2,
                   int32_t direction, int32_t style) {
  model::RequireFinite("ArcByPoint", {xc, yc, r, x1, y1, x2, y2});
  // The two points give only directions from the centre, and the radius stays r. With centre (0,
  // 0) and r 5, the points (10, 0) and (0, 2) give 0 and 90 degrees on a circle of radius 5,
  // though neither lies on it.
  const double a0 = std::atan2(y1 - yc, x1 - xc) * 180.0 / M_PI;
  const double a1 = std::atan2(y2 - yc, x2 - xc) * 180.0 / M_PI;
  return ArcByAngle(xc, yc, r, a0, a1, direction, style);
}

// Makes no object yet: the style and the closed flag wait in the open entry while Point adds to
// it, and EndObj builds the curve. The result 1 therefore means success and is not a reference.
int32_t Bezier(int32_t closed, int32_t style) {
  model::OpenCompound open;
  open.what = model::OpenCompound::What::Bezier;
  open.closed = closed;
  open.style = style;
  Doc().open.push_back(std::move(open));
  return 1;
}

HostRef Point(double x, double y, int32_t kind) {
  model::RequireFinite("Point", {x, y});
  // Converted at once, so a later change of the matrix stack does not move points already given to
  // an open Bezier.
  const geom::Pt p = model::Local()({x, y});
  model::RequireFinite("Point", p);
  // With a Bezier innermost, the point becomes one of its points and no mark is made; the 1
  // returned is again no reference.
  if (model::OpenCompound* bezier = Top(model::OpenCompound::What::Bezier)) {
    bezier->points.push_back(p);
    return 1;
  }
  model::Object& o = model::Create(Kind::PointMark);
  o.curve.kind = geom::CurveKind::Segment;
  // A mark is kept as a segment of no length, so the code that handles curves carries it along
  // unchanged.
  o.curve.p0 = o.curve.p1 = p;
  o.curve.style = 1;
  // The mark's kind shares the field that holds the flags of texts.
  o.textFlags = kind;
  return o.ref;
}

HostRef EndObj() {
  auto& open = Doc().open;
  if (open.empty()) return 0;
  // The entry is taken off before anything is built, so the compound is closed even when it yields
  // no object.
  model::OpenCompound top = std::move(open.back());
  open.pop_back();
  switch (top.what) {
    case model::OpenCompound::What::Bezier: {
      // A Bezier of fewer than two points is dropped without a trace in the document.
      if (top.points.size() < 2) return 0;
      model::Object& o = model::Create(Kind::Bezier);
      o.curve.kind = geom::CurveKind::Bezier;
      o.curve.pts = std::move(top.points);
      // Closing repeats the first point at the end: A, B, C becomes A, B, C, A. A flag other than
      // 1 leaves the points as given.
      if (top.closed == 1) o.curve.pts.push_back(o.curve.pts.front());
      o.curve.style = Style(top.style);
      return o.ref;
    }
    case model::OpenCompound::What::Paragraph: {
      model::Object& o = model::Create(Kind::Paragraph);
      o.at = top.at;
      o.angle = top.angle;
      // The height is the setting in force now, not the one at the time of the Paragraph call.
      o.height = Settings().textHeight;
      o.runs = std::move(top.runs);
      return o.ref;
    }
    case model::OpenCompound::What::Macro:
      // The macro object has existed since Macro made it, so closing only hands back its
      // reference.
      return top.macro;
  }
  return 0;
}

HostRef tvRegularPolygon(const PolygonBlock* block, int32_t) {
  if (block == nullptr || block->sides < 3) return 0;
  model::RequireFinite("tvRegularPolygon", {block->x, block->y, block->angle, block->radius});
  const int n = block->sides;
  const double half = 180.0 / n;
  // Describe 1: the sides touch the circle, so the vertices lie farther out, half a side's angle
  // either side of the middle of the first side.
  const double r =
      block->describe == 1 ? block->radius / std::cos(half * M_PI / 180.0) : block->radius;
  // A square with describe 1, radius 10 and angle 0 has half = 45, r = 14.14 and start = -45. Its
  // first vertices are (10, -10) and (10, 10), so the first side touches the circle at angle 0.
  const double start = block->describe == 1 ? block->angle - half : block->angle;
  geom::Curve c;
  c.kind = geom::CurveKind::Polyline;
  // The flag closes the outline, so the n vertices are stored without repeating the first.
  c.closed = true;
  c.style = block->style == 0 ? 1 : block->style;
  for (int k = 0; k < n; ++k) {
    // Each angle is worked out from k rather than summed up, so rounding does not build up. A
    // square starting at 0 gets exactly 0, 90, 180 and 270, for which Cos and Sin are exact.
    const double a = start + 360.0 * k / n;
    c.pts.push_back({block->x + r * model::Cos(a), block->y + r * model::Sin(a)});
  }
  return MakeCurve("tvRegularPolygon", Kind::Polygon, c);
}

int32_t Paragraph(const ParagraphBlock* block) {
  if (block == nullptr) return 0;
  model::RequireFinite("Paragraph", {block->x, block->y});
  model::OpenCompound open;
  open.what = model::OpenCompound::What::Paragraph;
  open.paragraph = *block;
  // Place and angle are fixed by the local system of this call; matrix changes before EndObj do
  // not affect them.
  open.at = model::Local()({block->x, block->y});
  open.angle = model::Local().RotationDeg();
  model::RequireFinite("Paragraph", open.at);
  Doc().open.push_back(std::move(open));
  return 1;
}

int32_t TextLine(int32_t flags, int32_t, int32_t, const char* text) {
  model::OpenCompound* p = Top(model::OpenCompound::What::Paragraph);
  if (p == nullptr) return 0;
  // A null text still adds a run, an empty one, so the flags of that line are kept.
  p->runs.push_back({flags, text != nullptr ? text : ""});
  return 1;
}

HostRef Text(double x, double y, double angle, double height, double widthFactor, int32_t flags,
             const char* text) {
  model::RequireFinite("Text", {x, y, angle, height, widthFactor});
  const geom::Affine m = model::Local();
  // The place and angle are tried out on a loose object, so that a refused text never enters the
  // document or its open groups. An angle of 30 in a local system turned by 45 is stored as 75.
  model::Object t;
  t.at = m({x, y});
  t.angle = angle + m.RotationDeg();
  model::RequireFinite("Text", t);
  model::Object& o = model::Create(Kind::Text);
  o.at = t.at;
  o.angle = t.angle;
  o.height = height;
  o.widthFactor = widthFactor;
  o.textFlags = flags;
  o.runs.push_back({0, text != nullptr ? text : ""});
  return o.ref;
}

double GetTextLength(const char* text, int32_t) {
  return model::TextLength(text != nullptr ? text : "", Settings().textHeight);
}

// Answers two questions. A null buffer with size 0 and kind 0 asks for the type number alone;
// otherwise the record to fill is chosen by the object's kind together with the exact buffer size.
// Both return the type number, and 0 when nothing fits.
int32_t GetObjParam(HostRef object, void* buffer, int32_t size, int32_t kind) {
  model::Document& d = Doc();
  if (buffer == nullptr && size == 0 && kind == 0) {
    // The document reference is 0 until it is set, so the test against 0 keeps a null reference
    // from passing for the document.
    if (object != 0 && object == d.documentRef) return objtype::kDocument;
    if (model::FindGroup(object) != nullptr) return objtype::kGroup;
    const model::Object* o = Find(object);
    return o != nullptr ? model::TypeNumber(o->kind) : 0;
  }
  if (buffer == nullptr || kind != kParamRecord) return 0;
  if (object != 0 && object == d.documentRef && size == sizeof(DocumentBlock)) {
    DocumentBlock b{};
    b.type = static_cast<uint8_t>(d.type);
    std::memcpy(buffer, &b, sizeof b);
    return objtype::kDocument;
  }
  const model::Object* o = Find(object);
  if (o == nullptr) return 0;
  const int32_t type = model::TypeNumber(o->kind);
  if (o->kind == Kind::View && size == sizeof(ViewBlock)) {
    ViewBlock b{};
    const model::ViewData& v = o->viewData;
    b.state = v.state;
    b.x = v.x;
    b.y = v.y;
    b.scale = v.scale;
    b.angle = v.angle;
    b.flag = v.flag;
    CopyText(b.name, sizeof b.name, v.name);
    std::memcpy(buffer, &b, sizeof b);
    return type;
  }
  if (o->kind == Kind::SectionLine && size == sizeof(SectionLineBlock)) {
    SectionLineBlock b{};
    b.points = o->pointArray;
    b.texts = o->textArray;
    std::memcpy(buffer, &b, sizeof b);
    return type;
  }
  if (o->kind == Kind::Hatch && size == sizeof(HatchBlock)) {
    // A hatch is stored in its view's system, so origin, angle and step are converted for the
    // caller, while the width is handed out as stored. If the local system is scaled by 2 against
    // the view, a stored step of 10 reads as 5.
    const geom::Affine toLocal = model::ViewToLocal(o->view);
    const geom::Pt origin = toLocal(o->hatch.origin);
    HatchBlock b{};
    b.style = o->hatch.style;
    b.angle = o->hatch.angle + toLocal.RotationDeg();
    b.step = o->hatch.step * toLocal.ScaleFactor();
    b.width = o->hatch.width;
    b.x = origin.x;
    b.y = origin.y;
    b.boundary = o->hatch.boundary;
    std::memcpy(buffer, &b, sizeof b);
    return type;
  }
  // A segment can be asked for its end points with this size, or for its style alone with the
  // smaller record below.
  if (o->kind == Kind::Segment && size == sizeof(SegmentBlock)) {
    const geom::Curve c = model::LocalCurve(*o);
    SegmentBlock b{};
    b.x1 = c.p0.x;
    b.y1 = c.p0.y;
    b.x2 = c.p1.x;
    b.y2 = c.p1.y;
    b.style = static_cast<int16_t>(c.style);
    std::memcpy(buffer, &b, sizeof b);
    return type;
  }
  if (model::IsCurveKind(o->kind) && size == sizeof(CurveStyleBlock)) {
    CurveStyleBlock b{};
    b.style = static_cast<int16_t>(o->curve.style);
    std::memcpy(buffer, &b, sizeof b);
    return type;
  }
  return 0;
}

int32_t SetObjParam(HostRef object, const void* buffer, int32_t size, int32_t kind) {
  model::Object* o = Find(object);
  if (o == nullptr || buffer == nullptr || kind != kParamRecord) return 0;
  if (model::IsCurveKind(o->kind) && size == sizeof(CurveStyleBlock)) {
    CurveStyleBlock b;
    std::memcpy(&b, buffer, sizeof b);
    o->curve.style = b.style;
    return 1;
  }
  if (o->kind == Kind::Segment && size == sizeof(SegmentBlock)) {
    SegmentBlock b;
    std::memcpy(&b, buffer, sizeof b);
    model::RequireFinite("SetObjParam", {b.x1, b.y1, b.x2, b.y2});
    const geom::Affine toView = model::LocalToView(o->view);
    // Both ends are converted and checked before either is written, so a refused call leaves the
    // old segment whole.
    const geom::Pt p0 = toView({b.x1, b.y1}), p1 = toView({b.x2, b.y2});
    model::RequireFinite("SetObjParam", p0);
    model::RequireFinite("SetObjParam", p1);
    o->curve.p0 = p0;
    o->curve.p1 = p1;
    o->curve.style = b.style;
    return 1;
  }
  if (o->kind == Kind::View && size == sizeof(ViewBlock)) {
    ViewBlock b;
    std::memcpy(&b, buffer, sizeof b);
    model::RequireFinite("SetObjParam", {b.x, b.y, b.scale, b.angle});
    // Conversions elsewhere take the inverse of the view map, which needs a scale other than zero.
    if (!(b.scale > 0)) throw HostError("SetObjParam: the view scale must be above 0");
    model::ViewData& v = o->viewData;
    v.state = b.state;
    v.x = b.x;
    v.y = b.y;
    v.scale = b.scale;
    v.angle = b.angle;
    v.flag = b.flag;
    // The name may fill its field without a closing NUL, so the search for the end stops at the
    // field's size. The view's number is not in the record and stays as it is.
    v.name.assign(b.name, strnlen(b.name, sizeof b.name));
    return 1;
  }
  return 0;
}

}  // namespace host
