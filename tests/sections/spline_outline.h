// Checks of splined section outlines: the main-line curves of a section group, whether they
// chain into closed loops, their radii about the section's centre and angles from its +y axis.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "host/document.h"

namespace sectiontest {

using host::geom::Curve;
using host::geom::CurveKind;
using host::geom::Pt;

// The main-line arcs, segments and circles of a section group, in sheet coordinates.
inline std::vector<Curve> OutlineOf(const std::string& group) {
  std::vector<Curve> out;
  for (HostRef r : host::GroupMembers(host::GetGroup(group.c_str()))) {
    const int32_t type = host::TypeOf(r);
    if (type != host::objtype::kArc && type != host::objtype::kSegment &&
        type != host::objtype::kCircle)
      continue;
    if (host::StyleOf(r) != host::linestyle::kMain) continue;
    out.push_back(host::SheetCurve(r));
  }
  return out;
}

inline std::vector<Curve> OfKind(const std::vector<Curve>& curves, CurveKind kind, double r = -1) {
  std::vector<Curve> out;
  for (const Curve& c : curves)
    if (c.kind == kind && (r < 0 || std::fabs(c.r - r) < 1e-9)) out.push_back(c);
  return out;
}

// Every end of an open curve meets exactly one end of another: the curves form closed loops.
inline bool ChainsIntoLoops(const std::vector<Curve>& curves, double tol = 1e-6) {
  std::vector<Pt> ends;
  for (const Curve& c : curves) {
    if (c.kind == CurveKind::Circle) continue;
    ends.push_back(host::geom::StartPoint(c));
    ends.push_back(host::geom::EndPoint(c));
  }
  for (size_t i = 0; i < ends.size(); ++i) {
    int partners = 0;
    for (size_t j = 0; j < ends.size(); ++j)
      if (j != i && std::hypot(ends[i].x - ends[j].x, ends[i].y - ends[j].y) < tol) ++partners;
    if (partners != 1) return false;
  }
  return !ends.empty();
}

// Distance of a point from the section's centre, and its angle in degrees from the +y axis,
// positive to the left (counter-clockwise).
inline double RadiusAbout(Pt centre, Pt p) {
  return std::hypot(p.x - centre.x, p.y - centre.y);
}
inline double AngleFromTop(Pt centre, Pt p) {
  return std::atan2(-(p.x - centre.x), p.y - centre.y) * 180.0 / M_PI;
}

}  // namespace sectiontest
