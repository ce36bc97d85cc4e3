// The cairo renderer: files written, ink where the curves lie (y up, arc directions), the axis
// dash pattern, text metrics, and refusal of coordinates that are not finite.
#include "host/render.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

namespace {

using namespace host;
using namespace host::render;
namespace fs = std::filesystem;

geom::Curve Segment(double x0, double y0, double x1, double y1, int style) {
  geom::Curve c;
  c.kind = geom::CurveKind::Segment;
  c.p0 = {x0, y0};
  c.p1 = {x1, y1};
  c.style = style;
  return c;
}

geom::Curve Circle(double x, double y, double r, int style) {
  geom::Curve c;
  c.kind = geom::CurveKind::Circle;
  c.c = {x, y};
  c.r = r;
  c.style = style;
  return c;
}

// Angles are in degrees, and both directions start at a0 and end at a1. From 0 to 90, dir 1 covers
// the short quarter through 45, while dir -1 goes the long way through 270. The curve starts as a
// Circle, so centre, radius and style are set there and only the kind is replaced.
geom::Curve Arc(double x, double y, double r, double a0, double a1, int dir, int style) {
  geom::Curve c = Circle(x, y, r, style);
  c.kind = geom::CurveKind::Arc;
  c.a0 = a0;
  c.a1 = a1;
  c.dir = dir;
  return c;
}

class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id plus test name gives each test its own folder, so tests run in parallel processes
    // do not overwrite or delete one another's output.
    dir_ = fs::temp_directory_path() /
           ("render_test_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string File(const std::string& name) const { return (dir_ / name).string(); }

  // A file that cannot be opened gives an empty string, so a caller's search for expected text
  // then fails.
  static std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }

  fs::path dir_;
};

// A PNG read back, with a test for ink (any pixel not white) around a page point.
class Png {
 public:
  // On failure cairo returns a surface in an error state, not null, so construction cannot report
  // a bad file; check Ok() before reading pixels.
  explicit Png(const std::string& path) : s_(cairo_image_surface_create_from_png(path.c_str())) {}
  ~Png() { cairo_surface_destroy(s_); }
  bool Ok() const { return cairo_surface_status(s_) == CAIRO_STATUS_SUCCESS; }
  int Width() const { return cairo_image_surface_get_width(s_); }
  int Height() const { return cairo_image_surface_get_height(s_); }

  bool Ink(int x, int y) const {
    // Points off the page count as blank, which lets InkNear and InkCount run over the edges.
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return false;
    // Rows may be padded, so the step from row to row is the stride in bytes; only then is the row
    // indexed as 32-bit pixels.
    const unsigned char* row =
        cairo_image_surface_get_data(s_) + y * cairo_image_surface_get_stride(s_);
    const uint32_t px = reinterpret_cast<const uint32_t*>(row)[x];
    // The mask drops the top byte, so only the three colour bytes are compared with white.
    return (px & 0xFFFFFF) != 0xFFFFFF;
  }
  // Ink within `reach` pixels of the page point.
  bool InkNear(geom::Pt p, int reach = 1) const {
    // floor, unlike a plain cast, keeps -0.5 in pixel -1 instead of moving it onto the page. With
    // reach 1 the search covers a 3 by 3 block, so a probe expecting no ink needs all nine pixels
    // white.
    const int cx = static_cast<int>(std::floor(p.x)), cy = static_cast<int>(std::floor(p.y));
    for (int y = cy - reach; y <= cy + reach; ++y)
      for (int x = cx - reach; x <= cx + reach; ++x)
        if (Ink(x, y)) return true;
    return false;
  }
  // Sum of 1 - brightness over a column of pixels: about the width of a line crossing it.
  double Darkness(int x, int y0, int y1) const {
    double sum = 0;
    for (int y = y0; y <= y1; ++y) {
      if (x < 0 || y < 0 || x >= Width() || y >= Height()) continue;
      const unsigned char* row =
          cairo_image_surface_get_data(s_) + y * cairo_image_surface_get_stride(s_);
      // The lowest colour byte stands for brightness, which suits grey ink. Partly covered pixels
      // add their share: a 2 pixel line lying across three rows adds about 0.5 + 1 + 0.5 = 2.
      sum += 1.0 - (reinterpret_cast<const uint32_t*>(row)[x] & 0xFF) / 255.0;
    }
    return sum;
  }
  // Both corners are included. Swapped bounds give 0 without any error, so callers must pass the
  // smaller page y first.
  int InkCount(int x0, int y0, int x1, int y1) const {
    int n = 0;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) n += Ink(x, y);
    return n;
  }

 private:
  cairo_surface_t* s_;
};

