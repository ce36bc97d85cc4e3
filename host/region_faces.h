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
// share ends polygonized on its own, the groups united.
class Region {
 public:
  explicit Region(const std::vector<Curve>& curves);

  bool empty() const { return !prepared_; }
  const Tol& tol() const { return tol_; }
  const Box& box() const { return box_; }
  const std::vector<Prim>& edges() const { return edges_; }
  const BoxIndex& index() const { return index_; }

  bool Contains(Pt p) const {
    GEOSGeometry* pt = GEOSGeom_createPointFromXY_r(geos_.h(), p.x, p.y);
    if (!pt) return false;
    const char in = GEOSPreparedIntersects_r(geos_.h(), prepared_.get(), pt);
    GEOSGeom_destroy_r(geos_.h(), pt);
    return in == 1;
  }

 private:
  GEOSGeometry* GroupArea(const std::vector<size_t>& members, const std::vector<Curve>& curves);

  Geos geos_;  // first: destroyed after the geometries
  Tol tol_;
  Box box_;
  std::vector<Prim> edges_;
  BoxIndex index_;
  GeomPtr area_;
  PreparedPtr prepared_;
};

}  // namespace host::regions::detail
