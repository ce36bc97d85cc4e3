// Placing a new section or end view: with the cursor, a phantom of the result following it, or
// straight onto the place where the earlier result of the same line or side stood.
#include "core/dictionary.h"
#include "core/placement_parts.h"
#include "core/trelvo_researcher.h"

namespace core {

using namespace host;
using placement::ViewPoint;

namespace {

// Moves `moved` so that its anchor (where it stands now, main view coordinates) lands on the
// target; the shaft's system is popped for the move, so both are in the main view's system.
void MoveAnchor(HostRef moved, ViewPoint anchor, ViewPoint target) {
  MoveObj(moved, target.x - anchor.x, target.y - anchor.y);
}

// The earlier place in the main view's own system: a sheet view's origin taken back from the
// sheet, or the centre of an axis line given in the shaft's system. The main view is current.
ViewPoint EarlierPlace(const TShaftParam& shaft, double x, double y, uint8_t inOwnView) {
  if (inOwnView == 1) {
    ViewPoint p;
    SheetToView(x, y, p.x, p.y);
    return p;
  }
  return placement::ShaftToMainView(shaft, x, y);
}

// Opens the view that holds `ref` (the current view for 0) and tells whether one of its macro
// objects carries the value.
bool ViewHoldsMacroWithValue(HostRef ref, int32_t value) {
  OpenView(GetViewNumber(ref));
  TTrelvoObjResearcher macros;
  macros.Collect(objtype::kMacro, placement::kMaxCollected, /*parent=*/0);
  for (uint16_t k = 0; k < macros.Count(); ++k) {
    int32_t found = 0;
    if (placement::ResultAttrValue(macros.Item(k), found) && found == value) return true;
  }
  return false;
}

GroupRef TemporaryGroupOf(HostRef object) {
  const GroupRef tmp = NewGroup(/*temporary=*/1);
  EndGroup();
  AddObjGroup(tmp, object);
  return tmp;
}

}  // namespace

void PlaceSection(int lineIndex, const TSectionLineParam& current, const TShaftParam& shaft,
                  const TGenerateConfig& config, const TOldResults& oldResults) {
  const bool newView = config.CreateNewView == 1;
  const HostRef result =
      config.UnitElemSectionsToMacro == 1 ? current.SectionMacro : current.SectionGroup;
  // What moves: the section's own sheet view, or the section itself in the shaft's view.
  const HostRef moved = newView ? current.SectionView : result;
  const GroupRef tmp = TemporaryGroupOf(moved);
  const std::string prompt = placement::CutPrompt(TranslateText(kSectionPrompt) +
                                                  current.Designation + "-" + current.Designation);
  // Where the section stands now: its sheet view's origin stands at CentreX beside the shaft's
  // origin; in the shaft's view its centre is (CentreX, 0) of the shaft's system.
  const double centreX = current.CentreX;
  const ViewPoint anchor = newView ? ViewPoint{shaft.X + centreX, shaft.Y}
                                   : placement::ShaftToMainView(shaft, centreX, 0.0);

  const ViewNumber main = GetViewNumber(current.MainView);
  LightObj(result, 1);
  placement::EnableHostWindow(GetHWindow(), true);

  if (config.VarPositionSection == 0) {
    DeleteMtr();
    placement::PlaceWithCursor(prompt, tmp, anchor, -shaft.AxisAngle);
    placement::PushShaftSystem(shaft);
  } else if (config.VarPositionSection == 2 && lineIndex >= 0 && lineIndex < kMaxSectionLines &&
             oldResults[static_cast<size_t>(lineIndex)].Remembered) {
    const TOldResult& rec = oldResults[static_cast<size_t>(lineIndex)];
    OpenView(main);
    const ViewPoint target = EarlierPlace(shaft, rec.X, rec.Y, rec.InOwnView);
    const auto moveToEarlier = [&] {
      DeleteMtr();
      MoveAnchor(moved, anchor, target);
      placement::PushShaftSystem(shaft);
    };
    // Group mode finds the new section by the name the earlier one had, macro mode by the
    // attribute value. A section found both ways, or by two macros of that value (an earlier
    // one left in place because the macros were met out of order), is moved once.
    if (GetGroup(rec.Name.c_str()) != 0) {
      moveToEarlier();
    } else if (ViewHoldsMacroWithValue(current.SectionView, rec.AttrValue)) {
      OpenView(main);
      moveToEarlier();
    }
  }

  OpenView(main);
  placement::EnableHostWindow(GetHWindow(), false);
  LightObj(result, 0);
}

void PlaceView(ViewSide side, const TShaftParam& shaft, ViewRef mainView,
               const TGenerateConfig& config, const TViewContext& context,
               const TRememberedView& remembered) {
  const bool left = side == ViewSide::Left;
  const bool newView = config.CreateNewView == 1;
  const ViewNumber main = GetViewNumber(mainView);
  ViewBlock mainBlock{};
  const double ms = GetObjParam(mainView, &mainBlock, sizeof mainBlock, kParamRecord) != 0
                        ? mainBlock.scale
                        : 1.0;
  const GroupRef whole = left ? context.WholeLeft : context.WholeRight;
  const HostRef macro = left ? context.MacroLeft : context.MacroRight;
  const HostRef sheetView = left ? context.SheetViewLeft : context.SheetViewRight;
  const HostRef moved = newView ? sheetView : (config.UnitElemSectionsToMacro == 1 ? macro : whole);
  const GroupRef tmp = TemporaryGroupOf(moved);
  const std::string prompt =
      placement::CutPrompt(TranslateText(left ? kLeftViewPrompt : kRightViewPrompt));

  // Where the view stands now: a new sheet view's origin at the distance the view's own scale
  // gives beside the shaft; in the shaft's view its centre at the side's view X of the shaft's
  // system.
  const double k = ms == 1.0 ? 1.0 : context.ViewScale / ms;
  const double diameter = left ? context.MaxDiameterLeft : context.MaxDiameterRight;
  const double sheetX =
      left ? shaft.X + shaft.Length + 0.75 * diameter * k : shaft.X - 0.75 * diameter * k;
  const double viewX = left ? context.ViewXLeft : context.ViewXRight;
  const ViewPoint anchor =
      newView ? ViewPoint{sheetX, shaft.Y} : placement::ShaftToMainView(shaft, viewX, 0.0);

  LightObj(moved, 1);
  placement::EnableHostWindow(GetHWindow(), true);

  const bool found = left ? remembered.FoundLeft : remembered.FoundRight;
  if (config.VarPositionSection == 0) {
    DeleteMtr();
    placement::PlaceWithCursor(prompt, tmp, anchor, /*phantomAngle=*/0.0);
    placement::PushShaftSystem(shaft);
  } else if (config.VarPositionSection == 2 && found) {
    // The shaft's system is left for this step.
    DeleteMtr();
    OpenView(main);
    const std::string& name = left ? remembered.NameLeft : remembered.NameRight;
    const ViewPoint target =
        EarlierPlace(shaft, left ? remembered.XLeft : remembered.XRight,
                     left ? remembered.YLeft : remembered.YRight, remembered.InOwnView);
    const int32_t value = left ? remembered.AttrValueLeft : remembered.AttrValueRight;
    // Found by its name or by its macro's value (in a new sheet view both hold), moved once.
    if (GetGroup(name.c_str()) != 0) {
      MoveAnchor(moved, anchor, target);
    } else if (ViewHoldsMacroWithValue(whole, value)) {
      OpenView(main);
      MoveAnchor(moved, anchor, target);
    }
    OpenView(main);
    placement::PushShaftSystem(shaft);
  }

  placement::EnableHostWindow(GetHWindow(), false);
  LightObj(moved, 0);
}

}  // namespace core
