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
  OutlineDiameter = D;
  sections::ReadCentreHoleRow(D, FormLetter, Row);
  RunPlainView(ViewContour::Bore, /*diameter=*/0.0, RightMerge::Plain,
               [this] { return DrawEndFigure(); });
  CopyBack();
}

HostRef TCentHoleView::DrawEndFigure() {
  MakeDetail();
  const auto detail = [this](double diameter) {
    AddDetail(Circle(0, 0, diameter / 2, linestyle::kMain));
  };
  // The threaded forms: the hole is the thread's minor diameter, the arc marks its nominal D.
  const auto threaded = [this] {
    AddDetail(sections::ThreeQuarterArc(D / 2));
    OutlineDiameter = D - 2 * Row.P * sections::ThreadFactor(sections::ThreadForm::Metric);
  };
  switch (FormCode) {
    case 1:  // A
    case 4:  // R
    case 7:  // C
      detail(Row.D1);
      break;
    case 2:  // B
    case 8:  // E
      detail(Row.D1);
      detail(Row.D2);
      break;
    case 3:  // T
      detail(Row.D1);
      detail(Row.D3);
      break;
    case 5:  // F
      detail(Row.D1);
      detail(Row.D2);
      threaded();
      break;
    case 6:  // H
      detail(Row.D3);
      detail(Row.D2);
      detail(Row.D1);
      threaded();
      break;
    default:  // no form: the outline alone (the form code is a byte, not a closed enum)
      break;
  }
  return Circle(0, 0, OutlineDiameter / 2, linestyle::kMain);
}

}  // namespace views
