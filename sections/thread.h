// Thread sections: metric, pipe, trapezoidal and round threads on a shaft step (outer kinds 803,
// 812, 814, 816, 818, 820) and in a bore (inner kinds 804, 813, 815, 817, 819, 821). A thread is
// a feature of its carrier; inside the thread it draws a main circle and a thin three-quarter
// arc, or the undercut profile's circle alone where the cut lies in the thread's undercut.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sections/section_frame.h"
#include "sections/thread_undercut.h"

namespace sections {

// End codes of a thread: where on its carrier it lies (and its undercut with it).
inline constexpr int32_t kThreadAtCarrierEnd = 1;    // from X2 - L to X2
inline constexpr int32_t kThreadAtCarrierStart = 2;  // from X1 to X1 + L

// The thread factor k of the minor diameter d1 = d - 2 x P x k.
double ThreadFactor(ThreadForm form);

// The thin three-quarter arc of radius r that marks a thread in a section and an end view: from
// (0, r) counter-clockwise through (-r, 0) and (0, -r) to (r, 0), open in the quarter x > 0,
// y > 0.
HostRef ThreeQuarterArc(double r);

// The word indexes a form reads; -1 where the form has no such word.
struct ThreadWordIndexes {
  int length;
  int pitch;  // -1: the pitch comes from the pipe or round table
  int endCode;
  int undercutSwitch;
  int undercutType;
  int undercutVariant;
};
ThreadWordIndexes ThreadWordsOf(ThreadForm form);

// The pitch, and the size designation when asked for (the pipe's), of the first row of the pipe
// or round table whose D equals d exactly; no row leaves them as they are. A table that cannot be
// opened ends the call.
void ReadPitchTable(ThreadForm form, double d, double& pitch, std::string* designation);

// A thread's values from its words, its carrier's diameter and the standard tables.
struct TThreadData {
  ThreadForm Form = ThreadForm::Metric;
  bool Inner = false;
  double NominalDiameter = 0.0;  // d: the carrier's word 1
  double Length = 0.0;           // L
  double Pitch = 0.0;            // P: a word, or the pipe and round tables
  int32_t EndCode = 0;
  double MinorDiameter = 0.0;  // d1
  std::string DC;              // pipe: the size designation from the pipe table
  bool UndercutOn = false;
  int32_t UndercutType = kUndercutType1;     // metric: word 8; the others type 1
  int32_t UndercutVariant = kVariantNormal;  // metric and pipe: a word; trapezoidal normal
};

// Converts the words the form uses (a word that is no number ends the call), reads the pipe or
// round table (a table that cannot be opened ends the call) and works out d1.
TThreadData ReadThreadData(ThreadForm form, bool inner, const TParamValues& params,
                           const TParamValues& carrierParams);

// The cut lies in the thread: lo < cut < hi by the end code, open at both ends.
bool CutInThread(const TThreadData& t, const TShaftElement& carrier, double cut);

// What a thread section draws at a cut inside the thread.
struct TThreadCut {
  double DrawnDiameter = 0.0;  // the main circle: d (outer), d1 (inner) or the undercut's
  bool InUndercut = false;     // no three-quarter arc
};
// Reads the undercut table when the switch is on (metric, pipe, trapezoidal) and finds the
// profile's diameter at the cut. A thread whose undercut has no usable row draws its plain
// section.
TThreadCut ThreadCutAt(const TThreadData& t, const TShaftElement& carrier, double cut,
                       TUndercutRecord& undercut);

// The outer classes: the feature frame, sized by the drawn diameter.
class TThreadOutSection : public TOuterSection {
 public:
  double DrawnDiameter() const { return cut_.DrawnDiameter; }
  bool InUndercut() const { return cut_.InUndercut; }

 protected:
  TThreadOutSection(TSectionLineParam& line, const TGenerateConfig& config,
                    const TShaftElement* element, const TShaftElement* carrier, double& runningX,
                    ThreadForm form);
  ~TThreadOutSection() = default;

 private:
  void Compute();
  HostRef DrawOutline() override;
  void DrawHatch() override;

  TThreadData T;
  TUndercutRecord Undercut;
  TThreadCut cut_;
};

// The inner classes: the minor diameter's circle (or the undercut's) drawn into the open
// section, the arc at the nominal diameter, the ring outside hatched again.
class TThreadIntSection : public TInnerSection {
 public:
  double DrawnDiameter() const { return cut_.DrawnDiameter; }
  bool InUndercut() const { return cut_.InUndercut; }

 protected:
  TThreadIntSection(TSectionLineParam& line, const TGenerateConfig& config,
                    const TShaftElement* element, const TShaftElement* carrier, ThreadForm form);
  ~TThreadIntSection() = default;

 private:
  void Compute();
  HostRef DrawOutline() override;
  void DrawHatch() override;

  TThreadData T;
  TUndercutRecord Undercut;
  TThreadCut cut_;
};

// One class per form and contour, as the kind table names them.
template <ThreadForm Form>
class TThreadOut final : public TThreadOutSection {
 public:
  TThreadOut(TSectionLineParam& line, const TGenerateConfig& config, const TShaftElement* element,
             const TShaftElement* carrier, double& runningX)
      : TThreadOutSection(line, config, element, carrier, runningX, Form) {}
};
template <ThreadForm Form>
class TThreadInt final : public TThreadIntSection {
 public:
  TThreadInt(TSectionLineParam& line, const TGenerateConfig& config, const TShaftElement* element,
             const TShaftElement* carrier)
      : TThreadIntSection(line, config, element, carrier, Form) {}
};

using TThreadMetrOutSection = TThreadOut<ThreadForm::Metric>;
using TThreadPipeOutSection = TThreadOut<ThreadForm::Pipe>;
using TThreadTrapOutSection = TThreadOut<ThreadForm::Trapezoidal>;
using TThreadRoundOutSection = TThreadOut<ThreadForm::Round>;
using TThreadMetrIntSection = TThreadInt<ThreadForm::Metric>;
using TThreadPipeIntSection = TThreadInt<ThreadForm::Pipe>;
using TThreadTrapIntSection = TThreadInt<ThreadForm::Trapezoidal>;
using TThreadRoundIntSection = TThreadInt<ThreadForm::Round>;

}  // namespace sections
