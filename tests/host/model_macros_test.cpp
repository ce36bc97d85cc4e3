// Macro objects, attributes against an attribute library file, and host arrays.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "host/api.h"
#include "host/document.h"
#include "tests/host/host_fixture.h"
#include "tests/support/field.h"

namespace {

using namespace host;
using host_test::HostTest;
using host_test::ScratchDir;
using testsupport::Field;

constexpr double kSectionType = 118562370705.0;
constexpr double kLeftViewType = 160646289677.0;

// SetUp writes a small library file into the scratch directory and points the system directory
// there, so Library() resolves the path through the host's own lookup and works only once SetUp
// has run.
class MacrosTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before a test opens it. Its type numbers must stay equal to the two constants above.
    std::ofstream(dir_ / "SectionGenerate.lat")
        << R"({"password": "testpwd", "types": [{"number": 118562370705, "name": "section"},)"
        << R"( {"number": 160646289677, "name": "left view"}]})";
    Settings().systemDir = dir_.str();
  }
  std::string Library() {
    char path[kHostPathBuffer];
    tvGetFullPathFromSystemPath("SectionGenerate.lat", path, 0);
    return path;
  }
  ScratchDir dir_;
};

// The block keeps the two pointers, not copies, so the value and the password must outlive its
// use. The keys 1, 10, 100 are the ones ReadValue searches for; change them together.
AttrBlock Block(const int32_t* value, const char* password) {
  AttrBlock b{};
  b.keys[0] = 1;
  b.keys[1] = 10;
  b.keys[2] = 100;
  b.value = value;
  b.valueSize = 4;
  b.password = password;
  return b;
}

// Gives -1 when the object has no matching attribute, so a test must not store -1 as a real value.
int32_t ReadValue(HostRef object) {
  const IteratorRef it = CreateAttrIterator(object, 1, 10, 100, 0, 0, 0);
  const AttrRef a = MoveAttrIterator(it, "F");
  int32_t value = -1;
  if (it != 0 && a != 0) GetAttrValue(a, 0, 0, 0, &value, 4);
  DeleteIterator(it);
  return value;
}

TEST_F(MacrosTest, MacrosHoldTheirMembers) {
  const HostRef m = Macro(0);
  // The macro is closed before the circle and segment are made; they enter it only through
  // tvAddObjectToMacro below.
  EXPECT_EQ(EndObj(), m);
  const GroupRef own = NewGroup(0);
  const HostRef a = Circle(0, 0, 5, 1);
  const HostRef b = LineSeg(-6, 0, 6, 0, 3);
  EndGroup();
  EXPECT_EQ(tvAddObjectToMacro(m, own), 1);
  EXPECT_EQ(MacroMembers(m), (std::vector<HostRef>{a, b}));
  EXPECT_EQ(MacroOf(a), m);
  EXPECT_EQ(GroupMembers(own), (std::vector<HostRef>{a, b}));  // still in its group
  EXPECT_EQ(tvAddObjectToMacro(m, m), 1);                      // a macro never holds itself
  EXPECT_EQ(MacroMembers(m).size(), 2u);
  // A macro in a macro: moving the outer one's members moves the inner one's too.
  const HostRef outer = Macro(0);
  EndObj();
  tvAddObjectToMacro(outer, m);
  EXPECT_EQ(tvAddObjectToMacro(m, outer), 1);  // no cycle is made
  EXPECT_EQ(MacroOf(outer), 0);
  // The move passes from outer through m to the circle, whose centre goes from x 0 to 1. A result
  // of 2 would mean it was moved twice.
  MoveObj(outer, 1, 0);
  EXPECT_EQ(SheetCurve(a).c.x, 1);
  // Deletion takes the same path down, which leaves the group own without members.
  DeleteObj(outer);
  EXPECT_EQ(ExistObj(a), 0);
  EXPECT_EQ(ExistObj(b), 0);
  EXPECT_EQ(ExistGroupObj(own), 0);
}

