// Sphere sections through the entry point: the chord at the cut, cuts the element or the sphere
// does not reach, and the fillets at both ends: to a neighbour's end face, to a cylinder (drawn
// alike by the cylinder) and to a next sphere, by the junction words.
#include "sections/sphere.h"

#include <cmath>
#include <vector>

#include "host/checks.h"
#include "tests/sections/section_env.h"
#include "tests/support/fillet_geometry.h"

namespace sectiontest {
namespace {

using host::objtype::kCircle;
using testsupport::Fillet;

struct ChordCase {
  const char* name;
  std::string words;
  double cut;
  double expected;  // drawn diameter; below 0: nothing drawn
};
void PrintTo(const ChordCase& c, std::ostream* os) {
  *os << c.name;
}

// A sphere element from 10 to 40 on a 100 mm shaft, alone.
class SphereChord : public SectionRun, public ::testing::WithParamInterface<ChordCase> {};

TEST_P(SphereChord, DrawsTheChordAtTheCut) {
  const ChordCase& c = GetParam();
  TestShaft shaft(100, {{894, 10, 40, c.words}});
  CutAt(c.cut);
  Run(shaft);
  if (c.expected < 0) {
    EXPECT_TRUE(Circles().empty());
    EXPECT_EQ(host::GetGroup("1_0"), 0);
  } else {
    const auto circles = Members("1_0", kCircle);
    ASSERT_EQ(circles.size(), 1u);
    const host::geom::Curve circle = host::SheetCurve(circles[0]);
    EXPECT_NEAR(circle.r * 2, c.expected, 1e-9);
    // The section takes 1.5 x its own diameter of the row.
    EXPECT_NEAR(circle.c.x, 100 + 0.75 * c.expected, 1e-9);
  }
  ExpectCleanEnd();
}

// Sphere of 40 cut short by 5 at both ends: centre at 25.
const std::string kSphere = Words({40, 0, 5, 5});

INSTANTIATE_TEST_SUITE_P(
    Sphere, SphereChord,
    ::testing::Values(ChordCase{"AtTheCentre", kSphere, 25, 40},
                      ChordCase{"NearTheStart", kSphere, 11, 2 * std::sqrt(400.0 - 196)},
                      ChordCase{"AtEndXBelongs", kSphere, 40, 2 * std::sqrt(400.0 - 225)},
                      ChordCase{"AtStartXDrawsNothing", kSphere, 10, -1},
                      ChordCase{"PastTheEndDrawsNothing", kSphere, 41, -1},
                      // A sphere of 20 not cut at its start ends at 30, short of the cut at 35:
                      // no chord there, so nothing is drawn.
                      ChordCase{"SphereShortOfTheCut", Words({20, 0, 0, 0}), 35, -1},
                      ChordCase{"NoDiameter", Words({0}), 25, -1},
                      // Word 1 is converted though unused: a text there ends the call.
                      ChordCase{"TextInWordOneEndsTheCall", "40#x#5#5", 25, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// A fillet of radius r tangent to a vertical end face at faceX on the sphere's side (side +1
// right of the face, -1 left) and outside the sphere about (c, 0) of radius R.
Fillet FaceFillet(double faceX, int side, double c, double R, double r) {
  Fillet f;
  f.r = r;
  f.cx = faceX + side * r;
  f.cy = std::sqrt((R + r) * (R + r) - (f.cx - c) * (f.cx - c));
  f.x1 = faceX;
  f.y1 = f.cy;
  f.x2 = c + (f.cx - c) * R / (R + r);
  f.y2 = f.cy * R / (R + r);
  return f;
}

struct FilletCase {
  const char* name;
  std::vector<ElementSpec> outer;
  double cut;
  double expected;
};
void PrintTo(const FilletCase& c, std::ostream* os) {
  *os << c.name;
}

class SphereFillets : public SectionRun, public ::testing::WithParamInterface<FilletCase> {};

TEST_P(SphereFillets, FollowTheFilletCircle) {
  const FilletCase& c = GetParam();
  TestShaft shaft(100);
  for (const ElementSpec& e : c.outer) shaft.AddOuter(e);
  CutAt(c.cut);
  Run(shaft);
  const auto circles = Members("1_0", kCircle);
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_NEAR(host::SheetCurve(circles[0]).r * 2, c.expected, 1e-9);
  ExpectCleanEnd();
}

// End faces: a 60 mm cylinder before (0 to 10) or after (40 to 50) the sphere of 40 from 10 to
// 40 (centre 25), fillet radius 3.
const ElementSpec kFaceBefore{1, 0, 10, Words({0, 60})};
const ElementSpec kFaceAfter{1, 40, 50, Words({0, 60})};
const Fillet kStartFace = FaceFillet(10, +1, 25, 20, 3);
const Fillet kEndFace = FaceFillet(40, -1, 25, 20, 3);
// A hemisphere from 10 to 30 (centre 10, at its start face).
const Fillet kHemisphereFace = FaceFillet(10, +1, 10, 20, 3);
// A sphere of 40 from 10 to 25 that starts 5 past its centre (at 5): the mirror image left of
// the face stands higher than the fillet on the sphere's side, yet lies outside the element.
const Fillet kPastTheCentreFace = FaceFillet(10, +1, 5, 20, 3);

// Cylinder of 40 and sphere of 60 (cut short by 7 at the junction at 50), fillet radius 5: the
// fillet spans 50, so the cylinder draws it on its side and the sphere on its own.
const Fillet kCylinderFirst = testsupport::LineCircleFillet(0, 20, 0, 73, 30, 5, /*right=*/false);
const Fillet kSphereFirst = testsupport::LineCircleFillet(0, 20, 0, 27, 30, 5, /*right=*/true);
const ElementSpec kCylinderBefore{1, 0, 50, Words({0, 40})};
const ElementSpec kCylinderAfter{1, 50, 100, Words({0, 40})};

// Two spheres of 60 cut short by 5 at the junction at 50 (centres 25 and 75), fillet radius 5
// described by the second sphere's start words.
const Fillet kSpheres = testsupport::CircleCircleFillet(25, 30, 75, 30, 5);
const ElementSpec kFirstSphere{894, 0, 50, Words({60, 0, 5, 5, 0, 0, 0, 0})};
const ElementSpec kSecondSphere{894, 50, 100, Words({60, 0, 5, 5, 5, 2})};

INSTANTIATE_TEST_SUITE_P(
    Sphere, SphereFillets,
    ::testing::Values(
        FilletCase{"StartFace",
                   {kFaceBefore, {894, 10, 40, Words({40, 0, 5, 5, 3, 1})}},
                   11,
                   kStartFace.DiameterAt(11)},
        FilletCase{"StartFacePastTheFillet",
                   {kFaceBefore, {894, 10, 40, Words({40, 0, 5, 5, 3, 1})}},
                   20,
                   2 * std::sqrt(400.0 - 25)},
        FilletCase{"EndFace",
                   {{894, 10, 40, Words({40, 0, 5, 5, 0, 0, 3, 1})}, kFaceAfter},
                   39,
                   kEndFace.DiameterAt(39)},
        // The fillet right of the face and its mirror image left of it stand equally high;
        // the one on the sphere's side is taken.
        FilletCase{"HemisphereStartFace",
                   {kFaceBefore, {894, 10, 30, Words({40, 0, 0, 20, 3, 1})}},
                   11,
                   kHemisphereFace.DiameterAt(11)},
        FilletCase{"StartFacePastTheCentre",
                   {kFaceBefore, {894, 10, 25, Words({40, 0, 0, 25, 3, 1})}},
                   11,
                   kPastTheCentreFace.DiameterAt(11)},
        FilletCase{"SphereAfterCylinder",
                   {kCylinderBefore, {894, 50, 100, Words({60, 0, 3, 7, 5, 2})}},
                   51,
                   kCylinderFirst.DiameterAt(51)},
        FilletCase{"CylinderBeforeSphere",
                   {kCylinderBefore, {894, 50, 100, Words({60, 0, 3, 7, 5, 2})}},
                   49,
                   kCylinderFirst.DiameterAt(49)},
        FilletCase{"SphereBeforeCylinder",
                   {{894, 0, 50, Words({60, 0, 7, 3, 0, 0, 5, 2})}, kCylinderAfter},
                   49,
                   kSphereFirst.DiameterAt(49)},
        FilletCase{"CylinderAfterSphere",
                   {{894, 0, 50, Words({60, 0, 7, 3, 0, 0, 5, 2})}, kCylinderAfter},
                   51,
                   kSphereFirst.DiameterAt(51)},
        FilletCase{"NoFilletRadiusNoFillet",
                   {kCylinderBefore, {894, 50, 100, Words({60, 0, 3, 7, 0, 2})}},
                   51,
                   2 * std::sqrt(900.0 - 22 * 22)},
        FilletCase{"FirstOfTwoSpheres", {kFirstSphere, kSecondSphere}, 48, kSpheres.DiameterAt(48)},
        FilletCase{
            "SecondOfTwoSpheres", {kFirstSphere, kSecondSphere}, 52, kSpheres.DiameterAt(52)},
        // The next sphere's start words blend it into its neighbour's end face, not into this
        // sphere: this one draws no sphere fillet either.
        FilletCase{"NextSphereNotBlended",
                   {kFirstSphere, {894, 50, 100, Words({60, 0, 5, 5, 5, 1})}},
                   48,
                   2 * std::sqrt(900.0 - 23 * 23)},
        // A start fillet holding the cut stands beside a next sphere whose fillet does not.
        FilletCase{"StartFaceBesideNextSphere",
                   {kFaceBefore,
                    {894, 10, 40, Words({40, 0, 5, 5, 3, 1, 0, 0})},
                    {894, 40, 70, Words({40, 0, 5, 5, 3, 2})}},
                   11,
                   kStartFace.DiameterAt(11)},
        FilletCase{"UnhandledJunctionsDrawTheChord",
                   {kFaceBefore, {894, 10, 40, Words({40, 0, 5, 5, 3, 7, 3, 9})}, kFaceAfter},
                   11,
                   2 * std::sqrt(400.0 - 196)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sectiontest
