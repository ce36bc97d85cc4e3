// End views of the eight thread kinds: where a thread runs out at the facing end, its view draws
// the carrier cylinder's figure with the thin three-quarter arc of the thread, in place of the
// carrier, which then draws nothing.
#pragma once

#include <cstdint>

#include "sections/thread.h"
#include "views/cylinder.h"
#include "views/view_frame.h"

namespace views {

// The thread's profile, named as the thread sections name their forms: what sets the pitch
// (metric and trapezoidal: word 1; pipe: "sh_bs018.dbf"; round: "sh_bs020.dbf"), the end-code
// word (3, or 1 where the pitch comes from a table) and the factor k of the minor diameter
// D - 2 x P x k (sections::ThreadFactor).
using ThreadProfile = sections::ThreadForm;

// The frame of the family: a replacing feature view on the outer groups (outer threads) or the
// bore groups (inner threads). The concrete classes only name their profile and contour.
class TThreadView : public TViewFrame {
 public:
  double Length = 0.0;           // L, word 0
  double Pitch = 0.0;            // P, 0 until read
  int32_t EndCode = 0;           // 2 runs out at the carrier's left end, 1 at its right end
  double NominalDiameter = 0.0;  // D, the carrier's word 1
  double MinorDiameter = 0.0;    // D - 2 x P x k

 protected:
  TThreadView(TViewContext& context, const TGenerateConfig& config, const TShaftElement& element,
              const TShaftElement* carrier, ThreadProfile profile, ViewContour contour);

 private:
  bool SpansCarrier() const;
  HostRef DrawEndFigure();

  const TShaftElement* Carrier;
  ViewContour Contour;
  TCylinderWords CarrierWords;  // the carrier's diameter and edges, read as a cylinder's
};

// One class of the family: its profile and contour fixed.
template <ThreadProfile Profile, ViewContour Side>
class TThreadViewOf : public TThreadView {
 public:
  TThreadViewOf(TViewContext& context, TGenerateConfig config, const TShaftElement& element,
                const TShaftElement* carrier)
      : TThreadView(context, config, element, carrier, Profile, Side) {}
};

using TThreadMetrOutView = TThreadViewOf<ThreadProfile::Metric, ViewContour::Outer>;  // 803, 812
using TThreadPipeOutView = TThreadViewOf<ThreadProfile::Pipe, ViewContour::Outer>;    // 814
using TThreadTrapOutView =
    TThreadViewOf<ThreadProfile::Trapezoidal, ViewContour::Outer>;                    // 816, 818
using TThreadRoundOutView = TThreadViewOf<ThreadProfile::Round, ViewContour::Outer>;  // 820
using TThreadMetrIntView = TThreadViewOf<ThreadProfile::Metric, ViewContour::Bore>;   // 804, 813
using TThreadPipeIntView = TThreadViewOf<ThreadProfile::Pipe, ViewContour::Bore>;     // 815
using TThreadTrapIntView =
    TThreadViewOf<ThreadProfile::Trapezoidal, ViewContour::Bore>;                    // 817, 819
using TThreadRoundIntView = TThreadViewOf<ThreadProfile::Round, ViewContour::Bore>;  // 821

}  // namespace views
