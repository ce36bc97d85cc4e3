// Worm and worm-wheel sections through the entry point: tip, root and pitch circles from the
// calculation data, the hatch inside the tip circle, the range, the file written on every visit,
// and a worm without data.
#include "sections/worm.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "host/checks.h"
#include "platform/temp_files.h"
#include "tests/sections/section_env.h"
#include "tests/support/test_files.h"

namespace sectiontest {
namespace {

namespace fs = std::filesystem;
using host::geom::Curve;
using host::objtype::kCircle;
using host::objtype::kHatch;
using host::objtype::kSegment;

using testsupport::GearFixtureLines;

// The worm pair: worm Da1 48, D1 40, Df1 30.4; wheel Da2 168, D2 160, Ra2 16, Rf2 24.8.
std::vector<std::string> WormPair() {
  return GearFixtureLines("worm_pair.ini");
}

std::vector<std::string> Replaced(const std::string& prefix, const std::string& line) {
  std::vector<std::string> lines;
  for (const std::string& l : WormPair())
    if (l.rfind(prefix, 0) != 0) lines.push_back(l);
  lines.push_back(line);
  return lines;
}

// The calculation data files go to a temporary folder of the test's own, so that test programs
// running side by side never read each other's files of the same name.
class WormSection : public SectionRun {
 protected:
  void SetUp() override {
    SectionRun::SetUp();
    tmp_.emplace(dir_ / "tmp");
    WriteSettings({{"Hatch", "1"}, {"Hatch_Angle", "45"}, {"Hatch_Step", "1"}});
  }
  void TearDown() override {
    tmp_.reset();
    SectionRun::TearDown();
  }

  // The section's circle of that style; fails when there is not exactly one.
  static Curve CircleOfStyle(const std::string& name, int32_t style) {
    std::vector<HostRef> found;
    for (HostRef c : Members(name, kCircle))
      if (host::StyleOf(c) == style) found.push_back(c);
    EXPECT_EQ(found.size(), 1u) << "style " << style;
    return found.empty() ? Curve{} : host::SheetCurve(found[0]);
  }

