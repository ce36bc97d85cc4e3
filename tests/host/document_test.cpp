// The driver side: a drawing saved, loaded and rendered, and what the render list holds.
#include "host/document.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "host/api.h"
#include "tests/host/host_fixture.h"

namespace {

using namespace host;
using host_test::HostTest;
using host_test::ScratchDir;

using DocumentTest = HostTest;

TEST_F(DocumentTest, SaveLoadRenderRoundTrip) {
  ScratchDir dir;
  AddSectionLine(30, -20, 30, 20, {{"А"}});
  ViewSpec spec;
  spec.x = 150;
  spec.scale = 2;
  spec.name = "А-А";
  OpenView(GetViewNumber(AddView(spec)));
  Circle(0, 0, 10, 1);
  LineSeg(-11, 0, 11, 0, 3);
  Point(3, 3, 1);
  Text(-5, 8, 0, 5, 1, 0, "А-А (2:1)");
  SaveDocument(dir / "d.json");
  ResetDocument(1);
  LoadDocument(dir / "d.json");

  const render::RenderList list = RenderListOf();
  EXPECT_EQ(list.curves.size(), 3u);  // the circle, the axis line and the section line
  EXPECT_EQ(list.marks.size(), 1u);
  ASSERT_EQ(list.texts.size(), 1u);
  EXPECT_EQ(list.texts[0].utf8, "А-А (2:1)");
  ASSERT_EQ(list.frames.size(), 2u);  // both views hold objects
  EXPECT_EQ(list.frames[0].name, "Main");
  EXPECT_EQ(list.frames[1].name, "А-А");

  for (const char* name : {"d.svg", "d.png"}) {
    SCOPED_TRACE(name);
    RenderDocument(dir / name);
    EXPECT_GT(std::filesystem::file_size(dir / name), 100u);
  }
  std::ifstream svg(dir / "d.svg");
  const std::string text((std::istreambuf_iterator<char>(svg)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("<svg"), std::string::npos);
}

}  // namespace
