// Gear outlines in the stand-in document: for each mode and both gear classes the curves drawn,
// their styles, the tip and root arc sweeps, the closed loop, the symmetry, the pitch turn of a
// whole gear, and the same outline under a turned and moved coordinate system.
#include "gears/gear_outline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

#include "gears/calc_data.h"
#include "gears/errors.h"
#include "gears/gear_data.h"
#include "host/document.h"
#include "tests/support/closed_loops.h"
#include "tests/support/degenerate_curves.h"
#include "tests/support/test_files.h"

namespace {

namespace fs = std::filesystem;
using host::geom::Affine;
using host::geom::Curve;
using host::geom::CurveKind;
using host::geom::Pt;

constexpr double kTol = 1e-7;
constexpr double kDeg = M_PI / 180.0;

using testsupport::GearFixtureLines;

bool Near(Pt a, Pt b) {
  return std::hypot(a.x - b.x, a.y - b.y) < kTol;
}

// Degrees an arc runs through in its own direction, in (0, 360].
double Sweep(const Curve& arc) {
  double d = std::fmod(arc.dir == 1 ? arc.a1 - arc.a0 : arc.a0 - arc.a1, 360.0);
  if (d <= 0) d += 360.0;
  return d;
}

// Direction of the arc's middle from its centre, in [0, 360).
double MidAngle(const Curve& arc) {
  double m = std::fmod(arc.a0 + arc.dir * Sweep(arc) / 2, 360.0);
  if (m < 0) m += 360.0;
  return m;
}

// The same curve, whichever way it runs (an arc also by its middle).
bool SameCurve(const Curve& a, const Curve& b) {
  return testsupport::SameCurve(a, b, kTol, testsupport::ArcMatch::ByEndsAndMiddle);
}

// Every curve, mapped, is one of the curves (the outline maps onto itself).
bool MapsOntoItself(const std::vector<Curve>& curves, const Affine& m) {
  for (const Curve& c : curves) {
    const Curve mapped = host::geom::Transform(c, m);
    if (std::none_of(curves.begin(), curves.end(),
                     [&](const Curve& d) { return SameCurve(mapped, d); }))
      return false;
  }
  return true;
}

// Empty when the open curves form one closed loop: every end meets exactly one end of another
// curve, and walking from end to end visits every curve before coming back.
std::string LoopProblem(const std::vector<Curve>& curves) {
  const size_t n = curves.size();
  if (n == 0) return "no curves";
  std::vector<Pt> ends(2 * n);
  for (size_t k = 0; k < n; ++k) {
    ends[2 * k] = host::geom::StartPoint(curves[k]);
    ends[2 * k + 1] = host::geom::EndPoint(curves[k]);
  }
  std::vector<size_t> partner(2 * n);
  for (size_t e = 0; e < 2 * n; ++e) {
    size_t matches = 0;
    for (size_t o = 0; o < 2 * n; ++o) {
      if (o / 2 == e / 2 || !Near(ends[e], ends[o])) continue;
      partner[e] = o;
      ++matches;
    }
    if (matches != 1) {
      return "end " + std::to_string(e % 2) + " of curve " + std::to_string(e / 2) + " meets " +
             std::to_string(matches) + " ends";
    }
  }
  size_t visited = 0;
  size_t end = 1;  // leave curve 0 by its end
  do {
    ++visited;
    const size_t next = partner[end];
    end = next ^ 1;  // enter the next curve and leave it by its other end
  } while (end / 2 != 0 && visited <= n);
  if (visited != n) return "the loop through curve 0 holds " + std::to_string(visited) + " curves";
  return "";
}

struct OutlineCase {
  const char* name;
  const char* fixture;
  bool internal;
  uint8_t gearNo;
  int32_t mode;
};

const OutlineCase kCases[] = {
    {"external rack-cut, full", "rack_pair.ini", false, 1, 0},
    {"external rack-cut, simplified", "rack_pair.ini", false, 1, 1},
    {"external rack-cut, fragment", "rack_pair.ini", false, 1, 2},
    {"external rack-cut, tooth space", "rack_pair.ini", false, 1, 3},
    {"external shaper-cut, full", "shaper_pair.ini", false, 0, 0},
    {"external shaper-cut, fragment", "shaper_pair.ini", false, 0, 2},
    {"internal, full", "internal_pair.ini", true, 1, 0},
    {"internal, simplified", "internal_pair.ini", true, 1, 1},
    {"internal, fragment", "internal_pair.ini", true, 1, 2},
    {"internal, tooth space", "internal_pair.ini", true, 1, 3},
};

constexpr uint16_t kPoints = 6;  // CalcPoint_Count

// What the outline is drawn from, read the way the drawing reads it.
struct GearFacts {
  int32_t Z = 0;
  double Da = 0, D = 0, df = 0;
  double t = 0;  // angle of the flank's tip end from the tooth axis, degrees
  double f = 0;  // angle of its root end from the axis
};

class GearOutlineTest : public ::testing::Test {
 protected:
  void TearDown() override { testsupport::ExpectNoDegenerateCurves(); }

