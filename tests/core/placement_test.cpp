// Earlier results and placement: a second run replaces the first run's sections and end views
// and puts them back where they stood (named groups, macros, own sheet views), the search's
// rules on hand-made histories (gaps, mixed history, macros out of order, more than the slots),
// and the cursor input with its prompts and phantom.
#include "core/placement.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "core/result_attr.h"
#include "core/utf8.h"
#include "entry/entry_points.h"
#include "host/document.h"
#include "platform/pause.h"
#include "platform/widgets.h"
#include "tests/support/field.h"
#include "tests/support/shaft_builder.h"
#include "tests/support/view_fixture.h"

namespace core {
namespace {

using host::GroupRef;
using host::HostRef;
using host::geom::Pt;
using testing::IsEmpty;
using testsupport::ElementSpec;
using testsupport::TestShaft;
using testsupport::Words;

constexpr double kTol = 1e-6;
constexpr int32_t kId = 5;

int32_t ValueOf(HostRef object) {
  const std::vector<host::AttributeInfo> attrs = host::Attributes(object);
  int32_t value = 0;
  if (!attrs.empty()) std::memcpy(&value, attrs[0].value.data(), sizeof value);
  return value;
}

// The centre of the result's axis cross, in sheet coordinates: the middle of an axis line
// (both run alike to either side of it), found among the leaves of groups and macros.
Pt AxisCentre(HostRef result) {
  std::vector<HostRef> todo{result}, leaves;
  while (!todo.empty()) {
    const HostRef r = todo.back();
    todo.pop_back();
    if (host::IsGroup(r)) {
      for (const HostRef m : host::GroupMembers(r)) todo.push_back(m);
    } else if (host::TypeOf(r) == host::objtype::kMacro) {
      for (const HostRef m : host::MacroMembers(r)) todo.push_back(m);
    } else if (host::TypeOf(r) == host::objtype::kSegment &&
               host::StyleOf(r) == host::linestyle::kAxis) {
      const host::geom::Curve c = host::SheetCurve(r);
      return {(c.p0.x + c.p1.x) / 2, (c.p0.y + c.p1.y) / 2};
    }
  }
  ADD_FAILURE() << "no axis line in " << result;
  return {};
}

// The macros carrying the value.
std::vector<HostRef> MacrosWithValue(int32_t value) {
  std::vector<HostRef> out;
  for (const HostRef m : host::Objects(host::objtype::kMacro))
    if (!host::Attributes(m).empty() && ValueOf(m) == value) out.push_back(m);
  return out;
}

// A shaft of two cylinders at (20, 30), shaft 5: D 40 from 0 to 60, D 30 from 60 to 100.
class TwoStepShaft : public TestShaft {
 public:
  explicit TwoStepShaft(int32_t id = kId, double axisAngle = 0)
      : TestShaft(testsupport::MakeShaftParam(100, id, /*x=*/20, /*y=*/30, axisAngle)) {
    AddOuter({ElementSpec(1, 0, 60, Words({0, 40})), ElementSpec(1, 60, 100, Words({0, 30}))});
  }
};

class PlacementTest : public testing::Test {
 protected:
  PlacementTest() { platform::SetPauseLength(0); }
  ~PlacementTest() override { platform::SetPauseLength(-1); }

  void Settings(std::vector<std::string> lines) { env.WriteSettings(lines); }
  // A section line square across the axis of a TwoStepShaft turned by axisAngle, crossing it
  // at cut, in the main view (the sheet here).
  void AddCut(double cut, const std::string& designation, double axisAngle = 0) {
    const double c = std::cos(axisAngle * M_PI / 180), s = std::sin(axisAngle * M_PI / 180);
    const double x = 20 + cut * c, y = 30 + cut * s;
    host::AddSectionLine(x + 30 * s, y - 30 * c, x - 30 * s, y + 30 * c, {{designation}});
  }
  void RunSections(TestShaft& shaft) {
    CREATEPROECTIONSHAFT(0, shaft.shaft, &shaft.outer, &shaft.inner);
  }

