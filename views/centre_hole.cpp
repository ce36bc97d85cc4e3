// The centre-hole view: the last matching row of the table by diameter and form letter, then the
// form's detail circles and the outline, a plain bore figure.
#include "views/centre_hole.h"

#include <array>
#include <string_view>

#include "core/standard_table.h"
#include "views/thread.h"

namespace views {

using namespace host;

namespace {

constexpr std::array<std::string_view, 8> kFormLetters{"A", "B", "T", "R", "F", "H", "C", "E"};

}  // namespace

std::string CentreHoleFormLetter(uint8_t formCode) {
  if (formCode < 1 || formCode > kFormLetters.size()) return {};
  return std::string(kFormLetters[formCode - 1]);
}

TCentHoleView::TCentHoleView(TViewContext& context, TGenerateConfig config,
                             const TShaftElement& element)
    : TViewFrame(context, config, element) {
  D = Params[1].AsReal();
  // Stored as a byte: a code beyond it wraps, as the record's field does.
  FormCode = static_cast<uint8_t>(Params[3].AsInteger());
  FormLetter = CentreHoleFormLetter(FormCode);
  OutlineDiameter = D;
  ReadStandardTable();
  RunPlainView(ViewContour::Bore, /*diameter=*/0.0, RightMerge::Plain,
               [this] { return DrawEndFigure(); });
  CopyBack();
}

void TCentHoleView::ReadStandardTable() {
  core::TStandardLookup lookup;
  lookup.FileName = std::string(core::stdtable::kCentreHoles);
  lookup.Choice = core::RowChoice::Last;
  lookup.Matches = [this](const core::TTableRow& row) {
    return core::KeyEquals(row, "D", D) && row.FieldAsString("TYPE") == FormLetter;
  };
  lookup.Read = [this](const core::TTableRow& row) {
    D1 = row.FieldAsFloat("D1");
    D2 = row.FieldAsFloat("D2");
    D3 = row.FieldAsFloat("D3");
    L = row.FieldAsFloat("L");
    L1 = row.FieldAsFloat("L1");
    L2 = row.FieldAsFloat("L2");
    L3 = row.FieldAsFloat("L3");
    R = row.FieldAsFloat("R");
    P_TH_FH = row.FieldAsFloat("P_TH_FH");
  };
  core::ReadStandardTable(lookup);
}

HostRef TCentHoleView::DrawEndFigure() {
  MakeDetail();
  const auto detail = [this](double diameter) {
    AddDetail(Circle(0, 0, diameter / 2, linestyle::kMain));
  };
  // The threaded forms: the hole is the thread's minor diameter, the arc marks its nominal D.
  const auto threaded = [this] {
    AddDetail(sections::ThreeQuarterArc(D / 2));
    OutlineDiameter = D - 2 * P_TH_FH * sections::ThreadFactor(sections::ThreadForm::Metric);
  };
  switch (FormCode) {
    case 1:  // A
    case 4:  // R
    case 7:  // C
      detail(D1);
      break;
    case 2:  // B
    case 8:  // E
      detail(D1);
      detail(D2);
      break;
    case 3:  // T
      detail(D1);
      detail(D3);
      break;
    case 5:  // F
      detail(D1);
      detail(D2);
      threaded();
      break;
    case 6:  // H
      detail(D3);
      detail(D2);
      detail(D1);
      threaded();
      break;
    default:  // no form: the outline alone (the form code is a byte, not a closed enum)
      break;
  }
  return Circle(0, 0, OutlineDiameter / 2, linestyle::kMain);
}

}  // namespace views