TEST_F(RenderTest, PngHasInkWhereTheCurvesLie) {
  RenderList list;
  list.curves = {
      Segment(0, 0, 100, 0, /*style=*/1),
      Segment(0, 50, 100, 50, /*style=*/2),
      Arc(200, 0, 20, /*a0=*/0, /*a1=*/90, /*dir=*/1, /*style=*/1),
      Arc(260, 0, 20, /*a0=*/0, /*a1=*/90, /*dir=*/-1, /*style=*/1),
      Circle(150, -40, 10, /*style=*/4),
  };
  list.hatches = {{{0, 20}, {100, 30}}};
  list.marks = {{{300, 50}}};
  list.frames = {{{{-10, -60}, {320, -60}, {320, 60}, {-10, 60}}, "A-A"}};
  RenderSettings settings;
  settings.width = 800;
  settings.height = 400;
  const std::string path = File("curves.png");
  RenderPng(list, path, settings);

  Png png(path);
  ASSERT_TRUE(png.Ok());
  EXPECT_EQ(png.Width(), 800);
  EXPECT_EQ(png.Height(), 400);

  // The probes are in sheet coordinates and reach pixels through this map, so it must be built
  // from the same list and settings as the picture.
  const PageMap map = FitToPage(list, settings);
  // Offset of the 45 degree point on a radius 20 arc: 20 * 0.7071 = 14.14, which puts the first
  // arc's probe at (214.14, 14.14).
  const double c45 = 20 * M_SQRT1_2;
  struct Probe {
    const char* name;
    geom::Pt at;
    bool ink;
  } probes[] = {
      {"main segment", {50, 0}, true},
      {"thin segment", {50, 50}, true},
      {"mirror image of the thin segment", {50, -50}, false},
      {"hatch line", {50, 25}, true},
      {"between hatch and segment", {50, 40}, false},
      {"ccw arc 0..90 at 45", {200 + c45, c45}, true},
      {"ccw arc 0..90 not at 270", {200, -20}, false},
      {"cw arc 0..90 at 270", {260, -20}, true},
      {"cw arc 0..90 not at 45", {260 + c45, c45}, false},
      {"root circle", {160, -40}, true},
      {"root circle centre", {150, -40}, false},
      {"point mark", {300, 50}, true},
      {"view frame", {320, 0}, true},
  };
  // The negative probes catch a flipped y axis or a reversed arc, which positive ones alone could
  // miss. The hatch probe follows from its line: from (0, 20) to (100, 30) it passes y = 25 at x =
  // 50.
  for (const auto& p : probes) EXPECT_EQ(png.InkNear(map(p.at)), p.ink) << p.name;
}

TEST_F(RenderTest, SvgDrawsAxisLinesDashDotAndOthersSolid) {
  struct Case {
    const char* name;
    int style;
    bool dashed;
  } cases[] = {{"main", 1, false}, {"thin", 2, false}, {"axis", 3, true}, {"root", 4, false}};
  for (const auto& c : cases) {
    RenderList list;
    // A segment and a circle share the style, so for a solid style a dash on either one fails the
    // check below.
    list.curves = {Segment(-50, 0, 50, 0, c.style), Circle(0, 0, 20, c.style)};
    const std::string path = File(std::string(c.name) + ".svg");
    RenderSvg(list, path);
    const std::string svg = Slurp(path);
    EXPECT_NE(svg.find("<svg"), std::string::npos) << c.name;
    EXPECT_EQ(svg.find("stroke-dasharray") != std::string::npos, c.dashed) << c.name;
  }
}

