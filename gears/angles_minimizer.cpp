// The four-point quadratic minimiser: sort, keep the bracket, step to the parabola's vertex,
// and restart around the best point when it stops improving, halving the spread when a restart
// finds the same best point twice.
#include "gears/angles_minimizer.h"

#include <cmath>
#include <utility>

namespace gears {
namespace {

// Four points; index 0 to 3 stand for points 1 to 4.
struct Points {
  double x[4] = {0, 0, 0, 0};
  double f[4] = {0, 0, 0, 0};
};

// Denominator of the parabola's vertex through points 1 to 3; zero when they are collinear or
// two of them share an abscissa.
double VertexDenominator(const Points& p) {
  return (p.x[1] - p.x[2]) * p.f[0] + (p.x[2] - p.x[0]) * p.f[1] + (p.x[0] - p.x[1]) * p.f[2];
}

// A vertex that the formula could not give (zero or vanishing denominator) is replaced by the
// mirror of point 2 through point 1, the best point: downhill along the line.
double SoundVertex(double vertex, const Points& p, double a) {
  if (a != 0.0 && std::isfinite(vertex)) return vertex;
  return p.x[0] + (p.x[0] - p.x[1]);
}

// The first point holding the smallest value below 1e6 (point 1 if none) trades abscissas
// with point 1, and F is evaluated afresh at both places.
void SelectBest(Points& p, Objective F) {
  int best = 0;
  double bound = 1000000.0;
  for (int k = 0; k < 4; ++k) {
    if (p.f[k] < bound) {
      best = k;
      bound = p.f[k];
    }
  }
  std::swap(p.x[0], p.x[best]);
  p.f[0] = F(p.x[0]);
  p.f[best] = F(p.x[best]);
}

// Exchange sort by value, ascending; equal values keep their order.
void SortByValue(Points& p) {
  for (int i = 0; i < 3; ++i) {
    for (int j = i + 1; j < 4; ++j) {
      if (p.f[i] > p.f[j]) {
        std::swap(p.x[i], p.x[j]);
        std::swap(p.f[i], p.f[j]);
      }
    }
  }
}

int Side(const Points& p, int k) {
  return p.x[k] - p.x[0] > 0 ? 1 : -1;
}

}  // namespace

double MinimizeQuadratic(Objective F, int32_t MaxIter, double X0, double Step, double Eps) {
  Points p;
  double step = Step;

  p.x[0] = X0;
  p.f[0] = F(p.x[0]);
  p.x[1] = X0 + step;
  p.f[1] = F(p.x[1]);
  p.x[2] = p.f[0] >= p.f[1] ? X0 + 2 * step : X0 - step;
  p.f[2] = F(p.x[2]);
  {
    const double a = VertexDenominator(p);
    const double b = (p.x[1] * p.x[1] - p.x[2] * p.x[2]) * p.f[0] +
                     (p.x[2] * p.x[2] - p.x[0] * p.x[0]) * p.f[1] +
                     (p.x[0] * p.x[0] - p.x[1] * p.x[1]) * p.f[2];
    p.x[3] = SoundVertex(b / 2 / a, p, a);
    p.f[3] = F(p.x[3]);
  }

  int32_t iter = 0;
  bool restarted = false;
  double lastF1 = 0.0;
  double lastRestartX1 = 0.0;
  for (;;) {
    SortByValue(p);
    SelectBest(p, F);
    ++iter;
    if (iter >= MaxIter || std::fabs(p.x[0] - p.x[1]) <= Eps) return p.x[0];

    // Keep the minimum bracketed: when points 2 and 3 lie on one side of point 1 and point 4 on
    // the other, point 4 replaces point 3.
    if (Side(p, 1) == Side(p, 2) && Side(p, 3) != Side(p, 1)) {
      p.x[2] = p.x[3];
      p.f[2] = p.f[3];
    }

    const double a = VertexDenominator(p);
    const double vertex =
        (p.x[0] + p.x[1]) / 2 + (p.f[0] - p.f[1]) / 2 / a * (p.x[1] - p.x[2]) * (p.x[2] - p.x[0]);
    p.x[3] = SoundVertex(vertex, p, a);
    p.f[3] = F(p.x[3]);

    // Stagnation (the best value exactly as in the last pass): spread points 2 and 3 around
    // the best point; the second restart at the same point halves the spread for the next one.
    if (iter > 1 && p.f[0] == lastF1) {
      p.x[1] = p.x[0] + 0.1 * step;
      p.f[1] = F(p.x[1]);
      p.x[2] = p.x[0] - 0.1 * step;
      p.f[2] = F(p.x[2]);
      if (restarted && p.x[0] == lastRestartX1) step = step / 2;
      lastRestartX1 = p.x[0];
      restarted = true;
      SelectBest(p, F);
    }
    lastF1 = p.f[0];
  }
}

}  // namespace gears
