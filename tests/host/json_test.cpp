// Saving and loading the document: a second run finds the first run's results by name and by
// attribute; temporary groups are not saved; a malformed file is refused.
#include "host/json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "host/api.h"
#include "host/document.h"
#include "host/model.h"
#include "tests/host/host_fixture.h"

namespace {

using namespace host;
using host_test::HostTest;
using host_test::ScratchDir;

class JsonTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    std::ofstream(dir_ / "SectionGenerate.lat")
        << R"({"password": "testpwd", "types": [{"number": 118562370705}]})";
    Settings().systemDir = dir_.str();
  }
  ScratchDir dir_;
};

// A first run: a section in a view of its own, named, a macro with an attribute, a section
// line, texts of every kind, and a temporary group.
void FirstRun() {
  AddSectionLine(40, -30, 40, 30, {{"Б"}});
  ViewBlock vb{};
  vb.x = 200;
  vb.y = 100;
  vb.scale = 0.5;
  vb.flag = 1;
  std::strcpy(vb.name, "Б-Б");
  int32_t n = 0;
  CreateSheetView(&vb, n);
  const GroupRef g = NewGroup(0);
  Circle(0, 0, 20, 1);
  ArcByPoint(0, 0, 10, 0, 10, 10, 0, 1, 2);
  Bezier(0, 1);
  Point(0, 0, 1);
  Point(1, 2, 1);
  Point(3, 1, 1);
  EndObj();
  PolygonBlock pb{6, 0, 0, 0, 8, 0, 1};
  tvRegularPolygon(&pb, 0);
  Text(-5, 15, 0, 5, 1, 0, "(1:2)");
  EndGroup();
  SaveGroup(g, "7_0");
  const HostRef m = Macro(0);
  EndObj();
  tvAddObjectToMacro(m, g);
  const int32_t value = 7;
  AttrBlock ab{};
  ab.keys[0] = 1;
  ab.keys[1] = 10;
  ab.keys[2] = 100;
  ab.value = &value;
  ab.valueSize = 4;
  ab.password = "testpwd";
  char lib[kHostPathBuffer];
  tvGetFullPathFromSystemPath("SectionGenerate.lat", lib, 0);
  ASSERT_NE(CreateAttr(m, &ab, 118562370705.0, lib), 0);
  const GroupRef tmp = NewGroup(1);
  EndGroup();
  AddObjGroup(tmp, m);
}

TEST_F(JsonTest, RoundTripKeepsWhatASecondRunLooksFor) {
  FirstRun();
  const std::string before = DumpDocument();
  const std::string path = dir_ / "drawing.json";
  SaveDocument(path);
  NewShaftDocument(1);
  LoadDocument(path);
  EXPECT_EQ(DumpDocument(), before);
  EXPECT_TRUE(CheckDocument().empty());

  const GroupRef g = GetGroup("7_0");
  ASSERT_NE(g, 0);
  EXPECT_EQ(GroupMembers(g).size(), 5u);
  const std::vector<HostRef> macros = Objects(objtype::kMacro);
  ASSERT_EQ(macros.size(), 1u);
  const IteratorRef it = CreateAttrIterator(macros[0], 1, 10, 100, 0, 0, 0);
  int32_t value = 0;
  GetAttrValue(MoveAttrIterator(it, "F"), 0, 0, 0, &value, 4);
  EXPECT_EQ(value, 7);
  // Only the named group of the first run and nothing temporary came back.
  for (HostRef o : Objects())
    for (GroupRef h : GroupsHolding(o)) EXPECT_FALSE(IsTemporaryGroup(h));
  // The section line still has its arrays.
  const std::vector<HostRef> lines = Objects(objtype::kSectionLine);
  ASSERT_EQ(lines.size(), 1u);
  SectionLineBlock b{};
  GetObjParam(lines[0], &b, 90, -3);
  EXPECT_EQ(GetArrayCount(b.points), 2);
  // And new objects do not take references of old ones.
  const HostRef fresh = Circle(0, 0, 1, 1);
  for (HostRef o : Objects()) {
    if (o != fresh) {
      EXPECT_LT(o, fresh);
    }
  }
}

// The document is written one object at a time, laid out exactly as one dump of its whole tree
// with indent 1 would be, so that saved drawings read and compare as before.
TEST_F(JsonTest, TheTextIsLaidOutAsOneDumpOfTheWholeDocument) {
  const std::string empty = DocumentToJson();
  EXPECT_EQ(empty, nlohmann::json::parse(empty).dump(1));
  FirstRun();
  const std::string full = DocumentToJson();
  EXPECT_EQ(full, nlohmann::json::parse(full).dump(1));
  ResetDocument(1);
  const std::string none = DocumentToJson();
  EXPECT_EQ(none, nlohmann::json::parse(none).dump(1));
  EXPECT_NE(none.find("\"objects\": []"), std::string::npos);
}

