// The shaper-cut flank: cutter and machining constants, the fillet traced by the cutter's tip
// rounding with the junction search for an undercut involute, and the involute up to the tip.
#include "gears/shaper_profile.h"

#include <cmath>
#include <numbers>

#include "core/rounding.h"
#include "gears/angles.h"
#include "gears/errors.h"
#include "gears/flank_checks.h"

namespace gears {
namespace {

constexpr double kPi = std::numbers::pi;
// Start of the junction search of an undercut flank: 12 degrees.
constexpr double kJunctionStartRad = 0.20943951023931956;

double Sq(double v) {
  return v * v;
}

}  // namespace

TEvolventProfile_02::TEvolventProfile_02(const ShaperFlankInput& input,
                                         JunctionSearchSettings search)
    : in_(input), search_(search) {}

void TEvolventProfile_02::Calculate() {
  Require(in_.nFil >= 2, "shaper flank: fewer than 2 fillet points");
  Require(in_.nInv >= 2, "shaper flank: fewer than 2 involute points");
  Require(in_.Z != 0, "shaper flank: no teeth");
  Require(in_.Zo != 0, "shaper flank: cutter without teeth");
  Require(in_.m != 0, "shaper flank: zero module");
  // Formed in integer arithmetic: zero for an internal gear with as many teeth as its cutter.
  Require(in_.s * in_.Zo + in_.Z != 0, "shaper flank: internal gear with the cutter's teeth");
  CalcConstants();
  CalcFillet();
  CalcInvolute();
  for (const auto& p : fillet_) {
    RequireFinite(p.x, "shaper flank: fillet point");
    RequireFinite(p.y, "shaper flank: fillet point");
  }
  for (const auto& p : involute_) {
    RequireFinite(p.x, "shaper flank: involute point");
    RequireFinite(p.y, "shaper flank: involute point");
  }
  RequireToothExists({df_, r0_, in_.Da, db_, in_.s > 0 ? 1 : -1, involute_}, "shaper flank");
}

void TEvolventProfile_02::CalcConstants() {
  const double Z = in_.Z;
  const double Zo = in_.Zo;
  const double m = in_.m;
  const double alpha = in_.alpha;
  s_ = in_.s;
  q_ = s_ * Zo / Z;
  const int zSum = in_.s * in_.Zo + in_.Z;

  Dao_ = core::RoundToDigits(2, in_.Dao);
  Require(Dao_ - 2 * in_.rhoA0 != 0, "shaper flank: cutter rounding centres at its centre");
  x0_ = core::RoundToDigits(2, (Dao_ - Zo * m - 2 * in_.Fo * m) / 2 / m);
  sp_ = (2 * s_ * in_.x * TanDeg(alpha) + kPi / 2) * m;
  s0_ = (2 * x0_ * TanDeg(alpha) + kPi / 2) * m + in_.dSo;
  db_ = CosDeg(alpha) * Z * m;
  db0_ = CosDeg(alpha) * Zo * m;
  alphaC_ = RequireFinite(ArcCosDeg(db0_ / (Dao_ - 2 * in_.rhoA0)), "alpha_c");
  gamma_ = RequireFinite(RadToDeg(Involute(DegToRad(alphaC_)) + 2 * in_.rhoA0 / db0_), "gamma");
  psiB_ = RadToDeg(s_ * InvoluteDeg(alpha) + sp_ / m / Z);
  invAlphaW_ = RequireFinite(InvoluteDeg(alpha) + s_ * (sp_ + s0_ - kPi * m) / m / zSum,
                             "involute of the machining angle");
  alphaW_ = RequireFinite(RadToDeg(InvInverse(invAlphaW_)), "machining angle");
  aw0_ = RequireFinite(CosDeg(alpha) * (zSum * m / 2) / CosDeg(alphaW_), "centre distance");
  dw_ = CosDeg(alpha) * Z * m / CosDeg(alphaW_);
  dw0_ = CosDeg(alpha) * Zo * m / CosDeg(alphaW_);
  df_ = 2 * aw0_ - s_ * Dao_;
  k_ = RequireFinite(RadToDeg((DegToRad(gamma_) - invAlphaW_) * (Zo / Z) - s_ * invAlphaW_),
                     "fillet end angle");
}

// Tool point for phi: the centre of the cutter's tip rounding seen from the rolling point at
// the angle phi (c), and t, the distance from the foot of the normal to the tool point in units
// of cos(phi) * dw0 / 2.
void TEvolventProfile_02::CalcToolPoint() {
  c_ = ArcCosDeg(CosDeg(phi_) * dw0_ / (Dao_ - 2 * in_.rhoA0));
  t_ = 2 * in_.rhoA0 / dw0_ / CosDeg(phi_) + TanDeg(c_);
}

void TEvolventProfile_02::CalcFlankPoint() {
  mu_ = ArcTanDeg(TanDeg(phi_) - (t_ - TanDeg(phi_)) * q_);
  tau_ = phi_ - ((in_.Zo / static_cast<double>(in_.Z)) * (c_ - phi_) + k_) * s_ - mu_;
  r_ = CosDeg(phi_) * (0.5 * dw_) / CosDeg(mu_);
}

TProfilePoint TEvolventProfile_02::PointAt(double tau, double r) const {
  const double angle = tau + 90 - s_ * psiB_;
  return {CosDeg(angle) * r, SinDeg(angle) * r};
}

void TEvolventProfile_02::FindJunction() {
  passes_ = 0;
  undercut_ = TanDeg(phi_) - (t_ - TanDeg(phi_)) * q_ < 0;
  if (!undercut_) {
    phi_ = alphaW_;
    CalcToolPoint();
    CalcFlankPoint();
  } else {
    // Search for the zero of D, the angle between the fillet point and the involute at the
    // same radius. Its slope is not the exact derivative, so it converges linearly.
    auto evaluate = [this] {
      CalcToolPoint();
      CalcFlankPoint();
      alphaY_ = ArcCosDeg(0.5 * db_ / r_);
      D_ = RadToDeg(Involute(DegToRad(alphaY_)) - DegToRad(tau_));
      RequireFinite(D_, "shaper flank: junction search left the cutter");
      ++passes_;
    };
    phi_ = RadToDeg(kJunctionStartRad);
    evaluate();
    while (std::fabs(D_) >= in_.Eps) {
      Require(passes_ < search_.maxPasses, "shaper flank: junction search did not converge");
      const double a = TanDeg(phi_) / TanDeg(c_) * (TanDeg(c_) * t_ + 1);
      const double b = Sq(CosDeg(mu_) / CosDeg(phi_)) -
                       (Sq(CosDeg(mu_)) * a - Sq(CosDeg(mu_) / CosDeg(phi_))) * q_;
      const double e = 1 - (TanDeg(mu_) / TanDeg(c_) - 1) * q_ - b;
      const double S = (TanDeg(mu_) * b - TanDeg(phi_)) * TanDeg(alphaY_) - e;
      phi_ = RequireFinite(phi_ - D_ / S, "shaper flank: junction search slope vanished");
      evaluate();
    }
  }
  fillet_.assign(in_.nFil, TProfilePoint{});
  fillet_[0] = PointAt(tau_, r_);
  r0_ = r_;
}

void TEvolventProfile_02::CalcFillet() {
  phi_ = alphaW_;
  CalcToolPoint();
  FindJunction();
  const double phiJ = phi_;
  const double step = (90 - phiJ) / (in_.nFil - 1);
  for (int i = 1; i < in_.nFil; ++i) {
    phi_ += step;
    CalcToolPoint();
    CalcFlankPoint();
    if (i == in_.nFil - 1) {
      // Forced onto the root circle: the formulas are 0/0 at phi = 90.
      tau_ = -s_ * k_;
      r_ = 0.5 * df_;
    }
    fillet_[i] = PointAt(tau_, r_);
  }
}

void TEvolventProfile_02::CalcInvolute() {
  involute_.assign(in_.nInv, TProfilePoint{});
  involute_[0] = fillet_[0];
  const double step = (in_.Da / 2 - r0_) / (in_.nInv - 1);
  double r = r0_ + step;
  for (int i = 1; i < in_.nInv; ++i) {
    alphaY_ = ArcCosDeg(0.5 * db_ / r);
    const double tau = RadToDeg(Involute(DegToRad(alphaY_)) + kPi / 2 - s_ * DegToRad(psiB_));
    involute_[i] = {CosDeg(tau) * r, SinDeg(tau) * r};
    r += step;
  }
}

}  // namespace gears
