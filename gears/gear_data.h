// TGearExc and TGearInc: one gear of a pair read from its calculation data file, its tool data,
// and its tooth flank built by the rack-cut or the shaper-cut flank class. Drawing: gear_outline.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gears/profile_types.h"
#include "host/api.h"

namespace gears {

// How the gear is cut, as the calculation data names it (letter case matters).
inline constexpr char kProcessRack[] = "kpRack";
inline constexpr char kProcessShaperCutter[] = "kpGearShaperCutter";

// Tolerance of the junction search that every caller passes, in degrees.
inline constexpr double kGearJunctionEps = 5e-7;

// One external gear of a pair. Create (the constructor) reads the file at once, so the caller
// writes it first (WriteCalcDataFile). Draw builds the flank and draws the outline in Mode.
//
// The constructor raises GearError when the file cannot be opened. BuildFlank and Draw raise it
// when the data cannot make a gear: Z outside 1 to 65535 (Z is 0 when its keys are missing or
// GearNo is neither 0 nor 1), a process kind other than "kpRack" and "kpGearShaperCutter",
// point counts outside 2 to 65535, or whatever the flank class refuses.
class TGearExc {
 public:
  // gearNo 0: gear 1 of the pair (keys ending in 1); 1: gear 2. mode: the SimpleDraw setting.
  TGearExc(std::string fileName, uint8_t gearNo, int32_t mode, int32_t nInvolute, int32_t nFillet,
           double eps);

  // Builds the flank (BuildFlank), then draws the outline; returns the result group, empty for
  // a mode outside 0 to 3.
  host::GroupRef Draw();

  void ReadCalcData();
  // Rack tool data of the basic rack: angle Alfn, addendum (Ha + C) Mn, tip radius Rof Mn,
  // pitch pi Mn, thickness half the pitch.
  void CalcRackTool();
  // The first part of Draw: the rack or shaper flank into FilletPoints, InvolutePoints and
  // RootDiameter.
  void BuildFlank();

  std::string FileName;
  uint8_t GearNo = 0;
  int32_t NInvolute = 0;
  int32_t NFillet = 0;
  double Eps = 0;
  double Mn = 0, Betn = 0, Alfn = 0, Ha = 0, Rof = 0, C = 0;
  int32_t Z = 0;
  double X = 0, Da = 0, D = 0;
  std::string KindOfProcess;
  // Rack tool data (CalcRackTool). For a shaper cutter ToolAddendum holds Fo and ToolTipRadius
  // holds Roa0 as read.
  double ToolAngle = 0, ToolAddendum = 0, ToolThickness = 0, ToolPitch = 0, ToolTipRadius = 0;
  double DeltaSno = 0, Dao = 0;
  int32_t Zo = 0;
  int32_t Mode = 0;
  double RootDiameter = 0;
  std::vector<TProfilePoint> FilletPoints;
  std::vector<TProfilePoint> InvolutePoints;
};

// One internal gear of a pair: as TGearExc, without rack tool data (an internal gear is cut by
// a shaper cutter only, which is also its default process kind). Its flank, computed with the
// sign -1, lies at x < 0 of the +Y tooth axis. "kpRack" raises GearError in BuildFlank.
class TGearInc {
 public:
  TGearInc(std::string fileName, uint8_t gearNo, int32_t mode, int32_t nInvolute, int32_t nFillet,
           double eps);

  host::GroupRef Draw();

  void ReadCalcData();
  void BuildFlank();

  std::string FileName;
  uint8_t GearNo = 0;
  int32_t NInvolute = 0;
  int32_t NFillet = 0;
  double Eps = 0;
  double Mn = 0, Betn = 0, Alfn = 0, Ha = 0, Rof = 0, C = 0;
  int32_t Z = 0;
  double X = 0, Da = 0, D = 0;
  std::string KindOfProcess;
  double DeltaSno = 0, Dao = 0;
  int32_t Zo = 0;
  double Fo = 0, Roa0 = 0;
  int32_t Mode = 0;
  double RootDiameter = 0;
  std::vector<TProfilePoint> FilletPoints;
  std::vector<TProfilePoint> InvolutePoints;
};

}  // namespace gears