  testsupport::ViewRunEnvironment env;
};

// ---- second runs through the entry points
// --------------------------------------------------------

struct ModeCase {
  const char* name;
  bool macros;
  double axisAngle;  // a turned shaft reads its axis lines back through a turned system
};
void PrintTo(const ModeCase& c, std::ostream* os) {
  *os << c.name;
}

class SecondSectionRun : public PlacementTest, public testing::WithParamInterface<ModeCase> {
 protected:
  // The section of line i: by name in group mode, by attribute value in macro mode.
  std::vector<HostRef> Results(int line) {
    if (!GetParam().macros) {
      const GroupRef g = host::GetGroup((std::to_string(kId) + "_" + std::to_string(line)).c_str());
      return g != 0 ? std::vector<HostRef>{g} : std::vector<HostRef>{};
    }
    return MacrosWithValue(kId + line);
  }
};

TEST_P(SecondSectionRun, ReplacesTheSectionsAndPutsThemWhereTheFirstRunsStood) {
  Settings({std::string("UnitElemSectionsToMacro=") + (GetParam().macros ? "1" : "0"),
            "VarPositionSection=1"});
  const double angle = GetParam().axisAngle;
  AddCut(30, "A", angle);
  AddCut(80, "B", angle);
  TwoStepShaft shaft(kId, angle);
  RunSections(shaft);
  // Nothing earlier: the sections stay in the row and nobody is asked.
  ASSERT_EQ(Results(0).size(), 1u);
  ASSERT_EQ(Results(1).size(), 1u);
  EXPECT_THAT(host::CursorCalls(), IsEmpty());
  const size_t objects = host::Objects().size();

  // The user moves the sections somewhere else.
  const std::vector<Pt> moves = {{-90, 70}, {-40, -50}};
  std::vector<Pt> places;
  for (int line = 0; line < 2; ++line) {
    const HostRef result = Results(line)[0];
    host::MoveObj(result, moves[line].x, moves[line].y);
    places.push_back(AxisCentre(result));
  }
  const HostRef firstRunMember = host::Objects(host::objtype::kCircle)[0];

  RunSections(shaft);
  EXPECT_EQ(host::Objects().size(), objects);
  EXPECT_EQ(host::ExistObj(firstRunMember), 0);
  for (int line = 0; line < 2; ++line) {
    SCOPED_TRACE(line);
    ASSERT_EQ(Results(line).size(), 1u);
    const Pt centre = AxisCentre(Results(line)[0]);
    EXPECT_NEAR(centre.x, places[line].x, kTol);
    EXPECT_NEAR(centre.y, places[line].y, kTol);
  }
  EXPECT_THAT(host::CursorCalls(), IsEmpty());
  EXPECT_THAT(host::CheckDocument(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Modes, SecondSectionRun,
                         testing::Values(ModeCase{"Groups", false, 0}, ModeCase{"Macros", true, 0},
                                         ModeCase{"GroupsOfATurnedShaft", false, 25},
                                         ModeCase{"MacrosOfATurnedShaft", true, -53}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlacementTest, PositionTwoWithoutEarlierResultsLeavesTheSectionInTheRow) {
  Settings({"VarPositionSection=2"});
  AddCut(30, "A");
  TwoStepShaft shaft;
  RunSections(shaft);
  const GroupRef section = host::GetGroup("5_0");
  ASSERT_NE(section, 0);
  // The row starts at the shaft's end: the first section's centre lies beyond it, on the axis.
  EXPECT_GT(AxisCentre(section).x, 20 + 100);
  EXPECT_NEAR(AxisCentre(section).y, 30, kTol);
  EXPECT_THAT(host::CursorCalls(), IsEmpty());
}

struct OwnViewCase {
  const char* name;
  bool userText;  // the user wrote into the section's view: it must survive
};
void PrintTo(const OwnViewCase& c, std::ostream* os) {
  *os << c.name;
}

class OwnViewRun : public PlacementTest, public testing::WithParamInterface<OwnViewCase> {};

TEST_P(OwnViewRun, AResultInItsOwnViewGoesWithTheViewItEmpties) {
  // Hatched, with a bore: the re-hatch leaves the hatch's first boundary in the view.
  Settings(
      {"CreateNewView=1", "VarPositionSection=1", "Hatch=1", "Hatch_Angle=45", "Hatch_Step=3"});
  AddCut(30, "A");
  TwoStepShaft shaft;
  shaft.AddInner({ElementSpec(1, 0, 60, Words({0, 20}))});
  RunSections(shaft);
  ASSERT_EQ(host::Views().size(), 2u);
  const host::ViewRef first = host::Views()[1];
  host::MoveObj(first, 50, -120);  // on the sheet, where the user moved it
  const host::ViewSpec moved = host::ViewInfo(first);
  if (GetParam().userText) {
    host::OpenView(host::GetViewNumber(first));
    host::Text(0, -40, 0, 5, 1, 0, "note");
    host::OpenView(host::GetViewNumber(host::Views()[0]));
  }

  RunSections(shaft);
  const std::vector<host::ViewRef> views = host::Views();
  EXPECT_EQ(host::ExistObj(first), GetParam().userText ? 1 : 0);
  ASSERT_EQ(views.size(), GetParam().userText ? 3u : 2u);
  const host::ViewSpec fresh = host::ViewInfo(views.back());
  EXPECT_NEAR(fresh.x, moved.x, kTol);
  EXPECT_NEAR(fresh.y, moved.y, kTol);
  EXPECT_EQ(host::GetViewNumber(host::GetGroup("5_0")), host::GetViewNumber(views.back()));
  if (GetParam().userText) {
    // The user's text stays; of the section nothing a person sees.
    const host::ViewNumber n = host::GetViewNumber(first);
    EXPECT_EQ(host::ObjectsInView(n, host::objtype::kText).size(), 1u);
    for (const int32_t type : {host::objtype::kCircle, host::objtype::kSegment,
                               host::objtype::kHatch, host::objtype::kParagraph})
      EXPECT_THAT(host::ObjectsInView(n, type), IsEmpty()) << type;
  }
}

INSTANTIATE_TEST_SUITE_P(Views, OwnViewRun,
                         testing::Values(OwnViewCase{"Emptied", false},
                                         OwnViewCase{"HoldingAUsersText", true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct EndViewCase {
  const char* name;
  ViewSide side;
  bool macros;
  const char* groupName;  // group mode
  int32_t value;          // macro mode: Id - 1 left, Id - 2 right
};
void PrintTo(const EndViewCase& c, std::ostream* os) {
  *os << c.name;
}

class SecondEndViewRun : public PlacementTest, public testing::WithParamInterface<EndViewCase> {
 protected:
  void Run(ViewSide side, TestShaft& shaft) {
    if (side == ViewSide::Left) {
      CREATEVIEWLEFTSHAFT(0, shaft.shaft, &shaft.outer, &shaft.inner);
    } else {
      CREATEVIEWRIGHTSHAFT(0, shaft.shaft, &shaft.outer, &shaft.inner);
    }
  }
  std::vector<HostRef> Results(const EndViewCase& c) {
    if (!c.macros) {
      const GroupRef g = host::GetGroup(c.groupName);
      return g != 0 ? std::vector<HostRef>{g} : std::vector<HostRef>{};
    }
    return MacrosWithValue(c.value);
  }
};

TEST_P(SecondEndViewRun, ReplacesTheViewOfItsSideAtItsPlaceAndLeavesTheOtherSide) {
  const EndViewCase& c = GetParam();
  Settings(
      {std::string("UnitElemSectionsToMacro=") + (c.macros ? "1" : "0"), "VarPositionSection=1"});
  TwoStepShaft shaft(/*id=*/12);
  const ViewSide other = c.side == ViewSide::Left ? ViewSide::Right : ViewSide::Left;
  Run(other, shaft);
  const size_t otherObjects = host::Objects().size();
  Run(c.side, shaft);
  ASSERT_EQ(Results(c).size(), 1u);
  const size_t objects = host::Objects().size();
  ASSERT_GT(objects, otherObjects);
  host::MoveObj(Results(c)[0], 15, 40);
  const Pt place = AxisCentre(Results(c)[0]);

  Run(c.side, shaft);
  ASSERT_EQ(Results(c).size(), 1u);
  EXPECT_EQ(host::Objects().size(), objects);
  const Pt centre = AxisCentre(Results(c)[0]);
  EXPECT_NEAR(centre.x, place.x, kTol);
  EXPECT_NEAR(centre.y, place.y, kTol);
  EXPECT_THAT(host::CursorCalls(), IsEmpty());
  EXPECT_THAT(host::CheckDocument(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Sides, SecondEndViewRun,
                         testing::Values(EndViewCase{"LeftGroup", ViewSide::Left, false, "121", 0},
                                         EndViewCase{"RightGroup", ViewSide::Right, false, "122",
                                                     0},
                                         EndViewCase{"LeftMacro", ViewSide::Left, true, "", 11},
                                         EndViewCase{"RightMacro", ViewSide::Right, true, "", 10}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the cursor
// ----------------------------------------------------------------------------------

TEST_F(PlacementTest, CursorPutsEachSectionAtItsPointAndACancelLeavesItInTheRow) {
  AddCut(30, "A");
  const std::string longName(20, 'W');
  AddCut(80, longName);
  TwoStepShaft shaft;
  host::SetCursorScript({{300, 100}});
  RunSections(shaft);

  const std::vector<host::CursorCall> calls = host::CursorCalls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].prompt, "Укажите точку привязки для сечения A-A");
  const std::string expected =
      std::string("Укажите точку привязки для сечения ") + longName + "-" + longName;
  EXPECT_EQ(utf8::CountCodePoints(calls[1].prompt), kMaxPromptCharacters);
  EXPECT_EQ(expected.rfind(calls[1].prompt, 0), 0u);

  // The phantom stands on the drawn section's centre; the picked point becomes that centre.
  const Pt centre0 = AxisCentre(host::GetGroup("5_0"));
  EXPECT_NEAR(centre0.x, 300, kTol);
  EXPECT_NEAR(centre0.y, 100, kTol);
  const Pt centre1 = AxisCentre(host::GetGroup("5_1"));
  EXPECT_NEAR(calls[1].phantom.x, centre1.x, kTol);
  EXPECT_NEAR(calls[1].phantom.y, centre1.y, kTol);
  EXPECT_GT(centre1.x, 20 + 100);
  EXPECT_EQ(testsupport::Field(calls[0].phantom.type), 1);
  EXPECT_EQ(testsupport::Field(calls[0].phantom.scale), 1.0);
  EXPECT_NE(testsupport::Field(calls[0].phantom.group), 0);
  EXPECT_EQ(host::TaskAccess(), 0);
  for (const HostRef object : host::Objects()) EXPECT_FALSE(host::IsHighlighted(object));
  EXPECT_THAT(host::CheckDocument(), IsEmpty());
}

TEST_F(PlacementTest, CursorPutsAnEndViewAtItsPoint) {
  TwoStepShaft shaft(/*id=*/12);
  host::SetCursorScript({{400, -60}, {-90, 10}});
  CREATEVIEWLEFTSHAFT(0, shaft.shaft, &shaft.outer, &shaft.inner);
  CREATEVIEWRIGHTSHAFT(0, shaft.shaft, &shaft.outer, &shaft.inner);
  const std::vector<host::CursorCall> calls = host::CursorCalls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].prompt, "Укажите точку привязки для вида слева");
  EXPECT_EQ(calls[1].prompt, "Укажите точку привязки для вида справа");
  // Drawn 0.75 D beyond the shaft's end (left) or before its origin (right).
  EXPECT_NEAR(calls[0].phantom.x, 20 + 100 + 0.75 * 40, kTol);
  EXPECT_NEAR(calls[1].phantom.x, 20 - 0.75 * 40, kTol);
  EXPECT_EQ(testsupport::Field(calls[0].phantom.angle), 0.0);
  const Pt left = AxisCentre(host::GetGroup("121"));
  const Pt right = AxisCentre(host::GetGroup("122"));
  EXPECT_NEAR(left.x, 400, kTol);
  EXPECT_NEAR(left.y, -60, kTol);
  EXPECT_NEAR(right.x, -90, kTol);
  EXPECT_NEAR(right.y, 10, kTol);
}

// ---- end views in a sheet view of their own ---------------------------------------------------

// The main view at scale 0.5 standing at (7, 9) on the sheet, the view's scale 1:4 from the
// dialog: k = 0.25 / 0.5, so the view stands 0.75 D k = 15 beyond the shaft's end (left) or
// before its origin (right) in the main view's units.
struct SheetViewCase {
  const char* name;
  ViewSide side;
  bool picked;     // the cursor gives a point; else the placement is cancelled
  bool secondRun;  // a run with VarPositionSection=2 follows
};
void PrintTo(const SheetViewCase& c, std::ostream* os) {
  *os << c.name;
}

class EndViewInItsSheetView : public PlacementTest,
                              public testing::WithParamInterface<SheetViewCase> {
 protected:
  static void Run(ViewSide side, TestShaft& shaft) {
    platform::widgets::Headless().SetScript("click :; click 1:4; click OK");
    if (side == ViewSide::Left) {
      CREATEVIEWLEFTSHAFT(0, shaft.shaft, &shaft.outer, &shaft.inner);
    } else {
      CREATEVIEWRIGHTSHAFT(0, shaft.shaft, &shaft.outer, &shaft.inner);
    }
  }
  // The newest sheet view of the side's name, on the sheet.
  static Pt SheetViewPlace(ViewSide side) {
    const std::string name = side == ViewSide::Left ? "Вид слева" : "Вид справа";
    Pt place{};
    int found = 0;
    for (const host::ViewRef v : host::Views()) {
      const host::ViewSpec spec = host::ViewInfo(v);
      if (spec.name != name) continue;
      place = {spec.x, spec.y};
      ++found;
    }
    EXPECT_GE(found, 1);
    return place;
  }
};

TEST_P(EndViewInItsSheetView, PhantomAndViewStandByTheViewsOwnScale) {
  const SheetViewCase& c = GetParam();
  const bool left = c.side == ViewSide::Left;
  Settings({"CreateNewView=1", "OtherMashtView=1", "VarPositionSection=0"});
  host::NewShaftDocument(/*type=*/1, /*scale=*/0.5, /*x=*/7, /*y=*/9);
  TwoStepShaft shaft(/*id=*/12);
  const Pt pick{400, -60};
  host::SetCursorScript(c.picked ? std::vector<Pt>{pick} : std::vector<Pt>{});
  Run(c.side, shaft);

  // The phantom starts where the view stands, in the main view's units: the shaft at (20, 30),
  // 100 long, its largest diameter 40.
  const std::vector<host::CursorCall> calls = host::CursorCalls();
  ASSERT_EQ(calls.size(), 1u);
  const Pt anchor{left ? 20.0 + 100 + 15 : 20.0 - 15, 30};
  EXPECT_NEAR(calls[0].phantom.x, anchor.x, kTol);
  EXPECT_NEAR(calls[0].phantom.y, anchor.y, kTol);
  const Pt expected = c.picked ? pick : Pt{7 + 0.5 * anchor.x, 9 + 0.5 * anchor.y};
  const GroupRef result = host::GetGroup(left ? "121" : "122");
  Pt place = SheetViewPlace(c.side);
  EXPECT_NEAR(place.x, expected.x, kTol);
  EXPECT_NEAR(place.y, expected.y, kTol);
  Pt centre = AxisCentre(result);
  EXPECT_NEAR(centre.x, expected.x, kTol);
  EXPECT_NEAR(centre.y, expected.y, kTol);

  if (!c.secondRun) return;
  // The second run asks no point and puts its new sheet view where the first one stood.
  Settings({"CreateNewView=1", "OtherMashtView=1", "VarPositionSection=2"});
  host::SetCursorScript({});
  Run(c.side, shaft);
  EXPECT_EQ(host::CursorCalls().size(), 1u);
  place = SheetViewPlace(c.side);
  EXPECT_NEAR(place.x, expected.x, kTol);
  EXPECT_NEAR(place.y, expected.y, kTol);
  centre = AxisCentre(host::GetGroup(left ? "121" : "122"));
  EXPECT_NEAR(centre.x, expected.x, kTol);
  EXPECT_NEAR(centre.y, expected.y, kTol);
  EXPECT_THAT(host::CheckDocument(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Sides, EndViewInItsSheetView,
    testing::Values(SheetViewCase{"LeftByCursor", ViewSide::Left, true, false},
                    SheetViewCase{"RightByCursor", ViewSide::Right, true, false},
                    SheetViewCase{"LeftCancelled", ViewSide::Left, false, false},
                    SheetViewCase{"RightCancelled", ViewSide::Right, false, false},
                    SheetViewCase{"LeftSecondRun", ViewSide::Left, true, true},
                    SheetViewCase{"RightSecondRun", ViewSide::Right, true, true},
                    SheetViewCase{"LeftSecondRunAfterACancel", ViewSide::Left, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the search on hand-made histories ------------------------------------------------------

// An earlier result of shaft 5 drawn by hand in the shaft's view: a vertical axis line of style
// 3 through (x, y) and an outline circle, as a named group or as a macro with a value.
GroupRef NamedResult(const std::string& name, double x, double y) {
  const GroupRef g = host::NewGroup(0);
  host::LineSeg(x - 10, y, x + 10, y, host::linestyle::kAxis);
  host::LineSeg(x, y - 10, x, y + 10, host::linestyle::kAxis);
  host::Circle(x, y, 8, host::linestyle::kMain);
  host::EndGroup();
  host::SaveGroup(g, name.c_str());
  return g;
}

HostRef MacroResult(int32_t value, double x, double y) {
  host::Macro(0);
  host::LineSeg(x, y - 10, x, y + 10, host::linestyle::kAxis);
  host::Circle(x, y, 8, host::linestyle::kMain);
  const HostRef m = host::EndObj();
  const int32_t v = value;
  AttachResultAttr(m, v, kSectionAttrType, TResultAttrConfig{});
  return m;
}

class SearchTest : public PlacementTest {
 protected:
  // RemoveOldResults of shaft 5 at the origin, as the section run calls it: in the shaft's
  // system, the main view current.
  TOldResults Search(uint8_t varPosition = 1) {
    const TShaftParam shaft = testsupport::MakeShaftParam(100, kId);
    config.VarPositionSection = varPosition;
    TOldResults slots{};
    host::Mtr(0, 0, 0, 1.0);
    RemoveOldResults(shaft, std::to_string(kId), host::Views()[0], config, slots);
    host::DeleteMtr();
    return slots;
  }

  TGenerateConfig config;
};

TEST_F(SearchTest, AGapInTheNamesEndsTheSearch) {
  NamedResult("5_0", 150, 5);
  const GroupRef beyondGap = NamedResult("5_2", 250, 0);
  const TOldResults slots = Search();
  EXPECT_TRUE(slots[0].Remembered);
  EXPECT_EQ(slots[0].Name, "5_0");
  EXPECT_EQ(slots[0].AttrValue, 5);
  EXPECT_NEAR(slots[0].X, 150, kTol);
  EXPECT_NEAR(slots[0].Y, 5, kTol);
  EXPECT_EQ(slots[0].InOwnView, 0);
  EXPECT_FALSE(slots[1].Remembered);
  EXPECT_EQ(host::GetGroup("5_0"), 0);
  EXPECT_EQ(host::GetGroup("5_2"), beyondGap);
  EXPECT_EQ(host::GroupMembers(beyondGap).size(), 3u);
  EXPECT_EQ(config.VarPositionSection, 2);
}

TEST_F(SearchTest, AGroupWithoutAnAxisLineIsDeletedUnremembered) {
  const GroupRef g = host::NewGroup(0);
  host::Circle(0, 0, 5, host::linestyle::kMain);
  host::LineSeg(3, -5, 3, 5, host::linestyle::kMain);  // vertical, but no axis line
  host::EndGroup();
  host::SaveGroup(g, "5_0");
  const TOldResults slots = Search();
  EXPECT_FALSE(slots[0].Remembered);
  EXPECT_THAT(host::Objects(), IsEmpty());
  EXPECT_EQ(config.VarPositionSection, 1);
}

TEST_F(SearchTest, MacroRecordsReplaceTheNamedOnesFromSlotZero) {
  NamedResult("5_0", 150, 0);
  NamedResult("5_1", 200, 0);
  MacroResult(5, 300, 10);
  const TOldResults slots = Search(/*varPosition=*/2);
  // Slot 0 from the macro, named with the last name the named search built; slot 1 stays.
  EXPECT_EQ(slots[0].Name, "5_2");
  EXPECT_EQ(slots[0].AttrValue, 5);
  EXPECT_NEAR(slots[0].X, 300, kTol);
  EXPECT_NEAR(slots[0].Y, 10, kTol);
  EXPECT_EQ(slots[1].Name, "5_1");
  EXPECT_EQ(slots[1].AttrValue, 6);
  EXPECT_NEAR(slots[1].X, 200, kTol);
  EXPECT_FALSE(slots[2].Remembered);
  EXPECT_THAT(host::Objects(), IsEmpty());
}

TEST_F(SearchTest, MacrosMetOutOfLineOrderMatchOnlyTheFirstLine) {
  const HostRef second = MacroResult(6, 200, 0);  // line 1, met first
  MacroResult(5, 100, 0);                         // line 0
  const TOldResults slots = Search();
  EXPECT_TRUE(slots[0].Remembered);
  EXPECT_NEAR(slots[0].X, 100, kTol);
  EXPECT_FALSE(slots[1].Remembered);
  EXPECT_EQ(host::ExistObj(second), 1);
  EXPECT_THAT(host::Objects(host::objtype::kMacro), testing::ElementsAre(second));
}

TEST_F(SearchTest, MoreEarlierResultsThanSlotsAreDeletedUnremembered) {
  for (int n = 0; n < kMaxSectionLines + 2; ++n) NamedResult("5_" + std::to_string(n), 10.0 * n, 0);
  const TOldResults slots = Search();
  for (int n = 0; n < kMaxSectionLines; ++n) {
    EXPECT_TRUE(slots[static_cast<size_t>(n)].Remembered);
    EXPECT_NEAR(slots[static_cast<size_t>(n)].X, 10.0 * n, kTol);
  }
  EXPECT_THAT(host::Objects(), IsEmpty());
}

TEST_F(SearchTest, ResultsOfOtherShaftsAndUnmarkedMacrosStay) {
  NamedResult("51_0", 10, 0);  // shaft 51, not 5 followed by 1
  host::Macro(0);
  host::LineSeg(0, -1, 0, 1, host::linestyle::kAxis);
  host::EndObj();  // a macro without any attribute
  const size_t objects = host::Objects().size();
  const TOldResults slots = Search();
  EXPECT_FALSE(slots[0].Remembered);
  EXPECT_EQ(host::Objects().size(), objects);
  EXPECT_EQ(config.VarPositionSection, 1);
}

}  // namespace
}  // namespace core
