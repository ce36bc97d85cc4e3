// Faces of arrangements through GEOS: the reentrant context and owning pointers, and the region
// of ClearRegion (the union of the loops its curves form), prepared for locating points.
#pragma once

#include <geos_c.h>

#include <memory>
#include <vector>

#include "host/region_arrangement.h"
#include "host/region_curves.h"

namespace host::regions::detail {

// ---------------------------------------------------------------------------------------------
// GEOS, through its reentrant interface.

class Geos {
 public:
  Geos() : h_(GEOS_init_r()) {}
  ~Geos() { GEOS_finish_r(h_); }
  Geos(const Geos&) = delete;
  Geos& operator=(const Geos&) = delete;
  GEOSContextHandle_t h() const { return h_; }

 private:
  GEOSContextHandle_t h_;
};

struct GeomDeleter {
  GEOSContextHandle_t h = nullptr;
  void operator()(GEOSGeometry* g) const {
    if (g) GEOSGeom_destroy_r(h, g);
  }
};
using GeomPtr = std::unique_ptr<GEOSGeometry, GeomDeleter>;

struct PreparedDeleter {
  GEOSContextHandle_t h = nullptr;
  void operator()(const GEOSPreparedGeometry* g) const {
    if (g) GEOSPreparedGeom_destroy_r(h, g);
  }
};
using PreparedPtr = std::unique_ptr<const GEOSPreparedGeometry, PreparedDeleter>;

// The region of ClearRegion: loops found on the graph of curve ends, each group of loops that
// share ends made an area of its own (a group that runs round one simple loop straight from its
// ring of chords, any other polygonized from its arrangement); a point is in the region when it is
// in any of the areas, so the areas are never united.
class Region {
 public:
  // With simpleLoops false every group is arranged and polygonized: the check on the rings.
  explicit Region(const std::vector<Curve>& curves, bool simpleLoops = true);

  bool empty() const { return areas_.empty(); }
  const Tol& tol() const { return tol_; }
  const Box& box() const { return box_; }
  const std::vector<Prim>& edges() const { return edges_; }
  const BoxIndex& index() const { return index_; }
  // How many of the areas were made straight from the ring of a simple loop.
  size_t ringAreas() const { return ringAreas_; }

  // In the region or on its boundary.
  bool Contains(Pt p) const {
    GEOSGeometry* pt = GEOSGeom_createPointFromXY_r(geos_.h(), p.x, p.y);
    if (!pt) return false;
    bool in = false;
    for (size_t i = 0; i < areas_.size() && !in; ++i)
      in = GEOSPreparedIntersects_r(geos_.h(), areas_[i].prepared.get(), pt) == 1;
    GEOSGeom_destroy_r(geos_.h(), pt);
    return in;
  }

 private:
  struct Area {
    GeomPtr geom;
    PreparedPtr prepared;
  };

  GEOSGeometry* GroupArea(const std::vector<Prim>& prims);

  Geos geos_;  // first: destroyed after the geometries
  Tol tol_;
  Box box_;
  std::vector<Prim> edges_;
  BoxIndex index_;
  std::vector<Area> areas_;
  size_t ringAreas_ = 0;
};

}  // namespace host::regions::detail
