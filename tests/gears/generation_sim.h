// Test-side simulation of gear generation: a tool (rack or shaper cutter) built from its own
// dimensions rolls over the blank, and the boundary it leaves is read off circle by circle. It
// uses only the tool's geometry and the rolling kinematics, as truth for the flank classes.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <vector>

#include "gears/rack_profile.h"
#include "gears/shaper_profile.h"

namespace gears_test {

constexpr double kPi = std::numbers::pi;
constexpr double kInf = std::numeric_limits<double>::infinity();

struct Pt {
  double x = 0;
  double y = 0;
};

inline Pt Rot(Pt p, double a) {
  return {std::cos(a) * p.x - std::sin(a) * p.y, std::sin(a) * p.x + std::cos(a) * p.y};
}
inline double Rad(double deg) {
  return deg * kPi / 180;
}
inline double Inv(double a) {
  return std::tan(a) - a;
}

// The angle whose involute is v, by bisection (independent of the library's minimiser).
inline double InvRoot(double v) {
  double lo = -1.5, hi = 1.5;
  for (int i = 0; i < 200; ++i) {
    const double mid = (lo + hi) / 2;
    (Inv(mid) < v ? lo : hi) = mid;
  }
  return (lo + hi) / 2;
}

// Side angle of a textbook involute flank at radius r: the tooth is sRef thick on the reference
// circle rRef and its flank unrolls from the base circle rb. An external tooth thins outwards;
// an internal gear's tooth (an external gear's space) thickens outwards.
inline double InvoluteSideAngle(double rRef, double sRef, double rb, double r, bool internal) {
  const double aRef = std::acos(rb / rRef);
  const double aR = std::acos(std::min(1.0, rb / r));
  const double half = sRef / (2 * rRef);
  return internal ? half - Inv(aRef) + Inv(aR) : half + Inv(aRef) - Inv(aR);
}

// One smooth piece of the tool's cutting edge in the tool's frame, parameter u0..u1.
struct EdgePiece {
  std::function<Pt(double)> at;
  double u0 = 0;
  double u1 = 1;
};

struct Tool {
  std::vector<EdgePiece> edge;  // the cutting edge that faces the flank
  Pt bottom;                    // where the tip rounding ends on the tip line or circle
  // Tool point in the blank's frame once the blank has turned by theta (radians, ccw).
  std::function<Pt(double, Pt)> place;
  double thetaMax = kPi / 2;  // one pass of the tool tooth through its tooth space
  int side = 1;               // the flank lies at x > 0 (+1) or at x < 0 (-1)
  double rootRadius = 0;      // depth the tool reaches, from the machine settings
};

// Polar angle of p from +Y towards the flank side, radians.
inline double SideAngle(const Tool& tool, Pt p) {
  return std::atan2(tool.side * p.x, p.y);
}

// Smallest side angle at which the edge crosses the circle r with the blank turned by theta;
// infinity when it does not cross.
inline double CrossingAngle(const Tool& tool, double theta, double r) {
  double best = kInf;
  for (const EdgePiece& piece : tool.edge) {
    auto g = [&](double u) {
      const Pt p = tool.place(theta, piece.at(u));
      return std::hypot(p.x, p.y) - r;
    };
    constexpr int kSamples = 64;
    double uPrev = piece.u0;
    double gPrev = g(uPrev);
    for (int i = 1; i <= kSamples; ++i) {
      const double u = piece.u0 + (piece.u1 - piece.u0) * i / kSamples;
      const double gu = g(u);
      if ((gPrev <= 0) != (gu <= 0)) {
        double lo = uPrev, hi = u;
        const bool loInside = gPrev <= 0;
        for (int k = 0; k < 80 && lo != hi; ++k) {
          const double mid = (lo + hi) / 2;
          ((g(mid) <= 0) == loInside ? lo : hi) = mid;
        }
        best = std::min(best, SideAngle(tool, tool.place(theta, piece.at((lo + hi) / 2))));
      }
      uPrev = u;
      gPrev = gu;
    }
  }
  return best;
}

// Boundary of the cut on the circle r: the smallest side angle the tool reaches there over its
// pass, radians. Local minima of a scan are refined by golden section.
inline double BoundaryAngle(const Tool& tool, double r) {
  constexpr int kScan = 721;
  std::vector<double> theta(kScan), value(kScan);
  for (int i = 0; i < kScan; ++i) {
    theta[i] = -tool.thetaMax + 2 * tool.thetaMax * i / (kScan - 1);
    value[i] = CrossingAngle(tool, theta[i], r);
  }
  double best = kInf;
  const double phi = (std::sqrt(5.0) - 1) / 2;
  for (int i = 1; i + 1 < kScan; ++i) {
    if (!(value[i] < kInf) || value[i] > value[i - 1] || value[i] > value[i + 1]) continue;
    double a = theta[i - 1], b = theta[i + 1];
    double c = b - phi * (b - a), d = a + phi * (b - a);
    double fc = CrossingAngle(tool, c, r), fd = CrossingAngle(tool, d, r);
    for (int k = 0; k < 90; ++k) {
      if (fc <= fd) {
        b = d, d = c, fd = fc;
        c = b - phi * (b - a);
        fc = CrossingAngle(tool, c, r);
      } else {
        a = c, c = d, fc = fd;
        d = a + phi * (b - a);
        fd = CrossingAngle(tool, d, r);
      }
    }
    best = std::min({best, value[i], fc, fd});
  }
  return best;
}

// Side angle at which the tool's bottom point touches the root circle: where it crosses the
// line of centres (the fixed +Y axis), found by bisection.
inline double RootAngle(const Tool& tool) {
  auto fixedX = [&](double theta) { return Rot(tool.place(theta, tool.bottom), theta).x; };
  // The bottom point is nearest the line of centres where |x| is smallest on the scan.
  double t0 = 0, best = kInf;
  for (int i = 0; i <= 2000; ++i) {
    const double t = -tool.thetaMax + 2 * tool.thetaMax * i / 2000;
    const Pt p = Rot(tool.place(t, tool.bottom), t);
    if (p.y > 0 && std::fabs(p.x) < best) best = std::fabs(p.x), t0 = t;
  }
  const double h = 2 * tool.thetaMax / 2000;
  double lo = t0 - h, hi = t0 + h;
  const bool loNeg = fixedX(lo) < 0;
  for (int k = 0; k < 200 && lo != hi; ++k) {
    const double mid = (lo + hi) / 2;
    ((fixedX(mid) < 0) == loNeg ? lo : hi) = mid;
  }
  return SideAngle(tool, tool.place((lo + hi) / 2, tool.bottom));
}

// A rack tool of the flank inputs, in the transverse plane: the normal-section profile with
// lengths along the pitch line stretched by 1/cos(beta). Its reference line lies x*m outside
// the rolling line, which rolls on the circle of transverse pitch p0/cos(beta).
inline Tool RackTool(const gears::RackFlankInput& in) {
  const double cb = std::cos(Rad(in.beta));
  const double a0 = Rad(in.alpha0);
  const double rw = in.Z * in.p0 / (2 * kPi * cb);
  const double etaRef = in.x * in.m;
  const double etaTip = etaRef - in.ha0;
  const double xi1 = (in.p0 - in.s0) / 2;  // flank on the reference line, normal section
  const double etaC = etaTip + in.rho0;
  const double xiC = xi1 + (in.rho0 - (etaC - etaRef) * std::sin(a0)) / std::cos(a0);
  const double etaT = etaC - in.rho0 * std::sin(a0);
  auto transverse = [cb](double xi, double eta) { return Pt{xi / cb, eta}; };

  Tool tool;
  tool.edge.push_back(
      {[=](double eta) { return transverse(xi1 + (etaRef - eta) * std::tan(a0), eta); }, etaT,
       in.Da / 2 - rw + 0.1 * in.m});
  tool.edge.push_back({[=](double psi) {
                         return transverse(xiC - in.rho0 * std::cos(psi),
                                           etaC - in.rho0 * std::sin(psi));
                       },
                       a0, kPi / 2});
  tool.edge.push_back({[=](double xi) { return transverse(xi, etaTip); }, xiC, xiC + in.p0 / 2});
  tool.bottom = transverse(xiC, etaTip);
  tool.place = [rw](double theta, Pt p) { return Rot({p.x - rw * theta, rw + p.y}, -theta); };
  tool.rootRadius = rw + etaTip;
  return tool;
}

// A shaper cutter of the flank inputs: involute teeth of the cutter's own thickness and base
// circle, tip rounding tangent to the flank and the tip circle (found numerically), set at the
// centre distance of backlash-free meshing with the gear's tooth thickness.
inline Tool ShaperTool(const gears::ShaperFlankInput& in, double x0) {
  const double m = in.m, al = Rad(in.alpha);
  const int s = in.s;
  const double rb0 = m * in.Zo * std::cos(al) / 2;
  const double rb = m * in.Z * std::cos(al) / 2;
  const double s0 = (kPi / 2 + 2 * x0 * std::tan(al)) * m + in.dSo;
  const double psiB0 = s0 / (m * in.Zo) + Inv(al);
  // Tooth thickness of the gear (an internal gear's tooth is an external gear's space).
  const double sp = (kPi / 2 + s * 2 * in.x * std::tan(al)) * m;
  const double invW = s > 0 ? Inv(al) + (sp + s0 - kPi * m) / (m * (in.Z + in.Zo))
                            : Inv(al) + (kPi * m - sp - s0) / (m * (in.Z - in.Zo));
  const double alW = InvRoot(invW);
  const double rw = rb / std::cos(alW), rw0 = rb0 / std::cos(alW);
  const double a = s > 0 ? rw + rw0 : rw - rw0;
  const double tipR = in.Dao / 2;
  const double rho = in.rhoA0;
  // Axis of the cutter tooth next to the space that faces the gear tooth.
  const double axis = (s > 0 ? -kPi / 2 : kPi / 2) + kPi / in.Zo;
  auto half = [=](double rr) { return psiB0 - Inv(std::acos(std::min(1.0, rb0 / rr))); };
  auto flank = [=](double rr) {
    const double ang = axis - half(rr);
    return Pt{rr * std::cos(ang), rr * std::sin(ang)};
  };
  // Distance from a point to the flank, and the flank radius where it is reached.
  auto distance = [=](Pt c, double* where) {
    double lo = rb0, hi = tipR, bestR = lo, bestD = kInf;
    for (int i = 0; i <= 400; ++i) {
      const double rr = lo + (hi - lo) * i / 400;
      const Pt f = flank(rr);
      const double dd = std::hypot(f.x - c.x, f.y - c.y);
      if (dd < bestD) bestD = dd, bestR = rr;
    }
    double a1 = std::max(lo, bestR - (hi - lo) / 400), b1 = std::min(hi, bestR + (hi - lo) / 400);
    for (int k = 0; k < 100; ++k) {
      const double c1 = a1 + (b1 - a1) / 3, d1 = b1 - (b1 - a1) / 3;
      const Pt fc = flank(c1), fd = flank(d1);
      if (std::hypot(fc.x - c.x, fc.y - c.y) < std::hypot(fd.x - c.x, fd.y - c.y)) {
        b1 = d1;
      } else {
        a1 = c1;
      }
    }
    if (where) *where = (a1 + b1) / 2;
    const Pt f = flank((a1 + b1) / 2);
    return std::hypot(f.x - c.x, f.y - c.y);
  };
  const double rc = tipR - rho;
  auto centre = [=](double w) { return Pt{rc * std::cos(axis - w), rc * std::sin(axis - w)}; };
  double wLo = 0, wHi = half(rc);
  for (int k = 0; k < 100; ++k) {
    const double mid = (wLo + wHi) / 2;
    (distance(centre(mid), nullptr) > rho ? wLo : wHi) = mid;
  }
  const double w = (wLo + wHi) / 2;
  const Pt c = centre(w);
  double rT = 0;
  distance(c, &rT);
  const Pt fT = flank(rT);
  const double b0 = std::atan2(fT.y - c.y, fT.x - c.x);
  double b1 = axis - w;
  while (b1 - b0 > kPi) b1 -= 2 * kPi;
  while (b1 - b0 < -kPi) b1 += 2 * kPi;

  Tool tool;
  tool.edge.push_back({flank, rb0, rT});
  tool.edge.push_back({[=](double u) {
                         return Pt{c.x + rho * std::cos(u), c.y + rho * std::sin(u)};
                       },
                       b0, b1});
  tool.edge.push_back({[=](double u) {
                         return Pt{tipR * std::cos(u), tipR * std::sin(u)};
                       },
                       axis - w, axis});
  tool.bottom = {tipR * std::cos(axis - w), tipR * std::sin(axis - w)};
  const double ratio = static_cast<double>(in.Z) / in.Zo;
  tool.place = [=](double theta, Pt p) {
    const Pt q = Rot(p, (s > 0 ? -theta : theta) * ratio);
    return Rot({q.x, a + q.y}, -theta);
  };
  tool.thetaMax = std::min(kPi / 2, 0.9 * kPi / ratio);
  tool.side = s;
  tool.rootRadius = s > 0 ? a - tipR : a + tipR;
  return tool;
}

}  // namespace gears_test
