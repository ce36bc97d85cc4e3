// The degenerate-curve check over the stand-in document's segments, circles and arcs.
#include "tests/support/degenerate_curves.h"

#include <gtest/gtest.h>

#include <cmath>

#include "host/document.h"

namespace testsupport {
namespace {

// Below this a length or radius in drawing units is nothing: the curve has no extent to see.
constexpr double kNoExtent = 1e-9;

std::string Describe(const char* what, host::HostRef ref, double value) {
  return std::string(what) + " (object " + std::to_string(ref) + ": " + std::to_string(value) + ")";
}

}  // namespace

std::vector<std::string> DegenerateCurves() {
  std::vector<std::string> problems;
  for (const host::HostRef ref : host::Objects(host::objtype::kSegment)) {
    const host::geom::Curve s = host::SheetCurve(ref);
    const double length = std::hypot(s.p1.x - s.p0.x, s.p1.y - s.p0.y);
    if (!(length > kNoExtent)) problems.push_back(Describe("line of length 0", ref, length));
  }
  for (const host::HostRef ref : host::Objects(host::objtype::kCircle)) {
    const double r = host::SheetCurve(ref).r;
    if (!(r > kNoExtent)) problems.push_back(Describe("circle of radius 0", ref, r));
  }
  for (const host::HostRef ref : host::Objects(host::objtype::kArc)) {
    const host::geom::Curve a = host::SheetCurve(ref);
    if (!(a.r > kNoExtent)) problems.push_back(Describe("arc of radius 0", ref, a.r));
    if (!std::isfinite(a.a1 - a.a0)) {
      problems.push_back(Describe("arc of a sweep that is not finite", ref, a.a1 - a.a0));
    }
  }
  return problems;
}

void ExpectNoDegenerateCurves() {
  EXPECT_EQ(DegenerateCurves(), std::vector<std::string>{});
}

}  // namespace testsupport
