// The environment: cursor input from a script, the system folder calls and the clipboard.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "host/api.h"
#include "host/document.h"
#include "tests/host/host_fixture.h"

namespace {

using namespace host;
using host_test::Dist;
using host_test::HostTest;

using EnvironmentTest = HostTest;

TEST_F(EnvironmentTest, CursorFollowsItsScript) {
  ViewSpec spec;
  spec.x = 100;
  spec.scale = 0.5;
  OpenView(GetViewNumber(AddView(spec)));
  Mtr(10, 0, 0, 1);
  SetCursorScript({{110, 4}, {0, 0}});
  CursorRequest req{};
  req.prompt = "Укажите точку привязки для сечения А-А";
  CursorPhantom ph{};
  ph.type = 1;
  ph.scale = 1;
  double x = -1, y = -1;
  // Sheet (110, 4) in a view at x 100 of scale 0.5 is (20, 8); under T(10, 0) it is (10, 8).
  ASSERT_EQ(Cursor(&req, x, y, &ph), 1);
  EXPECT_NEAR(x, 10, 1e-12);
  EXPECT_NEAR(y, 8, 1e-12);
  ASSERT_EQ(Cursor(&req, x, y, &ph), 1);
  EXPECT_EQ(Cursor(&req, x, y, &ph), 0);  // the script ran out: a cancel
  EXPECT_EQ(x, 0);
  const std::vector<CursorCall> calls = CursorCalls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].prompt, req.prompt);
  DeleteMtr();

  SetCursorScript({});
  EXPECT_EQ(Cursor(&req, x, y, &ph), 0);  // an empty script cancels at once
}

TEST_F(EnvironmentTest, SystemFolder) {
  Settings().systemDir = "/opt/host/system/";
  // The size first, then the text, never more than the buffer takes.
  const int32_t need = tvSystemPath(nullptr, 0, 1);
  EXPECT_EQ(need, static_cast<int32_t>(std::strlen("/opt/host/system") + 1));
  char buf[256];
  tvSystemPath(buf, need, 1);
  EXPECT_STREQ(buf, "/opt/host/system");
  char small[5];
  std::memset(small, 'x', sizeof small);
  tvSystemPath(small, 4, 1);
  EXPECT_STREQ(small, "/op");
  EXPECT_EQ(small[4], 'x');

  char path[kHostPathBuffer];
  EXPECT_GT(tvGetFullPathFromSystemPath("SectionGenerate.lat", path, 0), 0);
  EXPECT_STREQ(path, "/opt/host/system/SectionGenerate.lat");
  EXPECT_EQ(tvGetFullPathFromSystemPath("../etc/passwd", path, 0), 0);
  EXPECT_STREQ(path, "");
  EXPECT_EQ(tvGetFullPathFromSystemPath("/etc/passwd", path, 0), 0);
  Settings().systemDir = std::string(300, 'a');
  EXPECT_EQ(tvGetFullPathFromSystemPath("x.lat", path, 0), 0);  // does not fit

  ResetSettings();
  EXPECT_EQ(Settings().systemDir, std::string(SHAFT_BUILD_DATA_DIR) + "/host");
}

TEST_F(EnvironmentTest, ClipboardIntoANewSheetView) {
  // The end view's move into a sheet view of its own.
  Mtr(30, 20, 0, 1);
  const GroupRef whole = NewGroup(0);
  Circle(50, 0, 10, 1);
  LineSeg(39, 0, 61, 0, 3);
  EndGroup();
  EXPECT_EQ(tvWriteGroupToClip(whole, 0), 1);
  ViewBlock vb{};
  vb.x = 300;
  vb.y = 200;
  vb.scale = 2;
  int32_t n = 0;
  const ViewRef v = CreateSheetView(&vb, n);
  Mtr(-30, -20, 0, 1);
  const GroupRef g = tvReadGroupFromClip();
  EXPECT_TRUE(IsTemporaryGroup(g));
  ASSERT_EQ(GroupMembers(g).size(), 2u);
  EXPECT_EQ(GetViewObjCount(v), 0);  // not in the view until stored
  MoveObj(g, -30 - 50, -20);
  StoreTmpGroup(g);
  EXPECT_EQ(GetViewObjCount(v), 2);
  const HostRef circle = GroupMembers(g)[0];
  EXPECT_EQ(ViewOf(circle), n);
  EXPECT_NEAR(Dist(SheetCurve(circle).c, {300, 200}), 0, 1e-12);  // centred on the view
  EXPECT_NEAR(SheetCurve(circle).r, 20, 1e-12);
  EXPECT_EQ(Objects().size(), 4u);  // the view beside the shaft stays
  DeleteMtr();
  DeleteMtr();
}

TEST_F(EnvironmentTest, WindowAndRefresh) {
  EXPECT_NE(GetHWindow(), 0u);
  EnableTaskAccess(1);
  EXPECT_EQ(TaskAccess(), 1);
  tvRefreshActiveWindow();
  tvRefreshActiveWindow();
  EXPECT_EQ(RefreshCount(), 2);
}

}  // namespace