  // A fresh document with the outline drawn through the element road; the result group.
  static host::GroupRef Draw(const OutlineCase& c, int32_t treeIndex = 5) {
    host::ResetDocument(1);
    core::TGenerateConfig config;
    config.SimpleDraw = static_cast<uint8_t>(c.mode);
    config.CalcPoint_Count = kPoints;
    const std::vector<std::string> lines = GearFixtureLines(c.fixture);
    return c.internal ? gears::DrawInternalGearElement(lines, treeIndex, c.gearNo, config)
                      : gears::DrawExternalGearElement(lines, treeIndex, c.gearNo, 0, config);
  }

  static GearFacts Facts(const OutlineCase& c) {
    const std::string path =
        gears::WriteCalcDataFile(gears::CalcFile::InternalGear, 99, GearFixtureLines(c.fixture));
    GearFacts g;
    auto take = [&](auto& gear) {
      gear.BuildFlank();
      g.Z = gear.Z;
      g.Da = gear.Da;
      g.D = gear.D;
      g.df = gear.RootDiameter;
      const gears::TProfilePoint T = gear.InvolutePoints.back();
      const gears::TProfilePoint F = gear.FilletPoints.back();
      g.t = std::fabs(std::atan2(T.x, T.y)) / kDeg;
      g.f = std::fabs(std::atan2(F.x, F.y)) / kDeg;
    };
    if (c.internal) {
      gears::TGearInc gear(path, c.gearNo, c.mode, kPoints, kPoints, gears::kGearJunctionEps);
      take(gear);
    } else {
      gears::TGearExc gear(path, c.gearNo, c.mode, kPoints, kPoints, gears::kGearJunctionEps);
      take(gear);
    }
    return g;
  }

