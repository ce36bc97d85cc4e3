// Gear outlines drawn from one built tooth flank in four modes (whole gear, simplified, fragment,
// one tooth space), and the road a gear section or view takes from its element to the outline.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/settings.h"
#include "gears/profile_types.h"
#include "host/api.h"

namespace gears {

// Which side of its axis the flank lies on: an external gear's computed flank is the right flank
// of tooth 0 (x > 0), an internal gear's the left one (x < 0).
enum class GearSide : int8_t { External = 1, Internal = -1 };

// The drawing modes, the SimpleDraw setting's values.
inline constexpr int32_t kOutlineFull = 0;        // every tooth and the reference circle
inline constexpr int32_t kOutlineSimplified = 1;  // tooth 0, its neighbours' flanks, tip circle
inline constexpr int32_t kOutlineFragment = 2;    // two teeth and their space, a thin break line
inline constexpr int32_t kOutlineToothSpace = 3;  // the closed outline of one tooth space

// What the outline is drawn from: the gear centre at the origin, tooth 0 centred on +Y.
struct GearOutlineInput {
  GearSide side = GearSide::External;
  int32_t mode = kOutlineFull;
  int32_t Z = 0;                            // number of teeth
  double Da = 0;                            // tip diameter
  double D = 0;                             // reference diameter
  double df = 0;                            // root diameter
  std::span<const TProfilePoint> fillet;    // junction first, root end last
  std::span<const TProfilePoint> involute;  // junction first, tip end last
};

// A flank curve: Bezier(0, 1) through the points in order, each Point(x, y, 1); the curve.
host::HostRef DrawFlankCurve(std::span<const TProfilePoint> points);

// Draws the outline in the current view and coordinate system and returns the result group
// (empty for a mode outside 0 to 3). Arcs are centred at the origin, the tip arcs of radius
// Da/2 and the root arcs of df/2, all in style 1; the reference circle has style 3 and the
// fragment's break line style 2. Raises GearError for Z below 1 or a flank array of fewer than
// 2 points.
host::GroupRef DrawGearOutline(const GearOutlineInput& input);

// The road of the gear sections and views: write the element's calculation lines to the file
// chosen by word 13 of its parameter text (external gear, kind 3: the external pair's file when
// the word as a number equals 0, else the internal pair's; the section and the view of a gear
// pass the same word, so both read the same file) or to the internal gear's file (kind 13) with
// the tree index, create TGearExc / TGearInc with gear number word 12 (its low
// byte), config.SimpleDraw, config.CalcPoint_Count for both point counts and kGearJunctionEps,
// check the drawing budget (core::CheckGearOutlineBudget) before the flank is built, draw,
// refresh the window. Returns the group that holds the outline. Raises GearError or
// std::runtime_error (file not written) when the gear cannot be drawn, core::BudgetError when
// it would draw more than the budget allows.
host::GroupRef DrawExternalGearElement(const std::vector<std::string>& calcLines, int32_t treeIndex,
                                       int32_t word12, double word13,
                                       const core::TGenerateConfig& config);
host::GroupRef DrawInternalGearElement(const std::vector<std::string>& calcLines, int32_t treeIndex,
                                       int32_t word12, const core::TGenerateConfig& config);

}  // namespace gears
