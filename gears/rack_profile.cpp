// The rack-cut flank: tool constants, the fillet traced by the tool's tip rounding with the
// Newton search for its junction with an undercut involute, and the involute up to the tip.
#include "gears/rack_profile.h"

#include <cmath>
#include <numbers>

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

TEvolventProfile_01::TEvolventProfile_01(const RackFlankInput& input, JunctionSearchSettings search)
    : in_(input), search_(search) {}

void TEvolventProfile_01::Calculate() {
  Require(in_.nFil >= 2, "rack flank: fewer than 2 fillet points");
  Require(in_.nInv >= 2, "rack flank: fewer than 2 involute points");
  Require(in_.Z != 0, "rack flank: no teeth");
  Require(in_.m != 0, "rack flank: zero module");
  // At 90 degrees the transverse sizes grow without bound (and near it the tip falls far inside
  // the junction, which the tooth checks below refuse).
  Require(std::fabs(in_.beta) < 90, "rack flank: helix angle of 90 degrees or more");
  CalcConstants();
  CalcFillet();
  CalcInvolute();
  for (const auto& p : fillet_) {
    RequireFinite(p.x, "rack flank: fillet point");
    RequireFinite(p.y, "rack flank: fillet point");
  }
  for (const auto& p : involute_) {
    RequireFinite(p.x, "rack flank: involute point");
    RequireFinite(p.y, "rack flank: involute point");
  }
  RequireToothExists({df_, r0_, in_.Da, db_, /*side=*/1, involute_}, "rack flank");
}

void TEvolventProfile_01::CalcConstants() {
  const double Z = in_.Z;
  const double m = in_.m;
  alphaT_ = RequireFinite(ArcTanDeg(TanDeg(in_.alphaN) / CosDeg(in_.beta)), "alpha_t");
  betaB_ = RequireFinite(ArcTanDeg(CosDeg(alphaT_) * TanDeg(in_.beta)), "beta_b");
  alphaT0_ = RequireFinite(ArcSinDeg(SinDeg(in_.alpha0) / CosDeg(betaB_)), "alpha_t0");
  // A tool profile angle of 0 makes this 0/0.
  beta0_ = RequireFinite(ArcCosDeg(TanDeg(in_.alpha0) / TanDeg(alphaT0_)), "beta_0");
  db_ = RequireFinite(m / CosDeg(in_.beta) * Z * CosDeg(alphaT_), "base diameter");
  d_ = RequireFinite(db_ / CosDeg(alphaT0_), "generating diameter");
  sp_ = (2 * in_.x * TanDeg(in_.alphaN) + kPi / 2) * m;
  sw_ = RequireFinite(((InvoluteDeg(alphaT_) - InvoluteDeg(alphaT0_)) * Z * m + sp_) *
                          CosDeg(in_.alphaN) / CosDeg(in_.alpha0),
                      "tooth thickness on the generating circle");
  hf_ = RequireFinite((in_.p0 - sw_ - in_.s0) / (2 * TanDeg(in_.alpha0)) + in_.ha0, "dedendum");
  df_ = d_ - 2 * hf_;
  // The divisor is cos(alpha_n) * m * Z / 2, for helical gears too.
  thetaF_ =
      RequireFinite(RadToDeg((SinDeg(in_.alpha0) * hf_ + (1 - SinDeg(in_.alpha0)) * in_.rho0) /
                                 (CosDeg(in_.alphaN) * (0.5 * m * Z)) -
                             InvoluteDeg(alphaT0_)),
                    "fillet end angle");
  rt_ = RequireFinite(in_.rho0 / CosDeg(beta0_), "transverse tip rounding");
  psiB_ = RequireFinite(RadToDeg(InvoluteDeg(alphaT_) + sp_ / m / Z), "base half thickness");
}

