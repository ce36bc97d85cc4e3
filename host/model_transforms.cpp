// Moving, turning, mirroring and copying objects, groups and macros; geometry read back in the
// local or the sheet system.
#include <cmath>
#include <cstring>
#include <unordered_set>

#include "host/model.h"

namespace host {
namespace model {

namespace {

// The direction `deg` mapped by the linear part of m.
double MapAngle(const geom::Affine& m, double deg) {
  // Maps the unit vector and reads its angle back, which also works for mirrors, where adding a
  // rotation would not: a mirror in the x axis turns 30 into -30. The result lies within -180 to
  // 180, so 270 under the identity comes back as -90.
  const double x = Cos(deg), y = Sin(deg);
  return std::atan2(m.c * x + m.d * y, m.a * x + m.b * y) * 180.0 / M_PI;
}

}  // namespace

// Copies the curve's points back into the array the object was made from. Does nothing if that
// array is gone or its items are not the size of an ArrayPoint; when the lengths differ, the
// shorter one decides.
void RewritePointArray(const Object& o) {
  auto it = Doc().arrays.find(o.pointArray);
  if (it == Doc().arrays.end() || it->second.itemSize != sizeof(ArrayPoint)) return;
  auto& items = it->second.items;
  for (size_t i = 0; i < items.size() && i < o.curve.pts.size(); ++i) {
    ArrayPoint p{o.curve.pts[i].x, o.curve.pts[i].y};
    std::memcpy(items[i].data(), &p, sizeof p);
  }
}

// Here m works in the object's own view system, not in the local one; TransformObject does the
// conversion.
void TransformInView(Object& o, const geom::Affine& m) {
  const double size = m.ScaleFactor();
  switch (o.kind) {
    case Kind::Segment:
    case Kind::Circle:
    case Kind::Arc:
    case Kind::Bezier:
    case Kind::PointMark:
    case Kind::Polygon:
      o.curve = geom::Transform(o.curve, m);
      return;
    case Kind::Contour:
      for (geom::Curve& c : o.pieces) c = geom::Transform(c, m);
      return;
    case Kind::Text:
    case Kind::Paragraph:
      // The text height is not touched here; TransformObject scales it.
      o.at = m(o.at);
      o.angle = MapAngle(m, o.angle);
      return;
    case Kind::Hatch:
      // Lines, origin, angle and step must change together, or the stored parameters would no
      // longer describe the lines.
      for (geom::Curve& c : o.hatch.lines) c = geom::Transform(c, m);
      o.hatch.origin = m(o.hatch.origin);
      o.hatch.angle = MapAngle(m, o.hatch.angle);
      o.hatch.step *= size;
      return;
    case Kind::SectionLine:
      o.curve = geom::Transform(o.curve, m);
      return;
    case Kind::View: {
      // Only the view's placement changes. Its objects keep their coordinates and follow on the
      // sheet through ViewMap.
      ViewData& v = o.viewData;
      const geom::Pt origin = m({v.x, v.y});
      v.x = origin.x;
      v.y = origin.y;
      v.angle += m.RotationDeg();
      v.scale *= size;
      return;
    }
    case Kind::Macro:
      return;  // a macro has no geometry of its own; callers expand it to its members
  }
}

void TransformObject(Object& o, const geom::Affine& local) {
  // From view to local, apply the map, then back to the view. With an empty stack, view 0 current
  // and the object in an unturned view of scale 2, a move by 10 becomes a move by 5 in the
  // object's coordinates.
  const geom::Affine m = LocalToView(o.view) * local * ViewToLocal(o.view);
  TransformInView(o, m);
  if ((o.kind == Kind::Text || o.kind == Kind::Paragraph)) o.height *= local.ScaleFactor();
}

namespace {

// Appends a copy of src and then, depth first, of its members. Objects and attributes get new
// references; groups and highlighting are not carried over.
void CloneInto(const Object& src, HostRef macro, std::vector<Object>& out) {
  Document& d = Doc();
  Object copy = src;
  copy.ref = NewRef();
  copy.macro = macro;
  copy.groups.clear();
  copy.highlighted = false;
  for (Attribute& a : copy.attrs) a.ref = NewRef();
  copy.members.clear();
  // An index rather than a reference, because the recursive calls grow `out` and may move its
  // elements.
  const size_t at = out.size();
  out.push_back(std::move(copy));
  if (src.kind == Kind::Macro) {
    for (HostRef m : src.members) {
      auto it = d.objects.find(m);
      if (it == d.objects.end()) continue;
      // The member's reference is known in advance, as CloneInto takes its new reference before
      // any other. With nextRef at 100 and no attributes, a macro of two plain members becomes 100
      // and its copies 101 and 102.
      out[at].members.push_back(d.nextRef);
      CloneInto(it->second, out[at].ref, out);
    }
  }
}

}  // namespace

std::vector<Object> CloneTree(HostRef ref) {
  std::vector<Object> out;
  const Object* o = Find(ref);
  // Views are not copied: the result is empty, as for an unknown reference.
  if (o == nullptr || o->kind == Kind::View) return out;
  CloneInto(*o, 0, out);
  return out;
}

geom::Curve LocalCurve(const Object& o) {
  return geom::Transform(o.curve, ViewToLocal(o.view));
}

geom::Curve SheetCurveOf(const Object& o) {
  return geom::Transform(o.curve, ViewMap(o.view));
}

// The objects to copy for a group: its members, leaving out those that a selected macro
// already takes along.
std::vector<HostRef> CopyRoots(HostRef ref) {
  std::vector<HostRef> roots;
  const Group* g = FindGroup(ref);
  if (g == nullptr) return {ref};
  std::unordered_set<HostRef> chosen(g->members.begin(), g->members.end());
  for (HostRef m : g->members) {
    const Object* o = Find(m);
    if (o == nullptr || o->kind == Kind::View) continue;
    bool insideChosen = false;
    // Climbs the whole chain of enclosing macros, so a member nested several levels below a chosen
    // macro is left out too. Otherwise it would be copied twice, once inside the macro and once
    // alone.
    for (HostRef up = o->macro; up != 0;) {
      if (chosen.count(up) != 0) {
        insideChosen = true;
        break;
      }
      const Object* parent = Find(up);
      up = parent != nullptr ? parent->macro : 0;
    }
    if (!insideChosen) roots.push_back(m);
  }
  return roots;
}

namespace {

// Applies a local map to everything the reference stands for; 0 when there is nothing.
int32_t TransformAll(const char* call, HostRef ref, const geom::Affine& local) {
  if (Find(ref) == nullptr && FindGroup(ref) == nullptr) return 0;
  // Macros are left out of the list because they have no geometry; their members are in it.
  TransformAllOrNothing(call, Leaves(ref, /*withMacros=*/false),
                        [&local](Object& o) { TransformObject(o, local); });
  return 1;
}

// A copy of one root with a local map applied, root first, not yet in the document.
std::vector<Object> TransformedTree(const char* call, HostRef root, const geom::Affine& local) {
  std::vector<Object> tree = CloneTree(root);
  for (Object& o : tree) {
    // The copy is not in the document yet, which is fine: the transform needs only the object's
    // own data and its view number.
    if (o.kind != Kind::Macro) TransformObject(o, local);
    RequireFinite(call, o);
  }
  return tree;
}

// Puts a transformed tree into the document; returns the root's reference.
HostRef AdoptTree(std::vector<Object> tree) {
  Document& d = Doc();
  // Members go in directly, as their macro links were set while cloning. Only the root passes
  // through Adopt and joins what is open now. The tree must not be empty, which Copy ensures.
  for (size_t i = 1; i < tree.size(); ++i) {
    const HostRef r = tree[i].ref;
    d.objects.insert_or_assign(r, std::move(tree[i]));
  }
  return Adopt(std::move(tree[0]));
}

HostRef Copy(const char* call, HostRef object, const geom::Affine& local) {
  // A single object or macro yields the reference of its copy; a group yields a new group holding
  // the copies.
  const bool single = Find(object) != nullptr;
  if (!single && FindGroup(object) == nullptr) return 0;
  const std::vector<HostRef> roots = single ? std::vector<HostRef>{object} : CopyRoots(object);
  // Every copy is made and checked before the first one joins the document; a refused copy
  // leaves the references unused too.
  std::vector<std::vector<Object>> trees;
  const HostRef nextRef = Doc().nextRef;
  try {
    for (HostRef r : roots) {
      std::vector<Object> tree = TransformedTree(call, r, local);
      if (!tree.empty()) trees.push_back(std::move(tree));
    }
  } catch (const HostError&) {
    Doc().nextRef = nextRef;
    throw;
  }
  if (single) return trees.empty() ? 0 : AdoptTree(std::move(trees.front()));
  std::vector<HostRef> copies;
  for (std::vector<Object>& tree : trees) copies.push_back(AdoptTree(std::move(tree)));
  // The new group is made even when nothing could be copied, so a known group does not return 0.
  Group g;
  g.ref = NewRef();
  for (HostRef c : copies) {
    if (g.memberSet.insert(c).second) {
      g.members.push_back(c);
      Find(c)->groups.insert(g.ref);
    }
  }
  // Read before g is moved from.
  const GroupRef ref = g.ref;
  Doc().groups.emplace(ref, std::move(g));
  return ref;
}

}  // namespace
}  // namespace model

int32_t MoveObj(HostRef object, double dx, double dy) {
  model::RequireFinite("MoveObj", {dx, dy});
  return model::TransformAll("MoveObj", object, geom::Affine::Translate(dx, dy));
}

int32_t Rotate(HostRef object, double xc, double yc, double angle) {
  model::RequireFinite("Rotate", {xc, yc, angle});
  return model::TransformAll("Rotate", object, model::RotationAbout(xc, yc, angle));
}

// Turns a bare point and leaves the document alone. The inputs are taken by value, so the outputs
// may be the same variables as x and y.
void Rotate(double x, double y, double xc, double yc, double angle, double& xOut, double& yOut) {
  model::RequireFinite("Rotate", {x, y, xc, yc, angle});
  const geom::Pt p = model::RotationAbout(xc, yc, angle)({x, y});
  xOut = p.x;
  yOut = p.y;
}

HostRef tvCopyObj(HostRef object, double baseX, double baseY, double targetX, double targetY,
                  double scale, double angle) {
  model::RequireFinite("tvCopyObj", {baseX, baseY, targetX, targetY, scale, angle});
  // Read from right to left: base to the zero point, scale, shift to the target, turn about the
  // target. The base point therefore lands on the target. With base (1, 1), target (10, 0), scale
  // 2 and 90 degrees, (2, 1) goes to (1, 0), (2, 0), (12, 0) and finally (10, 2).
  const geom::Affine m = model::RotationAbout(targetX, targetY, angle) *
                         geom::Affine::Translate(targetX, targetY) * geom::Affine::Scale(scale) *
                         geom::Affine::Translate(-baseX, -baseY);
  return model::Copy("tvCopyObj", object, m);
}

HostRef tvSymmetryObj(HostRef object, double x1, double y1, double x2, double y2, int32_t copy) {
  model::RequireFinite("tvSymmetryObj", {x1, y1, x2, y2});
  if (x1 == x2 && y1 == y2) return 0;  // no axis
  geom::Affine m = geom::Affine::Mirror(x1, y1, x2, y2);
  // Exact reflections about axis-parallel lines keep coordinates exact.
  if (x1 == x2) m = {-1, 0, 0, 1, 2 * x1, 0};
  if (y1 == y2) m = {1, 0, 0, -1, 0, 2 * y1};
  // Only the value 1 makes a copy; any other mirrors the object itself and returns its own
  // reference.
  if (copy == 1) return model::Copy("tvSymmetryObj", object, m);
  return model::TransformAll("tvSymmetryObj", object, m) != 0 ? object : 0;
}

int32_t LightObj(HostRef object, int32_t on) {
  if (model::Find(object) == nullptr && model::FindGroup(object) == nullptr) return 0;
  // Macros are included so that the macro object carries the flag as well as its members.
  for (HostRef leaf : model::Leaves(object, /*withMacros=*/true)) {
    if (model::Object* o = model::Find(leaf)) o->highlighted = on != 0;
  }
  return 1;
}

}  // namespace host
