// Gear data: the pair's keys of the calculation data file for gear 1 or 2, the rack tool of the
// basic rack, and the flank built by the class of the process kind; Draw hands it to the outline.
#include "gears/gear_data.h"

#include <algorithm>
#include <numbers>

#include "gears/calc_data.h"
#include "gears/errors.h"
#include "gears/gear_outline.h"
#include "gears/rack_profile.h"
#include "gears/shaper_profile.h"

namespace gears {
namespace {

// Largest count the flank classes take (their counts and Z are 16-bit).
constexpr int32_t kMaxCount = 65535;

// The keys both classes share. Returns the suffix ("1" or "2") of the cutter's keys when the
// process kind is the shaper cutter, and an empty text when nothing more is to be read.
template <class Gear>
std::string ReadPairKeys(Gear& gear, const CalcDataReader& in, const char* defaultKind) {
  gear.Mn = in.ReadReal("Mn");
  gear.Betn = in.ReadReal("Betn");
  gear.Alfn = in.ReadReal("Alfn");
  gear.Ha = in.ReadReal("Ha");
  gear.Rof = in.ReadReal("Rof");
  gear.C = in.ReadReal("C");
  if (gear.GearNo != 0 && gear.GearNo != 1) return "";  // Z stays 0
  const std::string n = gear.GearNo == 0 ? "1" : "2";
  gear.Z = in.ReadInteger("Z" + n);
  gear.X = in.ReadReal("X" + n);
  gear.Da = in.ReadReal("Da" + n);
  gear.D = in.ReadReal("D" + n);
  gear.KindOfProcess = in.ReadText("KindOfProcess_" + n, defaultKind);
  if (gear.KindOfProcess != kProcessShaperCutter) return "";
  gear.Zo = in.ReadInteger("Zo" + n);
  gear.DeltaSno = in.ReadReal("DeltaSno" + n);
  gear.Dao = in.ReadReal("Dao" + n);
  return n;
}

void RequireOpened(const CalcDataReader& in, const std::string& path) {
  if (!in.Opened()) throw GearError("gear: cannot read the calculation data file " + path);
}

// The checks before the flank: the outline needs a finite pitch 360 / Z, and the flank classes
// take Z and the point counts as 16-bit numbers.
template <class Gear>
void RequireDrawable(const Gear& gear) {
  Require(gear.Z >= 1 && gear.Z <= kMaxCount, "gear: number of teeth outside 1 to 65535");
  Require(gear.NFillet >= 2 && gear.NFillet <= kMaxCount,
          "gear: fillet point count outside 2 to 65535");
  Require(gear.NInvolute >= 2 && gear.NInvolute <= kMaxCount,
          "gear: involute point count outside 2 to 65535");
}

// The profile's first NFillet and NInvolute points and its root diameter.
template <class Gear, class Profile>
void TakeFlank(Gear& gear, const Profile& profile) {
  const auto& fillet = profile.GetFillet();
  const auto& involute = profile.GetInvolute();
  gear.FilletPoints.assign(fillet.begin(),
                           fillet.begin() + std::min<size_t>(fillet.size(), gear.NFillet));
  gear.InvolutePoints.assign(involute.begin(),
                             involute.begin() + std::min<size_t>(involute.size(), gear.NInvolute));
  gear.RootDiameter = profile.GetRootDiameter();
}

template <class Gear>
void BuildShaperFlank(Gear& gear, double fo, double roa0, int8_t sign) {
  Require(gear.Zo >= 1 && gear.Zo <= kMaxCount, "gear: cutter teeth outside 1 to 65535");
  ShaperFlankInput in;
  in.Z = static_cast<uint16_t>(gear.Z);
  in.m = gear.Mn;
  in.x = gear.X;
  in.alpha = gear.Alfn;
  in.Da = gear.Da;
  in.Zo = static_cast<uint16_t>(gear.Zo);
  in.Fo = fo;
  in.Dao = gear.Dao;
  in.dSo = gear.DeltaSno;
  in.unused = gear.Rof;
  in.Eps = gear.Eps;
  in.nFil = static_cast<uint16_t>(gear.NFillet);
  in.nInv = static_cast<uint16_t>(gear.NInvolute);
  in.s = sign;
  in.rhoA0 = roa0;
  TEvolventProfile_02 profile(in);
  profile.Calculate();
  TakeFlank(gear, profile);
}

[[noreturn]] void UnknownProcess(const std::string& kind, const char* gearClass) {
  throw GearError(std::string(gearClass) + ": no flank for the process kind \"" + kind + "\"");
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TGearExc

TGearExc::TGearExc(std::string fileName, uint8_t gearNo, int32_t mode, int32_t nInvolute,
                   int32_t nFillet, double eps)
    : FileName(std::move(fileName)),
      GearNo(gearNo),
      NInvolute(nInvolute),
      NFillet(nFillet),
      Eps(eps),
      Mode(mode) {
  ReadCalcData();
}

void TGearExc::ReadCalcData() {
  const CalcDataReader in(FileName);
  RequireOpened(in, FileName);
  const std::string n = ReadPairKeys(*this, in, kProcessRack);
  if (n.empty()) return;
  ToolAddendum = in.ReadReal("Fo" + n);
  ToolTipRadius = in.ReadReal("Roa0" + n);
}

void TGearExc::CalcRackTool() {
  ToolAngle = Alfn;
  ToolAddendum = (Ha + C) * Mn;
  ToolTipRadius = Mn * Rof;
  ToolPitch = host::CosD(Alfn) * (std::numbers::pi * Mn) / host::CosD(ToolAngle);
  ToolThickness = 0.5 * ToolPitch;
}

void TGearExc::BuildFlank() {
  RequireDrawable(*this);
  if (KindOfProcess == kProcessRack) {
    CalcRackTool();
    RackFlankInput in;
    in.Z = static_cast<uint16_t>(Z);
    in.m = Mn;
    in.x = X;
    in.alphaN = Alfn;
    in.beta = Betn;
    in.Da = Da;
    in.alpha0 = ToolAngle;
    in.ha0 = ToolAddendum;
    in.s0 = ToolThickness;
    in.p0 = ToolPitch;
    in.rho0 = ToolTipRadius;
    in.Eps = Eps;
    in.nFil = static_cast<uint16_t>(NFillet);
    in.nInv = static_cast<uint16_t>(NInvolute);
    TEvolventProfile_01 profile(in);
    profile.Calculate();
    TakeFlank(*this, profile);
  } else if (KindOfProcess == kProcessShaperCutter) {
    BuildShaperFlank(*this, /*fo=*/ToolAddendum, /*roa0=*/ToolTipRadius, /*sign=*/+1);
  } else {
    UnknownProcess(KindOfProcess, "TGearExc");
  }
}

host::GroupRef TGearExc::Draw() {
  BuildFlank();
  GearOutlineInput in;
  in.side = GearSide::External;
  in.mode = Mode;
  in.Z = Z;
  in.Da = Da;
  in.D = D;
  in.df = RootDiameter;
  in.fillet = FilletPoints;
  in.involute = InvolutePoints;
  return DrawGearOutline(in);
}

// ---------------------------------------------------------------------------------------------
// TGearInc

TGearInc::TGearInc(std::string fileName, uint8_t gearNo, int32_t mode, int32_t nInvolute,
                   int32_t nFillet, double eps)
    : FileName(std::move(fileName)),
      GearNo(gearNo),
      NInvolute(nInvolute),
      NFillet(nFillet),
      Eps(eps),
      Mode(mode) {
  ReadCalcData();
}

void TGearInc::ReadCalcData() {
  const CalcDataReader in(FileName);
  RequireOpened(in, FileName);
  const std::string n = ReadPairKeys(*this, in, kProcessShaperCutter);
  if (n.empty()) return;
  Fo = in.ReadReal("Fo" + n);
  Roa0 = in.ReadReal("Roa0" + n);
}

void TGearInc::BuildFlank() {
  RequireDrawable(*this);
  // A rack cannot cut an internal gear: only the shaper cutter builds a flank.
  if (KindOfProcess != kProcessShaperCutter) UnknownProcess(KindOfProcess, "TGearInc");
  BuildShaperFlank(*this, Fo, Roa0, /*sign=*/-1);
}

host::GroupRef TGearInc::Draw() {
  BuildFlank();
  GearOutlineInput in;
  in.side = GearSide::Internal;
  in.mode = Mode;
  in.Z = Z;
  in.Da = Da;
  in.D = D;
  in.df = RootDiameter;
  in.fillet = FilletPoints;
  in.involute = InvolutePoints;
  return DrawGearOutline(in);
}

}  // namespace gears
