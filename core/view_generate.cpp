// The end-view generator: the per-side groups, the walks that let every view class draw its end
// figure, and the finished view's axis cross, move, storage, sheet view and placement.
#include "core/view_generate.h"

#include <vector>

#include "core/dictionary.h"
#include "core/generators.h"
#include "core/main_view.h"
#include "core/scale_dialog.h"

namespace core {

using namespace host;

static_assert(-kRightViewAttrOffset <= kResultValuesBelowId &&
              -kLeftViewAttrOffset <= kResultValuesBelowId);

namespace {

// The carrier a view class is given: the parent's record, and none for an element at the top
// level, whose parent, the root, stands for the shaft and carries no figure of its own.
const TShaftElement* ViewCarrierOf(const ElementNode* node) {
  const ElementNode* parent = node != nullptr ? node->Parent() : nullptr;
  if (parent == nullptr || parent->Parent() == nullptr) return nullptr;
  return ElementOf(parent);
}

// A new, empty, closed group.
GroupRef EmptyGroup(int32_t temporary) {
  const GroupRef group = NewGroup(temporary);
  EndGroup();
  return group;
}

// The finished view's centre stands this many of its largest diameters beside the shaft.
constexpr double kViewOffsetFactor = 0.75;
// The axis cross runs this far beyond the largest outline on every side (of the diameter).
constexpr double kAxisCrossFactor = 1.1;
// The scale label of a new sheet view: its height and where it stands above the view.
constexpr double kLabelHeight = 5.0;
constexpr double kLabelRiseFactor = 1.3;

}  // namespace

void GenerateViews(ViewSide side, const TShaftParam& shaft, const ElementTree& outer,
                   const ElementTree& inner) {
  const TShaftViewGenerate generator(shaft, outer, inner, side);
}

TShaftViewGenerate::TShaftViewGenerate(const TShaftParam& shaft, const ElementTree& outer,
                                       const ElementTree& inner, ViewSide side)
    : Shaft(shaft), OuterTree(outer), InnerTree(inner) {
  RequireResultValuesFit(Shaft.Id);
  Context.Side = static_cast<uint8_t>(side);
  StartView = GetViewNumber(0);
  switch (side) {
    case ViewSide::Left:
      Context.WholeLeft = EmptyGroup(0);
      Context.LeftResult = EmptyGroup(0);
      Context.LeftSpare = EmptyGroup(0);
      Context.LeftVisible = EmptyGroup(1);
      Context.LeftBoreResult = EmptyGroup(0);
      Context.LeftBoreSpare = EmptyGroup(0);
      Context.LeftBoreVisible = EmptyGroup(1);
      break;
    case ViewSide::Right:
      Context.WholeRight = EmptyGroup(0);
      Context.RightResult = EmptyGroup(0);
      Context.RightClip = EmptyGroup(0);
      Context.RightScratch = EmptyGroup(1);
      Context.RightBoreResult = EmptyGroup(0);
      Context.RightBoreClip = EmptyGroup(0);
      Context.RightBoreScratch = EmptyGroup(1);
      break;
  }
  Context.SkipFlag = 0;
  Context.BoreVisibility = 1;
  ShaftIdText = std::to_string(Shaft.Id);

  ReadIni();
  FindMainView();
  RemoveOldViews();
  Main();
}

void TShaftViewGenerate::ReadIni() {
  Config = core::ReadIni(ConfigReader::Views);
  AttrConfig = ReadResultAttrConfig();
}

void TShaftViewGenerate::FindMainView() {
  const TMainView found = core::FindMainView();
  MainView = found.View;
  // A fragment has no sheet views.
  if (found.Fragment) Config.CreateNewView = 0;
  Context.ViewScale = MainViewScale();
}

double TShaftViewGenerate::MainViewScale() const {
  if (MainView == 0) return 1.0;
  ViewBlock block{};
  if (GetObjParam(MainView, &block, sizeof block, kParamRecord) == 0) return 1.0;
  return block.scale;
}

void TShaftViewGenerate::RemoveOldViews() {
  core::RemoveOldViews(static_cast<ViewSide>(Context.Side), Shaft, ShaftIdText, MainView, Config,
                       Remembered);
}

void TShaftViewGenerate::PlaceView() {
  core::PlaceView(static_cast<ViewSide>(Context.Side), Shaft, MainView, Config, Context,
                  Remembered);
}

void TShaftViewGenerate::Main() {
  const double x = Shaft.X, y = Shaft.Y, angle = Shaft.AxisAngle;
  Mtr(x, y, angle, /*scale=*/1.0);
  WalkOuter();
  WalkInner();
  // The view family's helpers have served their purpose.
  RunViewWalkEnd(Context);
  FinishView();
  if (Config.VarPositionSection == 0 || Config.VarPositionSection == 2) PlaceView();
  DeleteMtr();
}

void TShaftViewGenerate::WalkOuter() {
  if (OuterTree.Count() <= 1) return;
  for (int k = OuterTree.Count() - 1; k >= 1; --k) {
    CurrentNode = OuterTree.Item(k);
    CurrentElement = ElementOf(CurrentNode);
    CurrentCarrier = ViewCarrierOf(CurrentNode);
    const Neighbours neighbours = ViewNeighbours(*CurrentNode);
    PrevNeighbour = neighbours.Prev;
    NextNeighbour = neighbours.Next;
    ViewElementArgs args;
    args.Element = CurrentElement;
    args.Node = CurrentNode;
    args.Carrier = CurrentCarrier;
    args.PrevNeighbour = PrevNeighbour;
    args.NextNeighbour = NextNeighbour;
    args.TreeIndex = k;
    DispatchView(Contour::Outer, Context, Config, args);
  }
}

void TShaftViewGenerate::WalkInner() {
  // The root and a single node hold no bore worth an end view.
  if (InnerTree.Count() <= 2) return;
  PrevNeighbour = nullptr;
  NextNeighbour = nullptr;
  for (int k = InnerTree.Count() - 1; k >= 1; --k) {
    CurrentNode = InnerTree.Item(k);
    CurrentElement = ElementOf(CurrentNode);
    CurrentCarrier = ViewCarrierOf(CurrentNode);
    if (CurrentElement != nullptr && CurrentElement->Kind == kBoreSideMarkerKind) {
      SetBoreSide();
      continue;
    }
    ViewElementArgs args;
    args.Element = CurrentElement;
    args.Node = CurrentNode;
    args.Carrier = CurrentCarrier;
    args.TreeIndex = k;
    DispatchView(Contour::Inner, Context, Config, args);
  }
}

void TShaftViewGenerate::SetBoreSide() {
  const std::string& word = CurrentElement->Text;
  if (word == kBoreSideLeft || word == kBoreSideRight) {
    Context.BoreVisibility = 1;
  } else if (word == kBoreSideNo) {
    Context.BoreVisibility = 2;
  }
  if (Context.BoreVisibility != 2) return;
  // The bores visited so far are those entered from the right end: the left view drops them.
  if (Context.LeftBoreResult != 0) DeleteObj(Context.LeftBoreResult);
  Context.LeftBoreResult = EmptyGroup(0);
}

void TShaftViewGenerate::FinishView() {
  const bool left = LeftSide();
  GroupRef& whole = left ? Context.WholeLeft : Context.WholeRight;
  const double diameter = left ? Context.MaxDiameterLeft : Context.MaxDiameterRight;

  AddObjGroup(whole, left ? Context.LeftResult : Context.RightResult);
  AddObjGroup(whole, left ? Context.LeftBoreResult : Context.RightBoreResult);

  // The cross spans the largest outer figure; without one there is nothing to cross.
  if (diameter > 0.0) {
    const double half = kAxisCrossFactor * diameter / 2;
    AddObjGroup(whole, LineSeg(-half, 0, half, 0, linestyle::kAxis));
    AddObjGroup(whole, LineSeg(0, -half, 0, half, linestyle::kAxis));
  }

  // Left view beside the shaft's end, right view before its origin.
  double& viewX = left ? Context.ViewXLeft : Context.ViewXRight;
  viewX = left ? kViewOffsetFactor * diameter + Shaft.Length : -kViewOffsetFactor * diameter;
  MoveObj(whole, viewX, 0);

  const std::string name = ShaftIdText + (left ? kLeftViewSuffix : kRightViewSuffix);
  HostRef& macro = left ? Context.MacroLeft : Context.MacroRight;
  if (Config.UnitElemSectionsToMacro == 0) {
    SaveGroup(whole, name.c_str());
    // The right view's group carries the attribute in group mode too.
    if (!left) SetViewAttr();
  } else if (Config.UnitElemSectionsToMacro == 1) {
    Macro(/*kind=*/0);
    macro = EndObj();
    tvAddObjectToMacro(macro, whole);
    SetViewAttr();
  }

  if (Config.CreateNewView == 1) {
    if (Config.UnitElemSectionsToMacro == 1) {
      const GroupRef holder = EmptyGroup(0);
      AddObjGroup(holder, macro);
      tvWriteGroupToClip(holder, 0);
    } else {
      tvWriteGroupToClip(whole, 0);
    }
    CreateViewSheet(static_cast<ViewSide>(Context.Side));
  }
}

void TShaftViewGenerate::SetViewAttr() {
  const bool left = LeftSide();
  const int32_t value =
      ResultAttrValueOf(Shaft.Id, left ? kLeftViewAttrOffset : kRightViewAttrOffset);
  const double type = left ? kLeftViewAttrType : kRightViewAttrType;
  HostRef target = 0;
  if (Config.UnitElemSectionsToMacro == 1) {
    target = left ? Context.MacroLeft : Context.MacroRight;
  } else {
    target = left ? Context.WholeLeft : Context.WholeRight;
  }
  AttachResultAttr(target, value, type, AttrConfig);
}

void TShaftViewGenerate::CreateViewSheet(ViewSide side) {
  const bool left = side == ViewSide::Left;
  const double ms = MainViewScale();
  double s = ms;
  std::string label;
  if (Config.OtherMashtView == 1) {
    const TInputScale dialog(TranslateText(left ? kLeftViewDesignation : kRightViewDesignation));
    s = dialog.Scale();
    label = "(" + dialog.ScaleText + ")";
    Context.ViewScale = s;
  }

  const double k = ms == 1.0 ? 1.0 : Context.ViewScale / ms;
  const double diameter = left ? Context.MaxDiameterLeft : Context.MaxDiameterRight;
  const double x0 =
      left ? kViewOffsetFactor * diameter * k + Shaft.Length : -kViewOffsetFactor * diameter * k;
  double px = 0, py = 0;
  ViewToSheet(x0, 0, px, py);

  ViewBlock block{};
  block.state = 0;
  block.x = px + Shaft.X * ms;
  block.y = py + Shaft.Y * ms;
  block.scale = s;
  block.angle = 0;
  block.flag = 1;
  const std::string viewName = left ? kLeftSheetViewName : kRightSheetViewName;
  viewName.copy(block.name, sizeof block.name - 1);
  int32_t number = 0;
  (left ? Context.SheetViewLeft : Context.SheetViewRight) = CreateSheetView(&block, number);

  // Undo the shaft's system exactly (rotation back, then translation back), so that the new
  // view's own system is the local one.
  const double x = Shaft.X, y = Shaft.Y, angle = Shaft.AxisAngle;
  Mtr(0, 0, -angle, /*scale=*/1.0);
  Mtr(-x, -y, 0, /*scale=*/1.0);

  const double viewX = left ? Context.ViewXLeft : Context.ViewXRight;
  const GroupRef copy = tvReadGroupFromClip();
  MoveObj(copy, -x - viewX, -y);
  StoreTmpGroup(copy);
  if (Config.OtherMashtView == 1) {
    const HostRef text = Text(-GetTextLength(label.c_str(), 0) / 2 / s,
                              kLabelRiseFactor * diameter / 2, /*angle=*/0, kLabelHeight,
                              /*widthFactor=*/1.0, /*flags=*/0, label.c_str());
    AddObjGroup(copy, text);
  }
  GroupRef& whole = left ? Context.WholeLeft : Context.WholeRight;
  whole = EmptyGroup(0);
  AddObjGroup(whole, copy);
  const std::string name = ShaftIdText + (left ? kLeftViewSuffix : kRightViewSuffix);
  SaveGroup(whole, name.c_str());

  DeleteMtr();
  DeleteMtr();
  OpenView(MainView != 0 ? GetViewNumber(MainView) : StartView);
}

}  // namespace core
