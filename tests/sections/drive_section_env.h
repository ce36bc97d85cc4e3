// Test environment of the drive-element sections (sprockets, pulleys): a section run with a
// temporary folder of the test's own for the calculation data files, hatching on, and queries of
// the drawn outline and hatch.
#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "tests/sections/section_env.h"
#include "tests/support/test_files.h"

namespace sectiontest {

class DriveSection : public SectionRun {
 protected:
  void SetUp() override {
    SectionRun::SetUp();
    tmpDir_.emplace(dir_ / "tmp");
    WriteSettings({{"Hatch", "1"}, {"Hatch_Angle", "45"}, {"Hatch_Step", "1"}});
  }
  void TearDown() override {
    tmpDir_.reset();
    SectionRun::TearDown();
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

  // Made in SetUp, once the run's folder is known; TMPDIR is set back before that folder goes.
  std::optional<testsupport::TmpDirScope> tmpDir_;
};

}  // namespace sectiontest
