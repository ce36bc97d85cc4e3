// Angle and involute functions; the involute inversion keeps its target in module state for
// the residual that the minimiser evaluates.
#include "gears/angles.h"

#include <cmath>

#include "gears/angles_minimizer.h"

namespace gears {
namespace {

// Target of the running inversion, read by InvoluteResidual.
double involuteTarget = 0.0;

}  // namespace

double RadToDeg(double x) {
  return x / kDegree;
}
double DegToRad(double x) {
  return x * kDegree;
}
double MaxF(double a, double b) {
  return a > b ? a : b;
}
double MinF(double a, double b) {
  return a < b ? a : b;
}
int32_t MinInt(int32_t a, int32_t b) {
  return a < b ? a : b;
}

double TanRad(double x) {
  return std::sin(x) / std::cos(x);
}

double ArcSinRad(double x) {
  if (x >= 1.0) return kHalfPi;
  if (x <= -1.0) return -kHalfPi;
  return std::atan(x / std::sqrt(1.0 - x * x));
}

double ArcCosRad(double x) {
  return kHalfPi - ArcSinRad(x);
}
double Involute(double x) {
  return TanRad(x) - x;
}

double CosDeg(double x) {
  return std::cos(DegToRad(x));
}
double SinDeg(double x) {
  return std::sin(DegToRad(x));
}
double TanDeg(double x) {
  return TanRad(DegToRad(x));
}
double ArcSinDeg(double x) {
  return RadToDeg(ArcSinRad(x));
}
double ArcCosDeg(double x) {
  return RadToDeg(ArcCosRad(x));
}
double ArcTanDeg(double x) {
  return RadToDeg(std::atan(x));
}
double InvoluteDeg(double x) {
  return TanDeg(x) - DegToRad(x);
}

double InvoluteResidual(double x) {
  return std::fabs(involuteTarget - Involute(x));
}

double InvInverse(double t) {
  involuteTarget = t;
  return MinimizeQuadratic(InvoluteResidual, /*MaxIter=*/1000000, /*X0=*/0.0, /*Step=*/1.0,
                           /*Eps=*/1e-15);
}

}  // namespace gears
