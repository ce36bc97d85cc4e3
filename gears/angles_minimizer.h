// One-dimensional minimiser by successive quadratic interpolation over four points; its use is
// the inversion of the involute function.
#pragma once

#include <cstdint>

namespace gears {

// Objective of the minimiser: one double in, one double out.
using Objective = double (*)(double);

// Abscissa of a minimum of F, searched from X0 with the initial spacing Step. Stops when the
// two best points lie within Eps of each other or after MaxIter passes (then the best point so
// far, without notice). Where the three points of the parabola lie on a straight line (the
// vertex formula would divide by zero) the new point is the best point's mirror of the second:
// a step that goes on downhill along that line. The result is finite for a finite F.
double MinimizeQuadratic(Objective F, int32_t MaxIter, double X0, double Step, double Eps);

}  // namespace gears
