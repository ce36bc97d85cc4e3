// Gear outlines: tooth 0's flank mirrored about the Y axis and turned by the angular pitch into
// the whole gear, the simplified gear, the fragment or one tooth space, through the host's
// curves, copies, mirrors and groups.
#include "gears/gear_outline.h"

#include "core/budget.h"
#include "gears/calc_data.h"
#include "gears/errors.h"
#include "gears/gear_data.h"

namespace gears {
namespace {

using host::GroupRef;
using host::HostRef;

struct Pt {
  double x = 0;
  double y = 0;
};

// The point turned about the origin by angle degrees (counter-clockwise).
Pt Turned(Pt p, double angle) {
  Pt r;
  host::Rotate(p.x, p.y, 0, 0, angle, r.x, r.y);
  return r;
}

Pt MirrorPoint(Pt p) {
  return {-p.x, p.y};
}

// A copy mirrored about the Y axis; of a group, a new group of the copies. Made while a group
// is open, the copy joins it.
HostRef Mirror(HostRef object) {
  return host::tvSymmetryObj(object, 0, 0, 0, 1, /*copy=*/1);
}

// A copy turned about the origin, without shift or scaling.
HostRef TurnedCopy(HostRef object, double angle) {
  return host::tvCopyObj(object, 0, 0, 0, 0, /*scale=*/1.0, angle);
}

// An arc about the origin in main-line style; direction 1 counter-clockwise, -1 clockwise.
HostRef Arc(double r, Pt from, Pt to, int32_t direction) {
  return host::ArcByPoint(0, 0, r, from.x, from.y, to.x, to.y, direction, host::linestyle::kMain);
}

// The drawing of one outline. s is the side's sign: every turn and arc direction that differs
// between an external gear and an internal one is written with it.
class OutlineDrawer {
 public:
  explicit OutlineDrawer(const GearOutlineInput& in)
      : in_(in),
        s_(static_cast<double>(in.side)),
        dir_(static_cast<int32_t>(in.side)),
        p_(360.0 / in.Z),
        F_{in.fillet.back().x, in.fillet.back().y},
        T_{in.involute.back().x, in.involute.back().y},
        rTip_(in.Da / 2),
        rRoot_(in.df / 2) {}

  // Mode 0: tooth 0's group (both flanks, tip arc, the root arc to the next tooth at +p for an
  // external gear or -p for an internal one), Z - 1 turned copies, each of the previous one.
  void Full(GroupRef result) const {
    GroupRef g = host::NewGroup(0);
    Mirror(DrawFlankCurve(in_.fillet));
    Mirror(DrawFlankCurve(in_.involute));
    host::EndGroup();
    host::AddObjGroup(g, Arc(rTip_, T_, MirrorPoint(T_), dir_));
    host::AddObjGroup(g, Arc(rRoot_, MirrorPoint(F_), Turned(F_, s_ * p_), dir_));
    host::AddObjGroup(result, g);
    for (int32_t k = 1; k < in_.Z; ++k) {
      g = TurnedCopy(g, p_);
      host::AddObjGroup(result, g);
    }
    ReferenceCircle(result);
  }

  // Mode 1: tooth 0, the flanks of its two neighbours that face it, the root arcs between, and
  // the tip circle's far side from one neighbour's tip round to the other's.
  void Simplified(GroupRef result) const {
    const GroupRef g = host::NewGroup(0);
    DrawFlankCurve(in_.fillet);
    DrawFlankCurve(in_.involute);
    host::EndGroup();
    host::AddObjGroup(g, TurnedCopy(g, s_ * p_));
    host::AddObjGroup(g, Arc(rRoot_, MirrorPoint(F_), Turned(F_, s_ * p_), dir_));
    host::AddObjGroup(g, Mirror(g));
    host::AddObjGroup(g, Arc(rTip_, T_, MirrorPoint(T_), dir_));
    const Pt t = Turned(T_, s_ * p_);
    host::AddObjGroup(g, Arc(rTip_, MirrorPoint(t), t, -dir_));
    host::AddObjGroup(result, g);
    ReferenceCircle(result);
  }

  // Mode 2: tooth 0 and the tooth at -p with the root arc of their space, turned by +p/2 so
  // that the space is centred on +Y, closed between the two outer root ends by a thin line that
  // bulges by (Da - df)/2 (towards the centre of an external gear, away from an internal one's).
  void Fragment(GroupRef result) const {
    const HostRef f = DrawFlankCurve(in_.fillet);
    const HostRef i = DrawFlankCurve(in_.involute);
    const HostRef tip = Arc(rTip_, T_, MirrorPoint(T_), dir_);
    // From tooth 0's root end facing the tooth at -p to that tooth's root end facing tooth 0.
    const Pt rootStart{s_ * F_.x, F_.y};
    const HostRef root = Arc(rRoot_, rootStart, Turned(MirrorPoint(rootStart), -p_), -1);

    const GroupRef g = host::NewGroup(1);
    host::AddObjGroup(g, f);
    host::AddObjGroup(g, i);
    Mirror(f);
    Mirror(i);
    host::EndGroup();
    host::AddObjGroup(g, tip);
    host::AddObjGroup(g, TurnedCopy(g, -p_));
    host::AddObjGroup(g, root);

    const GroupRef h = host::NewGroup(1);
    host::EndGroup();
    host::AddObjGroup(h, TurnedCopy(g, p_ / 2));
    host::DeleteObj(g);

    const Pt b = Turned(F_, -s_ * p_ / 2);
    const double depth = in_.Da - in_.df;
    host::Bezier(/*closed=*/0, host::linestyle::kMain);
    host::Point(b.x, b.y, /*kind=*/3);
    host::Point(b.x / 2, b.y - depth / 3, /*kind=*/3);
    host::Point(0, b.y - depth / 2, /*kind=*/3);
    host::Point(-b.x / 2, b.y - depth / 3, /*kind=*/3);
    host::Point(-b.x, b.y, /*kind=*/3);
    const HostRef breakLine = host::EndObj();
    host::AddObjGroup(h, breakLine);

    host::CurveStyleBlock style{};
    host::GetObjParam(breakLine, &style, sizeof style, host::kParamRecord);
    style.style = host::linestyle::kThin;
    host::SetObjParam(breakLine, &style, sizeof style, host::kParamRecord);

    host::StoreTmpGroup(h);
    host::AddObjGroup(result, h);
  }

