// The result attribute values of a shaft id: the ids whose values id - 2 .. id + 20 fit in 32
// bits, and the runs of a shaft at either end of that range (marked exactly) or beyond it
// (refused before anything is drawn or removed).
#include "core/result_attr.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "entry/entry_points.h"
#include "host/document.h"
#include "tests/support/shaft_builder.h"
#include "tests/support/view_fixture.h"

namespace core {
namespace {

using host::HostRef;
using testsupport::TestShaft;
using testsupport::Words;

// Neither end can be a usable id: kLowest - 2 and kHighest + 20 both leave 32 bits. The tests of
// refused ids rely on that.
constexpr int32_t kLowest = std::numeric_limits<int32_t>::min();
constexpr int32_t kHighest = std::numeric_limits<int32_t>::max();

struct IdCase {
  const char* name;
  int32_t id;
  bool fits;
};

class ShaftIdTest : public testing::TestWithParam<IdCase> {};

TEST_P(ShaftIdTest, FitsOnlyWhenEveryResultValueDoes) {
  const IdCase& c = GetParam();
  if (c.fits) {
    EXPECT_NO_THROW(RequireResultValuesFit(c.id));
    EXPECT_EQ(int64_t{ResultAttrValueOf(c.id, -2)}, int64_t{c.id} - 2);
    EXPECT_EQ(int64_t{ResultAttrValueOf(c.id, 20)}, int64_t{c.id} + 20);
  } else {
    try {
      RequireResultValuesFit(c.id);
      ADD_FAILURE() << "no error";
    } catch (const std::out_of_range& e) {
      EXPECT_NE(std::string(e.what()).find(std::to_string(c.id)), std::string::npos) << e.what();
    }
    // The value beyond 32 bits is refused, never wrapped.
    const int32_t offset = c.id < 0 ? -2 : 20;
    // The sign picks the offset that overflows: kLowest + 1 with -2 lands one below the 32-bit
    // range, kMaxShaftId + 1 with 20 one above. The opposite offset would fit and throw nothing.
    EXPECT_THROW(ResultAttrValueOf(c.id, offset), std::out_of_range);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ids, ShaftIdTest,
    testing::Values(IdCase{"Lowest", kLowest, false}, IdCase{"OneAboveLowest", kLowest + 1, false},
                    IdCase{"SmallestThatFits", kMinShaftId, true}, IdCase{"Zero", 0, true},
                    IdCase{"LargestThatFits", kMaxShaftId, true},
                    IdCase{"OneAboveTheLargest", kMaxShaftId + 1, false},
                    IdCase{"Highest", kHighest, false}),
    [](const testing::TestParamInfo<IdCase>& info) { return std::string(info.param.name); });

// Gives 0 unless the object has exactly one attribute of four bytes. The ids used below lie near
// the 32-bit ends, so that 0 can't pass for a right value.
int32_t AttrValue(HostRef object) {
  const std::vector<host::AttributeInfo> attrs = host::Attributes(object);
  int32_t value = 0;
  if (attrs.size() == 1 && attrs[0].value.size() == sizeof value)
    std::memcpy(&value, attrs[0].value.data(), sizeof value);
  return value;
}

// Macro mode, one section line: the section and both end views of the shaft.
class ShaftIdRunTest : public testing::Test {
 protected:
  void SetUp() override { env.WriteSettings({"UnitElemSectionsToMacro=1"}); }

  // Each call starts a new document, so macros of the previous id aren't counted. The section line
  // stands at x = 20, inside the 40-long shaft, and has to be there before CREATEPROECTIONSHAFT
  // runs.
  void RunAll(TestShaft& shaft) {
    host::NewShaftDocument(/*type=*/1);
    host::AddSectionLine(20, -50, 20, 50, {{"A", 0}});
    CREATEPROECTIONSHAFT(0, shaft.shaft, &shaft.outer, &shaft.inner);
    CREATEVIEWLEFTSHAFT(0, shaft.shaft, &shaft.outer, &shaft.inner);
    CREATEVIEWRIGHTSHAFT(0, shaft.shaft, &shaft.outer, &shaft.inner);
  }

  testsupport::ViewRunEnvironment env;
};

TEST_F(ShaftIdRunTest, IdsAtTheEndsOfTheRangeMarkTheirResultsExactly) {
  for (const int32_t id : {kMinShaftId, kMaxShaftId}) {
    SCOPED_TRACE(id);
    TestShaft shaft(40, {{1, 0, 40, Words({0, 30})}}, {}, id);
    RunAll(shaft);
    std::vector<int64_t> values;
    for (const HostRef macro : host::Objects(host::objtype::kMacro))
      values.push_back(AttrValue(macro));
    // Count and order are compared as well as values. For the smallest id they are -2147483646,
    // -2147483647 and -2147483648, the last being the lowest 32-bit value.
    EXPECT_EQ(values, (std::vector<int64_t>{int64_t{id}, int64_t{id} - 1, int64_t{id} - 2}));
  }
}

TEST_F(ShaftIdRunTest, AnIdBeyondTheRangeDrawsAndRemovesNothing) {
  for (const int32_t id : {kLowest, kHighest}) {
    SCOPED_TRACE(id);
    TestShaft shaft(40, {{1, 0, 40, Words({0, 30})}}, {}, id);
    host::NewShaftDocument(/*type=*/1);
    host::AddSectionLine(20, -50, 20, 50, {{"A", 0}});
    // RunAll can't be used here: the snapshot belongs between the setup and the entry points.
    // Taken earlier, it would count the section line as a change.
    const std::string before = host::DumpDocument();
    // No exception may leave these calls, since one that did would fail the test; a refused id has
    // to show as an unchanged document.
    CREATEPROECTIONSHAFT(0, shaft.shaft, &shaft.outer, &shaft.inner);
    CREATEVIEWLEFTSHAFT(0, shaft.shaft, &shaft.outer, &shaft.inner);
    CREATEVIEWRIGHTSHAFT(0, shaft.shaft, &shaft.outer, &shaft.inner);
    EXPECT_EQ(host::DumpDocument(), before);
    EXPECT_TRUE(host::CheckDocument().empty());
  }
}

}  // namespace
}  // namespace core
