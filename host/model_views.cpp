// The document record, sheet views, view switching and conversion, and object iterators.
#include <cstring>

#include "host/model.h"

namespace host {

using model::Doc;
using model::Find;
using model::FindGroup;

// Works on the single document that Doc() returns: it creates and switches sheet views, converts
// points between the current view and the sheet, and walks objects by iterator. A view is itself
// an object, reached by number through viewsByNumber, and the document's current number decides
// which view the conversions and a parentless iterator use. CreateIterator stores a list of refs
// taken at that moment; Step then moves through it for both Move functions until DeleteIterator
// drops it.
HostRef tvGetCurrentDocument(int32_t) {
  return Doc().documentRef;
}

// The number is zeroed before any check, so a refused or throwing call leaves 0 there. On success
// the new view also becomes the current one.
ViewRef CreateSheetView(const ViewBlock* block, int32_t& number) {
  number = 0;
  model::Document& d = Doc();
  if (block == nullptr || d.type == 3) return 0;  // a fragment has no sheet views
  model::RequireFinite("CreateSheetView", {block->x, block->y, block->scale, block->angle});
  // Written as a negation so that a NaN scale is refused along with zero and negative ones.
  if (!(block->scale > 0)) throw HostError("CreateSheetView: the view scale must be above 0");
  model::Object v;
  v.ref = model::NewRef();
  v.kind = model::Kind::View;
  // A view lies in no view itself; GetViewNumber and InView treat this kind apart instead of
  // reading the field.
  v.view = 0;
  model::ViewData& data = v.viewData;
  data.number = d.nextViewNumber++;
  data.state = block->state;
  data.x = block->x;
  data.y = block->y;
  data.scale = block->scale;
  data.angle = block->angle;
  data.flag = block->flag;
  // The length is bounded by the array, so a name that fills it needs no terminator.
  data.name.assign(block->name, strnlen(block->name, sizeof block->name));
  const ViewRef ref = v.ref;
  number = data.number;
  d.viewsByNumber[data.number] = ref;
  d.objects.emplace(ref, std::move(v));
  d.current = number;
  return ref;
}

// Returns 0 both for number 0 and for an unknown number, but only the first changes the current
// view.
ViewRef OpenView(ViewNumber number) {
  model::Document& d = Doc();
  if (number == 0) {
    d.current = 0;
    return 0;
  }
  auto it = d.viewsByNumber.find(number);
  if (it == d.viewsByNumber.end()) return 0;
  d.current = number;
  return it->second;
}

ViewNumber GetViewNumber(HostRef object) {
  model::Document& d = Doc();
  if (object == 0) return d.current;
  // A group answers with the view of its first member that still exists; with none left it falls
  // back to the current view.
  if (model::Group* g = FindGroup(object)) {
    for (HostRef m : g->members) {
      if (const model::Object* o = Find(m)) return GetViewNumber(o->ref);
    }
    return d.current;
  }
  const model::Object* o = Find(object);
  if (o == nullptr) return 0;
  return o->kind == model::Kind::View ? o->viewData.number : o->view;
}

void ViewToSheet(double x, double y, double& sheetX, double& sheetY) {
  model::RequireFinite("ViewToSheet", {x, y});
  const geom::Pt p = model::ViewMap(Doc().current)({x, y});
  sheetX = p.x;
  sheetY = p.y;
}

void SheetToView(double sheetX, double sheetY, double& x, double& y) {
  model::RequireFinite("SheetToView", {sheetX, sheetY});
  const geom::Pt p = model::ViewMap(Doc().current).Inverse()({sheetX, sheetY});
  x = p.x;
  y = p.y;
}

namespace {

bool Matches(const model::Object& o, int32_t type) {
  return type == objtype::kAny || model::TypeNumber(o.kind) == type;
}

// Top-level objects placed in the view, in creation order.
std::vector<HostRef> InView(ViewNumber view, int32_t type) {
  std::vector<HostRef> out;
  for (const auto& [ref, o] : Doc().objects) {
    // Members of a macro are left out here and are listed by passing the macro as parent.
    if (o.kind == model::Kind::View || o.floating || o.macro != 0 || o.view != view) continue;
    if (Matches(o, type)) out.push_back(ref);
  }
  return out;
}

}  // namespace

// Ref 0 counts the objects of view 0, not of the current view, unlike GetViewNumber(0).
int32_t GetViewObjCount(ViewRef view) {
  ViewNumber n = 0;
  if (view != 0) {
    const model::Object* v = Find(view);
    if (v == nullptr || v->kind != model::Kind::View) return 0;
    n = v->viewData.number;
  }
  return static_cast<int32_t>(InView(n, objtype::kAny).size());
}

// Objects created later do not join the list. A parent that is unknown, or is no group, macro or
// view, gives 0, while a valid parent without matches still gives an iterator.
IteratorRef CreateIterator(int32_t type, HostRef parent) {
  model::Document& d = Doc();
  model::Iterator it;
  if (parent == 0) {
    // Views need their own branch because InView leaves them out whatever the type.
    if (type == objtype::kView) {
      for (const auto& [ref, o] : d.objects)
        if (o.kind == model::Kind::View) it.items.push_back(ref);
    } else {
      it.items = InView(d.current, type);
    }
  } else if (const model::Group* g = FindGroup(parent)) {
    for (HostRef m : g->members) {
      const model::Object* o = Find(m);
      if (o != nullptr && Matches(*o, type)) it.items.push_back(m);
    }
  } else if (const model::Object* p = Find(parent)) {
    if (p->kind == model::Kind::Macro) {
      for (HostRef m : p->members) {
        const model::Object* o = Find(m);
        if (o != nullptr && Matches(*o, type)) it.items.push_back(m);
      }
    } else if (p->kind == model::Kind::View) {
      it.items = InView(p->viewData.number, type);
    } else {
      return 0;
    }
  } else {
    return 0;
  }
  const IteratorRef ref = model::NewRef();
  d.iterators.emplace(ref, std::move(it));
  return ref;
}

namespace {

// Moves an iterator and returns the item it stands on, skipping items deleted since.
int32_t Step(IteratorRef iterator, const char* move, bool attributes) {
  auto& iterators = Doc().iterators;
  auto found = iterators.find(iterator);
  if (found == iterators.end() || move == nullptr || found->second.attributes != attributes)
    return 0;
  model::Iterator& it = found->second;
  const bool first = std::strcmp(move, "F") == 0;
  if (!first && std::strcmp(move, "N") != 0) return 0;
  size_t pos = first ? 0 : it.pos + 1;
  // Once past the end, "N" keeps returning 0 until "F" starts over: with 3 items and pos 2, "N"
  // stores pos 3, and the next "N" stops here.
  if (!first && it.pos >= it.items.size()) return 0;
  for (; pos < it.items.size(); ++pos) {
    const HostRef r = it.items[pos];
    if (attributes ? model::FindAttr(r) != nullptr : ExistObj(r) == 1) break;
  }
  it.pos = pos;
  return pos < it.items.size() ? it.items[pos] : 0;
}

}  // namespace

HostRef MoveIterator(IteratorRef it, const char* move) {
  return Step(it, move, false);
}

// When given, type is written on every call, with 0 where no attribute is found.
AttrRef MoveAttrIterator(IteratorRef it, const char* move, double* type) {
  const AttrRef a = Step(it, move, true);
  if (type != nullptr) {
    const model::Attribute* attr = model::FindAttr(a);
    *type = attr != nullptr ? attr->type : 0;
  }
  return a;
}

int32_t DeleteIterator(IteratorRef it) {
  return Doc().iterators.erase(it) > 0 ? 1 : 0;
}

}  // namespace host
