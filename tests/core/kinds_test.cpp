// The kind dispatch table: classes per contour, registration, dispatch and the neighbour rule.
#include "core/kinds.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/budget.h"

namespace {

using namespace core;

// Checks how an element's kind and its contour together choose a section class and a view class,
// and how handlers registered for those classes are run. Elements are made with nothing but their
// kind set, then passed through the lookup functions, through DispatchSection and DispatchView, or
// through a small tree that shows which neighbours an element is given. Handlers must be
// registered before a dispatch can reach them, and they stay in a registry shared by the tests
// until it is cleared.
TShaftElement Element(uint16_t kind) {
  TShaftElement element;
  element.Kind = kind;
  return element;
}

// Restores the registry that the test changed.
class KindsTest : public ::testing::Test {
 protected:
  // The handlers capture locals of the test by reference. Left registered, they would refer to
  // dead variables once the test body has returned.
  void TearDown() override { ClearRegisteredClasses(); }
};

// Each row goes from contour and kind to a class and from there to its name, with an empty string
// for no class. The two columns are independent: outer 7 has a view but no section, outer 601 a
// section but no view. Different kinds may share a class, as outer 803 and 812 do.
TEST_F(KindsTest, EveryKindSelectsItsClassesPerContour) {
  const struct {
    Contour contour;
    uint16_t kind;
    const char* section;
    const char* view;
  } cases[] = {
      {Contour::Outer, 1, "TCylinderOutSection", "TCylinderOutView"},
      {Contour::Outer, 2, "TConeOutSection", "TConeOutView"},
      {Contour::Outer, 3, "TGearExcSection", "TGearExcView"},
      {Contour::Outer, 4, "THexgranOutSection", "THexgranOutView"},
      {Contour::Outer, 7, "", "TConeGearSPBView"},
      {Contour::Outer, 8, "", "TConeGearSTBView"},
      {Contour::Outer, 9, "TWormCylSection", "TWormCylView"},
      {Contour::Outer, 10, "TWormCylWheelSection", "TWormCylWheelView"},
      {Contour::Outer, 11, "TChaiRolSection", "TChaiRolView"},
      {Contour::Outer, 12, "TBeltVeeSection", "TBeltVeeView"},
      {Contour::Outer, 14, "TSquareOutSection", "TSquareOutView"},
      {Contour::Outer, 15, "TToothedBeltSection", "TToothedBeltView"},
      {Contour::Outer, 601, "TDitchSimpleOutSection", ""},
      {Contour::Outer, 801, "TDitchOutSection", ""},
      {Contour::Outer, 803, "TThreadMetrOutSection", "TThreadMetrOutView"},
      {Contour::Outer, 812, "TThreadMetrOutSection", "TThreadMetrOutView"},
      {Contour::Outer, 806, "TKeiwellPOutSection", "TKeiwellPOutView"},
      {Contour::Outer, 808, "TKeiwellEOutSection", "TKeiwellEOutView"},
      {Contour::Outer, 810, "TKeiwellTOutSection", "TKeiwellTOutView"},
      {Contour::Outer, 814, "TThreadPipeOutSection", "TThreadPipeOutView"},
      {Contour::Outer, 816, "TThreadTrapOutSection", "TThreadTrapOutView"},
      {Contour::Outer, 818, "TThreadTrapOutSection", "TThreadTrapOutView"},
      {Contour::Outer, 820, "TThreadRoundOutSection", "TThreadRoundOutView"},
      {Contour::Outer, 822, "TRingslot01Section", "TRingsLot01View"},
      {Contour::Outer, 823, "TRingslot02Section", "TRingsLot02View"},
      {Contour::Outer, 871, "TSponOutSection", ""},
      {Contour::Outer, 872, "TSponOutSection", ""},
      {Contour::Outer, 873, "TSponOutSection", ""},
      {Contour::Outer, 874, "TSponOutSection", ""},
      {Contour::Outer, 881, "TLiskaSection", "TLiskaView"},
      {Contour::Outer, 894, "TSpheraOutSection", "TSpheraOutView"},
      {Contour::Inner, 1, "TCylinderIntSection", "TCylinderIntView"},
      {Contour::Inner, 2, "TConeIntSection", "TConeIntView"},
      {Contour::Inner, 5, "TCentHoleSection", "TCentHoleView"},
      {Contour::Inner, 6, "TBlindHoleSection", "TBlindHoleView"},
      {Contour::Inner, 13, "TGearIncSection", "TGearIncView"},
      {Contour::Inner, 14, "TSquareIntSection", "TSquareIntView"},
      {Contour::Inner, 602, "TDitchSimpleIntSection", ""},
      {Contour::Inner, 802, "TDitchIntSection", ""},
      {Contour::Inner, 804, "TThreadMetrIntSection", "TThreadMetrIntView"},
      {Contour::Inner, 813, "TThreadMetrIntSection", "TThreadMetrIntView"},
      {Contour::Inner, 807, "TKeiwellPIntSection", "TKeiwellPIntView"},
      {Contour::Inner, 809, "TKeiwellEIntSection", "TKeiwellEIntView"},
      {Contour::Inner, 811, "TKeiwellTIntSection", "TKeiwellTIntView"},
      {Contour::Inner, 815, "TThreadPipeIntSection", "TThreadPipeIntView"},
      {Contour::Inner, 817, "TThreadTrapIntSection", "TThreadTrapIntView"},
      {Contour::Inner, 819, "TThreadTrapIntSection", "TThreadTrapIntView"},
      {Contour::Inner, 821, "TThreadRoundIntSection", "TThreadRoundIntView"},
      {Contour::Inner, 875, "TSponIntSection", "TSponIntView"},
      {Contour::Inner, 878, "TSponIntSection", "TSponIntView"},
      // No class: the bore-side marker, kinds of the other contour only, unknown kinds.
      {Contour::Inner, 901, "", ""},
      {Contour::Outer, 901, "", ""},
      {Contour::Outer, 5, "", ""},
      {Contour::Outer, 13, "", ""},
      {Contour::Outer, 804, "", ""},
      {Contour::Inner, 3, "", ""},
      {Contour::Inner, 894, "", ""},
      {Contour::Inner, 881, "", ""},
      {Contour::Inner, 7, "", ""},
      {Contour::Outer, 0, "", ""},
      {Contour::Outer, 65535, "", ""},
  };
  for (const auto& c : cases) {
    // The label needs the contour as well as the number, because one kind can stand in both trees
    // with different classes: kind 1 is a cylinder class of its own in each.
    const std::string where =
        (c.contour == Contour::Outer ? "outer " : "inner ") + std::to_string(c.kind);
    EXPECT_STREQ(SectionClassName(SectionClassOf(c.contour, c.kind)), c.section) << where;
    EXPECT_STREQ(ViewClassName(ViewClassOf(c.contour, c.kind)), c.view) << where;
  }
}

TEST_F(KindsTest, EveryClassHasItsOwnName) {
  // Section and view names go into one list, so a section class that shares its name with a view
  // class fails too.
  std::vector<std::string> names;
  // Value 0 is not counted as a class, so both loops start at 1 and the counts below subtract one.
  for (size_t i = 1; i < kSectionClassCount; ++i) {
    names.push_back(SectionClassName(static_cast<SectionClass>(i)));
  }
  for (size_t i = 1; i < kViewClassCount; ++i) {
    names.push_back(ViewClassName(static_cast<ViewClass>(i)));
  }
  // Fixed totals make a class added or removed show up here, even if its name is unique. Together
  // they give 77 names.
  EXPECT_EQ(kSectionClassCount - 1, 40u);
  EXPECT_EQ(kViewClassCount - 1, 37u);
  for (size_t i = 0; i < names.size(); ++i) {
    EXPECT_FALSE(names[i].empty()) << i;
    // Comparing each name only with those before it covers each pair once: 77 * 76 / 2 = 2926
    // comparisons.
    for (size_t j = 0; j < i; ++j) EXPECT_NE(names[i], names[j]);
  }
}

TEST_F(KindsTest, DispatchRunsOnlyTheRegisteredClassOfTheKind) {
  std::vector<std::string> calls;
  // This handler writes through both of its channels, the line's state and the caller's running
  // position, so the test can see that dispatch passes on the caller's own objects and not copies.
  RegisterSectionClass(
      SectionClass::CylinderOut,
      [&](TSectionLineParam& line, const TGenerateConfig& config, const SectionElementArgs& args) {
        calls.push_back("cylinder");
        line.OuterDrawn = 1;
        *args.RunningX += 10.0 * config.Hatch;
      });
  // Registered for the inner view only. Kind 1 therefore has a handler for its outer section and
  // its inner view, and none for the other two combinations.
  RegisterViewClass(ViewClass::CylinderInt, [&](TViewContext& context, const TGenerateConfig&,
                                                const ViewElementArgs& args) {
    calls.push_back("bore " + std::to_string(args.TreeIndex));
    context.SkipFlag = 1;
  });
  TSectionLineParam line;
  TViewContext context;
  TGenerateConfig config;
  // The handler reads Hatch when it runs, so the step is 10.0 * 1 and the position goes from 100
  // to 110.
  config.Hatch = 1;
  double running_x = 100.0;
  TShaftElement cylinder = Element(1);
  TShaftElement cone = Element(2);

  SectionElementArgs section_args;
  section_args.Element = &cylinder;
  section_args.RunningX = &running_x;
  EXPECT_TRUE(DispatchSection(Contour::Outer, line, config, section_args));
  EXPECT_EQ(line.OuterDrawn, 1);
  EXPECT_EQ(running_x, 110.0);
  // The same kind in the inner tree is another class, not registered: nothing runs.
  EXPECT_FALSE(DispatchSection(Contour::Inner, line, config, section_args));
  // A cone has a section class in the outer tree, but no handler was registered for it, so the
  // result is false just as for a kind without a class.
  section_args.Element = &cone;
  EXPECT_FALSE(DispatchSection(Contour::Outer, line, config, section_args));
  // A null element has no kind to look up; dispatch must report false instead of reading it.
  section_args.Element = nullptr;
  EXPECT_FALSE(DispatchSection(Contour::Outer, line, config, section_args));

  ViewElementArgs view_args;
  view_args.Element = &cylinder;
  view_args.TreeIndex = 4;
  EXPECT_TRUE(DispatchView(Contour::Inner, context, config, view_args));
  // The outer cylinder has a handler for its section, not for its view: a registration in one
  // table does not count in the other.
  EXPECT_FALSE(DispatchView(Contour::Outer, context, config, view_args));
  EXPECT_EQ(context.SkipFlag, 1);

  // Exactly two entries, in this order, show that none of the dispatches that returned false ran a
  // handler.
  EXPECT_EQ(calls, (std::vector<std::string>{"cylinder", "bore 4"}));
  EXPECT_TRUE(SectionClassRegistered(SectionClass::CylinderOut));
  // One call empties both the section and the view registrations.
  ClearRegisteredClasses();
  EXPECT_FALSE(SectionClassRegistered(SectionClass::CylinderOut));
  EXPECT_FALSE(ViewClassRegistered(ViewClass::CylinderInt));
}

// A limit met anywhere below a class reaches the guard with the element in front of it.
TEST_F(KindsTest, ABudgetErrorNamesTheElementThatAskedForTheWork) {
  // The thrown text holds only the quantity, with no word about the element; whatever stands in
  // front of it in the expected messages was added by dispatch.
  const auto refuse = [] { throw BudgetError("99 turned copies"); };
  RegisterSectionClass(SectionClass::KeiwellEOut, [&](TSectionLineParam&, const TGenerateConfig&,
                                                      const SectionElementArgs&) { refuse(); });
  RegisterViewClass(ViewClass::GearInc, [&](TViewContext&, const TGenerateConfig&,
                                            const ViewElementArgs&) { refuse(); });
  TSectionLineParam line;
  TViewContext context;
  const TGenerateConfig config;
  // Kind 808 selects the registered section class in the outer tree, and kind 13 the registered
  // view class in the inner tree. With the contours exchanged, neither handler would run.
  const TShaftElement spline = Element(808);
  const TShaftElement gear = Element(13);
  SectionElementArgs sectionArgs;
  sectionArgs.Element = &spline;
  sectionArgs.TreeIndex = 7;
  ViewElementArgs viewArgs;
  viewArgs.Element = &gear;
  viewArgs.TreeIndex = 2;
  // Only BudgetError is caught, so the error must keep its type while its text grows. If nothing
  // is thrown the result is empty, and the comparison fails.
  const auto message = [](const std::function<void()>& run) -> std::string {
    try {
      run();
    } catch (const BudgetError& e) {
      return e.what();
    }
    return "";
  };
  // The prefix is built from the contour, TreeIndex and Kind: index 7 and kind 808 give "outer
  // element 7 (kind 808): ".
  EXPECT_EQ(message([&] { DispatchSection(Contour::Outer, line, config, sectionArgs); }),
            "outer element 7 (kind 808): 99 turned copies");
  EXPECT_EQ(message([&] { DispatchView(Contour::Inner, context, config, viewArgs); }),
            "inner element 2 (kind 13): 99 turned copies");
}

// In these rows a section gets an adjacent sibling when either of the two is a sphere, while a
// view gets it only when the sibling is the sphere. So the sphere between cylinder and cone has
// two section neighbours and no view neighbours, and the cone and the cylinder after it do not see
// each other.
TEST_F(KindsTest, NeighbourRuleOfSectionsAndViews) {
  // Outer tree: root, then sphere, cylinder, sphere, cone, cylinder, groove under the cylinder.
  TShaftElement root, sphere1 = Element(894), cylinder1 = Element(1), sphere2 = Element(894),
                      cone = Element(2), cylinder2 = Element(1), groove = Element(601);
  // The tree is given the addresses of the elements above, and the checks compare addresses. That
  // tells the two spheres apart although their kinds are equal.
  platform::TreeView tree;
  platform::TreeNode* r = tree.Add(nullptr, &root);
  platform::TreeNode* n_sphere1 = tree.Add(r, &sphere1);
  platform::TreeNode* n_cylinder1 = tree.Add(r, &cylinder1);
  platform::TreeNode* n_sphere2 = tree.Add(r, &sphere2);
  platform::TreeNode* n_cone = tree.Add(r, &cone);
  platform::TreeNode* n_cylinder2 = tree.Add(r, &cylinder2);
  // The groove is a child and not a sibling, so it is no neighbour of its cylinder, nor the
  // cylinder of it.
  platform::TreeNode* n_groove = tree.Add(n_cylinder2, &groove);

  const struct {
    const char* name;
    const platform::TreeNode* node;
    const TShaftElement* section_prev;
    const TShaftElement* section_next;
    const TShaftElement* view_prev;
    const TShaftElement* view_next;
  } cases[] = {
      {"sphere at the start", n_sphere1, nullptr, &cylinder1, nullptr, nullptr},
      {"cylinder between spheres", n_cylinder1, &sphere1, &sphere2, &sphere1, &sphere2},
      {"sphere between cylinder and cone", n_sphere2, &cylinder1, &cone, nullptr, nullptr},
      {"cone after a sphere", n_cone, &sphere2, nullptr, &sphere2, nullptr},
      {"cylinder after a cone", n_cylinder2, nullptr, nullptr, nullptr, nullptr},
      {"feature", n_groove, nullptr, nullptr, nullptr, nullptr},
  };
  for (const auto& c : cases) {
    const Neighbours s = SectionNeighbours(*c.node);
    const Neighbours v = ViewNeighbours(*c.node);
    EXPECT_EQ(s.Prev, c.section_prev) << c.name;
    EXPECT_EQ(s.Next, c.section_next) << c.name;
    EXPECT_EQ(v.Prev, c.view_prev) << c.name;
    EXPECT_EQ(v.Next, c.view_next) << c.name;
  }
  // The carrier is the element of the parent node; the root has no parent and so gives null.
  EXPECT_EQ(CarrierOf(n_groove), &cylinder2);
  EXPECT_EQ(CarrierOf(r), nullptr);
  EXPECT_EQ(ElementOf(nullptr), nullptr);
}

}  // namespace
