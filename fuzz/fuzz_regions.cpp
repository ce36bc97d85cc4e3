// Fuzz target: regions made of loops of segments, arcs, polylines and Beziers from arbitrary bytes,
// near-coincident ends and crossings included. A region whose simple loops become their rings
// must locate every probe as the same region arranged and polygonized does; neither may crash.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "host/api.h"
#include "host/region_faces.h"
#include "tests/host/curve_makers.h"

namespace {

using host::geom::Curve;
using host::geom::CurveKind;
using host::geom::Pt;
namespace rd = host::regions::detail;

class Bytes {
 public:
  Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool empty() const { return at_ >= size_; }
  uint8_t Next() { return at_ < size_ ? data_[at_++] : 0; }
  // A coordinate on a coarse grid, so that ends and sides often meet exactly.
  double Coord() { return (static_cast<int>(Next()) - 128) / 8.0; }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

Curve Side(Bytes& in, Pt p, Pt q) {
  Curve c;
  const uint8_t kind = in.Next() % 4;
  if (kind == 0 || (p.x == q.x && p.y == q.y)) {
    c.kind = CurveKind::Segment;
    c.p0 = p;
    c.p1 = q;
  } else if (kind == 1) {
    // The arc from p to q through a point beside the middle of the chord.
    const double bulge = (static_cast<int>(in.Next()) - 128) / 128.0;
    const double h = std::fabs(bulge) * std::hypot(q.x - p.x, q.y - p.y) / 2 + 1e-3;
    c = host_test::BulgingArc(p, q, bulge > 0 ? h : -h);
  } else {
    c.kind = kind == 2 ? CurveKind::Polyline : CurveKind::Bezier;
    c.pts.push_back(p);
    for (int k = in.Next() % 3; k > 0; --k) c.pts.push_back({in.Coord(), in.Coord()});
    c.pts.push_back(q);
  }
  return in.Next() % 2 == 1 ? host_test::Reversed(c) : c;  // sometimes run the other way
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Bytes in(data, size);
  std::vector<Curve> curves;
  // Loops one after the other: a circle, a closed polyline, or corners joined by sides, each end
  // sometimes nudged by less than the join tolerance.
  for (int loop = 0; loop < 3 && !in.empty(); ++loop) {
    const uint8_t form = in.Next() % 4;
    if (form == 0) {
      Curve c;
      c.kind = CurveKind::Circle;
      c.c = {in.Coord(), in.Coord()};
      c.r = 0.5 + in.Next() / 16.0;
      curves.push_back(c);
      continue;
    }
    const int corners = 2 + in.Next() % 7;
    std::vector<Pt> at;
    for (int k = 0; k < corners; ++k) at.push_back({in.Coord(), in.Coord()});
    if (form == 1) {
      Curve c;
      c.kind = CurveKind::Polyline;
      c.pts = at;
      c.closed = true;
      curves.push_back(c);
      continue;
    }
    for (int k = 0; k < corners; ++k) {
      Pt q = at[static_cast<size_t>((k + 1) % corners)];
      if (form == 3) q.x += (in.Next() % 3) * 1e-9;
      curves.push_back(Side(in, at[static_cast<size_t>(k)], q));
    }
  }
  if (curves.empty()) return 0;

  try {
    const rd::Region rings(curves), arranged(curves, /*simpleLoops=*/false);
    if (rings.empty() != arranged.empty()) std::abort();
    if (arranged.empty()) return 0;
    const rd::Box box = arranged.box();
    const double near = 2 * arranged.tol().join;
    for (int i = 0; i <= 24; ++i)
      for (int j = 0; j <= 24; ++j) {
        const Pt p{box.x0 - 1 + (box.x1 - box.x0 + 2) * i / 24.0,
                   box.y0 - 1 + (box.y1 - box.y0 + 2) * j / 24.0};
        // Points on the boundary are not asked: clearing settles them before locating them.
        bool onEdge = false;
        for (const rd::Prim& e : arranged.edges()) onEdge = onEdge || rd::DistTo(e, p) <= near;
        if (!onEdge && rings.Contains(p) != arranged.Contains(p)) std::abort();
      }
  } catch (const host::HostError&) {
    // Refused curves are refused both ways.
  }
  return 0;
}
