// The driver side of the stand-in: building documents for tests and shaftdraw, and reading back
// what the library drew.
#include "host/document.h"

#include <cstring>
#include <map>
#include <stdexcept>

#include "host/model.h"

namespace host {

using model::Doc;
using model::Find;
using model::FindGroup;

void ResetDocument(int32_t type) {
  // The check runs before anything is replaced, so a rejected type leaves the existing document as
  // it was.
  if (type < 1 || type > 3) throw HostError("ResetDocument: the document type is 1, 2 or 3");
  model::Document& d = Doc();
  d = model::Document{};
  // Type and reference are set after the assignment above, which would otherwise wipe them.
  d.type = type;
  d.documentRef = model::NewRef();
}

ViewRef AddView(const ViewSpec& spec) {
  // The current view is noted before CreateSheetView and put back after it, so adding a view never
  // changes where the caller is drawing.
  const ViewNumber current = Doc().current;
  ViewBlock b{};
  b.state = spec.state;
  b.x = spec.x;
  b.y = spec.y;
  b.scale = spec.scale;
  b.angle = spec.angle;
  b.flag = 1;
  // The block starts zeroed and at most size - 1 characters are copied, so the name stays
  // terminated; a longer name is cut.
  std::strncpy(b.name, spec.name.c_str(), sizeof b.name - 1);
  int32_t number = 0;
  const ViewRef v = CreateSheetView(&b, number);
  Doc().current = current;
  return v;
}

ViewRef NewShaftDocument(int32_t type, double scale, double x, double y) {
  ResetDocument(type);
  // A fragment gets no sheet view. Other bad types have already thrown in ResetDocument, so only 1
  // and 2 go on.
  if (type == 3) return 0;
  ViewSpec spec;
  spec.state = 3;
  spec.x = x;
  spec.y = y;
  spec.scale = scale;
  spec.name = "Main";
  const ViewRef v = AddView(spec);
  // AddView restores the earlier current view, so the new one has to be opened here; OpenView
  // takes the number, not the reference.
  OpenView(GetViewNumber(v));
  return v;
}

HostRef AddSectionLine(const std::vector<geom::Pt>& points,
                       const std::vector<DesignationItem>& items) {
  // All points are checked before the first array is created, so a point rejected here leaves no
  // half-filled array in the document.
  for (const geom::Pt& p : points) model::RequireFinite("AddSectionLine", {p.x, p.y});
  const ArrayRef pointArray = CreateArray(sizeof(ArrayPoint));
  std::vector<geom::Pt> inView;
  for (const geom::Pt& p : points) {
    // The mapped points serve twice: in the point array and, below, as the line's own polyline.
    // Both must stay in the same system and order.
    inView.push_back(model::Local()(p));
    const ArrayPoint item{inView.back().x, inView.back().y};
    AddArrayItem(pointArray, -1, &item);
  }
  const ArrayRef textArray = CreateArray(sizeof(TextItemBlock));
  for (const DesignationItem& it : items) {
    TextItemBlock item{};
    item.flags = it.flags;
    std::strncpy(item.text, it.text.c_str(), sizeof item.text - 1);
    AddArrayItem(textArray, -1, &item);
  }
  model::Object& o = model::Create(model::Kind::SectionLine);
  o.curve.kind = geom::CurveKind::Polyline;
  o.curve.pts = inView;
  o.curve.style = linestyle::kAxis;
  o.pointArray = pointArray;
  o.textArray = textArray;
  // The owner link can only be set now, because the line's reference does not exist until Create
  // has run.
  Doc().arrays[pointArray].owner = o.ref;
  return o.ref;
}

HostRef AddSectionLine(double x0, double y0, double x1, double y1,
                       const std::vector<DesignationItem>& items) {
  return AddSectionLine(std::vector<geom::Pt>{{x0, y0}, {x1, y1}}, items);
}

void SetCursorScript(const std::vector<geom::Pt>& sheetPoints) {
  // Replaces whatever is left of an earlier script; points are not appended to it.
  Doc().cursorScript.assign(sheetPoints.begin(), sheetPoints.end());
}

std::vector<CursorCall> CursorCalls() {
  return Doc().cursorCalls;
}

ViewNumber CurrentViewNumber() {
  return Doc().current;
}

ViewRef ViewByNumber(ViewNumber number) {
  // find is used because operator[] would insert an entry for an unknown number. Such a number
  // gives 0.
  auto it = Doc().viewsByNumber.find(number);
  return it == Doc().viewsByNumber.end() ? 0 : it->second;
}

std::vector<ViewRef> Views() {
  std::vector<ViewRef> out;
  for (const auto& [ref, o] : Doc().objects)
    if (o.kind == model::Kind::View) out.push_back(ref);
  return out;
}

ViewSpec ViewInfo(ViewRef view) {
  ViewSpec s;
  const model::Object* o = Find(view);
  // A missing reference or one that is not a view gives the default spec (state 0, scale 1, no
  // name). A real view may hold the same values, so check the reference first where the difference
  // matters.
  if (o == nullptr || o->kind != model::Kind::View) return s;
  const model::ViewData& v = o->viewData;
  s.state = v.state;
  s.x = v.x;
  s.y = v.y;
  s.scale = v.scale;
  s.angle = v.angle;
  s.name = v.name;
  return s;
}

namespace {

// Filter shared by Objects and ObjectsInView. Views and floating objects are refused before the
// type is looked at, so even objtype::kAny does not bring them in.
bool Placed(const model::Object& o, int32_t type) {
  if (o.kind == model::Kind::View || o.floating) return false;
  return type == objtype::kAny || model::TypeNumber(o.kind) == type;
}

}  // namespace

std::vector<HostRef> Objects(int32_t type) {
  std::vector<HostRef> out;
  for (const auto& [ref, o] : Doc().objects)
    if (Placed(o, type)) out.push_back(ref);
  return out;
}

std::vector<HostRef> ObjectsInView(ViewNumber view, int32_t type) {
  std::vector<HostRef> out;
  for (const auto& [ref, o] : Doc().objects)
    if (Placed(o, type) && o.view == view) out.push_back(ref);
  return out;
}

int32_t TypeOf(HostRef object) {
  return GetObjParam(object, nullptr, 0, 0);
}

// A missing object gives 0, which is also the number of the sheet itself.
ViewNumber ViewOf(HostRef object) {
  const model::Object* o = Find(object);
  return o != nullptr ? o->view : 0;
}

int32_t StyleOf(HostRef object) {
  const model::Object* o = Find(object);
  return o != nullptr && model::IsCurveKind(o->kind) ? o->curve.style : 0;
}

bool IsGroup(HostRef ref) {
  return FindGroup(ref) != nullptr;
}

bool IsTemporaryGroup(GroupRef group) {
  const model::Group* g = FindGroup(group);
  return g != nullptr && g->temporary;
}

std::string GroupName(GroupRef group) {
  const model::Group* g = FindGroup(group);
  return g != nullptr ? g->name : std::string();
}

std::vector<HostRef> GroupMembers(GroupRef group) {
  const model::Group* g = FindGroup(group);
  return g != nullptr ? g->members : std::vector<HostRef>{};
}

std::vector<GroupRef> GroupsHolding(HostRef object) {
  std::vector<GroupRef> out;
  for (const auto& [ref, g] : Doc().groups)
    if (g.memberSet.count(object) != 0) out.push_back(ref);
  return out;
}

std::vector<HostRef> MacroMembers(HostRef macro) {
  const model::Object* o = Find(macro);
  return o != nullptr && o->kind == model::Kind::Macro ? o->members : std::vector<HostRef>{};
}

// 0 covers both an object outside any macro and one that does not exist.
HostRef MacroOf(HostRef object) {
  const model::Object* o = Find(object);
  return o != nullptr ? o->macro : 0;
}

bool IsHighlighted(HostRef object) {
  const model::Object* o = Find(object);
  return o != nullptr && o->highlighted;
}

geom::Curve SheetCurve(HostRef object) {
  const model::Object* o = Find(object);
  if (o == nullptr) return {};
  if (model::IsCurveKind(o->kind) || o->kind == model::Kind::SectionLine)
    return model::SheetCurveOf(*o);
  return {};
}

std::vector<geom::Curve> SheetCurves(HostRef object) {
  std::vector<geom::Curve> out;
  // A group or macro is expanded to its leaves first. Each leaf is then mapped with its own view's
  // transform, since members of one group may lie in different views. Texts and other leaves
  // without curves add nothing.
  for (HostRef leaf : model::Leaves(object, /*withMacros=*/false)) {
    const model::Object* o = Find(leaf);
    if (o == nullptr) continue;
    const geom::Affine m = model::ViewMap(o->view);
    if (model::IsCurveKind(o->kind) || o->kind == model::Kind::SectionLine) {
      out.push_back(geom::Transform(o->curve, m));
    } else if (o->kind == model::Kind::Hatch) {
      for (const geom::Curve& c : o->hatch.lines) out.push_back(geom::Transform(c, m));
    } else if (o->kind == model::Kind::Contour) {
      // Contour pieces pass through SpanPolyline before they are mapped, whereas DumpDocument
      // transforms and prints the piece itself.
      for (const geom::Curve& c : o->pieces)
        out.push_back(geom::Transform(geom::SpanPolyline(c), m));
    }
  }
  return out;
}

TextInfo SheetText(HostRef object) {
  TextInfo t;
  const model::Object* o = Find(object);
  if (o == nullptr || (o->kind != model::Kind::Text && o->kind != model::Kind::Paragraph)) return t;
  for (const model::TextRun& r : o->runs) t.text += r.text;
  const geom::Affine m = model::ViewMap(o->view);
  t.at = m(o->at);
  // The view's rotation is added without reducing the sum: 350 in a view turned by 20 gives 370.
  // DumpDocument brings its angles into one turn itself.
  t.angle = o->angle + m.RotationDeg();
  // Text height is already a sheet size, so the view's scale is not applied: 5 stays 5 in a view
  // of scale 2.
  t.height = o->height;
  t.widthFactor = o->widthFactor;
  return t;
}

HatchBlock HatchParams(HostRef hatch) {
  HatchBlock b{};
  const model::Object* o = Find(hatch);
  if (o == nullptr || o->kind != model::Kind::Hatch) return b;
  b.style = o->hatch.style;
  b.angle = o->hatch.angle;
  b.step = o->hatch.step;
  b.width = o->hatch.width;
  b.x = o->hatch.origin.x;
  b.y = o->hatch.origin.y;
  b.boundary = o->hatch.boundary;
  return b;
}

std::vector<AttributeInfo> Attributes(HostRef object) {
  std::vector<AttributeInfo> out;
  const std::vector<model::Attribute>* attrs = nullptr;
  if (const model::Object* o = Find(object)) attrs = &o->attrs;
  // The reference may name an object or a group; if both lookups succeed, the group's attributes
  // win.
  if (const model::Group* g = FindGroup(object)) attrs = &g->attrs;
  if (attrs == nullptr) return out;
  for (const model::Attribute& a : *attrs) {
    AttributeInfo info;
    info.type = a.type;
    std::memcpy(info.keys, a.keys, sizeof info.keys);
    info.value = a.value;
    out.push_back(std::move(info));
  }
  return out;
}

int32_t RefreshCount() {
  return Doc().refreshCount;
}

int32_t TaskAccess() {
  return Doc().taskAccess;
}

std::vector<HostRef> ClipboardObjects() {
  std::vector<HostRef> out;
  // The first entry of a tree stands for the whole copied object. front() needs every tree to hold
  // at least one entry.
  for (const auto& tree : Doc().clipboard) out.push_back(tree.front().ref);
  return out;
}

}  // namespace host

