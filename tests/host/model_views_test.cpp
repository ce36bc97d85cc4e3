// Documents and views: the document record, view records and creation, coordinates in view
// systems, view numbers, and object iterators by type and parent.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "host/api.h"
#include "host/document.h"
#include "tests/host/host_fixture.h"
#include "tests/support/field.h"

namespace {

using namespace host;
using host_test::Dist;
using host_test::HostTest;
using testsupport::Field;

using ViewsTest = HostTest;

std::vector<HostRef> Collect(int32_t type, HostRef parent) {
  std::vector<HostRef> out;
  const IteratorRef it = CreateIterator(type, parent);
  if (it == 0) return out;
  for (HostRef o = MoveIterator(it, "F"); ExistObj(o) == 1; o = MoveIterator(it, "N"))
    out.push_back(o);
  DeleteIterator(it);
  return out;
}

TEST_F(ViewsTest, DocumentTypeByte) {
  for (int32_t type : {1, 2, 3}) {
    SCOPED_TRACE(type);
    NewShaftDocument(type, /*scale=*/0.5);
    uint8_t block[788];
    ASSERT_EQ(GetObjParam(tvGetCurrentDocument(0), block, 788, -3), objtype::kDocument);
    EXPECT_EQ(block[771], type);
    // A fragment has no views; a sheet has the shaft's view in state 3.
    EXPECT_EQ(Collect(objtype::kView, 0).size(), type == 3 ? 0u : 1u);
  }
}

TEST_F(ViewsTest, ViewRecordsAndCreation) {
  ViewBlock b{};
  b.x = 120;
  b.y = 80;
  b.scale = 2;
  b.flag = 1;
  std::strcpy(b.name, "А-А");
  int32_t number = 0;
  const ViewRef v = CreateSheetView(&b, number);
  ASSERT_NE(v, 0);
  EXPECT_EQ(GetViewNumber(v), number);
  EXPECT_EQ(GetViewNumber(0), number);  // the new view is current

  ViewBlock back{};
  ASSERT_EQ(GetObjParam(v, &back, sizeof back, -3), objtype::kView);
  EXPECT_EQ(Field(back.state), 0);
  EXPECT_EQ(Field(back.x), 120);
  EXPECT_EQ(Field(back.y), 80);
  EXPECT_EQ(Field(back.scale), 2);
  EXPECT_STREQ(back.name, "А-А");

  // The views in creation order: the shaft's view first, in state 3.
  const std::vector<HostRef> views = Collect(objtype::kView, 0);
  ASSERT_EQ(views.size(), 2u);
  ViewBlock first{};
  GetObjParam(views[0], &first, sizeof first, -3);
  EXPECT_EQ(Field(first.state), 3);
  EXPECT_EQ(views[1], v);

  ResetDocument(3);
  EXPECT_EQ(CreateSheetView(&b, number), 0);  // a fragment takes no views
}

TEST_F(ViewsTest, CoordinatesInViewSystems) {
  ViewSpec spec;
  spec.x = 100;
  spec.y = 50;
  spec.scale = 0.5;
  const ViewRef a = AddView(spec);
  spec.x = -40;
  spec.y = 0;
  spec.scale = 2;
  spec.angle = 90;
  const ViewRef b = AddView(spec);

  OpenView(GetViewNumber(a));
  const HostRef seg = LineSeg(0, 0, 10, 0, /*style=*/3);
  const geom::Curve sheet = SheetCurve(seg);
  EXPECT_NEAR(Dist(sheet.p0, {100, 50}), 0, 1e-12);
  EXPECT_NEAR(Dist(sheet.p1, {105, 50}), 0, 1e-12);

  double sx = 0, sy = 0, x = 0, y = 0;
  ViewToSheet(10, 0, sx, sy);
  EXPECT_DOUBLE_EQ(sx, 105);
  SheetToView(sx, sy, x, y);
  EXPECT_NEAR(x, 10, 1e-12);
  EXPECT_NEAR(y, 0, 1e-12);

  // Read from view b under a pushed system: the segment in b's local coordinates.
  OpenView(GetViewNumber(b));
  Mtr(1, 0, 0, 1);
  SegmentBlock s{};
  ASSERT_EQ(GetObjParam(seg, &s, sizeof s, -3), objtype::kSegment);
  // Sheet (100, 50) in b: b maps p to (-40, 0) + 2 R(90) p, so p = (25, -70); minus the push.
  EXPECT_NEAR(s.x1, 24, 1e-12);
  EXPECT_NEAR(s.y1, -70, 1e-12);
  EXPECT_EQ(Field(s.style), 3);
  DeleteMtr();

  // A view moves its origin by a vector of the current local system; its objects go along.
  OpenView(GetViewNumber(a));
  MoveObj(a, 10, 0);  // in a, 10 units are 5 on the sheet
  EXPECT_NEAR(Dist(SheetCurve(seg).p0, {105, 50}), 0, 1e-12);
}

TEST_F(ViewsTest, ViewNumbersAndSwitching) {
  const ViewNumber main = CurrentViewNumber();
  const ViewRef v = AddView({});
  EXPECT_EQ(CurrentViewNumber(), main);  // AddView leaves the current view
  EXPECT_EQ(OpenView(GetViewNumber(v)), v);
  const HostRef c = Circle(0, 0, 5, 1);
  EXPECT_EQ(GetViewNumber(c), GetViewNumber(v));
  EXPECT_EQ(OpenView(999), 0);  // no such view: the current one stays
  EXPECT_EQ(CurrentViewNumber(), GetViewNumber(v));
  EXPECT_EQ(GetViewObjCount(v), 1);
  OpenView(main);
  DeleteObj(v);  // a view goes with its objects
  EXPECT_EQ(ExistObj(c), 0);
}

TEST_F(ViewsTest, Iterators) {
  const HostRef s1 = LineSeg(0, 0, 1, 0, 1);
  const HostRef c = Circle(0, 0, 1, 1);
  const HostRef s2 = LineSeg(0, 0, 0, 1, 3);
  const GroupRef g = NewGroup(0);
  EndGroup();
  AddObjGroup(g, s2);
  AddObjGroup(g, c);
  const HostRef m = Macro(0);
  EndObj();
  tvAddObjectToMacro(m, s1);

  struct Case {
    const char* name;
    int32_t type;
    HostRef parent;
    std::vector<HostRef> want;
  } cases[] = {
      {"segments of the view (macro members are inside the macro)", objtype::kSegment, 0, {s2}},
      {"everything in the view", objtype::kAny, 0, {c, s2, m}},
      {"macros of the view", objtype::kMacro, 0, {m}},
      {"members of a group, in order", objtype::kAny, g, {s2, c}},
      {"segments of a group", objtype::kSegment, g, {s2}},
      {"members of a macro", objtype::kSegment, m, {s1}},
      {"section lines: none", objtype::kSectionLine, 0, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    EXPECT_EQ(Collect(k.type, k.parent), k.want);
  }
  EXPECT_EQ(CreateIterator(objtype::kAny, 987654), 0);  // no such parent

  // The set is fixed when made; objects deleted since are passed over.
  const IteratorRef it = CreateIterator(objtype::kAny, g);
  DeleteObj(s2);
  EXPECT_EQ(MoveIterator(it, "F"), c);
  EXPECT_EQ(MoveIterator(it, "N"), 0);
  EXPECT_EQ(MoveIterator(it, "N"), 0);
  EXPECT_EQ(DeleteIterator(it), 1);
  EXPECT_EQ(ExistObj(0), 0);
}

}  // namespace