TEST_F(JsonTest, UnnamedGroupsThatHoldNothingAreNotKept) {
  const auto closed = [] {
    const GroupRef g = NewGroup(/*temporary=*/0);
    EndGroup();
    return g;
  };
  const GroupRef empty = closed();
  const GroupRef named = closed();
  SaveGroup(named, "17_0");
  const GroupRef holding = closed();
  AddObjGroup(holding, LineSeg(0, 0, 1, 0, /*style=*/1));
  const GroupRef emptied = closed();
  const HostRef gone = LineSeg(0, 0, 2, 0, /*style=*/1);
  AddObjGroup(emptied, gone);
  DeleteObj(gone);

  DocumentFromJson(DocumentToJson());
  EXPECT_EQ(ExistObj(empty), 0);
  EXPECT_EQ(ExistObj(emptied), 0);
  EXPECT_EQ(GetGroup("17_0"), named);
  EXPECT_EQ(GroupMembers(holding).size(), 1u);
}

TEST_F(JsonTest, MalformedDocumentsAreRefused) {
  const char* cases[] = {
      "not json",
      R"({"format": 99})",
      R"({"format": 1, "type": 5, "nextRef": 2, "nextViewNumber": 1, "documentRef": 1,
          "objects": [], "groups": [], "arrays": []})",
      R"({"format": 1, "type": 1, "nextRef": 5, "nextViewNumber": 1, "documentRef": 1,
          "objects": [{"ref": 9, "kind": "segment", "view": 0,
                       "curve": {"kind": "segment", "style": 1, "p0": [0, 0], "p1": [1, 1]}}],
          "groups": [], "arrays": []})",
      R"({"format": 1, "type": 1, "nextRef": 5, "nextViewNumber": 1, "documentRef": 1,
          "objects": [{"ref": 2, "kind": "blob", "view": 0}], "groups": [], "arrays": []})",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    EXPECT_THROW(DocumentFromJson(std::string(text)), HostError);
    EXPECT_TRUE(Objects().empty());
  }
  EXPECT_THROW(LoadDocument(dir_ / "missing.json"), HostError);
}

// A number that is not finite would be written as null and never read back: the whole document
// is refused, naming the object and the place, whatever slipped past the interface's checks.
TEST_F(JsonTest, ANumberThatIsNotFiniteIsNeverWritten) {
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    const char* name;
    std::function<void(HostRef circle)> spoil;
    const char* message;
  } cases[] = {
      {"curve", [](HostRef c) { model::Find(c)->curve.r = std::nan(""); }, "(circle)"},
      {"point", [inf](HostRef c) { model::Find(c)->curve.c.y = -inf; }, "at curve.c[1]"},
      {"group attribute",
       [inf](HostRef c) {
         const GroupRef g = NewGroup(0);
         AddObjGroup(g, c);
         SaveGroup(g, "7_0");
         model::Attribute a;
         a.type = inf;
         model::FindGroup(g)->attrs.push_back(a);
       },
       "at attrs[0].type"},
  };
  const std::string saved = dir_ / "saved.json";
  std::ofstream(saved) << "earlier";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NewShaftDocument(1);
    const HostRef circle = Circle(0, 0, 20, 1);
    c.spoil(circle);
    try {
      DocumentToJson();
      ADD_FAILURE() << "written";
    } catch (const HostError& e) {
      EXPECT_THAT(e.what(), testing::HasSubstr("not finite"));
      EXPECT_THAT(e.what(), testing::HasSubstr(c.message));
    }
    EXPECT_THROW(SaveDocument(saved), HostError);
    std::ifstream in(saved);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "earlier");
  }
}

TEST_F(JsonTest, DumpIsNormalised) {
  ViewSpec spec;
  spec.x = 100;
  spec.scale = 0.5;
  spec.name = "А-А";
  OpenView(GetViewNumber(AddView(spec)));
  const GroupRef g = NewGroup(0);
  LineSeg(0, 0, 10, 0, 3);
  ArcByPoint(0, 0, 2, 0, 2, 2, 0, 1, 2);
  EndGroup();
  SaveGroup(g, "5_0");
  EXPECT_EQ(DumpDocument(),
            "document type 1\n"
            "view 1 \"Main\" state 3 origin (0, 0) scale 1 angle 0\n"
            "view 2 \"А-А\" state 0 origin (100, 0) scale 0.5 angle 0\n"
            "#1 view 2: style 3 segment (100, 0)-(105, 0)\n"
            "#2 view 2: style 2 arc c (100, 0) r 1 from 90 to 0 ccw\n"
            "group \"5_0\": #1 #2\n");
}

}  // namespace
