// Drawing a plain render list (styled curves, hatch lines, point marks, texts, view frames in
// sheet coordinates, y up) to SVG or PNG with cairo, and the font metrics the texts use.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "host/curves.h"

namespace host::render {

inline constexpr const char* kDefaultFont = "DejaVu Sans";

struct HatchLine {
  geom::Pt a, b;
};

struct PointMark {
  geom::Pt at;
};

// A line of text: `at` is the start of its baseline, `height` the height of its capitals, `angle`
// the direction of the baseline (degrees ccw), `widthFactor` stretches it along the baseline.
struct TextItem {
  std::string utf8;
  geom::Pt at;
  double height = 5;
  double angle = 0;
  double widthFactor = 1;
};

// The frame of a sheet view: a closed outline and the view's name written above its first corner.
struct ViewFrame {
  std::vector<geom::Pt> outline;
  std::string name;
};

// What to draw. Curves draw by their style: 1 main (thick), 2 thin, 3 axis (thin dash-dot),
// 4 root circle (thin); any other style thin.
struct RenderList {
  std::vector<geom::Curve> curves;
  std::vector<HatchLine> hatches;
  std::vector<PointMark> marks;
  std::vector<TextItem> texts;
  std::vector<ViewFrame> frames;
};

// Page and pens. Lengths are page units: pixels in PNG, points in SVG. The default page is A3
// landscape at about 3.8 units per millimetre, so the main line is about 0.5 mm wide.
struct RenderSettings {
  int width = 1600;
  int height = 1131;
  double margin = 40;                              // free border around the fitted drawing
  double mainWidth = 2.0;                          // style 1
  double thinWidth = 1.0;                          // styles 2, 3, 4, hatches, marks, frames
  std::array<double, 4> axisDash = {16, 4, 2, 4};  // long dash, gap, dot, gap
  double markSize = 4;                             // half the span of a point mark's cross
  double frameTextHeight = 8;                      // capitals of a view frame's name
  std::string fontFamily = kDefaultFont;
};

// Where a sheet point lands on the page: (ox + scale x, oy - scale y), y turned down.
struct PageMap {
  double scale = 1;
  double ox = 0;
  double oy = 0;
  geom::Pt operator()(geom::Pt p) const { return {ox + scale * p.x, oy - scale * p.y}; }
};

// The map that fits everything in the list into the page inside the margin, centred. An empty
// list maps the sheet origin to the page centre at scale 1. Throws std::invalid_argument when a
// coordinate is not finite.
PageMap FitToPage(const RenderList& list, const RenderSettings& settings = {});

// Write the drawing, fitted to the page on a white background. Throw std::invalid_argument for a
// coordinate that is not finite or a text that is not UTF-8 (nothing reaches cairo then), and
// std::runtime_error when cairo fails (the file cannot be written).
void RenderSvg(const RenderList& list, const std::string& path,
               const RenderSettings& settings = {});
void RenderPng(const RenderList& list, const std::string& path,
               const RenderSettings& settings = {});

// Length of the text's baseline at capital height `height` (width factor 1), from the same font
// metrics the renderer draws with; grows linearly with the height. Throws std::invalid_argument
// for a text that is not UTF-8.
double TextWidth(const std::string& utf8, double height, const std::string& family = kDefaultFont);

}  // namespace host::render