// Tool point for phi: the point of the tip rounding whose transverse normal makes the angle
// phi with the pitch line, its depth y, its distance l from the pitch line along that normal,
// and the rolling angle w that brings it into contact.
void TEvolventProfile_01::CalcToolPoint() {
  phiN_ = ArcTanDeg(CosDeg(beta0_) * TanDeg(phi_));
  y_ = hf_ - (1 - SinDeg(phiN_)) * in_.rho0;
  l_ = y_ / SinDeg(phi_);
  u_ = CosDeg(phi_) * l_ - CosDeg(phiN_) * rt_;
  w_ = RadToDeg(DegToRad(thetaF_) + 2 * u_ / d_);
}

// The flank point that the tool point of phi cuts: polar offset tau from the involute's base
// point and radius r.
void TEvolventProfile_01::CalcFlankPoint() {
  mu_ = ArcTanDeg(TanDeg(phi_) - 2 * l_ / d_ / CosDeg(phi_));
  tau_ = phi_ - mu_ - w_;
  r_ = CosDeg(phi_) * (0.5 * d_) / CosDeg(mu_);
}

TProfilePoint TEvolventProfile_01::PointAt(double tau, double r) const {
  const double angle = tau + 90 - psiB_;
  return {CosDeg(angle) * r, SinDeg(angle) * r};
}

void TEvolventProfile_01::FindJunction() {
  passes_ = 0;
  undercut_ = TanDeg(phi_) - (2 * l_ / d_) / CosDeg(phi_) < 0;
  if (!undercut_) {
    phi_ = alphaT0_;
    CalcToolPoint();
    CalcFlankPoint();
  } else {
    // Newton search for the zero of D, the angle between the fillet point and the involute
    // at the same radius.
    auto evaluate = [this] {
      CalcToolPoint();
      CalcFlankPoint();
      alphaY_ = ArcCosDeg(0.5 * db_ / r_);
      D_ = RadToDeg(Involute(DegToRad(alphaY_)) - DegToRad(tau_));
      RequireFinite(D_, "rack flank: junction search left the tool");
      ++passes_;
    };
    phi_ = RadToDeg(kJunctionStartRad);
    evaluate();
    while (std::fabs(D_) >= in_.Eps) {
      Require(passes_ < search_.maxPasses, "rack flank: junction search did not converge");
      const double cosRatio2 = Sq(CosDeg(phiN_) / CosDeg(phi_));
      const double a = cosRatio2 * in_.rho0 * CosDeg(phiN_) * CosDeg(beta0_);  // y'
      const double b = (a - y_ / TanDeg(phi_)) / SinDeg(phi_);                 // l'
      const double c =
          (CosDeg(phi_) * b - y_ + cosRatio2 * in_.rho0 * SinDeg(phiN_)) * (2 / d_);  // w'
      const double e = (1 - (CosDeg(phi_) * b + y_) * (2 / d_)) * Sq(CosDeg(mu_) / CosDeg(phi_));
      const double S = (TanDeg(mu_) * e - TanDeg(phi_)) * TanDeg(alphaY_) + e + c - 1;  // D'
      phi_ = RequireFinite(phi_ - D_ / S, "rack flank: junction search slope vanished");
      evaluate();
    }
  }
  fillet_.assign(in_.nFil, TProfilePoint{});
  fillet_[0] = PointAt(tau_, r_);
  r0_ = r_;
}

void TEvolventProfile_01::CalcFillet() {
  phi_ = alphaT0_;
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
      tau_ = -thetaF_;
      r_ = 0.5 * df_;
    }
    fillet_[i] = PointAt(tau_, r_);
  }
}

void TEvolventProfile_01::CalcInvolute() {
  involute_.assign(in_.nInv, TProfilePoint{});
  involute_[0] = fillet_[0];
  const double step = (in_.Da / 2 - r0_) / (in_.nInv - 1);
  double r = r0_ + step;
  for (int i = 1; i < in_.nInv; ++i) {
    alphaY_ = ArcCosDeg(0.5 * db_ / r);
    const double tau = RadToDeg(Involute(DegToRad(alphaY_)) + kPi / 2 - DegToRad(psiB_));
    involute_[i] = {CosDeg(tau) * r, SinDeg(tau) * r};
    r += step;
  }
}

}  // namespace gears
