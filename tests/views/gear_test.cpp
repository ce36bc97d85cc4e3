// The gear views: the outline of each drawing mode with its tip and root arcs, reference circle
// and Z-fold symmetry, the file that word 13 chooses and the skipped gear that writes none, a
// nearer cylinder hiding the gear in the left view, the gear clipping farther cylinders in the
// right view, the internal gear seen in a bore, the SimpleDraw setting, and data that make no
// gear ending the call.
#include "views/gear.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "gears/gear_data.h"
#include "gears/gear_outline.h"
#include "tests/support/closed_loops.h"
#include "tests/views/toothed_view_env.h"

namespace views {
namespace {

using namespace toothedtest;
using host::geom::Affine;
using host::geom::Curve;
using host::geom::CurveKind;
using host::geom::Pt;

constexpr double kTol = 1e-6;
constexpr uint16_t kPoints = 6;  // CalcPoint_Count of the tests

// The pair files: rack_pair.ini gear 2 is external, Z 20, Da 44, D 40; internal_pair.ini gear 2
// is internal, Z 60, Da 116, D 120.
constexpr char kExternalFixture[] = "rack_pair.ini";
constexpr char kInternalFixture[] = "internal_pair.ini";
constexpr int32_t kSecondGear = 1;

// Words of a gear element: 1 the diameter kept for the view, 12 the gear of the pair, 13 the
// pair's file (0 external).
std::string GearWords(double d, int32_t gearNo, double pairFile = 0) {
  return Words({0, d, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, static_cast<double>(gearNo), pairFile});
}

// What the gear's outline is drawn from, as the gear classes read and build it.
struct GearFacts {
  int32_t Z = 0;
  double tip = 0, reference = 0, root = 0;  // radii
};

template <class Gear>
GearFacts FactsOf(const std::vector<std::string>& lines) {
  const std::string path = gears::WriteCalcDataFile(gears::CalcFile::InternalGear, 99, lines);
  Gear gear(path, kSecondGear, /*mode=*/0, kPoints, kPoints, gears::kGearJunctionEps);
  gear.BuildFlank();
  return {gear.Z, gear.Da / 2, gear.D / 2, gear.RootDiameter / 2};
}

// The same curve, whichever way it runs (arcs by their ends and radius, Beziers by their points).
bool SameCurve(const Curve& a, const Curve& b) {
  return testsupport::SameCurve(a, b, kTol);
}

// Every curve of the group, turned about the origin by the angle, lands on one of its curves.
bool TurnsOntoItself(GroupRef group, double angle) {
  const std::vector<Curve> curves = host::SheetCurves(group);
  const Affine turn = Affine::Rotate(angle);
  return std::all_of(curves.begin(), curves.end(), [&](const Curve& c) {
    const Curve turned = host::geom::Transform(c, turn);
    return std::any_of(curves.begin(), curves.end(),
                       [&](const Curve& d) { return SameCurve(turned, d); });
  });
}

class GearViewTest : public ToothedViewTest {};

// ---- the outline of each mode --------------------------------------------------------------

struct ModeCase {
  const char* name;
  bool internal;
  uint8_t mode;    // SimpleDraw
  int tipArcs;     // -1: Z
  int rootArcs;    // -1: Z
  int references;  // reference circles
  int thin;        // thin curves (the fragment's break line)
};
void PrintTo(const ModeCase& c, std::ostream* os) {
  *os << c.name;
}

class GearModeTest : public GearViewTest, public testing::WithParamInterface<ModeCase> {};

TEST_P(GearModeTest, LeftViewDrawsTheOutlineOfTheMode) {
  const ModeCase& c = GetParam();
  const std::vector<std::string> lines =
      FixtureLines(c.internal ? kInternalFixture : kExternalFixture);
  const GearFacts g =
      c.internal ? FactsOf<gears::TGearInc>(lines) : FactsOf<gears::TGearExc>(lines);
  ASSERT_GT(g.Z, 0);
  core::TViewContext context = testsupport::MakeViewContext(ViewSide::Left);
  core::TGenerateConfig config;
  config.SimpleDraw = c.mode;
  config.CalcPoint_Count = kPoints;
  core::TShaftElement element;
  element.CalcLines = lines;
  element.ParamText = GearWords(44, kSecondGear);
  GroupRef result = 0;
  if (c.internal) {
    element.Kind = 13;
    TGearIncView(context, config, element, /*treeIndex=*/4);
    result = context.LeftBoreResult;
    EXPECT_EQ(context.MaxDiameterLeft, 0.0);  // a bore keeps no diameter
  } else {
    element.Kind = 3;
    TGearExcView(context, config, element, /*treeIndex=*/4);
    result = context.LeftResult;
    EXPECT_EQ(context.MaxDiameterLeft, 44.0);  // word 1
  }
  EXPECT_THAT(host::CheckDocument(), testing::IsEmpty());

  const auto count = [&](int n) { return n < 0 ? static_cast<size_t>(g.Z) : size_t(n); };
  const std::vector<RoundPiece> tips = PiecesOfRadius(result, g.tip);
  const std::vector<RoundPiece> roots = PiecesOfRadius(result, g.root);
  const std::vector<RoundPiece> references = PiecesOfRadius(result, g.reference);
  EXPECT_EQ(tips.size(), count(c.tipArcs));
  EXPECT_EQ(roots.size(), count(c.rootArcs));
  ASSERT_EQ(references.size(), count(c.references));
  for (const RoundPiece& piece : references) {
    EXPECT_TRUE(piece.circle);
    EXPECT_EQ(piece.style, host::linestyle::kAxis);
  }
  // Every other round piece is a tip or root arc of the main line, centred on the axis.
  const std::vector<RoundPiece> all = testsupport::RoundPieces(result);
  EXPECT_EQ(all.size(), tips.size() + roots.size() + references.size());
  for (const RoundPiece& piece : all) {
    EXPECT_NEAR(piece.cx, 0, kTol);
    EXPECT_NEAR(piece.cy, 0, kTol);
    if (!piece.circle) {
      EXPECT_EQ(piece.style, host::linestyle::kMain);
    }
  }
  size_t thin = 0;
  for (const Curve& curve : host::SheetCurves(result))
    thin += curve.style == host::linestyle::kThin;
  EXPECT_EQ(thin, size_t(c.thin));
  // The whole gear: the outline turned by one pitch lands on itself.
  if (c.mode == gears::kOutlineFull) {
    EXPECT_TRUE(TurnsOntoItself(result, 360.0 / g.Z));
  }
}

INSTANTIATE_TEST_SUITE_P(Views, GearModeTest,
                         testing::Values(ModeCase{"ExternalWhole", false, 0, -1, -1, 1, 0},
                                         ModeCase{"ExternalSimplified", false, 1, 2, 2, 1, 0},
                                         ModeCase{"ExternalFragment", false, 2, 2, 1, 0, 1},
                                         ModeCase{"ExternalToothSpace", false, 3, 1, 1, 0, 0},
                                         ModeCase{"ExternalOutsideTheModes", false, 4, 0, 0, 0, 0},
                                         ModeCase{"InternalWhole", true, 0, -1, -1, 1, 0},
                                         ModeCase{"InternalSimplified", true, 1, 2, 2, 1, 0}),
                         [](const testing::TestParamInfo<ModeCase>& info) {
                           return std::string(info.param.name);
                         });

// ---- the calculation data file ---------------------------------------------------------------

struct FileCase {
  const char* name;
  double pairFile;          // word 13
  uint8_t skip;             // SkipFlag on entry
  bool external, internal;  // the files written
};
void PrintTo(const FileCase& c, std::ostream* os) {
  *os << c.name;
}

class GearFileTest : public GearViewTest, public testing::WithParamInterface<FileCase> {};

TEST_P(GearFileTest, WordThirteenNamesTheFileWrittenOnlyWhenDrawing) {
  const FileCase& c = GetParam();
  constexpr int32_t kIndex = 12;
  core::TViewContext context = testsupport::MakeViewContext(ViewSide::Right);
  context.SkipFlag = c.skip;
  core::TShaftElement element;
  element.Kind = 3;
  element.CalcLines = FixtureLines(kExternalFixture);
  element.ParamText = GearWords(44, kSecondGear, c.pairFile);
  TGearExcView(context, core::TGenerateConfig{}, element, kIndex);

  EXPECT_EQ(std::filesystem::exists(CalcFilePath(gears::CalcFile::ExternalGear, kIndex)),
            c.external);
  EXPECT_EQ(std::filesystem::exists(CalcFilePath(gears::CalcFile::InternalGear, kIndex)),
            c.internal);
  EXPECT_EQ(host::GroupMembers(context.RightResult).empty(), c.skip != 0);
  EXPECT_EQ(context.MaxDiameterRight, 44.0);  // kept also when skipped
  EXPECT_EQ(context.SkipFlag, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Views, GearFileTest,
    testing::Values(FileCase{"ExternalPair", 0, 0, true, false},
                    FileCase{"InternalPair", 1, 0, false, true},
                    // Not rounded to 0: the file of the gear's section.
                    FileCase{"FractionalWordNamesTheInternalPair", 0.4, 0, false, true},
                    FileCase{"SkippedWritesNoFile", 0, 1, false, false}),
    [](const testing::TestParamInfo<FileCase>& info) { return std::string(info.param.name); });

// ---- hidden lines in a whole run -------------------------------------------------------------

// A cylinder of diameter d from 0 to 20 and the external gear from 20 to 40: in the left view the
// cylinder is the nearer figure, in the right view the gear is.
class CylinderAndGear : public TestShaft {
 public:
  explicit CylinderAndGear(double d) : TestShaft(40) {
    AddOuter(
        {ElementSpec(1, 0, 20, Words({0, d})), ElementSpec(3, 20, 40, GearWords(44, kSecondGear))
                                                   .WithCalcLines(FixtureLines(kExternalFixture))});
  }
};

struct HiddenCase {
  const char* name;
  ViewSide side;
  double cylinder;     // its diameter
  int cylinderPieces;  // what is left of the cylinder's circle
  bool gearWhole;      // every tip and root arc and the reference circle left
  int tipArcs;         // otherwise the tip arcs left
};
void PrintTo(const HiddenCase& c, std::ostream* os) {
  *os << c.name;
}

class GearHiddenTest : public GearViewTest, public testing::WithParamInterface<HiddenCase> {};

TEST_P(GearHiddenTest, NearerFigureHidesOrClipsTheFartherOne) {
  const HiddenCase& c = GetParam();
  env.WriteSettings({"CalcPoint_Count=" + std::to_string(kPoints)});
  const GearFacts g = FactsOf<gears::TGearExc>(FixtureLines(kExternalFixture));
  CylinderAndGear shaft(c.cylinder);
  const GroupRef view = Run(c.side, shaft);
  ASSERT_NE(view, 0);
  EXPECT_THAT(host::CheckDocument(), testing::IsEmpty());

  const std::vector<RoundPiece> cylinder = PiecesOfRadius(view, c.cylinder / 2);
  ASSERT_EQ(cylinder.size(), size_t(c.cylinderPieces));
  // Pieces of a circle cut by the teeth lie in the tooth spaces, each within one pitch.
  if (c.cylinderPieces > 1) {
    for (const RoundPiece& piece : cylinder) EXPECT_LT(piece.sweep, 360.0 / g.Z);
  }
  const size_t tips = PiecesOfRadius(view, g.tip).size();
  if (c.gearWhole) {
    EXPECT_EQ(tips, size_t(g.Z));
    EXPECT_EQ(PiecesOfRadius(view, g.root).size(), size_t(g.Z));
    EXPECT_EQ(PiecesOfRadius(view, g.reference).size(), 1u);
    EXPECT_EQ(CountOfType(view, host::objtype::kBezier), 4u * g.Z);
  } else {
    EXPECT_EQ(tips, size_t(c.tipArcs));
    EXPECT_THAT(PiecesOfRadius(view, g.root), testing::IsEmpty());
    EXPECT_THAT(PiecesOfRadius(view, g.reference), testing::IsEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Views, GearHiddenTest,
    testing::Values(
        // Left view: the nearer cylinder clears what of the gear lies inside it.
        HiddenCase{"LeftLargerCylinderHidesTheGear", ViewSide::Left, 60, 1, false, 0},
        HiddenCase{"LeftCylinderBetweenRootAndTipLeavesTheTips", ViewSide::Left, 42, 1, false, 20},
        HiddenCase{"LeftSmallerCylinderHidesNothing", ViewSide::Left, 30, 1, true, 0},
        // Right view: the farther cylinder is clipped by the gear's outline.
        HiddenCase{"RightSmallerCylinderIsHidden", ViewSide::Right, 30, 0, true, 0},
        HiddenCase{"RightCylinderShowsInTheToothSpaces", ViewSide::Right, 42, 20, true, 0},
        HiddenCase{"RightLargerCylinderStaysWhole", ViewSide::Right, 60, 1, true, 0}),
    [](const testing::TestParamInfo<HiddenCase>& info) { return std::string(info.param.name); });

// ---- the internal gear in a bore -------------------------------------------------------------

struct BoreCase {
  const char* name;
  ViewSide side;
  double bore;   // diameter of the farther bore
  bool visible;  // its circle left whole
};
void PrintTo(const BoreCase& c, std::ostream* os) {
  *os << c.name;
}

class InternalGearBoreTest : public GearViewTest, public testing::WithParamInterface<BoreCase> {};

TEST_P(InternalGearBoreTest, FartherBoreIsSeenOnlyThroughTheGear) {
  const BoreCase& c = GetParam();
  const GearFacts g = FactsOf<gears::TGearInc>(FixtureLines(kInternalFixture));
  TestShaft shaft(40);
  shaft.AddOuter({ElementSpec(1, 0, 40, Words({0, 200}))});
  const ElementSpec gear = ElementSpec(13, 0, 20, GearWords(0, kSecondGear))
                               .WithCalcLines(FixtureLines(kInternalFixture));
  const ElementSpec bore(1, 0, 20, Words({0, c.bore}));
  // The gear is the nearer bore: at the left end for the left view, the right end for the right.
  ElementSpec first = c.side == ViewSide::Left ? gear : bore;
  ElementSpec second = c.side == ViewSide::Left ? bore : gear;
  first.x1 = 0;
  first.x2 = 20;
  second.x1 = 20;
  second.x2 = 40;
  shaft.AddInner({first, second});
  const GroupRef view = Run(c.side, shaft);
  ASSERT_NE(view, 0);
  EXPECT_THAT(host::CheckDocument(), testing::IsEmpty());

  EXPECT_EQ(PiecesOfRadius(view, g.tip).size(), size_t(g.Z));
  EXPECT_EQ(PiecesOfRadius(view, g.root).size(), size_t(g.Z));
  const std::vector<RoundPiece> farther = PiecesOfRadius(view, c.bore / 2);
  if (c.visible) {
    ASSERT_EQ(farther.size(), 1u);
    EXPECT_TRUE(farther[0].circle);
  } else {
    EXPECT_THAT(farther, testing::IsEmpty());
  }
  EXPECT_EQ(PiecesOfRadius(view, 100).size(), 1u);  // the outer cylinder
}

INSTANTIATE_TEST_SUITE_P(
    Views, InternalGearBoreTest,
    testing::Values(BoreCase{"LeftNarrowerBoreSeen", ViewSide::Left, 100, true},
                    BoreCase{"LeftWiderBoreHidden", ViewSide::Left, 140, false},
                    BoreCase{"RightNarrowerBoreSeen", ViewSide::Right, 100, true},
                    BoreCase{"RightWiderBoreHidden", ViewSide::Right, 140, false}),
    [](const testing::TestParamInfo<BoreCase>& info) { return std::string(info.param.name); });

// ---- settings and failures -------------------------------------------------------------------

TEST_F(GearViewTest, SimpleDrawSettingDrawsTheSimplifiedGear) {
  env.WriteSettings({"SimpleDraw=1", "CalcPoint_Count=" + std::to_string(kPoints)});
  const GearFacts g = FactsOf<gears::TGearExc>(FixtureLines(kExternalFixture));
  TestShaft shaft(20);
  shaft.AddOuter({ElementSpec(3, 0, 20, GearWords(44, kSecondGear))
                      .WithCalcLines(FixtureLines(kExternalFixture))});
  const GroupRef view = Run(ViewSide::Left, shaft);
  ASSERT_NE(view, 0);
  // Tooth 0's tip arc and the far-side arc round the rest of the gear, the two root arcs beside
  // tooth 0, the reference circle; the flanks of tooth 0 and of its two neighbours' facing sides.
  EXPECT_EQ(PiecesOfRadius(view, g.tip).size(), 2u);
  EXPECT_EQ(PiecesOfRadius(view, g.root).size(), 2u);
  EXPECT_EQ(PiecesOfRadius(view, g.reference).size(), 1u);
  EXPECT_EQ(CountOfType(view, host::objtype::kBezier), 8u);
}

struct NoGearCase {
  const char* name;
  bool internal;
  bool withData;
  int32_t gearNo;
};
void PrintTo(const NoGearCase& c, std::ostream* os) {
  *os << c.name;
}

class GearMissingDataTest : public GearViewTest, public testing::WithParamInterface<NoGearCase> {};

// No teeth (keys missing, or a gear number naming neither gear of the pair): the gear class
// raises GearError and the entry point's guard ends the call. Nothing of the gear and no NaN
// reaches the drawing, the view is not stored, and the coordinate systems are popped.
TEST_P(GearMissingDataTest, DataThatMakeNoGearEndTheCall) {
  const NoGearCase& c = GetParam();
  TestShaft shaft(20);
  shaft.AddOuter({ElementSpec(1, 0, 20, Words({0, 200}))});
  ElementSpec gear(c.internal ? 13 : 3, 10, 20, GearWords(44, c.gearNo));
  if (c.withData) {
    gear.WithCalcLines(FixtureLines(c.internal ? kInternalFixture : kExternalFixture));
  }
  if (c.internal) {
    // A single bore makes no bore view: the gear comes with a bore before it.
    shaft.AddInner({ElementSpec(1, 0, 10, Words({0, 100})), gear});
  } else {
    shaft.AddOuter({gear});
  }
  for (const ViewSide side : {ViewSide::Left, ViewSide::Right}) {
    EXPECT_EQ(Run(side, shaft), 0);
    EXPECT_EQ(host::MatrixDepth(), 0);
    EXPECT_THAT(host::CheckDocument(), testing::IsEmpty());
    EXPECT_THAT(host::Objects(host::objtype::kBezier), testing::IsEmpty());
    EXPECT_THAT(host::Objects(host::objtype::kArc), testing::IsEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Views, GearMissingDataTest,
    testing::Values(NoGearCase{"ExternalWithoutData", false, false, kSecondGear},
                    NoGearCase{"InternalWithoutData", true, false, kSecondGear},
                    NoGearCase{"ExternalGearNumberOfNoGear", false, true, 2},
                    NoGearCase{"InternalGearNumberOfNoGear", true, true, 2}),
    [](const testing::TestParamInfo<NoGearCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace views
