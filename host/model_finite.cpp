// The finite-number rule of the document: what an object stores must be finite after the
// transforms of the call that stores it, or the call is refused and the document left as it was.
#include <cmath>
#include <cstring>
#include <string>

#include "host/model.h"

namespace host::model {

namespace {

bool Finite(double v) {
  return std::isfinite(v);
}

}  // namespace

bool IsFinite(const geom::Pt& p) {
  return Finite(p.x) && Finite(p.y);
}

// Checks the fields of all curve kinds without looking at the kind, so even a field this kind does
// not use has to hold a finite number.
bool IsFinite(const geom::Curve& c) {
  if (!IsFinite(c.p0) || !IsFinite(c.p1) || !IsFinite(c.c)) return false;
  if (!Finite(c.r) || !Finite(c.a0) || !Finite(c.a1)) return false;
  for (const geom::Pt& p : c.pts)
    if (!IsFinite(p)) return false;
  return true;
}

bool IsFinite(const geom::Affine& m) {
  return Finite(m.a) && Finite(m.b) && Finite(m.c) && Finite(m.d) && Finite(m.tx) && Finite(m.ty);
}

// Covers the data of every kind in one pass, whatever the object is. A section line's point array
// lies outside the object and has its own overload.
bool IsFinite(const Object& o) {
  if (!IsFinite(o.curve) || !IsFinite(o.at)) return false;
  if (!Finite(o.angle) || !Finite(o.height) || !Finite(o.widthFactor)) return false;
  for (const geom::Curve& c : o.pieces)
    if (!IsFinite(c)) return false;
  const HatchData& h = o.hatch;
  if (!IsFinite(h.origin) || !Finite(h.angle) || !Finite(h.step) || !Finite(h.width)) return false;
  for (const geom::Curve& c : h.lines)
    if (!IsFinite(c)) return false;
  const ViewData& v = o.viewData;
  return Finite(v.x) && Finite(v.y) && Finite(v.scale) && Finite(v.angle);
}

bool IsFinite(const Array& a) {
  if (a.owner == 0 || a.itemSize != sizeof(ArrayPoint)) return true;  // plain bytes
  for (const std::vector<uint8_t>& item : a.items) {
    ArrayPoint p;
    // Items are raw bytes with no promise of alignment, hence the copy; each must hold at least
    // one whole ArrayPoint.
    std::memcpy(&p, item.data(), sizeof p);
    if (!Finite(p.x) || !Finite(p.y)) return false;
  }
  return true;
}

void RequireFinite(const char* call, const geom::Pt& p) {
  if (!IsFinite(p)) throw HostError(std::string(call) + ": a coordinate is not finite");
}

void RequireFinite(const char* call, const geom::Curve& c) {
  if (!IsFinite(c)) throw HostError(std::string(call) + ": the curve would not be finite");
}

void RequireFinite(const char* call, const geom::Affine& m) {
  if (!IsFinite(m)) throw HostError(std::string(call) + ": the coordinate system is not finite");
}

// The message carries the object's reference, which is 0 for an object not yet in the document, as
// when Text tests its loose one.
void RequireFinite(const char* call, const Object& o) {
  if (!IsFinite(o))
    throw HostError(std::string(call) + ": object " + std::to_string(o.ref) +
                    " would have a coordinate that is not finite");
}

void TransformAllOrNothing(const char* call, const std::vector<HostRef>& refs,
                           const std::function<void(Object&)>& apply) {
  std::vector<Object> changed;
  changed.reserve(refs.size());
  for (HostRef ref : refs) {
    // A reference to nothing is passed over and does not fail the call.
    const Object* o = Find(ref);
    if (o == nullptr) continue;
    // The copy is taken from the stored object, which stays untouched during this loop. A
    // reference listed twice is thus mapped twice from the same start, and the second write
    // repeats the first instead of moving the object again.
    Object copy = *o;
    apply(copy);
    RequireFinite(call, copy);
    changed.push_back(std::move(copy));
  }
  for (Object& o : changed) {
    // Found without a test, so apply must neither change the reference nor remove objects.
    // Assigning into the map's element keeps its address, and callers holding a pointer to the
    // object may go on using it.
    Object& stored = *Find(o.ref);
    stored = std::move(o);
    // Comes after the assignment because the point array is written from the line's new points.
    if (stored.kind == Kind::SectionLine) RewritePointArray(stored);
  }
}

}  // namespace host::model
