// The thread views: pitch from the words or the standard table, the minor diameter, the reach
// rule (end code or full length) and the carrier's figure with the three-quarter arc.
#include "views/thread.h"

namespace views {

using namespace host;

namespace {

// The end codes: the thread runs out at the carrier's start (left) or end (right).
constexpr int32_t kRunsOutLeft = 2;
constexpr int32_t kRunsOutRight = 1;

}  // namespace

TThreadView::TThreadView(TViewContext& context, const TGenerateConfig& config,
                         const TShaftElement& element, const TShaftElement* carrier,
                         ThreadProfile profile, ViewContour contour)
    : TViewFrame(context, config, element), Carrier(carrier), Contour(contour) {
  ParseCarrier(carrier);
  const sections::ThreadWordIndexes words = sections::ThreadWordsOf(profile);
  const bool fromTable = words.pitch < 0;
  Length = Params[static_cast<size_t>(words.length)].AsReal();
  if (!fromTable) Pitch = Params[static_cast<size_t>(words.pitch)].AsReal();
  EndCode = Params[static_cast<size_t>(words.endCode)].AsInteger();
  CarrierWords = ReadCylinderWords(CarrierParams);
  NominalDiameter = CarrierWords.D;
  if (fromTable) {
    sections::ReadPitchTable(profile, NominalDiameter, Pitch, /*designation=*/nullptr);
  }
  MinorDiameter = NominalDiameter - (2 * Pitch) * sections::ThreadFactor(profile);

  const bool reaches =
      (LeftView() ? EndCode == kRunsOutLeft : EndCode == kRunsOutRight) || SpansCarrier();
  // A pitch too coarse for the carrier leaves no minor diameter: no thread figure, and the
  // carrier draws its plain one, as where the thread does not reach the facing end.
  const bool figure = sections::MakesFigure(MinorDiameter);
  RunReplacingFeature(contour, NominalDiameter, reaches && figure, RightMerge::Plain,
                      [this] { return DrawEndFigure(); });
  CopyBack();
}

// The full-length test: a thread as long as its carrier reaches both ends (exact doubles). A
// thread without a carrier element spans nothing.
bool TThreadView::SpansCarrier() const {
  return Carrier != nullptr && Carrier->X2 - Carrier->X1 == Length;
}

HostRef TThreadView::DrawEndFigure() {
  MakeDetail();
  const TCylinderEnd& facing = LeftView() ? CarrierWords.Left : CarrierWords.Right;
  switch (Contour) {
    case ViewContour::Outer:
      // The carrier's edge circle on D, the arc at the root of the thread inside the outline.
      AddEdgeCircle(*this, NominalDiameter, facing, kInward);
      AddDetail(sections::ThreeQuarterArc(MinorDiameter / 2));
      return Circle(0, 0, NominalDiameter / 2, linestyle::kMain);
    case ViewContour::Bore:
      // The hole is the minor diameter; its chamfer widens it; the arc lies at the nominal D.
      AddEdgeCircle(*this, MinorDiameter, facing, kOutward);
      AddDetail(sections::ThreeQuarterArc(NominalDiameter / 2));
      return Circle(0, 0, MinorDiameter / 2, linestyle::kMain);
  }
  return 0;
}

}  // namespace views
