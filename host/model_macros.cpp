// Macro objects, attributes against the attribute library file, and host arrays.
#include <algorithm>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>

#include "host/model.h"

namespace host {

using model::Doc;
using model::Find;
using model::FindGroup;

namespace model {

bool ReadAttrLibrary(const std::string& path, AttrLibrary& out) {
  std::ifstream in(path);
  if (!in) return false;
  // Without exceptions, malformed text gives a discarded value, which is not an object and so
  // fails the next test.
  const nlohmann::json j = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
  if (!j.is_object() || !j.contains("password") || !j["password"].is_string() ||
      !j.contains("types") || !j["types"].is_array())
    return false;
  // The result is written only after the structure has been checked, so a false return leaves it
  // as it was.
  out.password = j["password"].get<std::string>();
  out.types.clear();
  for (const auto& t : j["types"]) {
    // An entry without a numeric number is skipped and does not spoil the library.
    if (t.is_object() && t.contains("number") && t["number"].is_number())
      out.types.insert(t["number"].get<double>());
  }
  return true;
}

}  // namespace model

HostRef Macro(int32_t) {
  // Made before its own entry is opened, so the new macro joins a macro already open around it and
  // not itself.
  model::Object& m = model::Create(model::Kind::Macro);
  model::OpenCompound open;
  open.what = model::OpenCompound::What::Macro;
  open.macro = m.ref;
  Doc().open.push_back(std::move(open));
  return m.ref;
}

namespace {

// True when `inner` lies (at any depth) inside `outer`, or is it.
bool Within(HostRef inner, HostRef outer) {
  // Climbs from the inner object through the macros that hold it. With A in B and B in C, asking
  // for A within C visits A, B, C and succeeds; an object in no macro ends the climb at 0.
  for (HostRef r = inner; r != 0;) {
    if (r == outer) return true;
    const model::Object* o = Find(r);
    r = o != nullptr ? o->macro : 0;
  }
  return false;
}

// Members live in the macro's view: what moves in from another view takes its numbers.
void TakeIntoView(const std::vector<HostRef>& leaves, ViewNumber view) {
  model::TransformAllOrNothing("tvAddObjectToMacro", leaves, [view](model::Object& l) {
    if (l.view == view) return;
    // Goes through the sheet, so the object stays where it is drawn while its numbers change to
    // those of the macro's view.
    model::TransformInView(l, model::ViewMap(view).Inverse() * model::ViewMap(l.view));
    l.view = view;
  });
}

bool Movable(const model::Object& macro, HostRef ref) {
  // Refused are views, the macro itself, any macro that holds it (which would close a ring and
  // make Within climb for ever) and what is already a direct member.
  const model::Object* o = Find(ref);
  return o != nullptr && o->kind != model::Kind::View && !Within(macro.ref, ref) &&
         o->macro != macro.ref;
}

void MoveIntoMacro(model::Object& macro, HostRef ref) {
  if (!Movable(macro, ref)) return;
  // This is the step that can throw, so it comes before any change of membership.
  TakeIntoView(model::Leaves(ref, /*withMacros=*/true), macro.view);
  model::Object* o = Find(ref);
  if (o->macro != 0) {
    if (model::Object* prev = Find(o->macro)) {
      auto& m = prev->members;
      // An object has one macro at most, so it leaves the former one's list before it joins the
      // new one.
      m.erase(std::remove(m.begin(), m.end(), ref), m.end());
    }
  }
  o->macro = macro.ref;
  o->floating = false;
  macro.members.push_back(ref);
}

}  // namespace

int32_t tvAddObjectToMacro(HostRef macro, HostRef object) {
  model::Object* m = Find(macro);
  if (m == nullptr || m->kind != model::Kind::Macro || object == 0) return 0;
  if (const model::Group* g = FindGroup(object)) {
    const std::vector<HostRef> members = g->members;
    // All members are taken into the macro's view first, so that a refused one moves none.
    std::vector<HostRef> leaves;
    for (HostRef r : members) {
      if (!Movable(*m, r)) continue;
      // An object may be listed twice here, once by itself and once through its macro;
      // TransformAllOrNothing still maps it only once.
      const std::vector<HostRef> l = model::Leaves(r, /*withMacros=*/true);
      leaves.insert(leaves.end(), l.begin(), l.end());
    }
    TakeIntoView(leaves, m->view);
    // The leaves are in the macro's view by now, so the conversion inside MoveIntoMacro leaves
    // their numbers alone. An object that cannot be moved is skipped, and the others still go in.
    for (HostRef r : members) MoveIntoMacro(*m, r);
    return 1;
  }
  if (Find(object) == nullptr) return 0;
  MoveIntoMacro(*m, object);
  return 1;
}

namespace {

std::vector<model::Attribute>* AttrsOf(HostRef ref) {
  // Objects and groups draw their references from the same NewRef, so trying one after the other
  // finds the right owner.
  if (model::Object* o = Find(ref)) return &o->attrs;
  if (model::Group* g = FindGroup(ref)) return &g->attrs;
  return nullptr;
}

// The largest attribute value, in bytes: 4096 is accepted and 4097 refused.
constexpr int32_t kMaxAttrValue = 4096;

}  // namespace

AttrRef CreateAttr(HostRef object, const AttrBlock* block, double type, const char* libraryPath) {
  std::vector<model::Attribute>* attrs = AttrsOf(object);
  if (attrs == nullptr || block == nullptr || libraryPath == nullptr) return 0;
  if (block->value == nullptr || block->valueSize <= 0 || block->valueSize > kMaxAttrValue)
    return 0;
  model::AttrLibrary library;
  if (!model::ReadAttrLibrary(libraryPath, library)) return 0;
  // The library's types may only be used with its password.
  if (block->password == nullptr || library.password != block->password) return 0;
  // Types are compared as exact doubles, so the caller must pass the very number the library
  // lists.
  if (library.types.count(type) == 0) return 0;
  model::Attribute a;
  // The reference is taken only after all checks, so a refused call uses none up.
  a.ref = model::NewRef();
  a.type = type;
  std::memcpy(a.keys, block->keys, sizeof a.keys);
  const auto* bytes = static_cast<const uint8_t*>(block->value);
  // The value is copied, and the caller may reuse its buffer after the call.
  a.value.assign(bytes, bytes + block->valueSize);
  attrs->push_back(std::move(a));
  return attrs->back().ref;
}

IteratorRef CreateAttrIterator(HostRef object, int32_t key1, int32_t key2, int32_t key3,
                               int32_t key4, int32_t, int32_t) {
  const std::vector<model::Attribute>* attrs = AttrsOf(object);
  if (attrs == nullptr) return 0;
  model::Iterator it;
  it.attributes = true;
  const int32_t keys[4] = {key1, key2, key3, key4};
  for (const model::Attribute& a : *attrs) {
    // All four keys must be equal; 0 matches only 0 and is no wildcard. The iterator keeps the
    // references found now, so attributes added later are not in it, and with no match it is made
    // empty.
    if (std::memcmp(a.keys, keys, sizeof keys) == 0) it.items.push_back(a.ref);
  }
  const IteratorRef ref = model::NewRef();
  Doc().iterators.emplace(ref, std::move(it));
  return ref;
}

int32_t GetAttrValue(AttrRef attr, int32_t, int32_t, int32_t, void* value, int32_t size) {
  const model::Attribute* a = model::FindAttr(attr);
  if (a == nullptr || value == nullptr || size <= 0) return 0;
  // The shorter length wins: a value of 100 bytes read into 40 gives the first 40 and returns 40.
  // With a larger buffer the bytes past the value are left untouched.
  const size_t n = std::min(static_cast<size_t>(size), a->value.size());
  std::memcpy(value, a->value.data(), n);
  return static_cast<int32_t>(n);
}

ArrayRef CreateArray(int32_t itemSize) {
  if (itemSize <= 0) return 0;
  const ArrayRef ref = model::NewRef();
  Doc().arrays[ref].itemSize = itemSize;
  return ref;
}

namespace {

// The section line that owns a point array, when it still exists.
const model::Object* PointOwner(const model::Array& a) {
  // The item size is tested too, since the callers copy a whole ArrayPoint out of and into each
  // item.
  if (a.owner == 0 || a.itemSize != sizeof(ArrayPoint)) return nullptr;
  const model::Object* o = Find(a.owner);
  return o != nullptr && o->kind == model::Kind::SectionLine ? o : nullptr;
}

}  // namespace

int32_t AddArrayItem(ArrayRef array, int32_t index, const void* item) {
  auto it = Doc().arrays.find(array);
  if (it == Doc().arrays.end() || item == nullptr) return 0;
  model::Array& a = it->second;
  const auto* bytes = static_cast<const uint8_t*>(item);
  // Reads exactly itemSize bytes, so the caller's item must be at least that long.
  std::vector<uint8_t> data(bytes, bytes + a.itemSize);
  if (const model::Object* owner = PointOwner(a)) {
    ArrayPoint p;
    std::memcpy(&p, data.data(), sizeof p);
    model::RequireFinite("AddArrayItem", {p.x, p.y});
    // Section line points come in the current local system and are stored in the line's view
    // system; GetArrayItem converts them back. The items of a plain array stay as given.
    const geom::Pt v = model::LocalToView(owner->view)({p.x, p.y});
    model::RequireFinite("AddArrayItem", v);
    p = {v.x, v.y};
    std::memcpy(data.data(), &p, sizeof p);
  }
  // With 3 items, index 1 inserts before the second, while -1, 3 or more append at the end.
  if (index < 0 || static_cast<size_t>(index) >= a.items.size())
    a.items.push_back(std::move(data));
  else
    a.items.insert(a.items.begin() + index, std::move(data));
  return 1;
}

int32_t GetArrayCount(ArrayRef array) {
  auto it = Doc().arrays.find(array);
  return it == Doc().arrays.end() ? 0 : static_cast<int32_t>(it->second.items.size());
}

int32_t GetArrayItem(ArrayRef array, int32_t index, void* item, int32_t size) {
  auto it = Doc().arrays.find(array);
  if (it == Doc().arrays.end() || item == nullptr || size <= 0 || index < 0) return 0;
  const model::Array& a = it->second;
  if (static_cast<size_t>(index) >= a.items.size()) return 0;
  // Works on a copy, so that converting a point for the caller does not alter the stored one.
  std::vector<uint8_t> data = a.items[index];
  if (const model::Object* owner = PointOwner(a)) {
    ArrayPoint p;
    std::memcpy(&p, data.data(), sizeof p);
    const geom::Pt l = model::ViewToLocal(owner->view)({p.x, p.y});
    p = {l.x, l.y};
    std::memcpy(data.data(), &p, sizeof p);
  }
  // The caller's whole buffer is cleared first: one longer than the item ends in zeros, and a
  // shorter one gets the item's first bytes.
  std::memset(item, 0, static_cast<size_t>(size));
  std::memcpy(item, data.data(), std::min<size_t>(size, data.size()));
  return 1;
}

int32_t DeleteArray(ArrayRef array) {
  return Doc().arrays.erase(array) > 0 ? 1 : 0;
}

}  // namespace host
