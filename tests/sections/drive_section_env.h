// Test environment of the drive-element sections (sprockets, pulleys): a section run with a
// temporary folder of the test's own for the calculation data files, hatching on, and queries of
// the drawn outline and hatch.
#pragma once

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "host/checks.h"
#include "tests/sections/section_env.h"

namespace sectiontest {

class DriveSection : public SectionRun {
 protected:
  void SetUp() override {
    SectionRun::SetUp();
    if (const char* old = std::getenv("TMPDIR")) oldTmp_ = old;
    std::filesystem::create_directories(dir_ / "tmp");
    setenv("TMPDIR", (dir_ / "tmp").c_str(), 1);
    WriteSettings({{"Hatch", "1"}, {"Hatch_Angle", "45"}, {"Hatch_Step", "1"}});
  }
  void TearDown() override {
    if (oldTmp_.empty()) {
      unsetenv("TMPDIR");
    } else {
      setenv("TMPDIR", oldTmp_.c_str(), 1);
    }
    SectionRun::TearDown();
  }

  static void ExpectCleanEnd() {
    EXPECT_EQ(host::MatrixDepth(), 0);
    EXPECT_EQ(host::CheckDocument(), std::vector<std::string>{});
  }

  // The section's curves of main line style (its outline).
  static std::vector<host::geom::Curve> Outline(const std::string& name) {
    std::vector<host::geom::Curve> out;
    for (int32_t type : {host::objtype::kArc, host::objtype::kSegment, host::objtype::kCircle})
      for (HostRef r : Members(name, type))
        if (host::StyleOf(r) == host::linestyle::kMain) out.push_back(host::SheetCurve(r));
    return out;
  }

  // The distance of the section's hatch's farthest point from c; expects one hatch.
  static double HatchReach(const std::string& name, host::geom::Pt c) {
    const auto hatches = Members(name, host::objtype::kHatch);
    EXPECT_EQ(hatches.size(), 1u);
    double farthest = 0;
    for (HostRef h : hatches)
      for (const host::geom::Curve& s : host::SheetCurves(h))
        for (const host::geom::Pt& q : {s.p0, s.p1})
          farthest = std::max(farthest, std::hypot(q.x - c.x, q.y - c.y));
    return farthest;
  }

  // The lengths of the section's axis-line segments.
  static std::vector<double> AxisLengths(const std::string& name) {
    std::vector<double> out;
    for (HostRef a : Members(name, host::objtype::kSegment)) {
      if (host::StyleOf(a) != host::linestyle::kAxis) continue;
      const host::geom::Curve s = host::SheetCurve(a);
      out.push_back(std::hypot(s.p1.x - s.p0.x, s.p1.y - s.p0.y));
    }
    return out;
  }

  std::string oldTmp_;
};

}  // namespace sectiontest
