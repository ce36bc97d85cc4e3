// The normalised text dump: sheet geometry rounded, objects numbered by their place in the dump.
#include "host/dump.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <sstream>

#include "host/json.h"
#include "host/model.h"

namespace host {

using model::Kind;

namespace {

std::string Num(double v) {
  // Anything that would round to zero becomes plain zero, so rounding noise of either sign prints
  // alike.
  if (std::fabs(v) < 5e-5) v = 0;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.4f", v);
  std::string s = buf;
  while (!s.empty() && s.back() == '0') s.pop_back();
  // The zeros are stripped only down to the point, which then goes too: 12.5000 becomes 12.5, and
  // 100.0000 becomes 100 rather than 1.
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

std::string Pt(const geom::Pt& p) {
  return "(" + Num(p.x) + ", " + Num(p.y) + ")";
}

// Brings an angle into [0, 360): -90 gives 270. Values that would print as 360 become 0, so
// 359.99996 and 0.00001 dump the same.
double Angle360(double a) {
  a = std::fmod(a, 360.0);
  if (a < 0) a += 360.0;
  if (a >= 360.0 - 5e-5) a = 0;
  return a;
}

std::string Curve(const geom::Curve& c) {
  std::string s;
  switch (c.kind) {
    case geom::CurveKind::Segment:
      return "segment " + Pt(c.p0) + "-" + Pt(c.p1);
    case geom::CurveKind::Circle:
      return "circle c " + Pt(c.c) + " r " + Num(c.r);
    case geom::CurveKind::Arc:
      // Both ends are reduced to one turn, so 350 to 370 prints as 350 to 10; the direction word
      // is needed to tell which way round the arc runs.
      return "arc c " + Pt(c.c) + " r " + Num(c.r) + " from " + Num(Angle360(c.a0)) + " to " +
             Num(Angle360(c.a1)) + (c.dir < 0 ? " cw" : " ccw");
    case geom::CurveKind::Bezier:
      s = "bezier";
      break;
    case geom::CurveKind::Polyline:
      s = c.closed ? "polyline closed" : "polyline";
      break;
    case geom::CurveKind::BezierSpan:
      // For a span a0 and a1 are printed as they are, not as angles; the points of c.pts follow
      // from the loop below.
      s = std::string(c.closed ? "bezier span closed" : "bezier span") + " " + Pt(c.p0) + "-" +
          Pt(c.p1) + " s " + Num(c.a0) + "-" + Num(c.a1) + " through";
      break;
  }
  for (const geom::Pt& p : c.pts) s += " " + Pt(p);
  return s;
}

std::string Quoted(const std::string& s) {
  std::string out = "\"";
  for (char ch : s) {
    if (ch == '"' || ch == '\\') out += '\\';
    out += ch;
  }
  return out + "\"";
}

// Each attribute starts with a space, so the result can be appended to any line and an empty list
// adds nothing.
std::string Attrs(const std::vector<model::Attribute>& attrs) {
  std::string s;
  for (const model::Attribute& a : attrs) {
    char type[64];
    std::snprintf(type, sizeof type, "%.1f", a.type);
    s += " attr type " + std::string(type) + " keys " + std::to_string(a.keys[0]) + "," +
         std::to_string(a.keys[1]) + "," + std::to_string(a.keys[2]) + "," +
         std::to_string(a.keys[3]) + " value " + ToHex(a.value);
  }
  return s;
}

}  // namespace

std::string DumpDocument() {
  const model::Document& d = model::Doc();
  std::ostringstream out;
  out << "document type " << d.type << "\n";
  for (const auto& [ref, o] : d.objects) {
    if (o.kind != Kind::View) continue;
    const model::ViewData& v = o.viewData;
    out << "view " << v.number << " " << Quoted(v.name) << " state " << v.state << " origin "
        << Pt({v.x, v.y}) << " scale " << Num(v.scale) << " angle " << Num(v.angle) << "\n";
  }
  // Numbers are given in a pass of their own, because a macro or member may name an object that is
  // printed further down.
  std::map<HostRef, int> index;
  for (const auto& [ref, o] : d.objects) {
    if (o.kind == Kind::View || o.floating) continue;
    const int n = static_cast<int>(index.size()) + 1;
    index[ref] = n;
  }
  // A reference without a number, such as a floating or missing object, prints as "?", so no raw
  // reference reaches the dump.
  auto name = [&](HostRef r) {
    auto it = index.find(r);
    return it == index.end() ? std::string("?") : "#" + std::to_string(it->second);
  };
  for (const auto& [ref, o] : d.objects) {
    if (index.count(ref) == 0) continue;
    const geom::Affine m = model::ViewMap(o.view);
    out << name(ref) << " view " << o.view;
    if (o.macro != 0) out << " in " << name(o.macro);
    out << ": ";
    switch (o.kind) {
      case Kind::Segment:
      case Kind::Circle:
      case Kind::Arc:
      case Kind::Bezier:
      case Kind::Polygon:
        out << "style " << o.curve.style << " " << Curve(geom::Transform(o.curve, m));
        break;
      case Kind::PointMark:
        out << "point " << Pt(m(o.curve.p0));
        break;
      case Kind::SectionLine: {
        out << "section-line " << Curve(geom::Transform(o.curve, m)) << " items";
        auto it = d.arrays.find(o.textArray);
        if (it != d.arrays.end()) {
          for (const auto& item : it->second.items) {
            TextItemBlock b{};
            // Copies no more than the smaller of the two sizes into a zeroed block, and strnlen
            // then copes with a text that fills its field without a terminator.
            std::memcpy(&b, item.data(), std::min(item.size(), sizeof b));
            out << " " << Quoted(std::string(b.text, strnlen(b.text, sizeof b.text)));
          }
        }
        break;
      }
      case Kind::Contour:
        out << (o.hole ? "contour hole" : "contour");
        for (const geom::Curve& c : o.pieces) out << " [" << Curve(geom::Transform(c, m)) << "]";
        break;
      case Kind::Text:
      case Kind::Paragraph: {
        std::string text;
        for (const model::TextRun& r : o.runs) text += r.text;
        out << (o.kind == Kind::Text ? "text " : "paragraph ") << Quoted(text) << " at "
            << Pt(m(o.at)) << " angle " << Num(Angle360(o.angle + m.RotationDeg())) << " height "
            << Num(o.height);
        break;
      }
      // A hatch is summed up by line count and total length instead of listing its lines. Angle
      // and step are converted to the sheet: a step of 3 in a view of scale 2 prints as 6.
      case Kind::Hatch: {
        double length = 0;
        for (const geom::Curve& c : o.hatch.lines) {
          const geom::Curve s = geom::Transform(c, m);
          length += std::hypot(s.p1.x - s.p0.x, s.p1.y - s.p0.y);
        }
        // The total is rounded to two decimals, coarser than Num's four, since small differences
        // add up over many lines: 1234.5678 prints as 1234.57.
        out << "hatch angle " << Num(Angle360(o.hatch.angle + m.RotationDeg())) << " step "
            << Num(o.hatch.step * m.ScaleFactor()) << " lines " << o.hatch.lines.size()
            << " length " << Num(std::round(length * 100) / 100);
        break;
      }
      case Kind::Macro:
        out << "macro members";
        for (HostRef r : o.members) out << " " << name(r);
        break;
      case Kind::View:
        break;
    }
    out << Attrs(o.attrs) << "\n";
  }
  // Walks the name table, so unnamed groups do not appear; a name whose group no longer exists is
  // skipped.
  for (const auto& [groupName, ref] : d.names) {
    auto it = d.groups.find(ref);
    if (it == d.groups.end()) continue;
    out << "group " << Quoted(groupName) << ":";
    for (HostRef r : it->second.members) out << " " << name(r);
    out << Attrs(it->second.attrs) << "\n";
  }
  return out.str();
}

}  // namespace host
