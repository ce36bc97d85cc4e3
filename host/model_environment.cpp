// The host's environment: window, task access, cursor input from a script, refresh, the system
// folder and the clipboard.
#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "host/model.h"

namespace host {

using model::Doc;

HostWindow GetHWindow() {
  return 1;
}  // one stand-in main window

int32_t EnableTaskAccess(int32_t on) {
  Doc().taskAccess = on;
  return 1;
}

int32_t Cursor(const CursorRequest* request, double& x, double& y, const CursorPhantom* phantom) {
  x = 0;
  y = 0;
  model::Document& d = Doc();
  CursorCall call;
  if (request != nullptr && request->prompt != nullptr)
    // At most 50 characters of UTF-8 (up to 4 bytes each) and the NUL.
    call.prompt.assign(request->prompt, strnlen(request->prompt, 4 * 50 + 1));
  if (phantom != nullptr) {
    model::RequireFinite("Cursor", {phantom->x, phantom->y, phantom->angle, phantom->scale});
    call.phantom = *phantom;
  }
  d.cursorCalls.push_back(call);
  if (d.cursorScript.empty()) return 0;  // the user cancels
  const geom::Pt sheet = d.cursorScript.front();
  d.cursorScript.pop_front();
  const geom::Pt p = (model::Local().Inverse() * model::ViewMap(d.current).Inverse())(sheet);
  x = p.x;
  y = p.y;
  return 1;
}

void tvRefreshActiveWindow() {
  ++Doc().refreshCount;
}

namespace {

std::string SystemDir() {
  std::string dir = Settings().systemDir;
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
}

}  // namespace

int32_t tvSystemPath(char* buffer, int32_t size, int32_t) {
  const std::string dir = SystemDir();
  if (buffer != nullptr && size > 0) {
    const size_t n = std::min(static_cast<size_t>(size - 1), dir.size());
    std::memcpy(buffer, dir.data(), n);
    buffer[n] = 0;
  }
  return static_cast<int32_t>(dir.size() + 1);
}

int32_t tvGetFullPathFromSystemPath(const char* name, char* buffer, int32_t, int32_t size) {
  if (buffer != nullptr && size > 0) buffer[0] = 0;
  if (name == nullptr || buffer == nullptr || size <= 0) return 0;
  const std::string file = name;
  // A file of the system folder: no absolute path, no way up out of it.
  if (file.empty() || file[0] == '/' || file[0] == '\\' || file.find("..") != std::string::npos)
    return 0;
  const std::string full = SystemDir() + "/" + file;
  if (full.size() + 1 > static_cast<size_t>(size)) return 0;
  std::memcpy(buffer, full.c_str(), full.size() + 1);
  return static_cast<int32_t>(full.size());
}

int32_t tvWriteGroupToClip(GroupRef group, int32_t) {
  if (model::FindGroup(group) == nullptr && model::Find(group) == nullptr) return 0;
  model::Document& d = Doc();
  d.clipboard.clear();
  for (HostRef root : model::CopyRoots(group)) {
    std::vector<model::Object> tree = model::CloneTree(root);
    if (!tree.empty()) d.clipboard.push_back(std::move(tree));
  }
  return 1;
}

GroupRef tvReadGroupFromClip() {
  model::Document& d = Doc();
  const GroupRef g = NewGroup(/*temporary=*/1);
  d.openGroups.pop_back();  // made closed
  model::Group* group = model::FindGroup(g);
  for (const std::vector<model::Object>& tree : d.clipboard) {
    // New references for the whole tree; the numbers stay those of the source view's system and
    // are taken in the current view's.
    std::unordered_map<HostRef, HostRef> renamed;
    for (const model::Object& o : tree) renamed[o.ref] = model::NewRef();
    for (const model::Object& src : tree) {
      model::Object o = src;
      o.ref = renamed[src.ref];
      o.macro = src.macro != 0 ? renamed[src.macro] : 0;
      for (HostRef& m : o.members) m = renamed[m];
      for (model::Attribute& a : o.attrs) a.ref = model::NewRef();
      o.view = d.current;
      o.floating = true;
      o.groups.clear();
      const HostRef ref = o.ref;
      d.objects.insert_or_assign(ref, std::move(o));
    }
    const HostRef root = renamed[tree.front().ref];
    group->members.push_back(root);
    group->memberSet.insert(root);
    d.objects[root].groups.insert(g);
  }
  return g;
}

}  // namespace host
