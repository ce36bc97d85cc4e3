// Finding the earlier results of a shaft: the named groups first, then the macros that carry
// the result attribute in every view; each one is deleted (its emptied sheet view with it) and
// its place remembered.
#include <limits>
#include <vector>

#include "core/placement_parts.h"
#include "core/section_generate.h"
#include "core/trelvo_researcher.h"
#include "core/view_generate.h"

namespace core {

using namespace host;
using placement::kMaxCollected;

namespace {

// Where a deleted earlier result stood.
struct FoundPlace {
  bool remembered = false;  // false: it lay in the shaft's view without an axis line
  double x = 0.0;
  double y = 0.0;
  uint8_t inOwnView = 0;
};

// The origin of a sheet view on the sheet.
FoundPlace ViewOrigin(ViewRef view) {
  ViewBlock block{};
  GetObjParam(view, &block, sizeof block, kParamRecord);
  return {true, block.x, block.y, /*inOwnView=*/1};
}

// A sheet view left with nothing a person sees: no object at all, or only the closed contours
// that hatches were bounded by (the host keeps them as objects of the view, never drawn; a
// re-hatch leaves the old ones behind in no group, so they cannot be found from the result).
bool ViewIsEmptied(ViewRef view) {
  const int32_t count = GetViewObjCount(view);
  if (count == 0) return true;
  if (count > std::numeric_limits<uint16_t>::max()) return false;
  TTrelvoObjResearcher contours;
  return contours.Collect(objtype::kContour, static_cast<uint16_t>(count), view) == count;
}

// Deletes the named group of an earlier result and tells where it stood: a result in a view of
// its own by that view's origin (the view goes too when nothing else is left in it), one in the
// shaft's view by the centre of its axis line.
FoundPlace RemoveNamedResult(GroupRef group, ViewNumber main) {
  const TTrelvoObjResearcher researcher;
  const ViewNumber vn = GetViewNumber(researcher.First(objtype::kAny, group));
  FoundPlace place;
  if (vn != main) {
    const ViewRef view = OpenView(vn);
    place = ViewOrigin(view);
    DeleteObj(group);
    if (view != 0 && ViewIsEmptied(view)) DeleteObj(view);
    // The next result's axis line is read in the shaft's view again.
    OpenView(main);
  } else {
    double x = 0.0, y = 0.0;
    if (placement::AxisLineCentre(group, x, y)) place = {true, x, y, /*inOwnView=*/0};
    DeleteObj(group);
  }
  return place;
}

// The same for a macro found in the view numbered vn (view is 0 for the sheet).
FoundPlace RemoveMacroResult(HostRef macro, ViewRef view, ViewNumber vn, ViewNumber main) {
  FoundPlace place;
  if (vn != main) {
    OpenView(main);
    place = ViewOrigin(view);
    DeleteObj(macro);
    if (view != 0 && ViewIsEmptied(view)) DeleteObj(view);
  } else {
    double x = 0.0, y = 0.0;
    if (placement::AxisLineCentre(macro, x, y)) place = {true, x, y, /*inOwnView=*/0};
    DeleteObj(macro);
  }
  return place;
}

// Calls visit(macro, view, vn) for every macro object of every sheet view of the document and
// then of the sheet itself (view reference 0: the objects in no sheet view), each view opened
// while its macros are visited.
template <typename Visit>
void ForEachMacroInViews(Visit visit) {
  TTrelvoObjResearcher views;
  views.Collect(objtype::kView, kMaxCollected, /*parent=*/0);
  std::vector<ViewRef> passes;
  for (uint16_t k = 0; k < views.Count(); ++k) passes.push_back(views.Item(k));
  passes.push_back(0);

  TTrelvoObjResearcher macros;
  for (const ViewRef view : passes) {
    const ViewNumber vn = view != 0 ? GetViewNumber(view) : placement::kSheetNumber;
    OpenView(vn);
    macros.Collect(objtype::kMacro, kMaxCollected, /*parent=*/0);
    for (uint16_t k = 0; k < macros.Count(); ++k) visit(macros.Item(k), view, vn);
  }
}

void TurnToEarlierPlaces(TGenerateConfig& config, bool found) {
  if (config.VarPositionSection == 1 && found) config.VarPositionSection = 2;
}

}  // namespace

void RemoveOldResults(const TShaftParam& shaft, const std::string& shaftIdText, ViewRef mainView,
                      TGenerateConfig& config, TOldResults& oldResults) {
  const ViewNumber main = GetViewNumber(mainView);
  bool found = false;

  // Stage A: the names Id_0, Id_1, ... in turn; the first missing one ends the search.
  int r = 0;
  std::string name;
  for (int n = 0;; ++n) {
    name = shaftIdText + "_" + std::to_string(n);
    const GroupRef group = GetGroup(name.c_str());
    if (group == 0) break;
    const FoundPlace place = RemoveNamedResult(group, main);
    // Results beyond the slots are deleted without being remembered.
    if (place.remembered && r < kMaxSectionLines) {
      placement::Remember(oldResults, r, name, TShaftSectionGenerate::SectionAttrValue(shaft.Id, n),
                          place.x, place.y, place.inOwnView);
      ++r;
      found = true;
    }
    TurnToEarlierPlaces(config, found);
  }

  // Stage B: macros whose value is Id + r; r moves on only after a match, so the macros must be
  // met in the order of their line indices. Its records go from slot 0 over stage A's.
  r = 0;
  found = false;
  ForEachMacroInViews([&](HostRef macro, ViewRef view, ViewNumber vn) {
    int32_t value = 0;
    if (!placement::ResultAttrValue(macro, value)) return;
    // Compared wide: past the slots the value sought may lie beyond 32 bits and match nothing.
    if (int64_t{value} != int64_t{shaft.Id} + r) return;
    const FoundPlace place = RemoveMacroResult(macro, view, vn, main);
    if (place.remembered) {
      placement::Remember(oldResults, r, name, value, place.x, place.y, place.inOwnView);
      found = true;
    }
    TurnToEarlierPlaces(config, found);
    ++r;
  });
  OpenView(main);
}

void RemoveOldViews(ViewSide side, const TShaftParam& shaft, const std::string& shaftIdText,
                    ViewRef mainView, TGenerateConfig& config, TRememberedView& remembered) {
  const bool left = side == ViewSide::Left;
  const std::string name = shaftIdText + (left ? kLeftViewSuffix : kRightViewSuffix);
  const int32_t value =
      ResultAttrValueOf(shaft.Id, left ? kLeftViewAttrOffset : kRightViewAttrOffset);
  const auto keep = [&](const FoundPlace& place) {
    if (!place.remembered) return;
    (left ? remembered.NameLeft : remembered.NameRight) = name;
    (left ? remembered.AttrValueLeft : remembered.AttrValueRight) = value;
    (left ? remembered.XLeft : remembered.XRight) = place.x;
    (left ? remembered.YLeft : remembered.YRight) = place.y;
    remembered.InOwnView = place.inOwnView;
    (left ? remembered.FoundLeft : remembered.FoundRight) = true;
    TurnToEarlierPlaces(config, true);
  };

  // The run has not pushed the shaft's system yet; an axis line is read in it all the same, so
  // that the remembered centre is in the shaft's coordinates as the sections' are, and the
  // placement finds the place again wherever the shaft's origin lies.
  placement::PushShaftSystem(shaft);
  const ViewNumber main = GetViewNumber(mainView);

  const GroupRef group = GetGroup(name.c_str());
  if (group != 0) keep(RemoveNamedResult(group, main));

  ForEachMacroInViews([&](HostRef macro, ViewRef view, ViewNumber vn) {
    int32_t found = 0;
    if (!placement::ResultAttrValue(macro, found) || found != value) return;
    keep(RemoveMacroResult(macro, view, vn, main));
  });
  OpenView(main);
  DeleteMtr();
}

}  // namespace core
