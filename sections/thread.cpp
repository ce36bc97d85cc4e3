// Thread sections: each form's words and tables, the thread's range on its carrier, the
// undercut's say on the drawn diameter, and the outer and inner classes' outlines and hatches.
#include "sections/thread.h"

#include "core/standard_table.h"

namespace sections {
namespace {

// Thread factors of the minor diameter.
constexpr double kMetricFactor = 0.54126;
constexpr double kPipeFactor = 0.640327;
constexpr double kTrapezoidalFactor = 0.5;
constexpr double kRoundFactor = 0.5;

// The ArcByPoint direction that runs from (0, r) counter-clockwise through (-r, 0) and (0, -r)
// to (r, 0): three quarters, open in the quarter x > 0, y > 0.
constexpr int32_t kCounterClockwise = 1;

bool HasUndercut(ThreadForm form) {
  switch (form) {
    case ThreadForm::Metric:
    case ThreadForm::Pipe:
    case ThreadForm::Trapezoidal:
      return true;
    case ThreadForm::Round:
      return false;
  }
  return false;
}

// Main circle, and the three-quarter arc of radius r unless the cut lies in the undercut.
HostRef ThreadOutline(const TThreadCut& cut, double arcRadius) {
  const GroupRef group = host::NewGroup(0);
  host::Circle(0, 0, cut.DrawnDiameter / 2, host::linestyle::kMain);
  if (!cut.InUndercut) ThreeQuarterArc(arcRadius);
  host::EndGroup();
  return group;
}

}  // namespace

HostRef ThreeQuarterArc(double r) {
  return host::ArcByPoint(0, 0, r, /*x1=*/0, /*y1=*/r, /*x2=*/r, /*y2=*/0, kCounterClockwise,
                          host::linestyle::kThin);
}

double ThreadFactor(ThreadForm form) {
  switch (form) {
    case ThreadForm::Metric:
      return kMetricFactor;
    case ThreadForm::Pipe:
      return kPipeFactor;
    case ThreadForm::Trapezoidal:
      return kTrapezoidalFactor;
    case ThreadForm::Round:
      return kRoundFactor;
  }
  return kMetricFactor;
}

ThreadWordIndexes ThreadWordsOf(ThreadForm form) {
  switch (form) {
    case ThreadForm::Metric:
      return {0, 1, 3, 7, 8, 9};
    case ThreadForm::Pipe:
      return {0, -1, 1, 5, -1, 7};
    case ThreadForm::Trapezoidal:
      return {0, 1, 3, 7, -1, -1};
    case ThreadForm::Round:
      return {0, -1, 1, -1, -1, -1};
  }
  return {0, -1, 1, -1, -1, -1};
}

void ReadPitchTable(ThreadForm form, double d, double& pitch, std::string* designation) {
  core::TStandardLookup lookup;
  lookup.FileName = std::string(form == ThreadForm::Pipe ? core::stdtable::kPipeThreads
                                                         : core::stdtable::kRoundThreads);
  lookup.Matches = [d](const core::TTableRow& row) { return core::KeyEquals(row, "D", d); };
  lookup.Read = [&pitch, designation](const core::TTableRow& row) {
    pitch = row.FieldAsFloat("P");
    if (designation != nullptr) *designation = row.FieldAsString("DC");
  };
  core::ReadStandardTable(lookup);
}

TThreadData ReadThreadData(ThreadForm form, bool inner, const TParamValues& params,
                           const TParamValues& carrierParams) {
  const auto word = [&params](int i) -> const core::TParamValue& {
    return params[static_cast<size_t>(i)];
  };
  const ThreadWordIndexes w = ThreadWordsOf(form);
  TThreadData t;
  t.Form = form;
  t.Inner = inner;
  t.Length = word(w.length).AsReal();
  if (w.pitch >= 0) t.Pitch = word(w.pitch).AsReal();
  t.EndCode = word(w.endCode).AsInteger();
  if (w.undercutSwitch >= 0) t.UndercutOn = word(w.undercutSwitch).AsReal() != 0.0;
  if (w.undercutType >= 0) t.UndercutType = word(w.undercutType).AsInteger();
  if (w.undercutVariant >= 0) t.UndercutVariant = word(w.undercutVariant).AsInteger();
  t.NominalDiameter = carrierParams[1].AsReal();
  if (w.pitch < 0)
    ReadPitchTable(form, t.NominalDiameter, t.Pitch, form == ThreadForm::Pipe ? &t.DC : nullptr);
  t.MinorDiameter = t.NominalDiameter - 2 * t.Pitch * ThreadFactor(form);
  return t;
}

bool CutInThread(const TThreadData& t, const TShaftElement& carrier, double cut) {
  double lo = 0.0, hi = 0.0;
  if (t.EndCode == kThreadAtCarrierStart) {
    lo = carrier.X1;
    hi = carrier.X1 + t.Length;
  } else if (t.EndCode == kThreadAtCarrierEnd) {
    lo = carrier.X2 - t.Length;
    hi = carrier.X2;
  }
  return lo < cut && cut < hi;
}

TThreadCut ThreadCutAt(const TThreadData& t, const TShaftElement& carrier, double cut,
                       TUndercutRecord& undercut) {
  TThreadCut result;
  result.DrawnDiameter = t.Inner ? t.MinorDiameter : t.NominalDiameter;
  if (!HasUndercut(t.Form) || !t.UndercutOn) return result;

  TUndercutKey key;
  key.Form = t.Form;
  key.Inner = t.Inner;
  key.Pitch = t.Pitch;
  key.DC = t.DC;
  key.Type = t.Form == ThreadForm::Metric ? t.UndercutType : kUndercutType1;
  key.Variant = t.Form == ThreadForm::Trapezoidal ? kVariantNormal : t.UndercutVariant;
  key.Diameter = t.NominalDiameter;
  // Without a row the profile would degenerate (lines through the axis, radii 0): the thread
  // shows its plain section, as with the switch off.
  if (ReadUndercutTable(key, undercut) != UndercutRead::Taken) return result;

  const std::optional<double> z = UndercutZ(t.EndCode, carrier.X1, carrier.X2, cut);
  if (!z) return result;
  const std::optional<double> d =
      UndercutProfileDiameter(undercut, key.Type, t.Inner, t.MinorDiameter, *z);
  if (!d) return result;
  result.DrawnDiameter = *d;
  result.InUndercut = true;
  return result;
}

// ---- TThreadOutSection --------------------------------------------------------------------------

TThreadOutSection::TThreadOutSection(TSectionLineParam& line, const TGenerateConfig& config,
                                     const TShaftElement* element, const TShaftElement* carrier,
                                     double& runningX, ThreadForm form)
    : TOuterSection(line, config, element, carrier, runningX, OuterFrame::Feature) {
  ParseCarrier();
  T = ReadThreadData(form, /*inner=*/false, Params, CarrierParams);
  Compute();
  Finish();
}

void TThreadOutSection::Compute() {
  ReadMainViewScale();
  if (Line.OuterDrawn == 1) return;
  // A thread outside any carrier has no place along the axis.
  if (Carrier == nullptr) return;
  if (!CutInThread(T, *Carrier, Line.CutX)) return;
  // A pitch too coarse for the carrier leaves no minor diameter: no thread, and the carrier,
  // visited next, draws its plain section.
  if (!MakesFigure(T.MinorDiameter)) return;
  cut_ = ThreadCutAt(T, *Carrier, Line.CutX, Undercut);
  DrawAndAdvance(SectionSize::Of(cut_.DrawnDiameter));
}

HostRef TThreadOutSection::DrawOutline() {
  return ThreadOutline(cut_, T.MinorDiameter / 2);
}

void TThreadOutSection::DrawHatch() {
  HatchOuter(CircleHatchPlan(cut_.DrawnDiameter));
}

// ---- TThreadIntSection --------------------------------------------------------------------------

TThreadIntSection::TThreadIntSection(TSectionLineParam& line, const TGenerateConfig& config,
                                     const TShaftElement* element, const TShaftElement* carrier,
                                     ThreadForm form)
    : TInnerSection(line, config, element, carrier) {
  ParseCarrier();
  T = ReadThreadData(form, /*inner=*/true, Params, CarrierParams);
  Compute();
  Finish();
}

void TThreadIntSection::Compute() {
  if (!SectionOpen()) return;
  if (Carrier == nullptr) return;
  if (!CutInThread(T, *Carrier, Line.CutX)) return;
  // No minor diameter: no thread, and the carrier bore draws its plain circle.
  if (!MakesFigure(T.MinorDiameter)) return;
  cut_ = ThreadCutAt(T, *Carrier, Line.CutX, Undercut);
  DrawInner();
}

HostRef TThreadIntSection::DrawOutline() {
  return ThreadOutline(cut_, T.NominalDiameter / 2);
}

void TThreadIntSection::DrawHatch() {
  Rehatch({0.0, cut_.DrawnDiameter / 2 + kBoreHatchOffset});
}

}  // namespace sections
