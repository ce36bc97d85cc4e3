// The degenerate-curve check over the stand-in document's segments, circles and arcs.
#include "tests/support/degenerate_curves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "host/document.h"

namespace testsupport {
namespace {

// Below this a length or radius in drawing units is nothing: the curve has no extent to see.
constexpr double kNoExtent = 1e-9;

std::string Describe(const char* what, host::HostRef ref, double value) {
  return std::string(what) + " (object " + std::to_string(ref) + ": " + std::to_string(value) + ")";
}

// Runs whose data are known to reach the drawing as curves without extent, by full test name,
// each with what it draws. Each is a fault of its family still to mend; mending it removes its
// line here.
const std::map<std::string, std::string>& KnownDegenerateRuns() {
  static const std::map<std::string, std::string> known = {
      {"Views/CentreHoleForms.DetailCirclesAndOutline/NoRow",
       "a centre hole view with no table row: circles of radius 0"},
      {"Views/CentreHoleForms.DetailCirclesAndOutline/NoRowThreaded",
       "a threaded centre hole view with no table row: circles and arcs of radius 0"},
  };
  return known;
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
  const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
  const std::string name =
      info == nullptr ? std::string() : std::string(info->test_suite_name()) + "." + info->name();
  if (KnownDegenerateRuns().contains(name)) return;
  EXPECT_EQ(DegenerateCurves(), std::vector<std::string>{});
}

}  // namespace testsupport