TEST_F(RenderTest, MainLinesAreThickerThanThinLines) {
  // The ink across a horizontal line is its width: main 2 units, thin 1 unit.
  RenderSettings settings;
  settings.width = 400;
  settings.height = 400;
  RenderList list;
  list.curves = {Segment(0, 10, 100, 10, /*style=*/1), Segment(0, -10, 100, -10, /*style=*/2)};
  const std::string path = File("widths.png");
  RenderPng(list, path, settings);
  Png png(path);
  ASSERT_TRUE(png.Ok());
  const PageMap map = FitToPage(list, settings);
  // Takes a sheet y and measures the column at x = 50, halfway along both lines and so away from
  // their ends. The window of 11 rows must hold the whole line yet stay clear of the other one, 20
  // sheet units away.
  const auto width = [&](double y) {
    const geom::Pt p = map({50, y});
    const int x = static_cast<int>(p.x), row = static_cast<int>(p.y);
    return png.Darkness(x, row - 5, row + 5);
  };
  EXPECT_NEAR(width(10), settings.mainWidth, 0.1);
  EXPECT_NEAR(width(-10), settings.thinWidth, 0.1);
}

TEST_F(RenderTest, TextWidthFollowsTheFontMetrics) {
  const std::string cyr = "Сечение А-А";
  EXPECT_GT(TextWidth("AA", 5), TextWidth("A", 5));
  EXPECT_GT(TextWidth("AAAA", 5), TextWidth("AA", 5));
  // Width must grow in proportion to height; the tolerance is relative, leaving room only for
  // rounding.
  EXPECT_NEAR(TextWidth(cyr, 10), 2 * TextWidth(cyr, 5), 1e-9 * TextWidth(cyr, 10));
  EXPECT_GT(TextWidth("Ж", 5), 0);
  EXPECT_GT(TextWidth(cyr, 5), TextWidth("А-А", 5));
  EXPECT_EQ(TextWidth("", 5), 0);
  EXPECT_EQ(TextWidth("A", 0), 0);
  // The height is that of the capitals: an "H" is about as wide as it is high in this font.
  const double h = TextWidth("H", 10);
  EXPECT_GT(h, 9.5);
  EXPECT_LT(h, 11.5);
  // The byte 0xFF never occurs in valid UTF-8.
  EXPECT_THROW(TextWidth("bad \xff byte", 5), std::invalid_argument);
}

TEST_F(RenderTest, CyrillicTextIsDrawnAlongItsBaseline) {
  RenderSettings settings;
  settings.width = 600;
  settings.height = 300;
  RenderList list;
  // Lies at y = -20, below the box from -12 to -2 that must stay blank, so its ink is not counted
  // there.
  list.curves = {Segment(0, -20, 100, -20, /*style=*/2)};
  list.texts = {{"Ж", {10, 0}, /*height=*/10, /*angle=*/0, /*widthFactor=*/1},
                {"Ж", {80, 0}, /*height=*/10, /*angle=*/90, /*widthFactor=*/1}};
  const std::string path = File("text.png");
  RenderPng(list, path, settings);
  Png png(path);
  ASSERT_TRUE(png.Ok());
  const PageMap map = FitToPage(list, settings);
  const double w = TextWidth("Ж", 10);
  // Level text: ink over its box, none in the same box below the baseline.
  const geom::Pt a = map({10, 0}), b = map({10 + w, 10});
  // Page y grows downward, so the top corner b supplies the smaller row and comes first.
  EXPECT_GT(png.InkCount(int(a.x), int(b.y), int(b.x), int(a.y)), 20);
  const geom::Pt c = map({10, -12}), d = map({10 + w, -2});
  EXPECT_EQ(png.InkCount(int(c.x), int(d.y), int(d.x), int(c.y)), 0);
  // Turned by 90 degrees: the text runs up from (80, 0) and leans left of its baseline.
  const geom::Pt e = map({80 - 10, 0}), f = map({80, w});
  EXPECT_GT(png.InkCount(int(e.x), int(f.y), int(f.x), int(e.y)), 20);
}

