// Drawing the shaft's side view: cylinder, cone and gear profiles with their edges, the minor
// diameter of metric and trapezoidal threads, bores, axis.
#include "app/shaft_outline.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "core/param_text.h"
#include "host/api.h"

namespace app {

using namespace host;

namespace {

constexpr uint16_t kCylinderKind = 1;  // outer: a cylinder; inner: a cylindrical bore
constexpr uint16_t kConeKind = 2;
constexpr uint16_t kGearKind = 3;  // shown by its tip cylinder, word 1
constexpr int32_t kChamfer = 0;
constexpr int32_t kRounding = 1;
// The axis runs this share of the length beyond both ends, and at least kMinAxisOverrun.
constexpr double kAxisOverrun = 0.04;
constexpr double kMinAxisOverrun = 3.0;
// Faces of neighbouring cylinders closer than this along the axis meet.
constexpr double kJoinTolerance = 1e-6;

// One end of a cylinder: its edge zone's length and the radius the outline has at the face.
struct Edge {
  int32_t kind = -1;
  double length = 0.0;
  double faceRadius = 0.0;
  double radius = 0.0;    // rounding radius
  int32_t direction = 0;  // rounding: -1 removes material, +1 adds
};

// A cylinder, cone or gear: its radius where the start edge zone ends (r) and where the end
// edge zone begins (rEnd); equal but for a cone.
struct Cylinder {
  double x1 = 0.0, x2 = 0.0, r = 0.0, rEnd = 0.0;
  Edge start, end;
};

// An outer thread's stretch along the axis and its minor diameter.
struct Thread {
  double x1 = 0.0, x2 = 0.0, minorR = 0.0;
};

// Thread kinds whose pitch is a word of their own (the others take it from a table) and the
// factor k of their minor diameter d - 2 x P x k.
struct ThreadKind {
  uint16_t kind;
  double factor;
};
constexpr ThreadKind kThreadKinds[] = {
    {803, 0.54126},
    {812, 0.54126},  // metric
    {816, 0.5},
    {818, 0.5},  // trapezoidal
};
constexpr int32_t kThreadAtStart = 2;  // end code: the thread runs from the carrier's start
constexpr int32_t kThreadAtEnd = 1;

// Words 2 to 6 (start) or 7 to 11 (end) of a cylinder: c, a, kind, R, direction.
Edge ReadEdge(const core::TParamValues& p, size_t first, double r, double length) {
  Edge e;
  e.faceRadius = r;
  const double c = p[first].AsReal(), a = p[first + 1].AsReal();
  e.kind = p[first + 2].AsInteger();
  e.radius = p[first + 3].AsReal();
  e.direction = p[first + 4].AsInteger();
  if (e.kind == kChamfer && c > 0 && c < length) {
    const double drop = c * std::tan(a * M_PI / 180.0);
    if (std::isfinite(drop) && drop > 0 && drop < r) {
      e.length = c;
      e.faceRadius = r - drop;
    }
  } else if (e.kind == kRounding && e.radius > 0 && e.radius < length &&
             (e.direction == 1 || (e.direction == -1 && e.radius < r))) {
    e.length = e.radius;
    e.faceRadius = r + e.direction * e.radius;
  }
  if (e.length == 0.0) e.kind = -1;
  return e;
}

// A cone's chamfer of length c and angle a (degrees from the axis) at a face whose cone
// proper begins at radius r.
Edge ConeChamfer(double c, double a, double r, double length) {
  Edge e;
  e.faceRadius = r;
  const double drop = c * std::tan(a * M_PI / 180.0);
  if (c > 0 && c < length && std::isfinite(drop) && drop > 0 && drop < r) {
    e.kind = kChamfer;
    e.length = c;
    e.faceRadius = r - drop;
  }
  return e;
}

bool ReadCylinder(const core::TShaftElement& element, Cylinder& out) {
  try {
    const core::TParamValues p = core::ParseParamText(element.ParamText);
    out.x1 = std::min(element.X1, element.X2);
    out.x2 = std::max(element.X1, element.X2);
    out.r = p[1].AsReal() / 2;
    out.rEnd = element.Kind == kConeKind ? p[2].AsReal() / 2 : out.r;
    if (!(out.r > 0) || !std::isfinite(out.r) || !(out.rEnd > 0) || !std::isfinite(out.rEnd) ||
        !(out.x2 > out.x1))
      return false;
    const double length = (out.x2 - out.x1) / 2;
    // Cone words: 1 D1, 2 D2, 3 and 4 the start chamfer, 5 and 6 the end chamfer. A gear's
    // words 2 on are its own, not edges: its faces stand at its tip radius.
    out.start.faceRadius = out.r;
    out.end.faceRadius = out.rEnd;
    if (element.Kind == kConeKind) {
      out.start = ConeChamfer(p[3].AsReal(), p[4].AsReal(), out.r, length);
      out.end = ConeChamfer(p[5].AsReal(), p[6].AsReal(), out.rEnd, length);
    } else if (element.Kind == kCylinderKind) {
      out.start = ReadEdge(p, 2, out.r, length);
      out.end = ReadEdge(p, 7, out.rEnd, length);
    }
    return true;
  } catch (const core::ConversionError&) {
    return false;  // a word that is no number: the library decides what that element draws
  }
}

// Words 0 (length), 1 (pitch) and 3 (end code) of a thread on a carrier of radius r.
bool ReadThread(const core::TShaftElement& element, const Cylinder& carrier, double factor,
                Thread& out) {
  try {
    const core::TParamValues p = core::ParseParamText(element.ParamText);
    const double length = p[0].AsReal(), pitch = p[1].AsReal();
    const int32_t endCode = p[3].AsInteger();
    out.minorR = carrier.r - pitch * factor;
    if (!(length > 0) || !(pitch > 0) || !std::isfinite(out.minorR) || !(out.minorR > 0))
      return false;
    const double len = std::min(length, carrier.x2 - carrier.x1);
    if (endCode == kThreadAtStart) {
      out.x1 = carrier.x1;
      out.x2 = carrier.x1 + len;
    } else if (endCode == kThreadAtEnd) {
      out.x1 = carrier.x2 - len;
      out.x2 = carrier.x2;
    } else {
      return false;
    }
    return true;
  } catch (const core::ConversionError&) {
    return false;
  }
}

// The quarter arc of an edge zone from (x, face) to (x +- length, r), on the side s (+1 top).
void EdgeArc(double xFace, double xInner, double r, const Edge& e, double s) {
  const double xc = xInner, yc = s * (r + e.direction * e.radius);
  const double ax = xFace, ay = s * e.faceRadius, bx = xInner, by = s * r;
  const double cross = (ax - xc) * (by - yc) - (ay - yc) * (bx - xc);
  ArcByPoint(xc, yc, e.radius, ax, ay, bx, by, cross > 0 ? 1 : -1, linestyle::kMain);
}

void DrawEdge(double xFace, double xInner, double r, const Edge& e, double s) {
  if (e.kind == kChamfer) {
    LineSeg(xFace, s * e.faceRadius, xInner, s * r, linestyle::kMain);
  } else if (e.kind == kRounding) {
    EdgeArc(xFace, xInner, r, e, s);
  }
}

void DrawCylinder(const Cylinder& c) {
  const double a = c.x1 + c.start.length, b = c.x2 - c.end.length;
  for (const double s : {1.0, -1.0}) {
    if (b > a) LineSeg(a, s * c.r, b, s * c.rEnd, linestyle::kMain);
    DrawEdge(c.x1, a, c.r, c.start, s);
    DrawEdge(c.x2, b, c.rEnd, c.end, s);
  }
}

void DrawThread(const Thread& t) {
  for (const double s : {1.0, -1.0})
    LineSeg(t.x1, s * t.minorR, t.x2, s * t.minorR, linestyle::kThin);
}

// The end faces: where two cylinders meet only the step between their radii shows; a face
// alone runs across the shaft.
void DrawFaces(const std::vector<Cylinder>& cylinders) {
  std::vector<std::pair<double, double>> faces;  // x, radius at the face
  for (const Cylinder& c : cylinders) {
    faces.emplace_back(c.x1, c.start.faceRadius);
    faces.emplace_back(c.x2, c.end.faceRadius);
  }
  std::sort(faces.begin(), faces.end());
  for (size_t i = 0; i < faces.size();) {
    size_t j = i + 1;
    double lo = faces[i].second, hi = faces[i].second;
    while (j < faces.size() && faces[j].first - faces[i].first <= kJoinTolerance) {
      lo = std::min(lo, faces[j].second);
      hi = std::max(hi, faces[j].second);
      ++j;
    }
    const double x = faces[i].first;
    if (j - i == 1) {
      LineSeg(x, -hi, x, hi, linestyle::kMain);
    } else if (hi > lo) {
      LineSeg(x, lo, x, hi, linestyle::kMain);
      LineSeg(x, -hi, x, -lo, linestyle::kMain);
    }
    i = j;
  }
}

void DrawBore(const Cylinder& c, double length) {
  for (const double s : {1.0, -1.0}) LineSeg(c.x1, s * c.r, c.x2, s * c.r, linestyle::kThin);
  for (const double x : {c.x1, c.x2}) {
    if (x > kJoinTolerance && x < length - kJoinTolerance)
      LineSeg(x, -c.r, x, c.r, linestyle::kThin);
  }
}

const core::TShaftElement* ElementOf(const platform::TreeNode* node) {
  return static_cast<const core::TShaftElement*>(node->Data());
}

// The steps of a tree's top level: cylinders, and in the outer tree cones and gears too
// (features, the children, are the library's to draw but for the threads' minor diameter).
std::vector<Cylinder> TopLevelCylinders(const platform::TreeView& tree, bool outer) {
  std::vector<Cylinder> out;
  const platform::TreeNode* root = tree.Item(0);
  for (int k = 1; k < tree.Count(); ++k) {
    const platform::TreeNode* node = tree.Item(k);
    const core::TShaftElement* element = ElementOf(node);
    if (node->Parent() != root || element == nullptr) continue;
    const bool shown = element->Kind == kCylinderKind ||
                       (outer && (element->Kind == kConeKind || element->Kind == kGearKind));
    Cylinder c;
    if (shown && ReadCylinder(*element, c)) out.push_back(c);
  }
  return out;
}

// The metric and trapezoidal threads carried by the outer tree's top-level cylinders.
std::vector<Thread> OuterThreads(const platform::TreeView& tree) {
  std::vector<Thread> out;
  const platform::TreeNode* root = tree.Item(0);
  for (int k = 1; k < tree.Count(); ++k) {
    const platform::TreeNode* node = tree.Item(k);
    const platform::TreeNode* parent = node->Parent();
    const core::TShaftElement* element = ElementOf(node);
    if (parent == nullptr || parent->Parent() != root || element == nullptr) continue;
    const core::TShaftElement* carrier = ElementOf(parent);
    Cylinder c;
    if (carrier == nullptr || carrier->Kind != kCylinderKind || !ReadCylinder(*carrier, c))
      continue;
    for (const ThreadKind& t : kThreadKinds) {
      Thread thread;
      if (element->Kind == t.kind && ReadThread(*element, c, t.factor, thread))
        out.push_back(thread);
    }
  }
  return out;
}

}  // namespace

std::string OutlineGroupName(int32_t id) {
  return "shaftdraw:shaft:" + std::to_string(id);
}

void DrawShaftOutline(const ShaftFile& file) {
  const std::string name = OutlineGroupName(file.shaft.Id);
  if (const GroupRef old = GetGroup(name.c_str())) DeleteObj(old);

  const double x = file.shaft.X, y = file.shaft.Y, angle = file.shaft.AxisAngle;
  const double length = file.shaft.Length;
  Mtr(x, y, angle, /*scale=*/1.0);
  const GroupRef group = NewGroup(/*temporary=*/0);
  const std::vector<Cylinder> outer = TopLevelCylinders(file.outer, /*outer=*/true);
  for (const Cylinder& c : outer) DrawCylinder(c);
  DrawFaces(outer);
  for (const Thread& t : OuterThreads(file.outer)) DrawThread(t);
  for (const Cylinder& c : TopLevelCylinders(file.inner, /*outer=*/false)) DrawBore(c, length);
  const double overrun = std::max(kMinAxisOverrun, kAxisOverrun * length);
  LineSeg(-overrun, 0, length + overrun, 0, linestyle::kAxis);
  EndGroup();
  SaveGroup(group, name.c_str());
  DeleteMtr();
}

}  // namespace app
