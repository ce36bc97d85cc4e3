// Test helper for toothed outlines: the ends of a figure's curves, and the check that they join
// into closed loops (every end meets exactly one other).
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

}  // namespace testsupport
