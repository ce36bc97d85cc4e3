// The sphere view: words, the flat face of a cut cap and the figure.
#include "views/sphere.h"

#include <cmath>

#include "sections/section_frame.h"

namespace views {

using namespace host;

namespace {

// Code 1 cuts the end side, 2 the start side and 3 both; with other codes neither side counts as
// cut.
bool StartCut(int32_t code) {
  return code == 2 || code == 3;
}
bool EndCut(int32_t code) {
  return code == 1 || code == 3;
}

}  // namespace

TSphereWords ReadSphereWords(const core::TParamValues& params) {
  TSphereWords words;
  words.D = params[0].AsReal();
  words.CutCode = params[1].AsInteger();
  // The end cap's height comes before the start cap's, so words 2 and 3 are easily swapped.
  words.EndCapHeight = params[2].AsReal();
  words.StartCapHeight = params[3].AsReal();
  return words;
}

// Half the chord at height h is sqrt(h * (d - h)): d = 50 and h = 10 give sqrt(400) = 20, so a
// face of 40. At h = 0 or h = d the product is 0 and there is no face.
std::optional<double> FlatFaceDiameter(double d, double h) {
  const double square = h * (d - h);
  // Written as a negation so that NaN is turned away too, which a test for square <= 0.0 would let
  // through.
  if (!(square > 0.0)) return std::nullopt;
  const double diameter = 2 * std::sqrt(square);
  if (!std::isfinite(diameter)) return std::nullopt;
  return diameter;
}

TSpheraOutView::TSpheraOutView(TViewContext& context, TGenerateConfig config,
                               const TShaftElement& element)
    : TViewFrame(context, config, element), Words(ReadSphereWords(Params)) {
  RunPlainView(ViewContour::Outer, Words.D, RightMerge::Plain, [this] { return DrawEndFigure(); });
  CopyBack();
}

HostRef TSpheraOutView::DrawEndFigure() {
  if (!sections::MakesFigure(Words.D)) return 0;
  MakeDetail();
  const bool cut = LeftView() ? StartCut(Words.CutCode) : EndCut(Words.CutCode);
  const double h = LeftView() ? Words.StartCapHeight : Words.EndCapHeight;
  if (cut) {
    if (const auto d = FlatFaceDiameter(Words.D, h)) {
      AddDetail(Circle(0, 0, *d / 2, linestyle::kMain));
    }
  }
  return Circle(0, 0, Words.D / 2, linestyle::kMain);
}

}  // namespace views
