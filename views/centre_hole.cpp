// The centre-hole view: the last matching row of the table by diameter and form letter, then the
// form's detail circles and the outline, a plain bore figure.
#include "views/centre_hole.h"

#include "views/thread.h"

namespace views {

using namespace host;

TCentHoleView::TCentHoleView(TViewContext& context, TGenerateConfig config,
                             const TShaftElement& element)
    : TViewFrame(context, config, element) {
  D = Params[1].AsReal();
  // Stored as a byte: a code beyond it wraps, as the record's field does.
  FormCode = static_cast<uint8_t>(Params[3].AsInteger());
  FormLetter = sections::CentreHoleLetter(FormCode);
  Row = sections::ReadCentreHoleRow(D, FormLetter);
  OutlineDiameter = D;
  // The threaded forms: the hole is the thread's minor diameter, the arc marks its nominal D.
  const bool threaded = FormLetter == "F" || FormLetter == "H";
  if (Row && threaded) OutlineDiameter = sections::CentreHoleThreadMinor(D, *Row);
  if (HasFigure()) {
    RunPlainView(ViewContour::Bore, /*diameter=*/0.0, RightMerge::Plain,
                 [this] { return DrawEndFigure(); });
  } else {
    RunPlainBoreViewWithoutFigure();
  }
  CopyBack();
}

bool TCentHoleView::HasFigure() const {
  // No letter: the form's circles are none and the outline stands alone.
  return (FormLetter.empty() || Row.has_value()) && OutlineDiameter > 0.0;
}

HostRef TCentHoleView::DrawEndFigure() {
  MakeDetail();
  const sections::TCentreHoleRow sizes = Row.value_or(sections::TCentreHoleRow{});
  // A size the row leaves empty is no circle.
  const auto detail = [this](double diameter) {
    if (diameter > 0.0) AddDetail(Circle(0, 0, diameter / 2, linestyle::kMain));
  };
  switch (FormCode) {
    case 1:  // A
    case 4:  // R
    case 7:  // C
      detail(sizes.D1);
      break;
    case 2:  // B
    case 8:  // E
      detail(sizes.D1);
      detail(sizes.D2);
      break;
    case 3:  // T
      detail(sizes.D1);
      detail(sizes.D3);
      break;
    case 5:  // F
      detail(sizes.D1);
      detail(sizes.D2);
      AddDetail(sections::ThreeQuarterArc(D / 2));
      break;
    case 6:  // H
      detail(sizes.D3);
      detail(sizes.D2);
      detail(sizes.D1);
      AddDetail(sections::ThreeQuarterArc(D / 2));
      break;
    default:  // no form: the outline alone (the form code is a byte, not a closed enum)
      break;
  }
  return Circle(0, 0, OutlineDiameter / 2, linestyle::kMain);
}

}  // namespace views