  // Mode 3: the space between tooth 0 and the tooth at -p (external) or +p (internal): tooth
  // 0's computed flank, the root and tip arcs across the space, and the facing flank of the
  // neighbour.
  void ToothSpace(GroupRef result) const {
    const GroupRef g = host::NewGroup(0);
    DrawFlankCurve(in_.fillet);
    DrawFlankCurve(in_.involute);
    host::EndGroup();
    const GroupRef h = host::NewGroup(0);
    host::EndGroup();
    host::AddObjGroup(h, Mirror(g));
    host::AddObjGroup(g, Arc(rRoot_, F_, Turned(MirrorPoint(F_), -s_ * p_), -dir_));
    host::AddObjGroup(g, Arc(rTip_, T_, Turned(MirrorPoint(T_), -s_ * p_), -dir_));
    host::AddObjGroup(g, TurnedCopy(h, -s_ * p_));
    host::DeleteObj(h);
    host::AddObjGroup(result, g);
  }

 private:
  void ReferenceCircle(GroupRef result) const {
    host::AddObjGroup(result, host::Circle(0, 0, in_.D / 2, host::linestyle::kAxis));
  }

  const GearOutlineInput& in_;
  double s_;
  int32_t dir_;
  double p_;  // angular pitch, degrees
  Pt F_;      // root end of the computed flank
  Pt T_;      // tip end of the computed flank
  double rTip_;
  double rRoot_;
};

}  // namespace

HostRef DrawFlankCurve(std::span<const TProfilePoint> points) {
  host::Bezier(/*closed=*/0, host::linestyle::kMain);
  for (const TProfilePoint& q : points) host::Point(q.x, q.y, /*kind=*/1);
  return host::EndObj();
}

GroupRef DrawGearOutline(const GearOutlineInput& input) {
  Require(input.Z >= 1, "gear outline: no teeth");
  Require(input.fillet.size() >= 2, "gear outline: fillet of fewer than 2 points");
  Require(input.involute.size() >= 2, "gear outline: involute of fewer than 2 points");
  const GroupRef result = host::NewGroup(0);
  host::EndGroup();
  const OutlineDrawer drawer(input);
  switch (input.mode) {
    case kOutlineFull:
      drawer.Full(result);
      break;
    case kOutlineSimplified:
      drawer.Simplified(result);
      break;
    case kOutlineFragment:
      drawer.Fragment(result);
      break;
    case kOutlineToothSpace:
      drawer.ToothSpace(result);
      break;
    default:  // any other SimpleDraw value (an open integer, not an enum) draws nothing
      break;
  }
  return result;
}

GroupRef DrawExternalGearElement(const std::vector<std::string>& calcLines, int32_t treeIndex,
                                 int32_t word12, double word13,
                                 const core::TGenerateConfig& config) {
  // Compared as it stands: a fraction such as 0.4 names the internal pair, never rounded to 0.
  const int32_t pairFile = word13 == 0.0 ? 0 : 1;
  const std::string path = WriteCalcDataFile(ExternalGearCalcFile(pairFile), treeIndex, calcLines);
  TGearExc gear(path, static_cast<uint8_t>(word12), config.SimpleDraw, config.CalcPoint_Count,
                config.CalcPoint_Count, kGearJunctionEps);
  core::CheckGearOutlineBudget(config.CalcPoint_Count, gear.Z, gear.Mode);
  const GroupRef group = gear.Draw();
  host::tvRefreshActiveWindow();
  return group;
}

GroupRef DrawInternalGearElement(const std::vector<std::string>& calcLines, int32_t treeIndex,
                                 int32_t word12, const core::TGenerateConfig& config) {
  const std::string path = WriteCalcDataFile(CalcFile::InternalGear, treeIndex, calcLines);
  TGearInc gear(path, static_cast<uint8_t>(word12), config.SimpleDraw, config.CalcPoint_Count,
                config.CalcPoint_Count, kGearJunctionEps);
  core::CheckGearOutlineBudget(config.CalcPoint_Count, gear.Z, gear.Mode);
  const GroupRef group = gear.Draw();
  host::tvRefreshActiveWindow();
  return group;
}

}  // namespace gears
