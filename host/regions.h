// Region operations of the host stand-in over plain curves: the face of an arrangement around a
// point, hatch lines over a region, and clearing curves inside or outside a region. Pure functions
// of host::geom curves (GEOS underneath); the document model turns their results into objects.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "host/curves.h"

namespace host::regions {

using geom::Curve;
using geom::Pt;

// Tolerances, relative to the figure's size S: the larger side of the bounding box of the curves
// that make the arrangement (MakeEncloseContours), the region (ClearRegion) or the boundary
// (HatchLines).
//  - kJoinTolerance * S: end points this close are one point (loops chain through them), and a
//    point or a piece this close to a curve lies on it.
//  - kChordTolerance * S: the largest distance between an arc or a Bezier and the chords that
//    stand for it inside GEOS (polygonizing, point location). Cut points and contour pieces are
//    computed on the true segments and arcs, not on these chords; Beziers are followed by chords
//    of this size and their cut points refined on the true curve.
inline constexpr double kJoinTolerance = 1e-6;
inline constexpr double kChordTolerance = 1e-4;
// Regions are cut and faces found through squares and products of coordinates: curves that reach
// beyond this distance from the origin are refused (HostError) rather than arranged with numbers
// that overflow.
inline constexpr double kLargestRegionCoordinate = 1e150;

// A closed chain of pieces: each piece starts where the previous one ends and the last ends where
// the first starts. Pieces are segments, arcs (a full arc of 360 degrees where a circle is crossed
// only at one point, or runs clockwise), circles (a loop that is one whole circle
// counter-clockwise), open polylines (what came from polylines) and spans of Beziers (a closed
// polyline or span where the loop is one whole curve). Outer loops run counter-clockwise, holes
// clockwise; a loop starts where the first of the arranged curves that lies on it starts.
struct Loop {
  std::vector<Curve> pieces;
  bool hole = false;
};

// The face of the planar arrangement of `curves` that contains p: its outer loop first, then its
// holes. The curves are split where they cross or touch (exactly, on their segments and arcs), the
// pieces polygonized, and each loop rebuilt from the original pieces: a segment stays a segment,
// an arc an arc of the same centre and radius, a polyline an open polyline, a Bezier the span of
// it that rebuilds the chords the face was found with (geom::SpanPolyline; an open polyline of
// those chords where a span cannot: where another curve ends on the Bezier inside the run). Empty
// when p lies in no bounded face, lies on a curve (within kJoinTolerance * S), or is not finite.
// Each piece keeps the style of the curve it came from.
std::vector<Loop> MakeEncloseContours(const std::vector<Curve>& curves, Pt p);

// Hatch lines over the region of `boundary`: segments on the lines at `angleDeg` through `origin`
// and every `step` beside it, clipped to the points where more outer loops than holes wind round
// (each loop counted by its `hole` flag, whichever way its pieces run). So a face's holes stay
// clear, a face given twice is hatched once, and two faces sharing an edge are both hatched.
// Loops that are not closed within kJoinTolerance * S are ignored. Empty when there is no region;
// nullopt when step is not positive, a parameter is not finite, or the lines would be more than
// kMaxHatchLines.
inline constexpr long kMaxHatchLines = 1000000;
std::optional<std::vector<Curve>> HatchLines(const std::vector<Loop>& boundary, double angleDeg,
                                             double step, Pt origin);

// Which side of the region ClearRegion removes (the host's mode 1 and 0).
enum class ClearMode { Outside = 0, Inside = 1 };

enum class CutFate { Unchanged, Deleted, Replaced };

// What is left of one object: nothing cut, nothing left, or the pieces that replace it (a circle
// becomes arcs, an arc arcs of the same centre, radius and direction, a segment segments, a
// polyline open polylines, a Bezier Beziers through points of the original piece, within
// kChordTolerance * S / 10 of it). Pieces keep every other field of the object (style).
struct CutObject {
  CutFate fate = CutFate::Unchanged;
  std::vector<Curve> pieces;
};

struct ClearResult {
  std::vector<CutObject> objects;  // one per object, in order
  bool regionEmpty = true;         // the region curves formed no loop: nothing was cut
};

// Cuts `objects` by the region of `region`: the union of the interiors of the closed loops that
// the region curves form, a closed curve alone (circle, closed polyline, a curve whose ends meet)
// or curves chained end to end (within kJoinTolerance * S); curves in no loop are ignored, and no
// loop cuts nothing in either mode. Mode Inside removes what lies inside, Outside what lies
// outside; a piece lying on the region's boundary counts as inside. Cut points are exact for
// segments, arcs and polylines against segments, arcs and polylines of the region.
ClearResult ClearRegion(const std::vector<Curve>& objects, const std::vector<Curve>& region,
                        ClearMode mode);

// The region of ClearRegion built once (the arrangement of its curves, its faces, the prepared
// area), so that many clearings by the same curves share it. A pure function of the curves: a
// prepared region clears exactly as the curves themselves would.
class PreparedRegion {
 public:
  explicit PreparedRegion(const std::vector<Curve>& region);
  ~PreparedRegion();
  PreparedRegion(const PreparedRegion&) = delete;
  PreparedRegion& operator=(const PreparedRegion&) = delete;

  struct Shape;  // the built region, private to the region functions
  const Shape& shape() const { return *shape_; }

 private:
  std::unique_ptr<const Shape> shape_;
};

ClearResult ClearRegion(const std::vector<Curve>& objects, const PreparedRegion& region,
                        ClearMode mode);

}  // namespace host::regions