namespace host {

render::RenderList RenderListOf() {
  render::RenderList list;
  std::map<ViewNumber, geom::Box> boxes;
  for (const auto& [ref, o] : Doc().objects) {
    if (o.kind == model::Kind::View || o.floating) continue;
    const geom::Affine m = model::ViewMap(o.view);
    // Indexing creates the view's box even if the object adds nothing to it; views left with an
    // empty box are dropped in the frame loop.
    geom::Box& box = boxes[o.view];
    switch (o.kind) {
      case model::Kind::Segment:
      case model::Kind::Circle:
      case model::Kind::Arc:
      case model::Kind::Bezier:
      case model::Kind::Polygon:
      case model::Kind::SectionLine: {
        list.curves.push_back(geom::Transform(o.curve, m));
        box.Add(geom::Bounds(list.curves.back()));
        break;
      }
      case model::Kind::PointMark:
        list.marks.push_back({m(o.curve.p0)});
        box.Add(list.marks.back().at);
        break;
      case model::Kind::Hatch:
        // Only the end points of a hatch line are kept, and they do not widen the view's box.
        for (const geom::Curve& c : o.hatch.lines) {
          const geom::Curve s = geom::Transform(c, m);
          list.hatches.push_back({s.p0, s.p1});
        }
        break;
      case model::Kind::Text:
      case model::Kind::Paragraph: {
        const TextInfo t = SheetText(ref);
        list.texts.push_back({t.text, t.at, t.height, t.angle, t.widthFactor});
        // Only the start of the baseline counts for the frame, so a long text may run past it.
        box.Add(t.at);
        break;
      }
      // A macro draws nothing itself: its members are objects of their own and are met by this
      // same loop.
      case model::Kind::Contour:
      case model::Kind::Macro:
      case model::Kind::View:
        break;
    }
  }
  for (const auto& [number, box] : boxes) {
    // View 0 is the sheet, which gets no frame.
    if (number == 0 || box.empty) continue;
    const model::Object* v = Find(ViewByNumber(number));
    if (v == nullptr) continue;
    // Margin in sheet units, whatever the view's scale. A box from (10, 0) to (30, 20) gives a
    // frame from (5, -5) to (35, 25), parallel to the sheet axes even for a turned view.
    const double pad = 5;
    list.frames.push_back({{{box.x0 - pad, box.y0 - pad},
                            {box.x1 + pad, box.y0 - pad},
                            {box.x1 + pad, box.y1 + pad},
                            {box.x0 - pad, box.y1 + pad}},
                           v->viewData.name});
  }
  return list;
}

void RenderDocument(const std::string& path, const render::RenderSettings& settings) {
  const render::RenderList list = RenderListOf();
  // The length test comes first because size() - 4 would wrap round for a shorter path. The
  // comparison is case-sensitive: "a.PNG" is written as SVG.
  const bool png = path.size() >= 4 && path.compare(path.size() - 4, 4, ".png") == 0;
  // Two handlers are needed because invalid_argument is a logic_error, not a runtime_error. Other
  // exceptions pass through unchanged.
  try {
    if (png)
      render::RenderPng(list, path, settings);
    else
      render::RenderSvg(list, path, settings);
  } catch (const std::invalid_argument& e) {
    throw HostError(std::string("render: ") + e.what());
  } catch (const std::runtime_error& e) {
    throw HostError(std::string("render: ") + e.what());
  }
}

}  // namespace host
