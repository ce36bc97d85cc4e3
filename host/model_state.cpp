// The document singleton, references, coordinate systems, object creation and removal, and the
// settings of the stand-in.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "host/flat_map.h"
#include "host/model.h"
#include "host/render.h"

#ifndef SHAFT_DEFAULT_DATA_DIR
// Fallback for builds that do not define the directory themselves. It is a relative path, so it is
// looked up from the process's working directory.
#define SHAFT_DEFAULT_DATA_DIR "data"
#endif

namespace host::model {

// Built on the first call and shared by the whole process; the functions here all reach their
// state through it.
Document& Doc() {
  static Document doc;
  return doc;
}

// References come from one rising counter, and erasing an object does not give its number back.
// The check comes before the increment, so the counter cannot overflow.
HostRef NewRef() {
  Document& d = Doc();
  if (d.nextRef == INT32_MAX) throw HostError("host: out of references");
  return d.nextRef++;
}

// Throws on the first infinity or NaN, naming the host call. Callers run it before they change the
// document, so a refused call leaves nothing half done.
void RequireFinite(const char* call, std::initializer_list<double> values) {
  for (double v : values) {
    if (!std::isfinite(v)) throw HostError(std::string(call) + ": coordinate is not finite");
  }
}

int32_t TypeNumber(Kind kind) {
  switch (kind) {
    case Kind::Segment:
      return objtype::kSegment;
    case Kind::Circle:
      return objtype::kCircle;
    case Kind::Arc:
      return objtype::kArc;
    case Kind::Bezier:
      return objtype::kBezier;
    case Kind::PointMark:
      return objtype::kPointMark;
    case Kind::Polygon:
      return objtype::kPolygon;
    case Kind::Text:
      return objtype::kText;
    case Kind::Paragraph:
      return objtype::kParagraph;
    case Kind::Hatch:
      return objtype::kHatch;
    case Kind::Contour:
      return objtype::kContour;
    case Kind::SectionLine:
      return objtype::kSectionLine;
    case Kind::Macro:
      return objtype::kMacro;
    case Kind::View:
      return objtype::kView;
  }
  return 0;
}

// True for the kinds that the region functions may treat as a plain curve. A section line also
// keeps geometry in `curve`, yet counts as false here, so a false answer does not mean that
// `curve` is unused.
bool IsCurveKind(Kind kind) {
  switch (kind) {
    case Kind::Segment:
    case Kind::Circle:
    case Kind::Arc:
    case Kind::Bezier:
    case Kind::PointMark:
    case Kind::Polygon:
      return true;
    case Kind::Text:
    case Kind::Paragraph:
    case Kind::Hatch:
    case Kind::Contour:
    case Kind::SectionLine:
    case Kind::Macro:
    case Kind::View:
      return false;
  }
  return false;
}

double Cos(double deg) {
  // Whole turns taken off exactly, so that a finite angle of any size has a finite cosine.
  deg = std::fmod(deg, 360.0);
  const double q = deg / 90.0;
  // Quarter turns are answered from a table because M_PI is rounded and std::cos would give a tiny
  // non-zero value at 90. After fmod, q lies between -4 and 4. Adding 4 lifts the negative
  // remainder: -90 gives q = -1, then case 3, so 0; 450 becomes 90, case 1, also 0.
  if (q == std::floor(q) && std::fabs(q) < 1e9) {
    switch (((static_cast<long long>(q) % 4) + 4) % 4) {
      case 0:
        return 1;
      case 1:
        return 0;
      case 2:
        return -1;
      case 3:
        return 0;
    }
  }
  return std::cos(deg * M_PI / 180.0);
}

// Same reduction as Cos with the table shifted by a quarter: -90 gives case 3 and so exactly -1.
double Sin(double deg) {
  deg = std::fmod(deg, 360.0);
  const double q = deg / 90.0;
  if (q == std::floor(q) && std::fabs(q) < 1e9) {
    switch (((static_cast<long long>(q) % 4) + 4) % 4) {
      case 0:
        return 0;
      case 1:
        return 1;
      case 2:
        return 0;
      case 3:
        return -1;
    }
  }
  return std::sin(deg * M_PI / 180.0);
}

// The last two terms keep the centre where it is. For centre (10, 0) and 90 degrees the shift is
// (10, -10), and (10, 0) maps to (0 + 10, 10 - 10), itself again.
geom::Affine RotationAbout(double xc, double yc, double deg) {
  const double c = Cos(deg), s = Sin(deg);
  // T(c) * R * T(-c)
  return {c, -s, s, c, xc - c * xc + s * yc, yc - s * xc - c * yc};
}

// Maps a view's own coordinates to the sheet: scale and turn, then shift to the view's origin.
// With origin (100, 50), scale 2 and angle 0, (3, 4) becomes (106, 58). View 0 is the sheet
// itself, and an unknown number also gives the identity.
geom::Affine ViewMap(ViewNumber view) {
  if (view == 0) return {};
  const Document& d = Doc();
  auto it = d.viewsByNumber.find(view);
  if (it == d.viewsByNumber.end()) return {};
  auto obj = d.objects.find(it->second);
  if (obj == d.objects.end()) return {};
  const ViewData& v = obj->second.viewData;
  const double c = Cos(v.angle) * v.scale, s = Sin(v.angle) * v.scale;
  return {c, -s, s, c, v.x, v.y};
}

// The top entry alone is enough, since each pushed matrix was already multiplied by the one below
// it.
geom::Affine Local() {
  const Document& d = Doc();
  return d.stack.empty() ? geom::Affine{} : d.stack.back();
}

geom::Affine LocalToView(ViewNumber view) {
  const ViewNumber cur = Doc().current;
  if (view == cur) return Local();
  // Read from right to left: local to current view, to sheet, to the wanted view. The shortcut
  // above avoids the rounding of a map multiplied by its own inverse.
  return ViewMap(view).Inverse() * ViewMap(cur) * Local();
}

geom::Affine ViewToLocal(ViewNumber view) {
  return LocalToView(view).Inverse();
}

// Null when the reference is unknown. The pointer leads into the document's own container, so look
// the object up again after adding or erasing objects.
Object* Find(HostRef ref) {
  auto& objects = Doc().objects;
  auto it = objects.find(ref);
  return it == objects.end() ? nullptr : &it->second;
}

Group* FindGroup(HostRef ref) {
  auto& groups = Doc().groups;
  auto it = groups.find(ref);
  return it == groups.end() ? nullptr : &it->second;
}

// A linear search through the attributes of every object and then every group; 0 stands for no
// attribute.
const Attribute* FindAttr(AttrRef ref) {
  if (ref == 0) return nullptr;
  for (auto& [r, o] : Doc().objects) {
    for (const Attribute& a : o.attrs)
      if (a.ref == ref) return &a;
  }
  for (auto& [r, g] : Doc().groups) {
    for (const Attribute& a : g.attrs)
      if (a.ref == ref) return &a;
  }
  return nullptr;
}

namespace {

// The innermost open macro, 0 for none.
HostRef OpenMacro() {
  const auto& open = Doc().open;
  for (auto it = open.rbegin(); it != open.rend(); ++it) {
    if (it->what == OpenCompound::What::Macro) return it->macro;
  }
  return 0;
}

// Records membership on both sides, in the group or macro and in the object, because EraseMany
// uses the object's side to find the lists it must clean. An object joins every open group but
// only the innermost macro.
void JoinOpen(Object& o) {
  Document& d = Doc();
  for (GroupRef g : d.openGroups) {
    Group* group = FindGroup(g);
    if (group == nullptr) continue;
    // The set guards the list: a reference is appended only when it is new, so `members` keeps
    // insertion order without duplicates.
    if (group->memberSet.insert(o.ref).second) {
      group->members.push_back(o.ref);
      o.groups.insert(g);
    }
  }
  const HostRef m = OpenMacro();
  // An open macro must not become its own member.
  if (m != 0 && m != o.ref) {
    if (Object* macro = Find(m)) {
      o.macro = m;
      macro->members.push_back(o.ref);
    }
  }
}

}  // namespace

Object& Create(Kind kind) {
  Document& d = Doc();
  Object o;
  o.ref = NewRef();
  o.kind = kind;
  o.view = d.current;
  // Taken before the move, since the order in which the arguments of emplace are evaluated is not
  // fixed.
  const HostRef ref = o.ref;
  Object& placed = d.objects.emplace(ref, std::move(o)).first->second;
  JoinOpen(placed);
  return placed;
}

// Stores an object that already carries its reference, replacing any entry under it. Group links
// are dropped and made anew from the groups open now; `macro` changes only if a macro is open.
HostRef Adopt(Object object) {
  Document& d = Doc();
  object.groups.clear();
  const HostRef ref = object.ref;
  Object& placed = d.objects.insert_or_assign(ref, std::move(object)).first->second;
  JoinOpen(placed);
  return ref;
}

void EraseMany(const std::vector<HostRef>& refs) {
  Document& d = Doc();
  // Everything that goes: the objects, a macro's members, a view's objects.
  std::unordered_set<HostRef> gone;
  std::vector<HostRef> todo(refs.begin(), refs.end());
  while (!todo.empty()) {
    const HostRef ref = todo.back();
    todo.pop_back();
    const Object* o = Find(ref);
    // Skipping references already collected makes duplicates in the input harmless and ends the
    // loop even if members refer back to each other.
    if (o == nullptr || !gone.insert(ref).second) continue;
    if (o->kind == Kind::Macro) todo.insert(todo.end(), o->members.begin(), o->members.end());
    if (o->kind == Kind::View) {
      const ViewNumber n = o->viewData.number;
      // A view takes along every object drawn in it except other views. If it was the current
      // view, drawing falls back to view 0.
      for (const auto& [r, obj] : d.objects)
        if (obj.kind != Kind::View && obj.view == n) todo.push_back(r);
      d.viewsByNumber.erase(n);
      if (d.current == n) d.current = 0;
    }
  }
  // One pass over each group and macro that loses members.
  std::unordered_set<GroupRef> groups;
  std::unordered_set<HostRef> macros;
  for (HostRef ref : gone) {
    // Nothing has been erased yet, so each collected reference is still present and its links can
    // be read.
    const Object& o = d.objects.at(ref);
    groups.insert(o.groups.begin(), o.groups.end());
    // A macro that is going too needs no clean-up of its member list.
    if (o.macro != 0 && gone.count(o.macro) == 0) macros.insert(o.macro);
  }
  auto isGone = [&](HostRef r) { return gone.count(r) != 0; };
  for (GroupRef g : groups) {
    Group* group = FindGroup(g);
    if (group == nullptr) continue;
    group->members.erase(std::remove_if(group->members.begin(), group->members.end(), isGone),
                         group->members.end());
    for (HostRef r : gone) group->memberSet.erase(r);
  }
  for (HostRef m : macros) {
    if (Object* macro = Find(m)) {
      macro->members.erase(std::remove_if(macro->members.begin(), macro->members.end(), isGone),
                           macro->members.end());
    }
  }
  // Last, because the steps above still read the objects.
  for (HostRef ref : gone) d.objects.erase(ref);
}

void Erase(HostRef ref) {
  EraseMany({ref});
}

// Removes the group only; its members stay in the document and merely lose the link to it.
void EraseGroup(GroupRef ref) {
  Document& d = Doc();
  Group* g = FindGroup(ref);
  if (g == nullptr) return;
  for (HostRef m : g->members) {
    if (Object* o = Find(m)) o->groups.erase(ref);
  }
  if (!g->name.empty()) {
    auto it = d.names.find(g->name);
    // The name may by now belong to another group, so it is released only while it still leads to
    // this one.
    if (it != d.names.end() && it->second == ref) d.names.erase(it);
  }
  d.openGroups.erase(std::remove(d.openGroups.begin(), d.openGroups.end(), ref),
                     d.openGroups.end());
  d.groups.erase(ref);
}

namespace {

using RefSet = FlatMap<uint64_t, bool, U64Hash>;

// Expands groups and macros depth first. For a group of A and macro M, where M holds A and B, the
// result is A, B, or A, M, B with macros: `seen` drops the second A.
void CollectLeaves(HostRef ref, bool withMacros, RefSet& seen, std::vector<HostRef>& out) {
  if (Group* g = FindGroup(ref)) {
    const std::vector<HostRef> members = g->members;
    for (HostRef m : members) CollectLeaves(m, withMacros, seen, out);
    return;
  }
  Object* o = Find(ref);
  if (o == nullptr || !seen.TryEmplace(static_cast<uint64_t>(ref), true).second) return;
  if (o->kind == Kind::Macro) {
    if (withMacros) out.push_back(ref);
    for (HostRef m : o->members) CollectLeaves(m, withMacros, seen, out);
    return;
  }
  out.push_back(ref);
}

}  // namespace

std::vector<HostRef> Leaves(HostRef ref, bool withMacros) {
  RefSet seen;
  std::vector<HostRef> out;
  // Room for a group's own members, so that a large flat group is not grown leaf by leaf.
  if (const Group* g = FindGroup(ref)) {
    seen.Reserve(g->members.size());
    out.reserve(g->members.size());
  }
  CollectLeaves(ref, withMacros, seen, out);
  return out;
}

double TextLength(const std::string& text, double height) {
  try {
    return render::TextWidth(text, height, Settings().fontFamily);
  } catch (const std::invalid_argument& e) {
    // Turned into the host's own error type, so callers need to catch only one.
    throw HostError(std::string("GetTextLength: ") + e.what());
  }
}

}  // namespace host::model

namespace host {

namespace {

HostSettings Defaults() {
  HostSettings def;
  def.systemDir = std::string(SHAFT_DEFAULT_DATA_DIR) + "/host";
  const char* cache = std::getenv("SHAFT_REGION_CACHE");
  // Only the exact text "off" disables the cache; any other value, or none, leaves the default.
  if (cache != nullptr && std::string_view(cache) == "off") def.regionCache = false;
  return def;
}

}  // namespace

HostSettings& Settings() {
  static HostSettings s = Defaults();
  return s;
}

// Reads the environment again and assigns in place, so references obtained from Settings() stay
// valid.
void ResetSettings() {
  Settings() = Defaults();
}

}  // namespace host
