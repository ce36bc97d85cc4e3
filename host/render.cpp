// The cairo renderer of render lists (SVG, PNG) and the font metrics shared with GetTextLength.
#include "host/render.h"

#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace host::render {
namespace {

// Turns a render list into an SVG or PNG page through cairo, and measures text with the same font
// setup it draws with. Both writers check the page size, let FitToPage validate the list and
// compute the sheet-to-page map, and only then create a surface and hand it to Draw, so bad input
// throws before any output exists. Draw paints layer by layer, and cairo's own state (path, pen,
// font) carries from one step to the next. Font metrics live in a process-wide cache behind one
// lock, shared by TextWidth, the fit and the drawing.
constexpr double kDeg = M_PI / 180.0;
// Metrics are taken at this font size and scaled, so that no hinting rounds them.
constexpr double kMetricSize = 100.0;
// Where a text's ink reaches below and above its baseline, in capital heights (for the fit).
constexpr double kTextBelow = 0.3, kTextAbove = 1.2;
// Beziers are drawn as polylines no farther than this from the curve, in page units.
constexpr double kPageTolerance = 0.2;

using SurfacePtr = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using ContextPtr = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// Strict check: besides the byte pattern it rejects cut-off sequences, overlong forms, surrogates
// and values above 0x10FFFF. Example: E2 82 AC gives 2, then 2 * 64 + 2 = 130, then 130 * 64 + 44
// = 8364 (0x20AC), which is at least 0x800 and so passes.
bool IsUtf8(const std::string& s) {
  size_t i = 0;
  const size_t n = s.size();
  while (i < n) {
    const auto c = static_cast<unsigned char>(s[i]);
    int len;
    uint32_t cp;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      len = 2, cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      len = 3, cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      len = 4, cp = c & 0x07;
    } else {
      return false;
    }
    // Must come before the loop below, which reads up to s[i + len - 1].
    if (i + len > n) return false;
    for (int k = 1; k < len; ++k) {
      const auto cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    static constexpr uint32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
    // kMin is indexed by sequence length: C0 80 decodes to 0, below the 0x80 a two-byte form must
    // reach, so it is refused as overlong.
    if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += len;
  }
  return true;
}

void RequireUtf8(const std::string& s) {
  if (!IsUtf8(s)) throw std::invalid_argument("render: text is not UTF-8");
}

// Used for both the measuring and the drawing context; a change made for only one of them would
// make measured widths differ from drawn ones. The font size is left to the caller.
void SetFont(cairo_t* cr, const std::string& family) {
  cairo_select_font_face(cr, family.c_str(), CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  // Unhinted metrics: widths scale linearly and match between measuring and drawing.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_set_font_options(cr, options);
  // cairo_set_font_options copies the options, so they can be released here.
  cairo_font_options_destroy(options);
}

// One measuring context per font family; cairo contexts are not shared between threads, so
// every use holds the lock.
class Metrics {
 public:
  explicit Metrics(const std::string& family)
      : surface_(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1), &cairo_surface_destroy),
        cr_(cairo_create(surface_.get()), &cairo_destroy) {
    SetFont(cr_.get(), family);
    cairo_set_font_size(cr_.get(), kMetricSize);
    cairo_text_extents_t e;
    cairo_text_extents(cr_.get(), "H", &e);
    // Capital height per unit of font size, taken from the ink of an "H": a height of 73 at size
    // 100 gives 0.73. A font that yields no ink falls back to 0.73, so FontSize never divides by
    // zero.
    capRatio_ = e.height > 0 ? e.height / kMetricSize : 0.73;
    if (cairo_status(cr_.get()) != CAIRO_STATUS_SUCCESS)
      throw std::runtime_error(std::string("render: font metrics: ") +
                               cairo_status_to_string(cairo_status(cr_.get())));
  }

  // Font size that gives capitals of the height.
  double FontSize(double capHeight) const { return capHeight / capRatio_; }

  // Uses the advance, not the ink box, so leading and trailing spaces count towards the length.
  double Advance(const std::string& utf8) {
    cairo_text_extents_t e;
    cairo_text_extents(cr_.get(), utf8.c_str(), &e);
    return e.x_advance / kMetricSize;  // per unit of font size
  }

 private:
  // Declared before cr_ because members are built in this order and cr_ is created from the
  // surface.
  SurfacePtr surface_;
  ContextPtr cr_;
  double capRatio_ = 0.73;
};

// Guards the cache in MetricsFor and every use of the contexts in it. The mutex is not recursive,
// so code that holds it must not call FontSizeFor or TextWidth.
std::mutex& MetricsLock() {
  static std::mutex lock;
  return lock;
}

// The caller must hold MetricsLock for the call and for as long as it uses the result. Entries are
// never removed, so references stay valid. If the constructor throws, the slot stays null and the
// next call tries again.
Metrics& MetricsFor(const std::string& family) {
  static std::map<std::string, std::unique_ptr<Metrics>> cache;
  auto& slot = cache[family];
  if (!slot) slot = std::make_unique<Metrics>(family);
  return *slot;
}

double FontSizeFor(double capHeight, const std::string& family) {
  std::lock_guard<std::mutex> guard(MetricsLock());
  return MetricsFor(family).FontSize(capHeight);
}

bool Finite(geom::Pt p) {
  return std::isfinite(p.x) && std::isfinite(p.y);
}

void RequireFinite(bool ok, const char* what, size_t index) {
  if (!ok)
    throw std::invalid_argument(std::string("render: ") + what + " " + std::to_string(index) +
                                " has a coordinate that is not finite");
}

// Looks at every field whatever the kind, so a NaN in a field the kind does not use still refuses
// the curve.
bool CurveFinite(const geom::Curve& c) {
  if (!Finite(c.p0) || !Finite(c.p1) || !Finite(c.c)) return false;
  if (!std::isfinite(c.r) || !std::isfinite(c.a0) || !std::isfinite(c.a1)) return false;
  return std::all_of(c.pts.begin(), c.pts.end(), Finite);
}

// Throws at the first bad item, naming its zero-based position in its own list.
void Validate(const RenderList& list) {
  for (size_t i = 0; i < list.curves.size(); ++i)
    RequireFinite(CurveFinite(list.curves[i]), "curve", i);
  for (size_t i = 0; i < list.hatches.size(); ++i)
    RequireFinite(Finite(list.hatches[i].a) && Finite(list.hatches[i].b), "hatch line", i);
  for (size_t i = 0; i < list.marks.size(); ++i)
    RequireFinite(Finite(list.marks[i].at), "point mark", i);
  for (size_t i = 0; i < list.texts.size(); ++i) {
    const TextItem& t = list.texts[i];
    RequireFinite(Finite(t.at) && std::isfinite(t.height) && std::isfinite(t.angle) &&
                      std::isfinite(t.widthFactor),
                  "text", i);
    RequireUtf8(t.utf8);
  }
  for (size_t i = 0; i < list.frames.size(); ++i) {
    const auto& outline = list.frames[i].outline;
    RequireFinite(std::all_of(outline.begin(), outline.end(), Finite), "view frame", i);
    RequireUtf8(list.frames[i].name);
  }
}

// Sweep of an arc in degrees, as the stand-in's arcs run: in (0, 360], equal angles a whole turn.
double Sweep(const geom::Curve& arc) {
  double s = arc.dir >= 0 ? arc.a1 - arc.a0 : arc.a0 - arc.a1;
  s = std::fmod(s, 360.0);
  // fmod keeps the sign of its argument, so a negative rest is lifted by one turn. From 350 to 10
  // counter-clockwise: 10 - 350 = -340, then 20; clockwise the same angles give 340. Equal angles
  // give 0, then 360.
  if (s <= 0) s += 360.0;
  return s;
}

// Only appends to the current path; nothing shows until the caller strokes. The same holds for
// AddCurve.
void AddPolyline(cairo_t* cr, const std::vector<geom::Pt>& pts, const PageMap& map, bool close) {
  if (pts.empty()) return;
  const geom::Pt first = map(pts.front());
  cairo_move_to(cr, first.x, first.y);
  for (size_t i = 1; i < pts.size(); ++i) {
    const geom::Pt p = map(pts[i]);
    cairo_line_to(cr, p.x, p.y);
  }
  if (close) cairo_close_path(cr);
}

void AddCurve(cairo_t* cr, const geom::Curve& c, const PageMap& map) {
  switch (c.kind) {
    case geom::CurveKind::Segment: {
      const geom::Pt a = map(c.p0), b = map(c.p1);
      cairo_move_to(cr, a.x, a.y);
      cairo_line_to(cr, b.x, b.y);
      break;
    }
    case geom::CurveKind::Circle: {
      if (!(c.r > 0)) break;
      const geom::Pt m = map(c.c);
      // Without a new sub-path cairo_arc would draw a line from the current point, left by the
      // previous curve, to the start of the circle.
      cairo_new_sub_path(cr);
      cairo_arc(cr, m.x, m.y, c.r * map.scale, 0, 2 * M_PI);
      cairo_close_path(cr);
      break;
    }
    case geom::CurveKind::Arc: {
      if (!(c.r > 0)) break;
      // The page's y runs down, so a counter-clockwise arc of the sheet runs to smaller page
      // angles.
      const geom::Pt m = map(c.c);
      // Angles are negated for the downward y. A counter-clockwise arc from 0 to 90 starts at 0
      // and runs to -90 on the page, which is up, as on the sheet.
      const double start = -c.a0 * kDeg, sweep = Sweep(c) * kDeg;
      cairo_new_sub_path(cr);
      if (c.dir >= 0) {
        cairo_arc_negative(cr, m.x, m.y, c.r * map.scale, start, start - sweep);
      } else {
        cairo_arc(cr, m.x, m.y, c.r * map.scale, start, start + sweep);
      }
      break;
    }
    case geom::CurveKind::Bezier:
      // Dividing by the scale turns the page tolerance into sheet units: at scale 4, 0.2 on the
      // page is 0.05 on the sheet.
      AddPolyline(cr, geom::Tessellate(c, kPageTolerance / map.scale), map, false);
      break;
    case geom::CurveKind::Polyline:
      AddPolyline(cr, c.pts, map, c.closed);
      break;
    case geom::CurveKind::BezierSpan: {
      const geom::Curve chords = geom::SpanPolyline(c);
      AddPolyline(cr, chords.pts, map, chords.closed);
      break;
    }
  }
}

enum class Pen { Main, Thin, Axis };

Pen PenOf(int style) {
  if (style == 1) return Pen::Main;
  if (style == 3) return Pen::Axis;
  return Pen::Thin;  // 2 thin, 4 root circle, anything else
}

// Sets colour, join, width, cap and dash every time, because cairo keeps them between strokes and
// the axis dash would otherwise carry over to the next pen.
void SetPen(cairo_t* cr, Pen pen, const RenderSettings& s) {
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  switch (pen) {
    case Pen::Main:
      cairo_set_line_width(cr, s.mainWidth);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_set_dash(cr, nullptr, 0, 0);
      break;
    case Pen::Thin:
      cairo_set_line_width(cr, s.thinWidth);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_set_dash(cr, nullptr, 0, 0);
      break;
    case Pen::Axis:
      cairo_set_line_width(cr, s.thinWidth);
      // Round caps would lengthen each dash by the line width: at width 1 the dot of 2 would
      // become 3 and the gaps of 4 would shrink to 3.
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
      cairo_set_dash(cr, s.axisDash.data(), static_cast<int>(s.axisDash.size()), 0);
      break;
  }
}

// Draws the text with its baseline starting at the page point, `size` the font size in page
// units, `angle` the sheet angle of the baseline.
void ShowText(cairo_t* cr, const std::string& utf8, geom::Pt page, double size, double angle,
              double widthFactor) {
  if (utf8.empty() || !(size > 0)) return;
  // Save and restore keep the shift, rotation, stretch and font size from reaching the next item.
  cairo_save(cr);
  cairo_translate(cr, page.x, page.y);
  // A positive cairo rotation turns clockwise on the page, while sheet angles run
  // counter-clockwise.
  cairo_rotate(cr, -angle * kDeg);
  // Applied after the rotation, so it stretches along the baseline whatever the angle.
  if (widthFactor > 0) cairo_scale(cr, widthFactor, 1);
  cairo_set_font_size(cr, size);
  cairo_move_to(cr, 0, 0);
  cairo_show_text(cr, utf8.c_str());
  cairo_restore(cr);
}

// The order of the steps is the stacking order: each layer covers those before it. Expects a map
// with a positive scale, as FitToPage returns.
void Draw(cairo_t* cr, const RenderList& list, const RenderSettings& s, const PageMap& map) {
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  SetFont(cr, s.fontFamily);

  // View frames in grey under everything else.
  if (!list.frames.empty()) {
    cairo_set_source_rgb(cr, 0.55, 0.55, 0.6);
    cairo_set_line_width(cr, s.thinWidth);
    cairo_set_dash(cr, nullptr, 0, 0);
    for (const ViewFrame& f : list.frames) AddPolyline(cr, f.outline, map, true);
    // Stroked before the names are drawn, since ShowText moves the current point of the same path.
    cairo_stroke(cr);
    // A page size, not multiplied by the map's scale: frame names stay equally large however the
    // drawing is fitted, unlike the texts below.
    const double size = FontSizeFor(s.frameTextHeight, s.fontFamily);
    for (const ViewFrame& f : list.frames) {
      if (f.outline.empty()) continue;
      const geom::Pt p = map(f.outline.front());
      ShowText(cr, f.name, {p.x, p.y - 3}, size, 0, 1);
    }
  }

  SetPen(cr, Pen::Thin, s);
  for (const HatchLine& h : list.hatches) {
    const geom::Pt a = map(h.a), b = map(h.b);
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
  }
  cairo_stroke(cr);

  // One path per pen; thick lines last so that they lie on top.
  for (Pen pen : {Pen::Thin, Pen::Axis, Pen::Main}) {
    SetPen(cr, pen, s);
    for (const geom::Curve& c : list.curves)
      if (PenOf(c.style) == pen) AddCurve(cr, c, map);
    // Stroking also clears the path, so the next pen starts empty. PenOf gives each style exactly
    // one pen, so no curve is drawn twice.
    cairo_stroke(cr);
  }

  SetPen(cr, Pen::Thin, s);
  for (const PointMark& m : list.marks) {
    const geom::Pt p = map(m.at);
    const double k = s.markSize;
    cairo_move_to(cr, p.x - k, p.y);
    cairo_line_to(cr, p.x + k, p.y);
    cairo_move_to(cr, p.x, p.y - k);
    cairo_line_to(cr, p.x, p.y + k);
  }
  cairo_stroke(cr);

  cairo_set_source_rgb(cr, 0, 0, 0);
  for (const TextItem& t : list.texts) {
    // Capital height in sheet units to font size on the page: height 5 at a ratio of 0.73 is size
    // 6.85, and at scale 4 it is 27.4.
    const double size = FontSizeFor(t.height, s.fontFamily) * map.scale;
    ShowText(cr, t.utf8, map(t.at), size, t.angle, t.widthFactor);
  }
}

// A cairo object keeps its first error and ignores later calls, so one check after a run of
// drawing calls is enough.
void RequireOk(cairo_status_t status, const std::string& what) {
  if (status != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("render: " + what + ": " + cairo_status_to_string(status));
}

void RequirePage(const RenderSettings& s) {
  // cairo's image surfaces stop at 32767 pixels a side.
  if (s.width <= 0 || s.height <= 0 || s.width > 32767 || s.height > 32767)
    throw std::invalid_argument("render: page size out of range");
}

}  // namespace

// Advance per unit of size times the font size: with a ratio of 0.73, height 7.3 means size 10,
// and an advance of 0.6 gives 6. Invalid UTF-8 throws even when the height is zero.
double TextWidth(const std::string& utf8, double height, const std::string& family) {
  RequireUtf8(utf8);
  if (utf8.empty() || !(height > 0)) return 0;
  // Held to the end, as both calls on m need it; m.FontSize is used because FontSizeFor would lock
  // again.
  std::lock_guard<std::mutex> guard(MetricsLock());
  Metrics& m = MetricsFor(family);
  return m.Advance(utf8) * m.FontSize(height);
}

PageMap FitToPage(const RenderList& list, const RenderSettings& settings) {
  Validate(list);
  geom::Box box;
  for (const geom::Curve& c : list.curves) box.Add(geom::Bounds(c));
  for (const HatchLine& h : list.hatches) {
    box.Add(h.a);
    box.Add(h.b);
  }
  for (const PointMark& m : list.marks) box.Add(m.at);
  for (const TextItem& t : list.texts) {
    const double w = TextWidth(t.utf8, t.height, settings.fontFamily) * std::fabs(t.widthFactor);
    const double ux = std::cos(t.angle * kDeg), uy = std::sin(t.angle * kDeg);
    // Adds the four corners of the rotated text box. At height 5 it reaches from 1.5 below the
    // baseline to 6 above; at angle 90 the width runs up in y and the height towards smaller x.
    for (double along : {0.0, w})
      for (double across : {-kTextBelow * t.height, kTextAbove * t.height})
        box.Add(geom::Pt{t.at.x + ux * along - uy * across, t.at.y + uy * along + ux * across});
  }
  for (const ViewFrame& f : list.frames)
    for (const geom::Pt& p : f.outline) box.Add(p);

  PageMap map;
  const double w = settings.width, h = settings.height;
  if (box.empty) {
    map.ox = w / 2;
    map.oy = h / 2;
    return map;
  }
  const double bw = box.x1 - box.x0, bh = box.y1 - box.y0;
  // Finite coordinates can still have an infinite difference, for example 1.7e308 and -1.7e308.
  if (!std::isfinite(bw) || !std::isfinite(bh))
    throw std::invalid_argument("render: the drawing is too large to fit");
  double freeW = w - 2 * settings.margin, freeH = h - 2 * settings.margin;
  // Margins that use up a whole side are dropped for that side: 800 on a width of 1600 leaves 0,
  // so the full 1600 is used.
  if (!(freeW > 0)) freeW = w;
  if (!(freeH > 0)) freeH = h;
  double scale = 1;
  // The smaller ratio fits both sides. With the default settings 1520 x 1051 is free, so a 420 x
  // 297 drawing gets min(3.62, 3.54) = 3.54. A horizontal or vertical line is fitted by its one
  // extent, and a single point keeps scale 1.
  if (bw > 0 && bh > 0) {
    scale = std::min(freeW / bw, freeH / bh);
  } else if (bw > 0) {
    scale = freeW / bw;
  } else if (bh > 0) {
    scale = freeH / bh;
  }
  // An extent so tiny that the ratio overflows to infinity, or so huge that it drops to zero,
  // falls back to 1.
  if (!(scale > 0) || !std::isfinite(scale)) scale = 1;
  map.scale = scale;
  // Puts the box's centre on the page's centre; the y term is added because PageMap subtracts
  // scale * y. For x from 0 to 420 at 3.539, ox is 800 - 743.1 = 56.9, and the drawing ends at
  // 1543.1, equally far from the right edge.
  map.ox = w / 2 - scale * (box.x0 + box.x1) / 2;
  map.oy = h / 2 + scale * (box.y0 + box.y1) / 2;
  return map;
}

void RenderSvg(const RenderList& list, const std::string& path, const RenderSettings& settings) {
  RequirePage(settings);
  const PageMap map = FitToPage(list, settings);
  SurfacePtr surface(cairo_svg_surface_create(path.c_str(), settings.width, settings.height),
                     &cairo_surface_destroy);
  RequireOk(cairo_surface_status(surface.get()), "cannot write " + path);
  {
    // The inner scope releases the context before the surface is finished.
    ContextPtr cr(cairo_create(surface.get()), &cairo_destroy);
    Draw(cr.get(), list, settings, map);
    RequireOk(cairo_status(cr.get()), "drawing " + path);
  }
  cairo_surface_finish(surface.get());
  // Finishing writes out what is still pending, so a write error may show only now.
  RequireOk(cairo_surface_status(surface.get()), "cannot write " + path);
}

void RenderPng(const RenderList& list, const std::string& path, const RenderSettings& settings) {
  RequirePage(settings);
  const PageMap map = FitToPage(list, settings);
  SurfacePtr surface(
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, settings.width, settings.height),
      &cairo_surface_destroy);
  RequireOk(cairo_surface_status(surface.get()), "page");
  {
    ContextPtr cr(cairo_create(surface.get()), &cairo_destroy);
    Draw(cr.get(), list, settings, map);
    RequireOk(cairo_status(cr.get()), "drawing " + path);
  }
  cairo_surface_flush(surface.get());
  // The file is written only here, so a failure while drawing leaves no PNG behind.
  RequireOk(cairo_surface_write_to_png(surface.get(), path.c_str()), "cannot write " + path);
}

}  // namespace host::render
