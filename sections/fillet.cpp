// Coupling lists and the diameter on a fillet circle.
#include "sections/fillet.h"

#include <algorithm>
#include <cmath>

#include "core/param_text.h"

namespace sections {
namespace {

// Junction word of a sphere: blended into its neighbour's surface by a fillet.
constexpr int32_t kJunctionToSurface = 2;

// The count is clamped to the array's capacity before it is used as an end iterator: a negative
// count gives an empty list, and one above kMaxCouplings cannot read past the array.
std::vector<host::CouplingResult> Counted(const host::CouplingList& list, int count) {
  const int n = std::clamp(count, 0, host::kMaxCouplings);
  return {list.begin(), list.begin() + n};
}

}  // namespace

std::vector<host::CouplingResult> CouplingsLineCircle(double xc, double yc, double rc, double x,
                                                      double y, double a, double r) {
  host::CouplingList list{};
  int count = 0;
  host::tvCouplingLineCircle(xc, yc, rc, x, y, a, r, count, list);
  return Counted(list, count);
}

std::vector<host::CouplingResult> CouplingsCircleCircle(double x1, double y1, double r1, double x2,
                                                        double y2, double r2, double r) {
  host::CouplingList list{};
  int count = 0;
  host::tvCouplingCircleCircle(x1, y1, r1, x2, y2, r2, r, count, list);
  return Counted(list, count);
}

std::optional<double> FilletDiameterAt(const host::CouplingResult& fillet, double r, double cutX) {
  int count = 0;
  double xs[2] = {0, 0}, ys[2] = {0, 0};
  // The vertical line through the cut runs upwards: its second point is the one nearer the axis.
  host::IntersectCirLin(fillet.cx, fillet.cy, r, cutX, 0, 90, count, xs, ys);
  // A line that misses the circle or only touches it has no second point, so ys[1] must not be
  // read.
  if (count < 2) return std::nullopt;
  // With the centre at height 30, r = 5 and the cut 3 from the centre, the half chord is 4, the
  // lower point is at 26 and the diameter is 52.
  return std::fabs(2 * ys[1]);
}

std::optional<double> SphereNeighbourDiameterAt(const core::TShaftElement* prevNeighbour,
                                                const core::TShaftElement* nextNeighbour, double x1,
                                                double x2, double cutX,
                                                const SurfaceFilletChoice& choose) {
  std::optional<double> drawn;
  if (prevNeighbour != nullptr) {
    const core::TParamValues s =
        core::ParseParamText(prevNeighbour->ParamText, core::kNeighbourParamLimit);
    if (s[7].AsInteger() == kJunctionToSurface) {
      const double dsph = s[0].AsReal();
      // Word 2 moves the sphere's centre into the element: x1 = 100, dsph = 40 and a word of 5
      // give xc = 85, so the sphere reaches to 105.
      const double xc = x1 - dsph / 2 + s[2].AsReal();
      const double r = s[6].AsReal();
      const auto best = choose(xc, dsph, r, /*sphereFirst=*/true);
      if (best && x1 < cutX && cutX < best->x1) {
        if (const auto d = FilletDiameterAt(*best, r, cutX)) drawn = d;
      }
    }
  }
  if (nextNeighbour != nullptr) {
    const core::TParamValues s =
        core::ParseParamText(nextNeighbour->ParamText, core::kNeighbourParamLimit);
    if (s[5].AsInteger() == kJunctionToSurface) {
      const double dsph = s[0].AsReal();
      const double xc = x2 + dsph / 2 - s[3].AsReal();
      const double r = s[4].AsReal();
      const auto best = choose(xc, dsph, r, /*sphereFirst=*/false);
      // The cut at x2 counts here, while the one at x1 is excluded above. A cut exactly at the
      // contact belongs to neither fillet.
      if (best && best->x1 < cutX && cutX <= x2) {
        // Only a diameter that was found replaces the previous neighbour's; otherwise that one
        // stays.
        if (const auto d = FilletDiameterAt(*best, r, cutX)) drawn = d;
      }
    }
  }
  return drawn;
}

std::optional<host::CouplingResult> CylinderSphereFillet(double xc, double dsph, double D, double r,
                                                         bool sphereFirst) {
  const double surface = D / 2;
  std::optional<host::CouplingResult> best;
  // For dsph = 60, D = 40 and r = 5, a fillet outside both has its centre at y = 25, 35 from the
  // sphere's centre, hence about 24.5 to either side of xc; sphereFirst takes the right one.
  for (const host::CouplingResult& c : CouplingsLineCircle(xc, 0, dsph / 2, 0, surface, 0, r)) {
    if (!(c.cy > surface)) continue;
    // Strictly nearer replaces, so that of equal ones the host's first stands.
    if (!best || (sphereFirst ? c.cx > best->cx : c.cx < best->cx)) best = c;
  }
  return best;
}

}  // namespace sections
