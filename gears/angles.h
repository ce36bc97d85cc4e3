// Angle and involute functions in degrees and radians, clamped inverse functions, min/max
// helpers and the inversion of the involute function.
#pragma once

#include <cstdint>

namespace gears {

// pi/180; RadToDeg divides by it, DegToRad multiplies by it.
inline constexpr double kDegree = 0.017453292519943295769;
// pi/2, the clamp value of ArcSinRad and the offset of ArcCosRad.
inline constexpr double kHalfPi = 1.5707963267948966;

double RadToDeg(double x);
double DegToRad(double x);
double MaxF(double a, double b);
double MinF(double a, double b);
int32_t MinInt(int32_t a, int32_t b);

// Radian arguments and results.
double TanRad(double x);     // sin x / cos x
double ArcSinRad(double x);  // pi/2 for x >= 1, -pi/2 for x <= -1
double ArcCosRad(double x);  // 0 for x >= 1, pi for x <= -1
double Involute(double x);   // tan x - x

// Degree arguments and results (the inverse functions clamp as their radian twins do).
double CosDeg(double x);
double SinDeg(double x);
double TanDeg(double x);
double ArcSinDeg(double x);
double ArcCosDeg(double x);
double ArcTanDeg(double x);  // in (-90, 90)
// Involute of an angle given in degrees; the value is a pure number (radians).
double InvoluteDeg(double x);

// |t - Involute(x)| for the target t that the last InvInverse stored.
double InvoluteResidual(double x);
// The angle (radians) whose involute is t, by MinimizeQuadratic over InvoluteResidual. Stores t
// in the module's one piece of state, so inversions must not run concurrently.
double InvInverse(double t);

}  // namespace gears
