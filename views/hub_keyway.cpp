// The hub-keyway view: table lookup by kind, the notch outline from the bore up to its far face
// with rounded corners, and the bore arc around the rest, as one outline group.
#include "views/hub_keyway.h"

#include "core/standard_table.h"
#include "host/geometry.h"

namespace views {

using namespace host;

TSponIntView::TSponIntView(TViewContext& context, TGenerateConfig config,
                           const TShaftElement& element, const TShaftElement* carrier)
    : TViewFrame(context, config, element) {
  ParseCarrier(carrier);
  D = CarrierParams[1].AsReal();
  // The width as a number: a fractional width keeps its fraction (no detour through a text form
  // written with a decimal comma).
  b = Params[0].AsReal();
  ReadStandardTable();
  // A size with no table row has no notch: no figure, so the keyway leaves the skip flag as it
  // found it and the carrier bore, visited next, draws its own circle.
  if (RowFound) RunHubFeature(RightMerge::Plain, [this] { return DrawEndFigure(); });
  CopyBack();
}

void TSponIntView::ReadStandardTable() {
  core::TStandardLookup lookup;
  const double d = D, width = b;
  const auto readDepth = [this](const core::TTableRow& row) {
    RowFound = true;
    T1 = row.FieldAsFloat("T1");
    R = row.FieldAsFloat("R");
  };
  const auto readSegment = [this](const core::TTableRow& row) {
    RowFound = true;
    T1 = row.FieldAsFloat("T1");
    b = row.FieldAsFloat("B");
    R = row.FieldAsFloat("R");
  };
  switch (Element->Kind) {
    case 875:
    case 876:
      lookup.FileName = std::string(Element->Kind == 875 ? core::stdtable::kKeyways871
                                                         : core::stdtable::kKeyways872);
      lookup.Matches = [d, width](const core::TTableRow& row) {
        return core::InRange(row, "DMIN", "DMAX", d) && core::WidthPasses(row, "B", width);
      };
      lookup.Read = readDepth;
      break;
    case 877:
      lookup.FileName = std::string(core::stdtable::kSegmentKeyways);
      lookup.Matches = [d](const core::TTableRow& row) {
        return core::InRange(row, "DMIN", "DMAX", d);
      };
      lookup.Read = readSegment;
      break;
    case 878:
      lookup.FileName = std::string(core::stdtable::kSegmentKeyways);
      lookup.Matches = [d](const core::TTableRow& row) {
        return core::InRange(row, "DMIN2", "DMAX2", d);
      };
      lookup.Read = readSegment;
      break;
    default:
      // Another kind has no table: the name stays empty and the lookup ends the call, as a
      // table that cannot be opened does.
      break;
  }
  core::ReadStandardTable(lookup);
}

HostRef TSponIntView::DrawEndFigure() {
  // Where the keyway's left side meets the bore: the vertical line's first point is the upper.
  int count = 0;
  double xs[2], ys[2];
  IntersectCirLin(0, 0, D / 2, -b / 2, 0, /*a=*/90, count, xs, ys);
  // A keyway wider than the bore meets no bore wall: there is no figure to draw.
  if (count == 0) return 0;
  const double y0 = ys[0];
  const double top = D / 2 + T1;

  const GroupRef outline = NewGroup(/*temporary=*/0);
  LineSeg(-b / 2, y0, -b / 2, top - R, linestyle::kMain);
  // The corners; a radius of 0 (no row) leaves square corners and no degenerate arc.
  if (R != 0) {
    ArcByPoint(-b / 2 + R, top - R, R, -b / 2, top - R, -b / 2 + R, top, /*direction=*/-1,
               linestyle::kMain);
  }
  LineSeg(-b / 2 + R, top, b / 2 - R, top, linestyle::kMain);
  if (R != 0) {
    ArcByPoint(b / 2 - R, top - R, R, b / 2 - R, top, b / 2, top - R, /*direction=*/-1,
               linestyle::kMain);
  }
  LineSeg(b / 2, top - R, b / 2, y0, linestyle::kMain);
  EndGroup();
  // The bore around the lower side, from the notch's right side back to its left side.
  AddObjGroup(outline,
              ArcByPoint(0, 0, D / 2, b / 2, y0, -b / 2, y0, /*direction=*/-1, linestyle::kMain));
  return outline;
}

}  // namespace views