TEST_F(RenderTest, FitsTheDrawingInsideTheMarginWithYUp) {
  RenderSettings settings;
  RenderList list;
  // The extent is 400 by 100, so the width limits the scale and the spare height is split evenly
  // above and below.
  list.curves = {Segment(-100, -10, 300, 90, /*style=*/1)};
  const PageMap map = FitToPage(list, settings);
  const geom::Pt lo = map({-100, -10}), hi = map({300, 90});
  EXPECT_NEAR(lo.x, settings.margin, 1e-9);  // the wide side fills the free width
  EXPECT_NEAR(hi.x, settings.width - settings.margin, 1e-9);
  EXPECT_GT(lo.y, hi.y);  // higher on the sheet is higher on the page
  EXPECT_NEAR((lo.y + hi.y) / 2, settings.height / 2.0, 1e-9);

  // An empty list has no extent to scale by; the sheet origin then lands exactly on the page
  // centre.
  const PageMap empty = FitToPage(RenderList{}, settings);
  const geom::Pt o = empty({0, 0});
  EXPECT_EQ(o.x, settings.width / 2.0);
  EXPECT_EQ(o.y, settings.height / 2.0);
}

TEST_F(RenderTest, RefusesWhatCairoMustNotSee) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // The braces fill RenderList by position: curves, hatches, marks, texts, frames. Reordering
  // those fields would put the bad value in another slot.
  struct Case {
    const char* name;
    RenderList list;
  } cases[] = {
      {"circle radius NaN", {{Circle(0, 0, nan, 1)}, {}, {}, {}, {}}},
      {"segment end infinite", {{Segment(0, 0, inf, 0, 1)}, {}, {}, {}, {}}},
      {"hatch line NaN", {{}, {{{0, 0}, {nan, 1}}}, {}, {}, {}}},
      {"point mark infinite", {{}, {}, {{{-inf, 0}}}, {}, {}}},
      {"text angle NaN", {{}, {}, {}, {{"A", {0, 0}, 5, nan, 1}}, {}}},
      {"text not UTF-8", {{}, {}, {}, {{"\xc3(", {0, 0}, 5, 0, 1}}, {}}},
      {"frame corner NaN", {{}, {}, {}, {}, {{{{0, 0}, {nan, 0}}, "A"}}}},
  };
  for (const auto& c : cases) {
    // Every case reuses these two names, so a file left behind by one case also fails the
    // existence checks of the later ones.
    const std::string png = File("refused.png"), svg = File("refused.svg");
    EXPECT_THROW(RenderPng(c.list, png), std::invalid_argument) << c.name;
    EXPECT_THROW(RenderSvg(c.list, svg), std::invalid_argument) << c.name;
    EXPECT_FALSE(fs::exists(png)) << c.name;
    EXPECT_FALSE(fs::exists(svg)) << c.name;
  }

  // The list is valid, so the failure can come only from the missing folder. It must be a
  // runtime_error, which is unrelated to the invalid_argument used for bad input.
  RenderList ok;
  ok.curves = {Segment(0, 0, 1, 1, 1)};
  EXPECT_THROW(RenderPng(ok, File("no/such/folder/x.png")), std::runtime_error);
  EXPECT_THROW(RenderSvg(ok, File("no/such/folder/x.svg")), std::runtime_error);
}

}  // namespace