  std::optional<testsupport::TmpDirScope> tmp_;
};

struct CircleCase {
  const char* name;
  uint16_t kind;
  std::vector<std::string> lines;
  double tip, root, pitch;  // diameters
};
void PrintTo(const CircleCase& c, std::ostream* os) {
  *os << c.name;
}

class WormCircles : public WormSection, public ::testing::WithParamInterface<CircleCase> {};

TEST_P(WormCircles, DrawsTipRootAndPitchCircles) {
  const CircleCase& c = GetParam();
  TestShaft shaft(100);
  shaft.AddOuter(ElementSpec(c.kind, 20, 80).WithCalcLines(c.lines));
  CutAt(50);
  Run(shaft);

  // The section is as large as the tip circle: its centre 1.5 x tip / 2 right of the shaft.
  const host::geom::Pt centre{100 + 0.75 * c.tip, 0};
  const struct {
    int32_t style;
    double d;
  } circles[] = {{host::linestyle::kMain, c.tip},
                 {host::linestyle::kRoot, c.root},
                 {host::linestyle::kAxis, c.pitch}};
  EXPECT_EQ(Members("1_0", kCircle).size(), 3u);
  for (const auto& e : circles) {
    const Curve k = CircleOfStyle("1_0", e.style);
    EXPECT_NEAR(k.c.x, centre.x, 1e-9) << e.style;
    EXPECT_NEAR(k.c.y, 0, 1e-9) << e.style;
    EXPECT_NEAR(k.r, e.d / 2, 1e-9) << e.style;
  }
  for (HostRef a : Members("1_0", kSegment)) {
    const Curve s = host::SheetCurve(a);
    EXPECT_NEAR(std::hypot(s.p1.x - s.p0.x, s.p1.y - s.p0.y), 1.1 * c.tip, 1e-9);
  }

  // The hatch fills the tip circle; the root and pitch circles divide nothing.
  const auto hatches = Members("1_0", kHatch);
  ASSERT_EQ(hatches.size(), 1u);
  double farthest = 0;
  for (const Curve& s : host::SheetCurves(hatches[0]))
    for (const host::geom::Pt& q : {s.p0, s.p1})
      farthest = std::max(farthest, std::hypot(q.x - centre.x, q.y - centre.y));
  EXPECT_LE(farthest, c.tip / 2 + 1e-6);
  EXPECT_GT(farthest, c.tip / 2 - 1);
  ExpectCleanEnd();
}

INSTANTIATE_TEST_SUITE_P(WormAndWheel, WormCircles,
                         ::testing::Values(CircleCase{"Worm", 9, WormPair(), 48, 30.4, 40},
                                           // The root circle lies Rf2 - Ra2 inside the tip circle.
                                           CircleCase{"Wheel", 10, WormPair(), 168, 168 - 2 * 8.8,
                                                      160},
                                           CircleCase{"WheelWithEqualRimRadii", 10,
                                                      Replaced("Rf2=", "Rf2=16"), 168, 168, 160}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RangeCase {
  const char* name;
  double cut;
  bool draws;
};
void PrintTo(const RangeCase& c, std::ostream* os) {
  *os << c.name;
}

class WormRange : public WormSection, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(WormRange, CutAtTheEndBelongsToTheWorm) {
  const RangeCase& c = GetParam();
  TestShaft shaft(100);
  shaft.AddOuter(ElementSpec(9, 20, 80).WithCalcLines(WormPair()));
  CutAt(c.cut);
  Run(shaft);
  EXPECT_EQ(Members("1_0", kCircle).size(), c.draws ? 3u : 0u);
  ExpectCleanEnd();
}

INSTANTIATE_TEST_SUITE_P(Worm, WormRange,
                         ::testing::Values(RangeCase{"AtStart", 20, false},
                                           RangeCase{"AtEnd", 80, true},
                                           RangeCase{"Beyond", 81, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The worm's file is written whenever the walk visits it: also for a cut that misses it, and for
// one that a feature of it drew first.
TEST_F(WormSection, EveryVisitWritesTheFile) {
  struct {
    const char* name;
    double cut;
    size_t circles;  // of the section, which the worm never draws
  } cases[] = {{"cut misses the worm", 10, 0}, {"a feature drew the cut", 40, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    host::NewShaftDocument(/*type=*/1);
    fs::remove_all(platform::PrivateTempFolder());
    TestShaft shaft(100);
    platform::TreeNode* worm = shaft.AddOuter(ElementSpec(9, 20, 80).WithCalcLines(WormPair()));
    shaft.AddOuter(ElementSpec(1, 30, 50, Words({0, 30})), worm);  // node 2, visited first
    CutAt(c.cut);
    Run(shaft);

    std::ifstream in(fs::path(platform::PrivateTempFolder()) / "abl_wcww.tas1", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string expected;
    for (const std::string& l : WormPair()) expected += l + "\r\n";
    EXPECT_EQ(text.str(), expected);
    EXPECT_EQ(Members("1_0", kCircle).size(), c.circles);
  }
}

TEST_F(WormSection, WithoutDataDrawsNoSectionAndKeepsTheRow) {
  // Missing keys read as 0: a worm without a tip diameter has no figure, draws no section and
  // leaves the row where it was, so the next section stands where it would without the worm.
  TestShaft shaft(100);
  shaft.AddOuter(ElementSpec(9, 0, 50));
  shaft.AddOuter({{1, 50, 100, Words({0, 40})}});
  CutAt(25);
  CutAt(75, "Б");
  Run(shaft);

  EXPECT_TRUE(Members("1_0", kCircle).empty());
  const auto step = Members("1_1", kCircle);
  ASSERT_EQ(step.size(), 1u);
  EXPECT_NEAR(host::SheetCurve(step[0]).c.x, 100 + 30, 1e-9);
  ExpectCleanEnd();
}

}  // namespace
}  // namespace sectiontest
