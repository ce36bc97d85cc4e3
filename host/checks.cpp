// Consistency checks of the stand-in document.
#include "host/checks.h"

#include <algorithm>
#include <cmath>

#include "host/model.h"

namespace host {

using model::Kind;

namespace {

// True when the pieces follow each other end to start and the last returns to the first.
bool Closes(const std::vector<geom::Curve>& pieces) {
  // A contour without pieces counts as not closed. Leaving here also keeps the pieces[0] access
  // below valid.
  if (pieces.empty()) return false;
  geom::Box box;
  for (const geom::Curve& c : pieces) box.Add(geom::Bounds(c));
  // The allowed gap grows with the larger side of the contour: 2000 by 500 allows 0.002. Below a
  // size of 1 it stays at 1e-6.
  const double tol = 1e-6 * std::max({1.0, box.x1 - box.x0, box.y1 - box.y0});
  if (pieces.size() == 1) return geom::IsClosed(pieces[0], tol);
  for (size_t i = 0; i < pieces.size(); ++i) {
    const geom::Pt a = geom::EndPoint(pieces[i]);
    // The modulo wraps the last piece to the first: with three pieces, i = 2 compares the end of
    // piece 2 with the start of piece 0. Direction counts, so a reversed piece breaks the chain.
    const geom::Pt b = geom::StartPoint(pieces[(i + 1) % pieces.size()]);
    if (std::hypot(a.x - b.x, a.y - b.y) > tol) return false;
  }
  return true;
}

}  // namespace

// Collects problems instead of stopping at the first, and only reads the document. Leftover open
// state comes first, then objects, arrays and groups.
std::vector<std::string> CheckDocument() {
  const model::Document& d = model::Doc();
  std::vector<std::string> problems;
  auto name = [](const model::Object& o) { return "object " + std::to_string(o.ref); };
  if (!d.stack.empty())
    problems.push_back("matrix stack holds " + std::to_string(d.stack.size()) + " systems");
  if (!d.openGroups.empty())
    problems.push_back(std::to_string(d.openGroups.size()) + " groups still open");
  if (!d.open.empty()) problems.push_back(std::to_string(d.open.size()) + " objects still open");
  for (const auto& [ref, o] : d.objects) {
    if (!model::IsFinite(o)) problems.push_back(name(o) + " has a coordinate that is not finite");
    if (o.kind == Kind::Contour && !Closes(o.pieces))
      problems.push_back(name(o) + " is a contour that does not close");
    for (GroupRef g : o.groups)
      if (d.groups.count(g) == 0)
        problems.push_back(name(o) + " lists group " + std::to_string(g) + ", which is gone");
    // A macro reference of 0 means the object lies in no macro, so it is not looked up.
    if (o.macro != 0 && d.objects.count(o.macro) == 0)
      problems.push_back(name(o) + " lies in macro " + std::to_string(o.macro) + ", which is gone");
    for (HostRef m : o.members)
      if (d.objects.count(m) == 0)
        problems.push_back(name(o) + " holds member " + std::to_string(m) + ", which is gone");
  }
  for (const auto& [ref, a] : d.arrays) {
    if (!model::IsFinite(a))
      problems.push_back("array " + std::to_string(ref) + " holds a point that is not finite");
  }
  for (const auto& [ref, g] : d.groups) {
    for (HostRef m : g.members) {
      // Membership has to hold from both sides: the member must exist and must itself list this
      // group. Either failure gives the same message.
      auto it = d.objects.find(m);
      if (it == d.objects.end() || it->second.groups.count(ref) == 0)
        problems.push_back("group " + std::to_string(ref) + " holds " + std::to_string(m) +
                           ", which is gone");
    }
  }
  return problems;
}

}  // namespace host
