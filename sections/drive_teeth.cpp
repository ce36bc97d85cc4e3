// Sprocket and toothed-pulley teeth: their calculation data, the construction of one tooth space
// or tooth, and the drawing of all teeth by successive turned copies.
#include "sections/drive_teeth.h"

#include <cmath>
#include <initializer_list>

#include "core/budget.h"
#include "core/param_text.h"
#include "core/text.h"
#include "gears/calc_data.h"
#include "host/geometry.h"
#include "sections/outline_points.h"

namespace sections {
namespace {

using host::CosD;
using host::SinD;
using host::TanD;
using host::linestyle::kMain;

// The roller-chain sprocket's tooth profile, lengths in roller diameters d1 or chain pitches t,
// angles in degrees.
// Roller seat: r = 0.5025 d1 + 0.05.
constexpr double kSeatRadiusPerRoller = 0.5025;
constexpr double kSeatRadiusAllowance = 0.05;
// The flank arc's centre lies 0.8 d1 from the seat's centre, the head arc's 1.24 d1.
constexpr double kFlankCentreDistance = 0.8;
constexpr double kHeadCentreDistance = 1.24;
// The head arc's radius r2 = (0.8 cos beta + 1.24 cos phi - 1.3025) d1 - 0.05: 1.3025 d1 + 0.05
// is the flank radius r1 = 0.8 d1 + r.
constexpr double kHeadRadiusReduction = 1.3025;
constexpr double kHeadRadiusAllowance = 0.05;
// The two seat centres of a tooth space lie e = 0.03 t apart.
constexpr double kSeatOffsetPerPitch = 0.03;
// Seat angle alpha = 55 - 60/z and flank angle beta = 18 - 56/z.
constexpr double kSeatAngle = 55;
constexpr double kSeatAngleTeeth = 60;
constexpr double kFlankAngle = 18;
constexpr double kFlankAngleTeeth = 56;
// The rim disc between rows: Dc = t / tan(180/z) - 1.2 H, or 1.3 H from a pitch diameter of 150.
constexpr double kLargeSprocketPitchDiameter = 150;
constexpr double kRimDiscPlateFactor = 1.2;
constexpr double kLargeRimDiscPlateFactor = 1.3;

bool AllFinite(std::initializer_list<double> values) {
  for (double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

bool AllFinite(std::initializer_list<Pt> points) {
  for (const Pt& p : points)
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
  return true;
}

Pt Add(Pt a, Pt b) {
  return {a.x + b.x, a.y + b.y};
}

HostRef Arc(Pt centre, double r, Pt from, Pt to, int32_t direction) {
  return host::ArcByPoint(centre.x, centre.y, r, from.x, from.y, to.x, to.y, direction, kMain);
}

HostRef Segment(Pt from, Pt to) {
  return host::LineSeg(from.x, from.y, to.x, to.y, kMain);
}

// A group holding the tooth group and z - 1 copies, each the one before turned about (0, 0) by
// 360/z degrees; more copies than the drawing budget allows raise core::BudgetError first.
GroupRef TurnedCopies(GroupRef tooth, int32_t z) {
  core::CheckTurnedCopiesBudget(z);
  const GroupRef result = host::NewGroup(/*temporary=*/0);
  host::EndGroup();
  host::AddObjGroup(result, tooth);
  const double step = 360.0 / z;
  HostRef last = tooth;
  for (int32_t i = 1; i < z; ++i) {
    last = host::tvCopyObj(last, 0, 0, 0, 0, /*scale=*/1.0, step);
    host::AddObjGroup(result, last);
  }
  return result;
}

}  // namespace

// ---- roller-chain sprocket -----------------------------------------------------------------

TSprocketData ReadSprocketData(const core::TShaftElement& element, int32_t treeIndex,
                               int32_t sprocketNo) {
  const std::string path =
      gears::WriteCalcDataFile(gears::CalcFile::ChainSprocket, treeIndex, element.CalcLines);
  const gears::CalcDataReader data(path);
  TSprocketData d;
  d.T = data.ReadReal("T");
  d.D1 = data.ReadReal("D1");
  d.M = data.ReadReal("M");
  d.H = data.ReadReal("H");
  d.QuanRow = data.ReadInteger("Quan_Row");
  if (sprocketNo == 0 || sprocketNo == 1) {
    const std::string n = sprocketNo == 0 ? "1" : "2";
    d.Z = data.ReadInteger("Z" + n);
    d.Dd = data.ReadReal("Dd_" + n);
    d.De = data.ReadReal("De_" + n);
    d.Di = data.ReadReal("Di_" + n);
  }

  d.r = kSeatRadiusPerRoller * d.D1 + kSeatRadiusAllowance;
  d.r1 = kFlankCentreDistance * d.D1 + d.r;
  d.e = kSeatOffsetPerPitch * d.T;
  // Every angle below divides by the tooth count; without teeth they stay 0 and no tooth space
  // is built from them.
  if (d.Z > 0) {
    const double half = 180.0 / d.Z;
    // One tooth has no rim disc: the pitch polygon's side would be the whole circle.
    const double tanHalf = TanD(half);
    if (tanHalf != 0.0) {
      const double plate =
          d.Dd >= kLargeSprocketPitchDiameter ? kLargeRimDiscPlateFactor : kRimDiscPlateFactor;
      d.Dc = d.T / tanHalf - plate * d.H;
    }
    d.alpha = kSeatAngle - kSeatAngleTeeth / d.Z;
    d.beta = kFlankAngle - kFlankAngleTeeth / d.Z;
    d.phi = 90 - half - (d.alpha + d.beta);
    d.r2 = (kFlankCentreDistance * CosD(d.beta) + kHeadCentreDistance * CosD(d.phi) -
            kHeadRadiusReduction) *
               d.D1 -
           kHeadRadiusAllowance;
    d.HeadOffset = {-kHeadCentreDistance * d.D1 * CosD(half),
                    -kHeadCentreDistance * d.D1 * SinD(half)};
  }
  d.FlankOffset = {kFlankCentreDistance * d.D1 * SinD(d.alpha),
                   kFlankCentreDistance * d.D1 * CosD(d.alpha)};
  return d;
}

std::optional<TSprocketTooth> PlanSprocketTooth(const TSprocketData& d) {
  if (d.Z < 1 || !(d.r > 0) || !(d.r1 > 0) || !(d.r2 > 0) || !(d.De > 0)) return std::nullopt;
  if (!AllFinite({d.Dd, d.De, d.Di, d.T, d.D1})) return std::nullopt;
  TSprocketTooth t;
  t.Data = d;
  t.Cs = {-d.e / 2, 0};
  t.SeatLow = {t.Cs.x, t.Cs.y - d.r};
  t.Bottom = {0, -(d.Dd - d.Di) / 2};
  t.SeatEnd = {-d.e / 2, -(d.Dd - d.Di) / 2};
  t.Cf = Add(t.Cs, d.FlankOffset);
  // The seat circle lies inside the flank circle and touches it (their radii differ by the
  // centres' distance 0.8 d1): the touch is r beyond Cs on the way from Cf through Cs. Taken
  // from the construction, because an intersection of two touching circles found in floating
  // point may as well miss.
  t.J = {t.Cs.x - d.r * SinD(d.alpha), t.Cs.y - d.r * CosD(d.alpha)};
  t.J2 = Turned(t.J, t.Cf, -d.beta);
  t.Ct = Add(t.Cs, d.HeadOffset);
  // The straight flank runs at 90 + 180/Z + phi = 180 - (alpha + beta) degrees, along the flank
  // arc's tangent at J2; the touch on the head circle that faces the tooth space is the first.
  Pt far;
  host::TanLineAngCircle(t.Ct.x, t.Ct.y, d.r2, 90 + 180.0 / d.Z + d.phi, t.T2, far);
  // The head arc ends on the tip circle; the first point lies right of the way up from the
  // sprocket centre to Ct, next to the tooth space.
  const Pt o{0, -d.Dd / 2};
  int count = 0;
  double xs[2], ys[2];
  host::IntersectCirCir(o.x, o.y, d.De / 2, t.Ct.x, t.Ct.y, d.r2, count, xs, ys);
  if (count == 0) return std::nullopt;
  t.W = {xs[0], ys[0]};
  t.W2 = Turned(Mirror(t.W), o, 360.0 / d.Z);
  if (!AllFinite({t.Cs, t.Cf, t.Ct, t.SeatLow, t.Bottom, t.J, t.J2, t.T2, t.W, t.W2}))
    return std::nullopt;
  return t;
}

GroupRef DrawSprocketTeeth(const TSprocketTooth& t) {
  const TSprocketData& d = t.Data;
  // The tooth space is built about the roller seated at the top of the pitch circle.
  host::Mtr(0, d.Dd / 2, /*angle=*/0, /*scale=*/1);
  const GroupRef tooth = host::NewGroup(/*temporary=*/0);
  Segment(t.SeatLow, t.Bottom);
  Arc(t.Cs, d.r, t.J, t.SeatEnd, /*direction=*/1);
  Arc(t.Cf, d.r1, t.J, t.J2, /*direction=*/-1);
  Segment(t.J2, t.T2);
  Arc(t.Ct, d.r2, t.T2, t.W, /*direction=*/1);
  host::EndGroup();
  // The right half of the tooth space is the left one mirrored about the roller's vertical.
  host::AddObjGroup(tooth, host::tvSymmetryObj(tooth, 0, 0, 0, 1, /*copy=*/1));
  // The tip land of the tooth on the counter-clockwise side.
  host::AddObjGroup(tooth, Arc({0, -d.Dd / 2}, d.De / 2, t.W, t.W2, /*direction=*/1));
  host::DeleteMtr();
  return TurnedCopies(tooth, d.Z);
}

// ---- toothed-belt pulley ----------------------------------------------------------------------

int32_t ToothedPulleyNo(const core::TShaftElement& element) {
  const core::TParamValues words = core::ParseParamText(element.Text);
  return core::TextToInt(words[2].AsText());
}

TToothedPulleyData ReadToothedPulleyData(const core::TShaftElement& element, int32_t treeIndex,
                                         int32_t pulleyNo, bool withPitch) {
  const std::string path =
      gears::WriteCalcDataFile(gears::CalcFile::ToothedBeltPulley, treeIndex, element.CalcLines);
  const gears::CalcDataReader data(path);
  TToothedPulleyData d;
  if (pulleyNo == 0 || pulleyNo == 1) {
    const std::string n = pulleyNo == 0 ? "1" : "2";
    d.Z = core::TextToInt(data.ReadText("Z" + n, "0"));
    if (withPitch) d.Dp = data.ReadReal("D" + n);
    d.Da = data.ReadReal("Da" + n);
    d.Df = data.ReadReal("Df" + n);
  }
  d.Sh = data.ReadReal("Sh");
  d.Gamma = data.ReadReal("Gamma");
  return d;
}

std::optional<TPulleyTooth> PlanPulleyTooth(const TToothedPulleyData& d) {
  if (d.Z < 1 || !(d.Da > 0) || !(d.Df > 0)) return std::nullopt;
  if (!AllFinite({d.Da, d.Df, d.Sh, d.Gamma})) return std::nullopt;
  TPulleyTooth t;
  t.Data = d;
  int count = 0;
  double xs[2], ys[2];
  // The vertical x = Sh/2 upwards: its first point is the upper one.
  host::IntersectCirLin(0, 0, d.Da / 2, d.Sh / 2, 0, /*a=*/90, count, xs, ys);
  if (count == 0) return std::nullopt;
  t.P = {xs[0], ys[0]};
  host::IntersectCirLin(0, 0, d.Df / 2, t.P.x, t.P.y, 90 + d.Gamma / 2, count, xs, ys);
  if (count == 0) return std::nullopt;
  // The flank's foot is the root point nearer to the tip corner.
  const int nearer = count == 2 && host::DistancePntPnt(t.P.x, t.P.y, xs[1], ys[1]) <
                                       host::DistancePntPnt(t.P.x, t.P.y, xs[0], ys[0])
                         ? 1
                         : 0;
  t.Q = {xs[nearer], ys[nearer]};
  const double toNext = 90 - 180.0 / d.Z;
  t.U = {d.Df / 2 * CosD(toNext), d.Df / 2 * SinD(toNext)};
  if (!AllFinite({t.P, t.Q, t.U})) return std::nullopt;
  return t;
}

GroupRef DrawPulleyTeeth(const TPulleyTooth& t) {
  const TToothedPulleyData& d = t.Data;
  const Pt o{0, 0};
  const GroupRef tooth = host::NewGroup(/*temporary=*/0);
  Arc(o, d.Da / 2, Mirror(t.P), t.P, /*direction=*/-1);
  Segment(t.P, t.Q);
  Segment(Mirror(t.P), Mirror(t.Q));
  Arc(o, d.Df / 2, t.Q, t.U, /*direction=*/-1);
  Arc(o, d.Df / 2, Mirror(t.Q), Mirror(t.U), /*direction=*/1);
  host::EndGroup();
  return TurnedCopies(tooth, d.Z);
}

}  // namespace sections
