// Groups (sets of object references, snapshots when a group is added to a group), names, and the
// deletion of objects and groups.
#include <algorithm>

#include "host/model.h"

namespace host {

using model::Doc;
using model::Find;
using model::FindGroup;

namespace {

void AddMember(model::Group& g, HostRef ref) {
  model::Object* o = Find(ref);
  if (o == nullptr) return;
  // Membership is kept in three places that must agree: the set, the ordered list and the object's
  // own groups. A duplicate changes none of them and keeps its first position.
  if (g.memberSet.insert(ref).second) {
    g.members.push_back(ref);
    o->groups.insert(g.ref);
  }
}

}  // namespace

GroupRef NewGroup(int32_t temporary) {
  model::Document& d = Doc();
  model::Group g;
  g.ref = model::NewRef();
  // Only 1 makes a group temporary; any other number gives a lasting one.
  g.temporary = temporary == 1;
  const GroupRef ref = g.ref;
  d.groups.emplace(ref, std::move(g));
  // While the group is on this stack, newly created objects join it, until EndGroup takes it off.
  d.openGroups.push_back(ref);
  return ref;
}

GroupRef EndGroup() {
  auto& open = Doc().openGroups;
  if (open.empty()) return 0;
  const GroupRef g = open.back();
  open.pop_back();
  return g;
}

int32_t AddObjGroup(GroupRef group, HostRef object) {
  model::Group* g = FindGroup(group);
  if (g == nullptr || object == 0) return 0;
  if (model::Group* h = FindGroup(object)) {
    // A snapshot of the members as they are now; adding a group to itself changes nothing.
    const std::vector<HostRef> members = h->members;
    for (HostRef m : members) AddMember(*g, m);
    return 1;
  }
  if (Find(object) == nullptr) return 0;
  AddMember(*g, object);
  return 1;
}

int32_t ClearGroup(GroupRef group) {
  model::Group* g = FindGroup(group);
  if (g == nullptr) return 0;
  // The back links in the objects go first, while the list still tells which they are. The
  // objects, the group's name and its attributes stay.
  for (HostRef m : g->members) {
    if (model::Object* o = Find(m)) o->groups.erase(group);
  }
  g->members.clear();
  g->memberSet.clear();
  return 1;
}

int32_t ExistGroupObj(GroupRef group) {
  const model::Group* g = FindGroup(group);
  // An empty group answers 0 here, though ExistObj answers 1 for it.
  return g != nullptr && !g->members.empty() ? 1 : 0;
}

int32_t SaveGroup(GroupRef group, const char* name) {
  model::Group* g = FindGroup(group);
  if (g == nullptr || name == nullptr || *name == 0 || g->temporary) return 0;
  model::Document& d = Doc();
  auto old = d.names.find(name);
  if (old != d.names.end() && old->second != group) {
    // A name belongs to one group at a time, so the earlier holder becomes nameless but keeps its
    // members.
    if (model::Group* prev = FindGroup(old->second)) prev->name.clear();
  }
  // The group's former name is given up: saving a group called "a" as "b" leaves nothing under
  // "a".
  if (!g->name.empty()) d.names.erase(g->name);
  g->name = name;
  d.names[g->name] = group;
  return 1;
}

GroupRef GetGroup(const char* name) {
  if (name == nullptr) return 0;
  const auto& names = Doc().names;
  auto it = names.find(name);
  if (it == names.end()) return 0;
  const model::Group* g = FindGroup(it->second);
  return g != nullptr && !g->temporary ? g->ref : 0;
}

int32_t StoreTmpGroup(GroupRef group) {
  if (FindGroup(group) == nullptr) return 0;
  const ViewNumber current = Doc().current;
  std::vector<HostRef> floating;
  // Macro objects are wanted too, since they carry the floating mark just as their members do.
  for (HostRef ref : model::Leaves(group, /*withMacros=*/true)) {
    const model::Object* o = Find(ref);
    if (o != nullptr && o->floating) floating.push_back(ref);
  }
  model::TransformAllOrNothing("StoreTmpGroup", floating, [current](model::Object& o) {
    if (o.view != current) {
      // The right-hand map works first: from the old view to the sheet, then from the sheet into
      // the current view, so the object keeps its place on the sheet. If the old view is only
      // shifted by 100 and the current one by 20, x = 5 becomes 105 and then 85.
      model::TransformInView(o, model::ViewMap(current).Inverse() * model::ViewMap(o.view));
      o.view = current;
    }
    o.floating = false;
  });
  return 1;
}

int32_t DeleteObj(HostRef object) {
  if (object == 0) return 0;
  if (model::Group* g = FindGroup(object)) {
    // The list is copied because EraseGroup takes the group and its own list away before the
    // members are erased.
    const std::vector<HostRef> members = g->members;
    model::EraseGroup(object);
    model::EraseMany(members);
    return 1;
  }
  if (Find(object) == nullptr) return 0;
  model::Erase(object);
  return 1;
}

int32_t ExistObj(HostRef object) {
  if (object == 0) return 0;
  return Find(object) != nullptr || FindGroup(object) != nullptr ? 1 : 0;
}

}  // namespace host