  testsupport::TmpDirScope tmp_{testsupport::PerTestTempFolder("gear-outline-test")};
};

TEST_F(GearOutlineTest, EachModeDrawsItsCurvesInTheirStyles) {
  for (const OutlineCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const GearFacts g = Facts(c);
    const host::GroupRef result = Draw(c);
    EXPECT_TRUE(host::CheckDocument().empty());
    const std::vector<host::HostRef> members = host::GroupMembers(result);
    const size_t expected[] = {6u * g.Z + 1, 13, 12, 6};
    EXPECT_EQ(members.size(), expected[c.mode]);
    // Nothing but the outline is left: the fragment's and the tooth space's working copies
    // are deleted.
    const std::vector<host::HostRef> all = host::Objects();
    EXPECT_EQ(std::set<host::HostRef>(all.begin(), all.end()),
              std::set<host::HostRef>(members.begin(), members.end()));

    int circles = 0, thin = 0;
    for (host::HostRef m : members) {
      const Curve curve = host::SheetCurve(m);
      if (curve.kind == CurveKind::Circle) {
        ++circles;
        EXPECT_NEAR(curve.r, g.D / 2, 1e-12);
        EXPECT_TRUE(Near(curve.c, {0, 0}));
        EXPECT_EQ(host::StyleOf(m), host::linestyle::kAxis);
      } else if (host::StyleOf(m) == host::linestyle::kThin) {
        ++thin;
        // The break line joins the fragment's outer root ends (level with each other) and bulges
        // by (Da - df)/2 at its middle: towards the centre outside, away from it inside.
        ASSERT_EQ(curve.kind, CurveKind::Bezier);
        ASSERT_EQ(curve.pts.size(), 5u);
        EXPECT_NEAR(curve.pts.front().y, curve.pts.back().y, 1e-9);
        EXPECT_NEAR(curve.pts[2].x, 0, 1e-12);
        EXPECT_NEAR(curve.pts[2].y, curve.pts.front().y - (g.Da - g.df) / 2, 1e-9);
      } else {
        EXPECT_EQ(host::StyleOf(m), host::linestyle::kMain);
      }
    }
    EXPECT_EQ(circles, c.mode <= 1 ? 1 : 0);
    EXPECT_EQ(thin, c.mode == 2 ? 1 : 0);
  }
}

TEST_F(GearOutlineTest, TipAndRootArcsSpanTheirShareOfThePitch) {
  for (const OutlineCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const GearFacts g = Facts(c);
    const double p = 360.0 / g.Z;
    const double tipLand = 2 * g.t;        // tooth 0's tip, centred on its axis
    const double rootSpace = p - 2 * g.f;  // between the root ends of two neighbours
    std::vector<double> tips, roots;
    switch (c.mode) {
      case 0:
        tips.assign(g.Z, tipLand);
        roots.assign(g.Z, rootSpace);
        break;
      case 1:  // tooth 0's tip and the far side from one neighbour's tip to the other's
        tips = {tipLand, 360 - 2 * p + tipLand};
        roots = {rootSpace, rootSpace};
        break;
      case 2:
        tips = {tipLand, tipLand};
        roots = {rootSpace};
        break;
      case 3:  // across the space between two tips
        tips = {p - tipLand};
        roots = {rootSpace};
        break;
    }
    std::vector<double> tipSweeps, rootSweeps;
    for (const Curve& curve : host::SheetCurves(Draw(c))) {
      if (curve.kind != CurveKind::Arc) continue;
      EXPECT_TRUE(Near(curve.c, {0, 0}));
      if (std::fabs(curve.r - g.Da / 2) < 1e-12) {
        tipSweeps.push_back(Sweep(curve));
      } else {
        EXPECT_NEAR(curve.r, g.df / 2, 1e-12);
        rootSweeps.push_back(Sweep(curve));
      }
    }
    std::sort(tips.begin(), tips.end());
    std::sort(tipSweeps.begin(), tipSweeps.end());
    std::sort(rootSweeps.begin(), rootSweeps.end());
    ASSERT_EQ(tipSweeps.size(), tips.size());
    ASSERT_EQ(rootSweeps.size(), roots.size());
    for (size_t k = 0; k < tips.size(); ++k) EXPECT_NEAR(tipSweeps[k], tips[k], 1e-9);
    for (size_t k = 0; k < roots.size(); ++k) EXPECT_NEAR(rootSweeps[k], roots[k], 1e-9);
  }
}

TEST_F(GearOutlineTest, OutlinesCloseAndAreSymmetric) {
  for (const OutlineCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const GearFacts g = Facts(c);
    const double p = 360.0 / g.Z;
    std::vector<Curve> open;
    for (const Curve& curve : host::SheetCurves(Draw(c)))
      if (curve.kind != CurveKind::Circle) open.push_back(curve);
    EXPECT_EQ(LoopProblem(open), "");

    // The Y axis, except for the tooth space: the space after tooth 0 clockwise (external) or
    // counter-clockwise (internal), centred half a pitch off the axis.
    double axis = 90;
    if (c.mode == 3) axis += c.internal ? p / 2 : -p / 2;
    const Affine mirror = Affine::Mirror(0, 0, std::cos(axis * kDeg), std::sin(axis * kDeg));
    EXPECT_TRUE(MapsOntoItself(open, mirror)) << "axis at " << axis;
    if (c.mode >= 2) {  // the one root arc lies across that axis
      for (const Curve& curve : open) {
        if (curve.kind == CurveKind::Arc && std::fabs(curve.r - g.df / 2) < 1e-9) {
          EXPECT_NEAR(MidAngle(curve), axis, 1e-9);
        }
      }
    }
    if (c.mode == 0) {  // tooth k turned by one pitch lands on tooth k + 1, the last on tooth 0
      EXPECT_TRUE(MapsOntoItself(open, Affine::Rotate(p)));
      EXPECT_FALSE(MapsOntoItself(open, Affine::Rotate(p / 2)));
    }
  }
}

TEST_F(GearOutlineTest, TurnedAndMovedCoordinateSystemCarriesTheSameOutline) {
  const Affine placed = Affine::Translate(25, -40) * Affine::Rotate(30);
  for (const OutlineCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::vector<Curve> plain = host::SheetCurves(Draw(c));

    host::ResetDocument(1);
    host::Mtr(25, -40, /*angle=*/30, /*scale=*/1);
    core::TGenerateConfig config;
    config.SimpleDraw = static_cast<uint8_t>(c.mode);
    config.CalcPoint_Count = kPoints;
    const std::vector<std::string> lines = GearFixtureLines(c.fixture);
    const host::GroupRef result =
        c.internal ? gears::DrawInternalGearElement(lines, 5, c.gearNo, config)
                   : gears::DrawExternalGearElement(lines, 5, c.gearNo, 0, config);
    host::DeleteMtr();
    EXPECT_TRUE(host::CheckDocument().empty());

    const std::vector<Curve> moved = host::SheetCurves(result);
    ASSERT_EQ(moved.size(), plain.size());
    for (size_t k = 0; k < plain.size(); ++k) {
      EXPECT_TRUE(SameCurve(host::geom::Transform(plain[k], placed), moved[k])) << "curve " << k;
    }
  }
}

TEST_F(GearOutlineTest, ExternalGearElementTakesThePairFileThatWord13Names) {
  host::ResetDocument(1);
  core::TGenerateConfig config;
  config.SimpleDraw = 0;
  config.CalcPoint_Count = kPoints;
  const int32_t refreshes = host::RefreshCount();
  // Word 13 = 1: the internal pair's file, read by the external gear class (gear 1 of that
  // file, Z 20, has no process kind and so is rack-cut).
  const host::GroupRef result =
      gears::DrawExternalGearElement(GearFixtureLines("internal_pair.ini"), 7,
                                     /*word12=*/0, /*word13=*/1, config);
  const fs::path folder = tmp_.PrivateFolder();
  EXPECT_TRUE(fs::exists(folder / "tabl_Incw.tas7"));
  EXPECT_FALSE(fs::exists(folder / "tabl_excw.tas7"));
  EXPECT_EQ(host::GroupMembers(result).size(), 6u * 20 + 1);
  EXPECT_EQ(host::RefreshCount(), refreshes + 1);

  // A gear number of 256 is the byte 0: gear 1 again.
  host::ResetDocument(1);
  const host::GroupRef again = gears::DrawExternalGearElement(GearFixtureLines("rack_pair.ini"), 7,
                                                              /*word12=*/256, /*word13=*/0, config);
  EXPECT_EQ(host::GroupMembers(again).size(), 6u * 30 + 1);
  EXPECT_TRUE(fs::exists(folder / "tabl_excw.tas7"));
}

TEST_F(GearOutlineTest, OutlineNeedsTeethAndTwoPointsPerFlankPiece) {
  host::ResetDocument(1);
  const std::vector<gears::TProfilePoint> two = {{1, 20}, {1.2, 21}};
  const std::vector<gears::TProfilePoint> one = {{1, 20}};
  gears::GearOutlineInput in;
  in.Z = 0;
  in.Da = 44;
  in.D = 40;
  in.df = 35;
  in.fillet = two;
  in.involute = two;
  EXPECT_THROW(gears::DrawGearOutline(in), gears::GearError);
  in.Z = 20;
  in.involute = one;
  EXPECT_THROW(gears::DrawGearOutline(in), gears::GearError);
  in.involute = {};
  EXPECT_THROW(gears::DrawGearOutline(in), gears::GearError);
  EXPECT_TRUE(host::Objects().empty());
}

}  // namespace
