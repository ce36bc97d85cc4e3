// The section frame through the entry point: the row of sections, group and macro results,
// hatches, new sheet views with and without the scale dialog, turned shafts, cuts that draw
// nothing, fragments, bad parameters and missing settings.
#include "sections/section_frame.h"

#include <cmath>
#include <cstring>

#include "core/section_generate.h"
#include "host/checks.h"
#include "sections/cylinder.h"
#include "tests/sections/section_env.h"

namespace sectiontest {
namespace {

using core::TSectionLineParam;
using host::objtype::kCircle;
using host::objtype::kHatch;
using host::objtype::kMacro;
using host::objtype::kParagraph;
using host::objtype::kSegment;

// Two steps: 40 mm from 0 to 50, 20 mm from 50 to 100.
void TwoSteps(TestShaft& shaft) {
  shaft.AddOuter({{1, 0, 50, Words({0, 40})}, {1, 50, 100, Words({0, 20})}});
}

TEST_F(SectionRun, TwoSectionsStandInOneRowRightOfTheShaft) {
  TestShaft shaft(100, /*id=*/5);
  TwoSteps(shaft);
  CutAt(25);
  CutAt(75, "Б");
  Run(shaft);

  // Row pitch 1.5 x d: centres at L + 30 and L + 60 + 15.
  const struct {
    const char* name;
    double centre, radius;
    const char* designation;
  } expected[] = {{"5_0", 130, 20, "А-А"}, {"5_1", 175, 10, "Б-Б"}};
  for (const auto& e : expected) {
    SCOPED_TRACE(e.name);
    const auto circles = Members(e.name, kCircle);
    ASSERT_EQ(circles.size(), 1u);
    const host::geom::Curve c = host::SheetCurve(circles[0]);
    EXPECT_NEAR(c.c.x, e.centre, 1e-9);
    EXPECT_NEAR(c.c.y, 0, 1e-9);
    EXPECT_NEAR(c.r, e.radius, 1e-9);
    // Axis lines 1.1 x d long through the centre, the designation 1.3 x d / 2 above it.
    const auto axes = Members(e.name, kSegment);
    ASSERT_EQ(axes.size(), 2u);
    for (HostRef a : axes) {
      const host::geom::Curve s = host::SheetCurve(a);
      EXPECT_EQ(host::StyleOf(a), host::linestyle::kAxis);
      EXPECT_NEAR(std::hypot(s.p1.x - s.p0.x, s.p1.y - s.p0.y), 1.1 * 2 * e.radius, 1e-9);
      EXPECT_NEAR((s.p0.x + s.p1.x) / 2, e.centre, 1e-9);
    }
    const auto texts = Members(e.name, kParagraph);
    ASSERT_EQ(texts.size(), 1u);
    const host::TextInfo t = host::SheetText(texts[0]);
    EXPECT_EQ(t.text, e.designation);
    EXPECT_NEAR(t.at.y, 1.3 * e.radius, 1e-9);
    EXPECT_NEAR(t.at.x, e.centre - host::GetTextLength(e.designation, 0) / 2, 1e-9);
  }
  ExpectCleanEnd();
}

TEST_F(SectionRun, DesignationIsCentredOnTheSheetAtTheMainViewScale) {
  host::NewShaftDocument(/*type=*/1, /*scale=*/0.5);
  TestShaft shaft(100, {{1, 0, 100, Words({0, 40})}});
  CutAt(25);
  Run(shaft);
  const auto texts = Members("1_0", kParagraph);
  ASSERT_EQ(texts.size(), 1u);
  const host::TextInfo t = host::SheetText(texts[0]);
  // The text's length is measured on the sheet, where the view shows the section at 1:2.
  EXPECT_NEAR(t.at.x, 0.5 * 130 - host::GetTextLength("А-А", 0) / 2, 1e-9);
  EXPECT_NEAR(t.at.y, 0.5 * 1.3 * 20, 1e-9);
}

TEST_F(SectionRun, GroupModeSectionHoldsTheBoreAndOneHatch) {
  WriteSettings({{"Hatch", "1"}, {"Hatch_Angle", "45"}, {"Hatch_Step", "2"}});
  TestShaft shaft(100, {{1, 0, 100, Words({0, 40})}}, {{1, 0, 100, Words({0, 20})}});
  CutAt(50);
  Run(shaft);

  EXPECT_EQ(Members("1_0", kCircle).size(), 2u);
  // The bore rebuilt the cylinder's hatch: the old one is gone, the new one is in the section.
  ASSERT_EQ(host::Objects(kHatch).size(), 1u);
  EXPECT_EQ(Members("1_0", kHatch), host::Objects(kHatch));
  EXPECT_EQ(Members("1_0", kParagraph).size(), 1u);
  // Only the ring's loops the standing hatch was made from are left, and they belong to the
  // section, so that a rerun deletes them with it.
  const std::vector<HostRef> contours = host::Objects(host::objtype::kContour);
  EXPECT_EQ(contours.size(), 2u);
  EXPECT_EQ(Members("1_0", host::objtype::kContour), contours);
  EXPECT_EQ(host::GroupMembers(host::HatchParams(host::Objects(kHatch)[0]).boundary), contours);
  ExpectCleanEnd();
}

TEST_F(SectionRun, HatchCoversTheRingAndLeavesTheBoreEmpty) {
  WriteSettings({{"Hatch", "1"}, {"Hatch_Angle", "45"}, {"Hatch_Step", "1,5"}});
  TestShaft shaft(100, {{1, 0, 100, Words({0, 40})}}, {{1, 0, 100, Words({0, 20})}});
  CutAt(50);
  Run(shaft);

  const auto hatches = host::Objects(kHatch);
  ASSERT_EQ(hatches.size(), 1u);
  const auto lines = host::SheetCurves(hatches[0]);
  ASSERT_GT(lines.size(), 10u);
  const host::geom::Pt centre{130, 0};
  for (const host::geom::Curve& s : lines) {
    // Every point of every hatch line lies in the ring 10 <= r <= 20 about the section centre.
    for (double t = 0; t <= 1.0; t += 0.125) {
      const double x = s.p0.x + t * (s.p1.x - s.p0.x) - centre.x;
      const double y = s.p0.y + t * (s.p1.y - s.p0.y) - centre.y;
      const double r = std::hypot(x, y);
      EXPECT_GE(r, 10 - 1e-3);
      EXPECT_LE(r, 20 + 1e-3);
    }
  }
  EXPECT_NEAR(host::HatchParams(hatches[0]).angle, 45, 1e-9);
}

TEST_F(SectionRun, WithoutHatchSettingNoHatchIsMade) {
  WriteSettings({{"Hatch", "0"}});
  TestShaft shaft(100, {{1, 0, 100, Words({0, 40})}}, {{1, 0, 100, Words({0, 20})}});
  CutAt(50);
  Run(shaft);
  EXPECT_TRUE(host::Objects(kHatch).empty());
  EXPECT_EQ(Members("1_0", kCircle).size(), 2u);
}

TEST_F(SectionRun, MacroModeAttachesIdPlusLineIndex) {
  WriteSettings({{"UnitElemSectionsToMacro", "1"}});
  TestShaft shaft(100, /*id=*/17);
  TwoSteps(shaft);
  CutAt(25);
  CutAt(75);
  Run(shaft);

  EXPECT_EQ(host::GetGroup("17_0"), 0);
  const auto macros = host::Objects(kMacro);
  ASSERT_EQ(macros.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const auto attrs = host::Attributes(macros[static_cast<size_t>(i)]);
    ASSERT_EQ(attrs.size(), 1u);
    EXPECT_EQ(attrs[0].type, core::kSectionAttrType);
    int32_t value = 0;
    ASSERT_EQ(attrs[0].value.size(), sizeof value);
    std::memcpy(&value, attrs[0].value.data(), sizeof value);
    EXPECT_EQ(value, 17 + i);
    EXPECT_EQ(attrs[0].keys[0], 1);
    EXPECT_EQ(attrs[0].keys[1], 10);
    EXPECT_EQ(attrs[0].keys[2], 100);
    EXPECT_EQ(OfType(host::MacroMembers(macros[static_cast<size_t>(i)]), kCircle).size(), 1u);
  }
  ExpectCleanEnd();
}

TEST_F(SectionRun, MacroModePasswordComesFromTheSettings) {
  WriteAttrLibrary("qwertyu");
  WriteSettings({{"UnitElemSectionsToMacro", "1"}, {"Attr_Password", "qwertyu"}});
  TestShaft shaft(100, {{1, 0, 100, Words({0, 40})}});
  CutAt(50);
  Run(shaft);
  const auto macros = host::Objects(kMacro);
  ASSERT_EQ(macros.size(), 1u);
  EXPECT_EQ(host::Attributes(macros[0]).size(), 1u);
}

// New-view mode on a main view at 1:2. Each case: whether the dialog is asked, its script, and
// where the sheet view of a 40 mm section at x 50 of a 100 mm shaft goes.
struct NewViewCase {
  const char* name;
  const char* otherScale;
  const char* script;
  double viewScale;
  double viewX;  // ViewToSheet(1.5 d s / 2 / 0.5 + L) on the main view at 1:2
  const char* designation;
  double runningAdvance;  // shown by where a second, 20 mm section's view goes
};
void PrintTo(const NewViewCase& c, std::ostream* os) {
  *os << c.name;
}

class NewView : public SectionRun, public ::testing::WithParamInterface<NewViewCase> {};

TEST_P(NewView, SectionGetsASheetViewOfItsScale) {
  const NewViewCase& c = GetParam();
  host::NewShaftDocument(/*type=*/1, /*scale=*/0.5);
  WriteSettings({{"CreateNewView", "1"}, {"OtherMashtView", c.otherScale}});
  platform::widgets::Headless().SetScript(c.script);
  TestShaft shaft(100, {{1, 0, 100, Words({0, 40})}});
  CutAt(25);
  Run(shaft);

  const auto views = host::Views();
  ASSERT_EQ(views.size(), 2u);
  const host::ViewSpec v = host::ViewInfo(views[1]);
  EXPECT_EQ(v.name, "А-А");
  EXPECT_NEAR(v.scale, c.viewScale, 1e-12);
  EXPECT_NEAR(v.x, c.viewX, 1e-9);
  EXPECT_NEAR(v.y, 0, 1e-9);
  // The section stands centred on the view's origin, at the view's scale on the sheet.
  const auto circles = Members("1_0", kCircle);
  ASSERT_EQ(circles.size(), 1u);
  const host::geom::Curve circle = host::SheetCurve(circles[0]);
  EXPECT_NEAR(circle.c.x, c.viewX, 1e-9);
  EXPECT_NEAR(circle.c.y, 0, 1e-9);
  EXPECT_NEAR(circle.r, 20 * c.viewScale, 1e-9);
  EXPECT_EQ(host::ViewOf(circles[0]), host::GetViewNumber(views[1]));
  const auto texts = Members("1_0", kParagraph);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(host::SheetText(texts[0]).text, c.designation);
  // The main view is current again.
  EXPECT_EQ(host::CurrentViewNumber(), host::GetViewNumber(views[0]));
  ExpectCleanEnd();
}

INSTANTIATE_TEST_SUITE_P(
    Sections, NewView,
    ::testing::Values(
        // Without the dialog the section takes the main view's scale; the row advances by 1.5 d.
        NewViewCase{"MainViewScale", "0", "", 0.5, 0.5 * (30 + 100), "А-А", 60},
        // The dialog's 1:1 on a main view at 1:2: the row advances by 1.5 d / 0.5.
        NewViewCase{"DialogScale", "1", "click :; click 1:1; click OK", 1.0, 0.5 * (60 + 100),
                    "А-А (1:1)", 120}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SectionRun, DialogCaptionNamesTheSection) {
  host::NewShaftDocument(/*type=*/1, /*scale=*/0.5);
  WriteSettings({{"CreateNewView", "1"}, {"OtherMashtView", "1"}});
  platform::widgets::Headless().SetScript("click :; click 1:2.5; click OK");
  TestShaft shaft(100, {{1, 0, 100, Words({0, 40})}});
  CutAt(25);
  Run(shaft);
  const auto& transcript = platform::widgets::Headless().Transcript();
  ASSERT_FALSE(transcript.empty());
  EXPECT_EQ(transcript.front(), "show Масштаб для А-А");
  EXPECT_NEAR(host::ViewInfo(host::Views()[1]).scale, 0.4, 1e-12);
}

TEST_F(SectionRun, NewViewRowAdvancesByThePitchOverTheMainScale) {
  host::NewShaftDocument(/*type=*/1, /*scale=*/0.5);
  WriteSettings({{"CreateNewView", "1"}});
  TestShaft shaft(100);
  TwoSteps(shaft);
  CutAt(25);
  CutAt(75);
  Run(shaft);
  const auto views = host::Views();
  ASSERT_EQ(views.size(), 3u);
  // Running X after the first: 100 + 60; the second, 20 mm, centred 15 further.
  EXPECT_NEAR(host::ViewInfo(views[2]).x, 0.5 * (160 + 15), 1e-9);
}

// A shaft whose origin is at (200, 100) and whose axis is turned by 30 degrees.
struct Turned {
  double x = 200, y = 100, angle = 30;
  host::geom::Pt Sheet(double sx, double sy) const {
    const double t = angle * M_PI / 180;
    return {x + sx * std::cos(t) - sy * std::sin(t), y + sx * std::sin(t) + sy * std::cos(t)};
  }
};

TEST_F(SectionRun, TurnedShaftSectionStandsOnItsAxis) {
  const Turned turned;
  TestShaft shaft(testsupport::MakeShaftParam(100, 1, turned.x, turned.y, turned.angle));
  shaft.AddOuter({{1, 0, 100, Words({0, 40})}});
  const host::geom::Pt a = turned.Sheet(50, -30), b = turned.Sheet(50, 30);
  host::AddSectionLine(a.x, a.y, b.x, b.y, {{"А"}});
  Run(shaft);

  const auto circles = Members("1_0", kCircle);
  ASSERT_EQ(circles.size(), 1u);
  const host::geom::Curve c = host::SheetCurve(circles[0]);
  const host::geom::Pt centre = turned.Sheet(130, 0);
  EXPECT_NEAR(c.c.x, centre.x, 1e-9);
  EXPECT_NEAR(c.c.y, centre.y, 1e-9);
  EXPECT_NEAR(c.r, 20, 1e-9);
  ExpectCleanEnd();
}

TEST_F(SectionRun, TurnedShaftSectionInItsOwnViewIsNotTurned) {
  WriteSettings({{"CreateNewView", "1"}});
  const Turned turned;
  TestShaft shaft(testsupport::MakeShaftParam(100, 1, turned.x, turned.y, turned.angle));
  shaft.AddOuter({{1, 0, 100, Words({0, 40})}});
  const host::geom::Pt a = turned.Sheet(50, -30), b = turned.Sheet(50, 30);
  host::AddSectionLine(a.x, a.y, b.x, b.y, {{"А"}});
  Run(shaft);

  const auto views = host::Views();
  ASSERT_EQ(views.size(), 2u);
  const host::ViewSpec v = host::ViewInfo(views[1]);
  // The view's origin: the row point on the main view plus the shaft's origin.
  EXPECT_NEAR(v.x, 130 + turned.x, 1e-9);
  EXPECT_NEAR(v.y, turned.y, 1e-9);
  // The shaft's system is undone exactly: the section is centred on the view's origin and its
  // axis lines run along the view's axes.
  const auto circles = Members("1_0", kCircle);
  ASSERT_EQ(circles.size(), 1u);
  const host::geom::Curve c = host::SheetCurve(circles[0]);
  EXPECT_NEAR(c.c.x, v.x, 1e-9);
  EXPECT_NEAR(c.c.y, v.y, 1e-9);
  for (HostRef s : Members("1_0", kSegment)) {
    const host::geom::Curve seg = host::SheetCurve(s);
    EXPECT_TRUE(std::fabs(seg.p0.x - seg.p1.x) < 1e-9 || std::fabs(seg.p0.y - seg.p1.y) < 1e-9);
  }
  ExpectCleanEnd();
}

TEST_F(SectionRun, CutThroughNoOuterElementDrawsNothing) {
  // The bore reaches the cut, the only outer element does not: the bore has no section to
  // draw into and draws nothing.
  TestShaft shaft(100, {{1, 0, 50, Words({0, 40})}}, {{1, 0, 100, Words({0, 20})}});
  CutAt(75);
  Run(shaft);
  EXPECT_TRUE(Circles().empty());
  EXPECT_EQ(host::GetGroup("1_0"), 0);
  ExpectCleanEnd();
}

TEST_F(SectionRun, LinesThatMissTheShaftAreIgnored) {
  TestShaft shaft(100, {{1, 0, 100, Words({0, 40})}});
  CutAt(150);                                                     // beyond the end
  host::AddSectionLine(-10, -5, 200, -5, {{"В"}});                // beside the axis, parallel to it
  host::AddSectionLine({{40, -30}, {40, 0}, {60, 30}}, {{"Г"}});  // a broken line
  Run(shaft);
  EXPECT_TRUE(Circles().empty());
  EXPECT_EQ(host::GetGroup("1_0"), 0);
  ExpectCleanEnd();
}

TEST_F(SectionRun, FragmentGetsNoViewsAndNoDialog) {
  host::NewShaftDocument(/*type=*/3);
  WriteSettings({{"CreateNewView", "1"}, {"OtherMashtView", "1"}});
  platform::widgets::Headless().SetScript("click OK");
  TestShaft shaft(100, {{1, 0, 100, Words({0, 40})}});
  CutAt(50);
  Run(shaft);

  EXPECT_TRUE(host::Views().empty());
  EXPECT_TRUE(platform::widgets::Headless().Transcript().empty());
  const auto circles = Members("1_0", kCircle);
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_NEAR(host::SheetCurve(circles[0]).c.x, 130, 1e-9);
  const auto texts = Members("1_0", kParagraph);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(host::SheetText(texts[0]).text, "А-А");
  ExpectCleanEnd();
}

TEST_F(SectionRun, WordThatIsNoNumberEndsTheCallCleanly) {
  // The walk meets the good step first (the last node) and draws its section; the bad step's
  // diameter is no number and ends the call before the section is stored.
  TestShaft shaft(100, {{1, 0, 50, "0#4O"}, {1, 50, 100, Words({0, 20})}});
  CutAt(75);
  Run(shaft);
  EXPECT_EQ(Circles().size(), 1u);
  EXPECT_EQ(host::GetGroup("1_0"), 0);
  ExpectCleanEnd();
}

TEST_F(SectionRun, MissingSettingsFileGivesTheDefaults) {
  // No Shaft.Ini: group mode, no hatch, in the shaft's view.
  TestShaft shaft(100, {{1, 0, 100, Words({0, 40})}}, {{1, 0, 100, Words({0, 20})}});
  CutAt(50);
  Run(shaft);
  EXPECT_EQ(Members("1_0", kCircle).size(), 2u);
  EXPECT_TRUE(host::Objects(kHatch).empty());
  EXPECT_EQ(host::Views().size(), 1u);
}

TEST_F(SectionRun, LongDesignationIsCutToTheViewNameField) {
  WriteSettings({{"CreateNewView", "1"}});
  std::string letters;
  for (int i = 0; i < 60; ++i) letters += "Б";  // 120 bytes
  TestShaft shaft(100, {{1, 0, 100, Words({0, 40})}});
  host::AddSectionLine(50, -30, 50, 30, {{letters}});
  Run(shaft);

  const auto views = host::Views();
  ASSERT_EQ(views.size(), 2u);
  const std::string name = host::ViewInfo(views[1]).name;
  EXPECT_LE(name.size(), 127u);
  EXPECT_GE(name.size(), 126u);
  // Whole letters only: the cut falls between two of them.
  EXPECT_EQ(name, (letters + "-" + letters).substr(0, name.size()));
  EXPECT_NE(static_cast<unsigned char>(name.back()) & 0xC0, 0xC0);
  ExpectCleanEnd();
}

// ---- frame variants, driven directly with stand-in classes of the later families ----------

const core::TShaftElement kNoWords{};

// A ring slot: the slot's two circles, the ring-slot frame, a new hatch at the centre.
class RingSlotStandIn final : public sections::TOuterSection {
 public:
  RingSlotStandIn(TSectionLineParam& line, const core::TGenerateConfig& config, double& runningX,
                  double size, double outer, double inner)
      : TOuterSection(line, config, &kNoWords, nullptr, runningX, sections::OuterFrame::RingSlot),
        size_(size),
        outer_(outer),
        inner_(inner) {
    ReadMainViewScale();
    Draw(sections::SectionSize::Of(size_));
    Finish();
  }

 private:
  HostRef DrawOutline() override {
    const host::GroupRef g = host::NewGroup(0);
    sections::CircleOutline(outer_);
    sections::CircleOutline(inner_);
    host::EndGroup();
    return g;
  }
  void DrawHatch() override { NewHatch(size_ / 2 - 0.1, {0, 0}); }
  double size_, outer_, inner_;
};

// A square-like section of the own-view frame (drawn as a circle).
class OwnViewStandIn final : public sections::TOuterSection {
 public:
  OwnViewStandIn(TSectionLineParam& line, const core::TGenerateConfig& config, double& runningX,
                 double size)
      : TOuterSection(line, config, &kNoWords, nullptr, runningX, sections::OuterFrame::OwnView),
        size_(size) {
    ReadMainViewScale();
    if (Line.OuterDrawn != 1) DrawAndAdvance(sections::SectionSize::Of(size_));
    Finish();
  }

 private:
  HostRef DrawOutline() override { return sections::CircleOutline(size_); }
  void DrawHatch() override { NewHatch(0, {0, 0}); }
  double size_;
};

class FrameVariants : public SectionRun {
 protected:
  // The record of a cut at 50 through a 100 mm shaft at the origin, as the generator makes it.
  TSectionLineParam Cut() {
    TSectionLineParam line;
    line.CutX = 50;
    line.Designation = "А";
    line.MainView = host::Views().empty() ? 0 : host::Views()[0];
    line.Shaft = testsupport::MakeShaftParam(100);
    return line;
  }
  core::TGenerateConfig Config(uint8_t newView, uint8_t macro = 0) {
    core::TGenerateConfig config;
    config.Hatch = 1;
    config.Hatch_Angle = 45;
    config.Hatch_Step = 1;
    config.CreateNewView = newView;
    config.UnitElemSectionsToMacro = macro;
    return config;
  }
  static core::TShaftElement Cylinder(double d) {
    core::TShaftElement e;
    e.Kind = 1;
    e.X1 = 0;
    e.X2 = 100;
    e.ParamText = Words({0, d});
    return e;
  }
};

TEST_F(FrameVariants, CarrierTakesOverTheFrameARingSlotOpened) {
  TSectionLineParam line = Cut();
  const core::TGenerateConfig config = Config(/*newView=*/0);
  double runningX = 100;
  const RingSlotStandIn slot(line, config, runningX, /*size=*/40, /*outer=*/30, /*inner=*/20);
  // The slot opened the frame but left the row and the drawn flag to its carrier.
  EXPECT_EQ(line.FrameOpen, 1);
  EXPECT_EQ(line.OuterDrawn, 0);
  EXPECT_NEAR(line.FrameX, 130, 1e-12);
  EXPECT_EQ(runningX, 100);
  const core::TShaftElement cylinder = Cylinder(40);
  const sections::TCylinderOutSection carrier(line, config, &cylinder, nullptr, nullptr, runningX);
  EXPECT_EQ(runningX, 160);
  EXPECT_NEAR(line.CentreX, 130, 1e-12);
  // The carrier's section holds the slot's group; all three circles share the centre.
  const auto circles = OfType(host::GroupMembers(line.SectionGroup), host::objtype::kCircle);
  ASSERT_EQ(circles.size(), 3u);
  for (HostRef c : circles) EXPECT_NEAR(host::SheetCurve(c).c.x, 130, 1e-9);
  // One hatch, rebuilt by the carrier: the material outside the slot and inside it, never the
  // slot's ring between 10 and 15.
  const auto hatches = host::Objects(host::objtype::kHatch);
  ASSERT_EQ(hatches.size(), 1u);
  bool outside = false, inside = false;
  for (const host::geom::Curve& seg : host::SheetCurves(hatches[0])) {
    const double r = std::hypot((seg.p0.x + seg.p1.x) / 2 - 130, (seg.p0.y + seg.p1.y) / 2);
    EXPECT_FALSE(r > 10 + 1e-6 && r < 15 - 1e-6) << r;
    EXPECT_LE(r, 20 + 1e-6);
    outside = outside || r > 15;
    inside = inside || r < 10;
  }
  EXPECT_TRUE(outside);
  EXPECT_TRUE(inside);
  ExpectCleanEnd();
}

TEST_F(FrameVariants, MacroOfTheCarrierTakesTheSlotsMacroIn) {
  TSectionLineParam line = Cut();
  const core::TGenerateConfig config = Config(/*newView=*/0, /*macro=*/1);
  double runningX = 100;
  const RingSlotStandIn slot(line, config, runningX, 40, 30, 20);
  const HostRef slotMacro = line.SectionMacro;
  ASSERT_NE(slotMacro, 0);
  const core::TShaftElement cylinder = Cylinder(40);
  const sections::TCylinderOutSection carrier(line, config, &cylinder, nullptr, nullptr, runningX);
  ASSERT_NE(line.SectionMacro, slotMacro);
  EXPECT_EQ(host::MacroOf(slotMacro), line.SectionMacro);
  ExpectCleanEnd();
}

TEST_F(FrameVariants, OnlyTheOwnViewFrameMakesASecondSheetViewInsideASlotsFrame) {
  for (const bool ownView : {false, true}) {
    SCOPED_TRACE(ownView ? "own view" : "standard");
    host::NewShaftDocument(/*type=*/1);
    TSectionLineParam line = Cut();
    const core::TGenerateConfig config = Config(/*newView=*/1);
    double runningX = 100;
    const RingSlotStandIn slot(line, config, runningX, 40, 30, 20);
    const host::ViewRef slotView = line.SectionView;
    const core::TShaftElement cylinder = Cylinder(40);
    if (ownView) {
      const OwnViewStandIn square(line, config, runningX, 40);
    } else {
      const sections::TCylinderOutSection carrier(line, config, &cylinder, nullptr, nullptr,
                                                  runningX);
    }
    EXPECT_EQ(host::Views().size(), ownView ? 3u : 2u);
    EXPECT_EQ(line.SectionView == slotView, !ownView);
    EXPECT_EQ(host::CurrentViewNumber(), host::GetViewNumber(line.MainView));
    ExpectCleanEnd();
  }
}

}  // namespace
}  // namespace sectiontest
