// Group semantics of the stand-in: sets without duplicates, snapshots when a group joins a group,
// clearing that keeps the objects, deletion of groups and of their members, names, temporaries.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "host/api.h"
#include "host/document.h"
#include "tests/host/host_fixture.h"

namespace {

using namespace host;
using host_test::HostTest;

GroupRef Closed(int32_t temporary = 0) {
  const GroupRef g = NewGroup(temporary);
  EndGroup();
  return g;
}

HostRef Seg(double x) {
  return LineSeg(x, 0, x, 1, /*style=*/1);
}

using GroupsTest = HostTest;

struct SetCase {
  const char* name;
  // Builds groups from the three segments a, b, c and returns the group to look at together
  // with the members it must hold, in order.
  std::function<std::pair<GroupRef, std::vector<HostRef>>(HostRef, HostRef, HostRef)> run;
};

TEST_F(GroupsTest, SetRules) {
  const SetCase cases[] = {
      {"an object added twice is held once",
       [](HostRef a, HostRef, HostRef) {
         const GroupRef g = Closed();
         AddObjGroup(g, a);
         AddObjGroup(g, a);
         return std::pair{g, std::vector{a}};
       }},
      {"adding a group to itself changes nothing",
       [](HostRef a, HostRef b, HostRef) {
         const GroupRef g = Closed();
         AddObjGroup(g, a);
         AddObjGroup(g, b);
         AddObjGroup(g, g);
         return std::pair{g, std::vector{a, b}};
       }},
      {"a group added to a group is a snapshot of its members",
       [](HostRef a, HostRef b, HostRef c) {
         const GroupRef src = Closed();
         AddObjGroup(src, a);
         AddObjGroup(src, b);
         const GroupRef g = Closed();
         AddObjGroup(g, src);
         AddObjGroup(src, c);  // later members of src stay out of g
         return std::pair{g, std::vector{a, b}};
       }},
      {"clear and re-add as the left view does",
       [](HostRef a, HostRef b, HostRef c) {
         // visible := result + detail after ClearGroup(visible), with overlaps.
         const GroupRef visible = Closed(1);
         const GroupRef result = Closed();
         const GroupRef detail = Closed();
         AddObjGroup(visible, a);
         AddObjGroup(result, a);
         AddObjGroup(result, b);
         AddObjGroup(detail, b);
         AddObjGroup(detail, c);
         ClearGroup(visible);
         AddObjGroup(visible, result);
         AddObjGroup(visible, detail);
         return std::pair{visible, std::vector{a, b, c}};
       }},
      {"clearing a group keeps its objects in the other groups",
       [](HostRef a, HostRef b, HostRef) {
         const GroupRef g = Closed();
         const GroupRef h = Closed();
         AddObjGroup(g, a);
         AddObjGroup(g, b);
         AddObjGroup(h, g);
         ClearGroup(g);
         EXPECT_EQ(ExistGroupObj(g), 0);
         EXPECT_EQ(ExistObj(a), 1);
         return std::pair{h, std::vector{a, b}};
       }},
      {"objects made while groups are open join each of them",
       [](HostRef, HostRef, HostRef) {
         const GroupRef outer = NewGroup(0);
         const HostRef x = Seg(10);
         const GroupRef inner = NewGroup(0);
         const HostRef y = Seg(11);
         EndGroup();
         EndGroup();
         const HostRef z = Seg(12);  // after both closed
         EXPECT_EQ(GroupMembers(inner), std::vector<HostRef>{y});
         (void)z;
         return std::pair{outer, std::vector{x, y}};
       }},
  };
  for (const SetCase& c : cases) {
    SCOPED_TRACE(c.name);
    ResetDocument(1);
    const HostRef a = Seg(0), b = Seg(1), cc = Seg(2);
    auto [g, want] = c.run(a, b, cc);
    EXPECT_EQ(GroupMembers(g), want);
    EXPECT_EQ(ExistGroupObj(g), want.empty() ? 0 : 1);
  }
}

TEST_F(GroupsTest, DeletingGroupsAndObjects) {
  const HostRef a = Seg(0), b = Seg(1), c = Seg(2);
  const GroupRef g = Closed();
  const GroupRef other = Closed();
  AddObjGroup(g, a);
  AddObjGroup(g, b);
  AddObjGroup(other, g);
  AddObjGroup(other, c);

  // Deleting an object takes it out of every group.
  DeleteObj(b);
  EXPECT_EQ(GroupMembers(g), std::vector<HostRef>{a});
  EXPECT_EQ(GroupMembers(other), (std::vector<HostRef>{a, c}));

  // Deleting a group deletes its members; the other group keeps what is left.
  DeleteObj(g);
  EXPECT_EQ(ExistObj(a), 0);
  EXPECT_EQ(ExistObj(g), 0);
  EXPECT_EQ(ExistGroupObj(g), 0);
  EXPECT_EQ(GroupMembers(other), std::vector<HostRef>{c});
  EXPECT_EQ(AddObjGroup(g, c), 0);  // a deleted group takes nothing

  EXPECT_EQ(ExistGroupObj(0), 0);
  EXPECT_EQ(ExistGroupObj(Closed()), 0);  // empty
  EXPECT_TRUE(CheckDocument().empty());
}

TEST_F(GroupsTest, NamesAndTemporaryGroups) {
  const GroupRef g = Closed();
  const GroupRef tmp = Closed(/*temporary=*/1);
  AddObjGroup(g, Seg(0));
  AddObjGroup(tmp, Seg(1));
  EXPECT_EQ(SaveGroup(g, "17_0"), 1);
  EXPECT_EQ(GetGroup("17_0"), g);
  EXPECT_EQ(GetGroup("17_1"), 0);
  EXPECT_EQ(SaveGroup(tmp, "tmp"), 0);  // a temporary group is not found by name
  EXPECT_EQ(GetGroup("tmp"), 0);
  EXPECT_TRUE(IsTemporaryGroup(tmp));

  // The name moves to the group saved last under it.
  const GroupRef h = Closed();
  SaveGroup(h, "17_0");
  EXPECT_EQ(GetGroup("17_0"), h);
  EXPECT_EQ(GroupName(g), "");
  DeleteObj(h);
  EXPECT_EQ(GetGroup("17_0"), 0);
}

}  // namespace
