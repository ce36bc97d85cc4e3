// Test environment of the drive-element sections (sprockets, pulleys): a section run with a
// temporary folder of the test's own for the calculation data files, hatching on, runs of a lone
// element or of one on a step, and queries of the drawn outline and hatch.
#pragma once

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/temp_files.h"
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

  // Runs a shaft holding only the element with a cut at `cut`, in a fresh document and with the
  // calculation data folder cleared first (so that the file found after is the run's own).
  static void RunAfresh(const ElementSpec& element, double cut) {
    host::NewShaftDocument(/*type=*/1);
    std::filesystem::remove_all(platform::PrivateTempFolder());
    TestShaft shaft(100);
    shaft.AddOuter(element);
    CutAt(cut);
    Run(shaft);
  }

  // In a fresh document, the element on a step of diameter 40 over 0..length, cut at `cut`: the
  // element builds nothing, and the step, visited after it, draws its own section (one circle of
  // radius 20 placed by it, no arcs) with a clean end.
  static void ExpectTheStepUnderDraws(const ElementSpec& element, double length, double cut) {
    host::NewShaftDocument(/*type=*/1);
    TestShaft shaft(100);
    // The walk visits the last node first: the element, then the step under it.
    shaft.AddOuter({{1, 0, length, Words({0, 40})}});
    shaft.AddOuter(element);
    CutAt(cut);
    Run(shaft);
    const auto circles = Members("1_0", host::objtype::kCircle);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_NEAR(host::SheetCurve(circles[0]).r, 20, 1e-6);
    EXPECT_NEAR(host::SheetCurve(circles[0]).c.x, 100 + 30, 1e-6);
    EXPECT_TRUE(Members("1_0", host::objtype::kArc).empty());
    ExpectCleanEnd();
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