TEST_F(MacrosTest, AttributesNeedTheLibrarysPasswordAndType) {
  const HostRef m = Macro(0);
  EndObj();
  const int32_t value = 17;
  struct Case {
    const char* name;
    const char* password;
    double type;
    bool library;
    bool accepted;
  } cases[] = {
      {"right password and type", "testpwd", kSectionType, true, true},
      {"wrong password", "testpwx", kSectionType, true, false},
      {"no password", nullptr, kSectionType, true, false},
      {"type not in the library", "testpwd", 1234.0, true, false},
      {"no library file", "testpwd", kSectionType, false, false},
  };
  // All cases try the same macro and only the first is accepted. The value 17 and the single
  // attribute checked after the loop therefore also show that refused calls added nothing.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AttrBlock b = Block(&value, c.password);
    const std::string path = c.library ? Library() : dir_ / "missing.lat";
    const AttrRef a = CreateAttr(m, &b, c.type, path.c_str());
    EXPECT_EQ(a != 0, c.accepted);
  }
  EXPECT_EQ(ReadValue(m), 17);
  ASSERT_EQ(Attributes(m).size(), 1u);
  EXPECT_EQ(Attributes(m)[0].type, kSectionType);

  // Groups carry attributes too (the right end view in group mode).
  const GroupRef g = NewGroup(0);
  EndGroup();
  const int32_t v2 = 10;
  const AttrBlock b = Block(&v2, "testpwd");
  EXPECT_NE(CreateAttr(g, &b, kLeftViewType, Library().c_str()), 0);
  EXPECT_EQ(ReadValue(g), 10);
  EXPECT_EQ(ReadValue(Circle(0, 0, 1, 1)), -1);  // no attribute: the first move gives 0
}

TEST_F(MacrosTest, Arrays) {
  const ArrayRef a = CreateArray(sizeof(ArrayPoint));
  const ArrayPoint p0{1, 2}, p1{3, 4}, p2{5, 6};
  AddArrayItem(a, -1, &p0);
  AddArrayItem(a, -1, &p2);
  // Index -1 appends, so the array held p0, p2 and now holds p0, p1, p2. When reading, -1 is
  // refused instead.
  AddArrayItem(a, 1, &p1);  // inserted before index 1
  EXPECT_EQ(GetArrayCount(a), 3);
  ArrayPoint got{};
  ASSERT_EQ(GetArrayItem(a, 1, &got, sizeof got), 1);
  EXPECT_EQ(Field(got.x), 3);
  EXPECT_EQ(GetArrayItem(a, 3, &got, sizeof got), 0);
  EXPECT_EQ(GetArrayItem(a, -1, &got, sizeof got), 0);
  // A reader with a bigger buffer gets the item and zeros.
  unsigned char wide[24];
  // Filled with 0xff so that a zero at byte 20, past the item's two coordinates, can only come
  // from the read itself.
  std::memset(wide, 0xff, sizeof wide);
  ASSERT_EQ(GetArrayItem(a, 2, wide, sizeof wide), 1);
  EXPECT_EQ(wide[20], 0);
  EXPECT_EQ(DeleteArray(a), 1);
  EXPECT_EQ(GetArrayCount(a), 0);
  EXPECT_EQ(CreateArray(0), 0);
}

TEST_F(MacrosTest, SectionLinesCarryTheirArrays) {
  const HostRef line = AddSectionLine(50, -20, 50, 20, {{"А"}, {"1", 4}, {""}});
  SectionLineBlock b{};
  ASSERT_EQ(GetObjParam(line, &b, 90, -3), objtype::kSectionLine);
  ASSERT_EQ(GetArrayCount(b.points), 2);
  ArrayPoint p{};
  GetArrayItem(b.points, 1, &p, 16);
  EXPECT_EQ(Field(p.y), 20);
  // Read under the shaft's system the points are the shaft's coordinates, before and after the
  // line is moved.
  Mtr(40, 0, 90, 1);
  // The array handle read earlier follows the current system. Sheet point (50, -20) less the
  // origin (40, 0) is (10, -20), and turning back by 90 degrees gives (-20, -10).
  GetArrayItem(b.points, 0, &p, 16);
  EXPECT_NEAR(p.x, -20, 1e-12);
  EXPECT_NEAR(p.y, -10, 1e-12);
  // The same handle also follows the move without another GetObjParam: the sheet point becomes
  // (49, -20), which reads as (-20, -9).
  MoveObj(line, 0, 1);  // along the local y: 1 to the left on the sheet
  GetArrayItem(b.points, 0, &p, 16);
  EXPECT_NEAR(p.y, -9, 1e-12);
  EXPECT_NEAR(SheetCurve(line).pts[0].x, 49, 1e-12);
  DeleteMtr();
  ASSERT_EQ(GetArrayCount(b.texts), 3);
  TextItemBlock item{};
  GetArrayItem(b.texts, 1, &item, 415);
  EXPECT_STREQ(item.text, "1");
  EXPECT_EQ(Field(item.flags), 4);
}

}  // namespace
