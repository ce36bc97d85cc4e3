// Test helper for toothed outlines: the ends of a figure's curves, the check that they join into
// closed loops (every end meets exactly one other, as a check or as a yes/no), and whether two
// curves are the same.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "host/curves.h"

namespace testsupport {

inline host::geom::Pt ArcEnd(const host::geom::Curve& a, double angleDeg) {
  return {a.c.x + a.r * std::cos(angleDeg * M_PI / 180),
          a.c.y + a.r * std::sin(angleDeg * M_PI / 180)};
}

// The arc's sweep in degrees, in its own direction: (0, 360].
inline double ArcSweep(const host::geom::Curve& a) {
  const double turn = a.dir == 1 ? a.a1 - a.a0 : a.a0 - a.a1;
  const double sweep = std::fmod(std::fmod(turn, 360) + 360, 360);
  return sweep == 0 ? 360 : sweep;
}

// Every arc of a toothed outline spans a fraction of a tooth: one drawn the wrong way round would
// sweep the rest of the circle.
inline void ExpectShortArcs(const std::vector<host::geom::Curve>& curves) {
  for (const host::geom::Curve& c : curves) {
    if (c.kind == host::geom::CurveKind::Arc) {
      EXPECT_LT(ArcSweep(c), 180) << "arc of radius " << c.r;
    }
  }
}

// The two ends of each segment and arc, in the curves' order; other kinds are passed over.
inline std::vector<host::geom::Pt> SegmentAndArcEnds(const std::vector<host::geom::Curve>& curves) {
  std::vector<host::geom::Pt> ends;
  for (const host::geom::Curve& c : curves) {
    if (c.kind == host::geom::CurveKind::Segment) {
      ends.push_back(c.p0);
      ends.push_back(c.p1);
    } else if (c.kind == host::geom::CurveKind::Arc) {
      ends.push_back(ArcEnd(c, c.a0));
      ends.push_back(ArcEnd(c, c.a1));
    }
  }
  return ends;
}

// Whether every end of a segment or arc meets exactly one other end within tol: the outline is
// closed and no curve lies on another. Circles are passed over; no ends at all is no outline.
inline bool ClosedOutline(const std::vector<host::geom::Curve>& curves, double tol = 1e-6) {
  const std::vector<host::geom::Pt> ends = SegmentAndArcEnds(curves);
  if (ends.empty()) return false;
  for (size_t i = 0; i < ends.size(); ++i) {
    int meets = 0;
    for (size_t j = 0; j < ends.size(); ++j)
      if (i != j && std::hypot(ends[i].x - ends[j].x, ends[i].y - ends[j].y) < tol) ++meets;
    if (meets != 1) return false;
  }
  return true;
}

// Segments and arcs only; every end must meet exactly one other end within tol.
inline void ExpectClosedLoops(const std::vector<host::geom::Curve>& curves, double tol = 1e-6) {
  std::vector<host::geom::Pt> ends;
  for (const host::geom::Curve& c : curves) {
    if (c.kind == host::geom::CurveKind::Arc) {
      ends.push_back(ArcEnd(c, c.a0));
      ends.push_back(ArcEnd(c, c.a1));
    } else {
      ends.push_back(c.p0);
      ends.push_back(c.p1);
    }
  }
  for (size_t i = 0; i < ends.size(); ++i) {
    int meets = 0;
    for (size_t j = 0; j < ends.size(); ++j)
      if (j != i && std::hypot(ends[i].x - ends[j].x, ends[i].y - ends[j].y) < tol) ++meets;
    EXPECT_EQ(meets, 1) << "end " << i << " at (" << ends[i].x << ", " << ends[i].y << ")";
  }
}

// Whether two arcs are the same may be judged by their ends alone, or also by their middles
// (which tells an arc from the rest of its circle between the same ends).
enum class ArcMatch { ByEnds, ByEndsAndMiddle };

// The point halfway along an arc, in its own direction.
inline host::geom::Pt ArcMiddle(const host::geom::Curve& a) {
  double sweep = std::fmod(a.dir == 1 ? a.a1 - a.a0 : a.a0 - a.a1, 360.0);
  if (sweep <= 0) sweep += 360.0;
  double middle = std::fmod(a.a0 + a.dir * sweep / 2, 360.0);
  if (middle < 0) middle += 360.0;
  return ArcEnd(a, middle);
}

// The same circle, arc or Bezier within tol, whichever way it runs (segments and polylines are
// never the same: the outlines compared draw neither, nor spans, which only contours hold).
inline bool SameCurve(const host::geom::Curve& a, const host::geom::Curve& b, double tol,
                      ArcMatch arcs = ArcMatch::ByEnds) {
  using host::geom::CurveKind;
  using host::geom::Pt;
  const auto near = [tol](Pt p, Pt q) { return std::hypot(p.x - q.x, p.y - q.y) < tol; };
  if (a.kind != b.kind) return false;
  switch (a.kind) {
    case CurveKind::Circle:
      return near(a.c, b.c) && std::fabs(a.r - b.r) < tol;
    case CurveKind::Arc: {
      const Pt a0 = host::geom::StartPoint(a), a1 = host::geom::EndPoint(a);
      const Pt b0 = host::geom::StartPoint(b), b1 = host::geom::EndPoint(b);
      return near(a.c, b.c) && std::fabs(a.r - b.r) < tol &&
             ((near(a0, b0) && near(a1, b1)) || (near(a0, b1) && near(a1, b0))) &&
             (arcs == ArcMatch::ByEnds || near(ArcMiddle(a), ArcMiddle(b)));
    }
    case CurveKind::Bezier: {
      const size_t n = a.pts.size();
      if (n != b.pts.size()) return false;
      bool forward = true, backward = true;
      for (size_t k = 0; k < n; ++k) {
        forward = forward && near(a.pts[k], b.pts[k]);
        backward = backward && near(a.pts[k], b.pts[n - 1 - k]);
      }
      return forward || backward;
    }
    case CurveKind::Segment:
    case CurveKind::Polyline:
    case CurveKind::BezierSpan:
      return false;
  }
  return false;
}

}  // namespace testsupport
