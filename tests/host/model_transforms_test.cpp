// Transforms: turned and mirrored copies of snapshots (copies of copies), moves of groups that
// hold macros, and point rotation.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "host/api.h"
#include "host/document.h"
#include "tests/host/host_fixture.h"

namespace {

using namespace host;
using host_test::Dist;
using host_test::HostTest;

using TransformsTest = HostTest;

geom::Pt Start(HostRef r) {
  return geom::StartPoint(SheetCurve(r));
}

TEST_F(TransformsTest, ZFoldCompletionGivesZCopies) {
  for (int z : {2, 3, 20}) {
    SCOPED_TRACE(z);
    ResetDocument(1);
    const double p = 360.0 / z;
    const GroupRef result = NewGroup(0);
    EndGroup();
    GroupRef g = NewGroup(0);
    LineSeg(0, 10, 1, 12, 1);                   // a tooth flank
    ArcByPoint(0, 0, 10, 0, 10, -1, 10, 1, 1);  // and its root arc
    EndGroup();
    AddObjGroup(result, g);
    for (int k = 1; k < z; ++k) {  // each copy is made from the previous copy
      g = tvCopyObj(g, 0, 0, 0, 0, 1.0, p);
      AddObjGroup(result, g);
    }
    const std::vector<HostRef> members = GroupMembers(result);
    ASSERT_EQ(members.size(), 2u * z);
    EXPECT_EQ(Objects().size(), 2u * z);
    // Tooth k is turned by k pitches; the last one's neighbour by one more pitch is tooth 0.
    for (int k = 0; k < z; ++k) {
      const double a = (90 + k * p) * M_PI / 180;
      EXPECT_NEAR(Dist(Start(members[2 * k]), {10 * std::cos(a), 10 * std::sin(a)}), 0, 1e-9);
    }
  }
}

TEST_F(TransformsTest, CopyAddedToItsSourceDoublesIt) {
  // The simplified gear: the turned copy of g is added to g, then the mirror of g to g.
  const GroupRef g = NewGroup(0);
  LineSeg(1, 10, 2, 12, 1);
  EndGroup();
  AddObjGroup(g, tvCopyObj(g, 0, 0, 0, 0, 1.0, 30));
  EXPECT_EQ(GroupMembers(g).size(), 2u);
  AddObjGroup(g, tvSymmetryObj(g, 0, 0, 0, 1, 1));
  EXPECT_EQ(GroupMembers(g).size(), 4u);
  EXPECT_EQ(Objects().size(), 4u);
}

TEST_F(TransformsTest, CopiesMadeInsideAnOpenGroupJoinIt) {
  const GroupRef g = NewGroup(0);
  const HostRef f = LineSeg(1, 0, 2, 0, 1);
  const GroupRef mirror = tvSymmetryObj(f, 0, 0, 0, 1, 1);
  EndGroup();
  ASSERT_EQ(TypeOf(mirror), objtype::kSegment);  // a plain object's copy is the object
  EXPECT_EQ(GroupMembers(g), (std::vector<HostRef>{f, mirror}));
}

TEST_F(TransformsTest, MirrorAboutTheYAxis) {
  const HostRef arc = ArcByPoint(5, 0, 2, 7, 0, 5, 2, 1, 1);
  const HostRef seg = LineSeg(3, 1, 4, 2, 1);
  const GroupRef g = NewGroup(0);
  EndGroup();
  AddObjGroup(g, arc);
  AddObjGroup(g, seg);
  const GroupRef m = tvSymmetryObj(g, 0, 0, 0, 1, 1);
  const std::vector<HostRef> copies = GroupMembers(m);
  ASSERT_EQ(copies.size(), 2u);
  const geom::Curve a = SheetCurve(copies[0]);
  EXPECT_EQ(a.dir, -1);  // mirroring reverses the arc's direction
  EXPECT_NEAR(Dist(geom::StartPoint(a), {-7, 0}), 0, 1e-12);
  EXPECT_NEAR(Dist(geom::EndPoint(a), {-5, 2}), 0, 1e-12);
  EXPECT_EQ(SheetCurve(copies[1]).p0.x, -3);  // exact about an axis-parallel line
  // In place with copy 0: the object itself turns over.
  EXPECT_EQ(tvSymmetryObj(seg, 0, 0, 1, 0, 0), seg);
  EXPECT_EQ(SheetCurve(seg).p1.y, -2);
  EXPECT_EQ(tvSymmetryObj(seg, 1, 1, 1, 1, 1), 0);  // no axis
}

TEST_F(TransformsTest, CopiesWithBaseTargetScaleAndAngle) {
  const HostRef c = Circle(1, 0, 1, 1);
  const HostRef copy = tvCopyObj(c, 1, 0, 5, 5, 2.0, 90);
  const geom::Curve k = SheetCurve(copy);
  EXPECT_NEAR(Dist(k.c, {5, 5}), 0, 1e-12);
  EXPECT_NEAR(k.r, 2, 1e-12);
  const HostRef s = LineSeg(2, 0, 3, 0, 1);
  const geom::Curve t = SheetCurve(tvCopyObj(s, 0, 0, 0, 0, 1.0, 90));
  EXPECT_NEAR(Dist(t.p0, {0, 2}), 0, 1e-12);  // counter-clockwise
  EXPECT_EQ(tvCopyObj(0, 0, 0, 0, 0, 1, 0), 0);
}

TEST_F(TransformsTest, MovingAGroupMovesEachObjectOnce) {
  // A section's group holds its own objects, and its macro holds the same objects.
  const HostRef a = LineSeg(0, 0, 1, 0, 1);
  const HostRef b = Circle(0, 0, 1, 1);
  const GroupRef own = NewGroup(0);
  EndGroup();
  AddObjGroup(own, a);
  AddObjGroup(own, b);
  const HostRef macro = Macro(0);
  EndObj();
  tvAddObjectToMacro(macro, own);
  const GroupRef tmp = NewGroup(1);
  EndGroup();
  AddObjGroup(tmp, own);
  AddObjGroup(tmp, macro);
  MoveObj(tmp, 10, 0);
  EXPECT_NEAR(Dist(SheetCurve(a).p0, {10, 0}), 0, 1e-12);
  EXPECT_NEAR(Dist(SheetCurve(b).c, {10, 0}), 0, 1e-12);
  // A turned copy of a macro is a macro with copies of its members.
  const HostRef mc = tvCopyObj(macro, 0, 0, 0, 0, 1.0, 180);
  ASSERT_EQ(TypeOf(mc), objtype::kMacro);
  const std::vector<HostRef> members = MacroMembers(mc);
  ASSERT_EQ(members.size(), 2u);
  EXPECT_NEAR(Dist(SheetCurve(members[1]).c, {-10, 0}), 0, 1e-12);
  // Copying the group that holds a macro and its members copies each object once.
  const GroupRef both = tvCopyObj(tmp, 0, 0, 0, 0, 1.0, 0);
  EXPECT_EQ(GroupMembers(both).size(), 1u);  // the macro, with its two members
  EXPECT_EQ(Objects().size(), 9u);           // a, b, macro; the macro copy; the group copy
}

TEST_F(TransformsTest, RotatingPointsAndObjects) {
  double x = 0, y = 0;
  Rotate(2, 1, 1, 1, 90, x, y);
  EXPECT_NEAR(x, 1, 1e-15);
  EXPECT_NEAR(y, 2, 1e-15);
  const HostRef s = LineSeg(1, 0, 2, 0, 1);
  EXPECT_EQ(Rotate(s, 0, 0, 180), 1);
  EXPECT_NEAR(Dist(SheetCurve(s).p1, {-2, 0}), 0, 1e-15);
  EXPECT_EQ(LightObj(s, 1), 1);
  EXPECT_TRUE(IsHighlighted(s));
}

}  // namespace
