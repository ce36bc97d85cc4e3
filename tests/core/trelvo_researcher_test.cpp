// The object researcher over the stand-in's iterators, and the designation read from a section
// line's text items.
#include "core/trelvo_researcher.h"

#include <gtest/gtest.h>

#include "host/document.h"
#include "platform/pause.h"

namespace {

using core::TTrelvoObjResearcher;
using core::TTrelvoObjString;
using host::objtype::kSegment;

class ResearcherTest : public ::testing::Test {
 protected:
  // Each test gets its own new document and runs with a pause length of 0; TearDown sets the
  // length back to -1 because it outlives the fixture.
  void SetUp() override {
    platform::SetPauseLength(0);
    host::NewShaftDocument(/*type=*/1);
  }
  void TearDown() override { platform::SetPauseLength(-1); }
};

TEST_F(ResearcherTest, CollectCountsUpToItsMaximumAndStartsAfresh) {
  TTrelvoObjResearcher researcher;
  EXPECT_EQ(researcher.Count(), 0);
  const host::GroupRef group = host::NewGroup(0);
  host::HostRef made[3];
  // Segments drawn between NewGroup and EndGroup become members of that group, which is then the
  // parent given to Collect.
  for (int i = 0; i < 3; ++i) made[i] = host::LineSeg(i, 0, i, 1, /*style=*/1);
  host::EndGroup();

  EXPECT_EQ(researcher.Collect(kSegment, /*maximum=*/1000, group), 3);
  for (uint16_t i = 0; i < 3; ++i) EXPECT_EQ(researcher.Item(i), made[i]);
  // A second Collect replaces the first list: the count is 2, not 5, and items keep their creation
  // order with indices from 0.
  EXPECT_EQ(researcher.Collect(kSegment, /*maximum=*/2, group), 2);
  EXPECT_EQ(researcher.Item(1), made[1]);
  EXPECT_EQ(researcher.First(kSegment, group), made[0]);

  // A parent without objects of the kind: 0, also after a Collect that found some.
  const host::GroupRef empty = host::NewGroup(0);
  host::EndGroup();
  EXPECT_EQ(researcher.Collect(kSegment, 1000, empty), 0);
  EXPECT_EQ(researcher.First(kSegment, empty), 0);
}

// The text skips empty items, but the array still counts them: the second case has three items and
// the text "Б".
TEST_F(ResearcherTest, DesignationJoinsTheItemTexts) {
  const struct {
    const char* name;
    std::vector<host::DesignationItem> items;
    const char* text;
  } cases[] = {
      {"TwoItems", {{"А"}, {"1", /*flags=*/4}}, "А1"},
      {"EmptyItemsAddNothing", {{""}, {"Б"}, {""}}, "Б"},
      {"NoItems", {}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const host::HostRef line = host::AddSectionLine(10, -5, 10, 5, c.items);
    TTrelvoObjString text(line);
    EXPECT_EQ(text.GetText(), c.text);
    EXPECT_EQ(host::GetArrayCount(text.TextArray()), static_cast<int32_t>(c.items.size()));
  }
}

// For an object of another kind both results stay empty: no text, and 0 as the array reference.
TEST_F(ResearcherTest, AnObjectThatIsNoSectionLineHasNoDesignation) {
  TTrelvoObjString text(host::LineSeg(0, 0, 1, 1, /*style=*/1));
  EXPECT_EQ(text.GetText(), "");
  EXPECT_EQ(text.TextArray(), 0);
}

}  // namespace
