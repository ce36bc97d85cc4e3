// The finite-number rule after the transforms: every call whose stored numbers would overflow is
// refused with HostError and leaves the document as it was; angles of any finite size are turns
// of their remainder and draw finite geometry.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "host/api.h"
#include "host/document.h"
#include "tests/host/host_fixture.h"

namespace host_test {
namespace {

using namespace host;

constexpr double kHuge = 1e200;  // squared it leaves the doubles
// Just under the largest double, about 1.8e308: one such number can be stored, but moving it by
// itself gives 3.4e308, which overflows.
constexpr double kNearMax = 1.7e308;

// The group a case's set-up made last, for its refused call.
GroupRef g_lastGroup = 0;

// The members are arguments, so they are drawn before NewGroup opens the group and join it only
// through AddObjGroup. The reference stays in g_lastGroup because the refused call runs in a
// separate lambda and has no other way to get it.
GroupRef GroupOf(std::initializer_list<HostRef> members) {
  // Not temporary, because temporary groups are left out of the saved text and the
  // before-and-after comparison would not see them.
  g_lastGroup = NewGroup(/*temporary=*/0);
  EndGroup();
  for (const HostRef m : members) AddObjGroup(g_lastGroup, m);
  return g_lastGroup;
}

// A view of the sheet whose own system is so small that numbers from the sheet overflow in it.
ViewNumber TinyView() {
  // A sheet coordinate of kHuge becomes 1e200 * 1e160 = 1e360 in this view, while the scale itself
  // is accepted. The view is only made here; callers open it when they need it to be current.
  ViewSpec spec;
  spec.scale = 1e-160;  // its inverse scales by 1e160
  return GetViewNumber(AddView(spec));
}

// One refused call with its preparation. The name also becomes the test's suffix, so it must be
// unique and hold only letters, digits and underscores.
struct OverflowCase {
  const char* name;
  std::function<void()> setUp;    // made and accepted before the refused call
  std::function<void()> refused;  // must throw HostError and change nothing
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// OverflowCase; without it a failure would print the struct's raw bytes.
void PrintTo(const OverflowCase& c, std::ostream* out) {
  *out << c.name;
}

// HostTest carries no parameter, so the interface is mixed in. Each case still gets a fresh
// document from HostTest::SetUp.
class OverflowTest : public HostTest, public testing::WithParamInterface<OverflowCase> {};

TEST_P(OverflowTest, IsRefusedAndLeavesTheDocumentAsItWas) {
  const OverflowCase& c = GetParam();
  c.setUp();
  // Taken after setUp, so any difference found later comes from the refused call alone.
  const std::string before = DocumentToJson();
  const int depth = MatrixDepth();
  EXPECT_THROW(c.refused(), HostError);
  // DocumentToJson itself throws on a number that is not finite, so an infinity that reached the
  // document fails here too.
  EXPECT_EQ(DocumentToJson(), before);
  // Catches a call such as Mtr that pushes its matrix and only then throws.
  EXPECT_EQ(MatrixDepth(), depth);
  // With nothing open this returns 0 and does no harm to the other cases.
  EndObj();  // a Bezier the case left open
  RestoreMatrixDepth(0);
  // The streamed part is evaluated only when the expectation fails, so front() is never called on
  // an empty list.
  EXPECT_TRUE(CheckDocument().empty()) << CheckDocument().front();
}

// A scale of 1e200 is accepted on its own and stays in force after setUp; a coordinate of 1e200
// under it would be stored as 1e400.
const auto kHugeScale = [] { Mtr(0, 0, 0, kHuge); };

// The table is built before any document exists, so the lambdas look up their objects with
// Objects().back() or g_lastGroup when they run.
INSTANTIATE_TEST_SUITE_P(
    Calls, OverflowTest,
    testing::Values(
        OverflowCase{"LineSegUnderAHugeScale", kHugeScale,
                     [] { LineSeg(kHuge, 0, 0, 0, /*style=*/1); }},
        OverflowCase{"CircleUnderAHugeScale", kHugeScale, [] { Circle(0, 0, kHuge, /*style=*/1); }},
        OverflowCase{"ArcUnderAHugeScale", kHugeScale,
                     [] { ArcByAngle(0, 0, kHuge, 0, 90, /*direction=*/1, /*style=*/1); }},
        OverflowCase{"ArcByPointUnderAHugeScale", kHugeScale,
                     [] { ArcByPoint(kHuge, 0, 1, kHuge + 1, 0, kHuge, 1, 1, /*style=*/1); }},
        OverflowCase{"BezierPointUnderAHugeScale",
                     [] {
                       // The first point is the origin, which no scale can overflow, so the Bezier
                       // is open and valid when the refused point arrives.
                       Mtr(0, 0, 0, kHuge);
                       Bezier(/*closed=*/0, /*style=*/1);
                       Point(0, 0, /*kind=*/0);
                     },
                     [] { Point(kHuge, 0, /*kind=*/0); }},
        OverflowCase{"PointMarkUnderAHugeScale", kHugeScale, [] { Point(0, kHuge, /*kind=*/0); }},
        OverflowCase{"PolygonWhoseCornersOverflow", [] {},
                     [] {
                       // The radius is finite, but a square's corners lie radius / cos 45° from
                       // the centre: 1.5e308 * 1.414 is about 2.1e308, past the largest double.
                       PolygonBlock block{};
                       block.sides = 4;
                       block.radius = 1.5e308;
                       block.describe = 1;  // corners farther out than the radius
                       tvRegularPolygon(&block, 0);
                     }},
        OverflowCase{"TextUnderAHugeScale", kHugeScale,
                     [] { Text(kHuge, 0, 0, 5, 1, /*flags=*/0, "A"); }},
        OverflowCase{"ParagraphUnderAHugeScale", kHugeScale,
                     [] {
                       ParagraphBlock block{};
                       block.x = kHuge;
                       Paragraph(&block);
                     }},
        OverflowCase{"MtrOnAHugeScale", kHugeScale, [] { Mtr(0, 0, 0, kHuge); }},
        OverflowCase{"MoveObjPastTheLargestNumber", [] { LineSeg(kNearMax, 0, 0, 0, /*style=*/1); },
                     [] { MoveObj(Objects().back(), kNearMax, 0); }},
        OverflowCase{
            "MoveObjOfAGroupWithOneMemberOverflowing",
            [] {
              // The first segment could be moved without trouble and only the second overflows, so
              // a call that moved members one by one before throwing would leave the first
              // displaced.
              GroupOf({LineSeg(0, 0, 1, 0, /*style=*/1), LineSeg(kNearMax, 0, 0, 0, /*style=*/1)});
            },
            [] { MoveObj(g_lastGroup, kNearMax, 0); }},
        OverflowCase{"RotateAboutAFarCentre", [] { LineSeg(1e308, 0, 0, 0, /*style=*/1); },
                     [] { Rotate(Objects().back(), -1e308, 0, 180); }},
        OverflowCase{"CopyWithAFiniteScaleThatOverflows", [] { Circle(1e300, 0, 1, /*style=*/1); },
                     [] { tvCopyObj(Objects().back(), 0, 0, 0, 0, /*scale=*/1e10, 0); }},
        OverflowCase{"CopyOfAGroupWithOneMemberOverflowing",
                     [] {
                       // Scaling by 1e10 suits the first circle but takes the second centre to
                       // 1e310; a copy of the first left behind would show in the comparison.
                       GroupOf({Circle(0, 0, 1, /*style=*/1), Circle(1e300, 0, 1, /*style=*/1)});
                     },
                     [] { tvCopyObj(g_lastGroup, 0, 0, 0, 0, /*scale=*/1e10, 0); }},
        OverflowCase{"MirrorAboutAFarAxis", [] { LineSeg(1e308, 0, 0, 0, /*style=*/1); },
                     [] { tvSymmetryObj(Objects().back(), -1e308, 0, -1e308, 1, /*copy=*/0); }},
        OverflowCase{"MirroredCopyAboutAFarAxis", [] { LineSeg(1e308, 0, 0, 0, /*style=*/1); },
                     [] { tvSymmetryObj(Objects().back(), -1e308, 0, -1e308, 1, /*copy=*/1); }},
        OverflowCase{"HatchOfAStepThatOverflows",
                     [] {
                       // The boundary is drawn before the scale is set, so it has ordinary size
                       // and only the step, 1e200 * 1e200, overflows.
                       GroupOf({Circle(0, 0, 10, /*style=*/1)});
                       Mtr(0, 0, 0, kHuge);
                     },
                     [] {
                       HatchBlock block{};
                       block.angle = 45;
                       block.step = kHuge;
                       block.boundary = g_lastGroup;
                       tvHatch(&block);
                     }},
        OverflowCase{"EnclosedContoursAtAPointThatOverflows",
                     [] {
                       GroupOf({Circle(0, 0, 10, /*style=*/1)});
                       Mtr(0, 0, 0, kHuge);
                     },
                     [] { tvMakeEncloseContours(g_lastGroup, kHuge, 0); }},
        OverflowCase{"SegmentRecordUnderAHugeScale",
                     [] {
                       // Drawn at ordinary size first; the scale then affects only the numbers of
                       // the record written over it.
                       LineSeg(0, 0, 1, 0, /*style=*/1);
                       Mtr(0, 0, 0, kHuge);
                     },
                     [] {
                       SegmentBlock block{kHuge, 0, 0, 0, /*style=*/1};
                       SetObjParam(Objects().back(), &block, sizeof block, kParamRecord);
                     }},
        OverflowCase{"SectionLinePointUnderAHugeScale",
                     [] {
                       AddSectionLine(0, -1, 0, 1, {{"A", 0}});
                       Mtr(0, 0, 0, kHuge);
                     },
                     [] {
                       // The record gives a reference to the line's point array, and the
                       // overflowing point is added through that reference.
                       SectionLineBlock line{};
                       GetObjParam(Objects(objtype::kSectionLine).back(), &line, sizeof line,
                                   kParamRecord);
                       const ArrayPoint p{kHuge, 0};
                       AddArrayItem(line.points, /*index=*/-1, &p);
                     }},
        OverflowCase{"MacroMemberTakenIntoATinyView",
                     [] {
                       // The segment is drawn before the tiny view is opened and the empty macro
                       // after, so they lie in different views and joining them means converting
                       // 1e200 to 1e360.
                       const ViewNumber tiny = TinyView();
                       LineSeg(kHuge, 0, 0, 0, /*style=*/1);
                       OpenView(tiny);
                       Macro(/*kind=*/0);
                       EndObj();
                       OpenView(0);
                     },
                     [] {
                       // The segment was made before the macro, so it is the front object.
                       const std::vector<HostRef> all = Objects();
                       tvAddObjectToMacro(Objects(objtype::kMacro).back(), all.front());
                     }},
        OverflowCase{"ClipboardObjectsStoredInATinyView",
                     [] {
                       const ViewNumber tiny = TinyView();
                       tvWriteGroupToClip(GroupOf({LineSeg(kHuge, 0, 0, 0, /*style=*/1)}), 0);
                       // Replaces the group that was copied with the temporary one read back,
                       // whose objects enter a view only when stored; the tiny view is opened next
                       // so that storing has to convert them.
                       g_lastGroup = tvReadGroupFromClip();
                       OpenView(tiny);
                     },
                     [] { StoreTmpGroup(g_lastGroup); }}),
    [](const testing::TestParamInfo<OverflowCase>& info) { return std::string(info.param.name); });

TEST_F(HostTest, AnglesOfAnyFiniteSizeDrawAsTheirRemainder) {
  // 1e308 degrees is a whole number of degrees; its remainder of a turn decides the direction.
  const double remainder = std::fmod(1e308, 360.0);
  Mtr(0, 0, 1e308, 1);
  const geom::Curve turned = SheetCurve(LineSeg(0, 0, 10, 0, /*style=*/1));
  // Removed before the next Mtr, or the two turns would combine and the second segment would not
  // serve as a reference.
  DeleteMtr();
  Mtr(0, 0, remainder, 1);
  const geom::Curve expected = SheetCurve(LineSeg(0, 0, 10, 0, /*style=*/1));
  DeleteMtr();
  // Only the far end is compared, as the start lies on the centre of the turn.
  EXPECT_NEAR(turned.p1.x, expected.p1.x, 1e-9);
  EXPECT_NEAR(turned.p1.y, expected.p1.y, 1e-9);

  const GroupRef boundary = NewGroup(/*temporary=*/0);
  Circle(0, 0, 10, /*style=*/1);
  EndGroup();
  // The circle is 20 across and the step is 2, so hatch lines must cross it whatever the
  // direction, and an empty result means that the angle was mishandled.
  HatchBlock block{};
  block.angle = 1e308;
  block.step = 2;
  block.boundary = boundary;
  const HostRef hatch = tvHatch(&block);
  ASSERT_NE(hatch, 0);
  EXPECT_FALSE(SheetCurves(hatch).empty());
  MoveObj(hatch, 5, 5);
  EXPECT_TRUE(CheckDocument().empty()) << CheckDocument().front();
}

}  // namespace
}  // namespace host_test
