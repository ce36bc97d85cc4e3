// The kind table of both contours, the class registries and the neighbour rule.
#include "core/kinds.h"

#include <array>
#include <span>
#include <string>
#include <utility>

#include "core/budget.h"

namespace core {
namespace {

// Decides which drawing code handles a shaft element, and which siblings that code is told about.
// An element's kind is looked up in the table of its contour, which gives one class for the
// section run and one for the view run; the class then indexes a process-wide array of handlers
// filled by registration. Dispatch joins the two steps, so handlers must be registered before a
// walk starts, and an element with no class or no handler is passed over without an error. Budget
// errors leave dispatch with the element's place in the tree added.
struct KindRow {
  uint16_t kind;
  SectionClass section;
  ViewClass view;
};

using S = SectionClass;
using V = ViewClass;

// Kinds may share a class: 803 and 812 both give ThreadMetrOut, and 871 to 874 all give SponOut.
// None in one column leaves the kind out of that run alone, so 7 and 8 appear only in views and
// 601 only in sections. Keep each kind to one row, since the lookup stops at the first match.
constexpr KindRow kOuterKinds[] = {
    {1, S::CylinderOut, V::CylinderOut},
    {2, S::ConeOut, V::ConeOut},
    {3, S::GearExc, V::GearExc},
    {4, S::HexgranOut, V::HexgranOut},
    {7, S::None, V::ConeGearSPB},
    {8, S::None, V::ConeGearSTB},
    {9, S::WormCyl, V::WormCyl},
    {10, S::WormCylWheel, V::WormCylWheel},
    {11, S::ChaiRol, V::ChaiRol},
    {12, S::BeltVee, V::BeltVee},
    {14, S::SquareOut, V::SquareOut},
    {15, S::ToothedBelt, V::ToothedBelt},
    {601, S::DitchSimpleOut, V::None},
    {801, S::DitchOut, V::None},
    {803, S::ThreadMetrOut, V::ThreadMetrOut},
    {812, S::ThreadMetrOut, V::ThreadMetrOut},
    {806, S::KeiwellPOut, V::KeiwellPOut},
    {808, S::KeiwellEOut, V::KeiwellEOut},
    {810, S::KeiwellTOut, V::KeiwellTOut},
    {814, S::ThreadPipeOut, V::ThreadPipeOut},
    {816, S::ThreadTrapOut, V::ThreadTrapOut},
    {818, S::ThreadTrapOut, V::ThreadTrapOut},
    {820, S::ThreadRoundOut, V::ThreadRoundOut},
    {822, S::Ringslot01, V::RingsLot01},
    {823, S::Ringslot02, V::RingsLot02},
    {871, S::SponOut, V::None},
    {872, S::SponOut, V::None},
    {873, S::SponOut, V::None},
    {874, S::SponOut, V::None},
    {881, S::Liska, V::Liska},
    {894, S::SpheraOut, V::SpheraOut},
};

// Kinds 1, 2 and 14 stand in both tables with different classes, so a kind means nothing without
// its contour. Unlike 871 to 874 outside, 875 to 878 have a view class here as well as a section
// class.
constexpr KindRow kInnerKinds[] = {
    {1, S::CylinderInt, V::CylinderInt},
    {2, S::ConeInt, V::ConeInt},
    {5, S::CentHole, V::CentHole},
    {6, S::BlindHole, V::BlindHole},
    {13, S::GearInc, V::GearInc},
    {14, S::SquareInt, V::SquareInt},
    {602, S::DitchSimpleInt, V::None},
    {802, S::DitchInt, V::None},
    {804, S::ThreadMetrInt, V::ThreadMetrInt},
    {813, S::ThreadMetrInt, V::ThreadMetrInt},
    {807, S::KeiwellPInt, V::KeiwellPInt},
    {809, S::KeiwellEInt, V::KeiwellEInt},
    {811, S::KeiwellTInt, V::KeiwellTInt},
    {815, S::ThreadPipeInt, V::ThreadPipeInt},
    {817, S::ThreadTrapInt, V::ThreadTrapInt},
    {819, S::ThreadTrapInt, V::ThreadTrapInt},
    {821, S::ThreadRoundInt, V::ThreadRoundInt},
    {875, S::SponInt, V::SponInt},
    {876, S::SponInt, V::SponInt},
    {877, S::SponInt, V::SponInt},
    {878, S::SponInt, V::SponInt},
    // 901, the bore-side marker, has no class in either walk.
};

// The rows of a contour's table.
std::span<const KindRow> RowsOf(Contour contour) {
  switch (contour) {
    case Contour::Outer:
      return kOuterKinds;
    case Contour::Inner:
      return kInnerKinds;
  }
  // Reached only by a value outside the enumerators; the empty span makes every lookup fail as for
  // an unknown kind.
  return {};
}

// Null for a kind the contour does not have, such as 3 in the inner table. A found row lies in a
// constant table, so the pointer stays good for the whole program.
const KindRow* FindRow(Contour contour, uint16_t kind) {
  for (const KindRow& row : RowsOf(contour)) {
    if (row.kind == kind) return &row;
  }
  return nullptr;
}

// A static inside the function is built on first use, so a class can be registered even while
// other units' globals are still being initialised. Every slot starts empty.
std::array<SectionHandler, kSectionClassCount>& SectionHandlers() {
  static std::array<SectionHandler, kSectionClassCount> handlers;
  return handlers;
}

std::array<ViewHandler, kViewClassCount>& ViewHandlers() {
  static std::array<ViewHandler, kViewClassCount> handlers;
  return handlers;
}

// A node without a record gives 0, which neither table lists and which no neighbour test matches.
uint16_t KindOf(const ElementNode* node) {
  const TShaftElement* element = ElementOf(node);
  return element != nullptr ? element->Kind : 0;
}

}  // namespace

// None has two sources, an unknown kind and a row with no section class, and callers cannot tell
// them apart: outer 7 and outer 5 both give None here, though 7 has a view class.
SectionClass SectionClassOf(Contour contour, uint16_t kind) {
  const KindRow* row = FindRow(contour, kind);
  return row != nullptr ? row->section : SectionClass::None;
}

ViewClass ViewClassOf(Contour contour, uint16_t kind) {
  const KindRow* row = FindRow(contour, kind);
  return row != nullptr ? row->view : ViewClass::None;
}

// Table order, not numeric order: 812 comes before 806. Kinds with None in one column are
// included, so a listed kind need not have a class in both runs.
std::vector<uint16_t> KindsOf(Contour contour) {
  std::vector<uint16_t> kinds;
  for (const KindRow& row : RowsOf(contour)) kinds.push_back(row.kind);
  return kinds;
}

// The names are literals and need no freeing. With no default case, a compiler that checks enum
// switches can point out a class added without a name; such a class would get the empty text, the
// same as None.
const char* SectionClassName(SectionClass cls) {
  switch (cls) {
    case S::None:
      return "";
    case S::CylinderOut:
      return "TCylinderOutSection";
    case S::ConeOut:
      return "TConeOutSection";
    case S::GearExc:
      return "TGearExcSection";
    case S::HexgranOut:
      return "THexgranOutSection";
    case S::WormCyl:
      return "TWormCylSection";
    case S::WormCylWheel:
      return "TWormCylWheelSection";
    case S::ChaiRol:
      return "TChaiRolSection";
    case S::BeltVee:
      return "TBeltVeeSection";
    case S::SquareOut:
      return "TSquareOutSection";
    case S::ToothedBelt:
      return "TToothedBeltSection";
    case S::DitchSimpleOut:
      return "TDitchSimpleOutSection";
    case S::DitchOut:
      return "TDitchOutSection";
    case S::ThreadMetrOut:
      return "TThreadMetrOutSection";
    case S::KeiwellPOut:
      return "TKeiwellPOutSection";
    case S::KeiwellEOut:
      return "TKeiwellEOutSection";
    case S::KeiwellTOut:
      return "TKeiwellTOutSection";
    case S::ThreadPipeOut:
      return "TThreadPipeOutSection";
    case S::ThreadTrapOut:
      return "TThreadTrapOutSection";
    case S::ThreadRoundOut:
      return "TThreadRoundOutSection";
    case S::Ringslot01:
      return "TRingslot01Section";
    case S::Ringslot02:
      return "TRingslot02Section";
    case S::SponOut:
      return "TSponOutSection";
    case S::Liska:
      return "TLiskaSection";
    case S::SpheraOut:
      return "TSpheraOutSection";
    case S::CylinderInt:
      return "TCylinderIntSection";
    case S::ConeInt:
      return "TConeIntSection";
    case S::CentHole:
      return "TCentHoleSection";
    case S::BlindHole:
      return "TBlindHoleSection";
    case S::GearInc:
      return "TGearIncSection";
    case S::SquareInt:
      return "TSquareIntSection";
    case S::DitchSimpleInt:
      return "TDitchSimpleIntSection";
    case S::DitchInt:
      return "TDitchIntSection";
    case S::ThreadMetrInt:
      return "TThreadMetrIntSection";
    case S::KeiwellPInt:
      return "TKeiwellPIntSection";
    case S::KeiwellEInt:
      return "TKeiwellEIntSection";
    case S::KeiwellTInt:
      return "TKeiwellTIntSection";
    case S::ThreadPipeInt:
      return "TThreadPipeIntSection";
    case S::ThreadTrapInt:
      return "TThreadTrapIntSection";
    case S::ThreadRoundInt:
      return "TThreadRoundIntSection";
    case S::SponInt:
      return "TSponIntSection";
  }
  return "";
}

// Spelling differs from the section names in places, as in RingsLot01 here against Ringslot01
// there, so one name cannot be made from the other by changing the ending.
const char* ViewClassName(ViewClass cls) {
  switch (cls) {
    case V::None:
      return "";
    case V::CylinderOut:
      return "TCylinderOutView";
    case V::ConeOut:
      return "TConeOutView";
    case V::GearExc:
      return "TGearExcView";
    case V::HexgranOut:
      return "THexgranOutView";
    case V::ConeGearSPB:
      return "TConeGearSPBView";
    case V::ConeGearSTB:
      return "TConeGearSTBView";
    case V::WormCyl:
      return "TWormCylView";
    case V::WormCylWheel:
      return "TWormCylWheelView";
    case V::ChaiRol:
      return "TChaiRolView";
    case V::BeltVee:
      return "TBeltVeeView";
    case V::SquareOut:
      return "TSquareOutView";
    case V::ToothedBelt:
      return "TToothedBeltView";
    case V::ThreadMetrOut:
      return "TThreadMetrOutView";
    case V::KeiwellPOut:
      return "TKeiwellPOutView";
    case V::KeiwellEOut:
      return "TKeiwellEOutView";
    case V::KeiwellTOut:
      return "TKeiwellTOutView";
    case V::ThreadPipeOut:
      return "TThreadPipeOutView";
    case V::ThreadTrapOut:
      return "TThreadTrapOutView";
    case V::ThreadRoundOut:
      return "TThreadRoundOutView";
    case V::RingsLot01:
      return "TRingsLot01View";
    case V::RingsLot02:
      return "TRingsLot02View";
    case V::Liska:
      return "TLiskaView";
    case V::SpheraOut:
      return "TSpheraOutView";
    case V::CylinderInt:
      return "TCylinderIntView";
    case V::ConeInt:
      return "TConeIntView";
    case V::CentHole:
      return "TCentHoleView";
    case V::BlindHole:
      return "TBlindHoleView";
    case V::GearInc:
      return "TGearIncView";
    case V::SquareInt:
      return "TSquareIntView";
    case V::ThreadMetrInt:
      return "TThreadMetrIntView";
    case V::KeiwellPInt:
      return "TKeiwellPIntView";
    case V::KeiwellEInt:
      return "TKeiwellEIntView";
    case V::KeiwellTInt:
      return "TKeiwellTIntView";
    case V::ThreadPipeInt:
      return "TThreadPipeIntView";
    case V::ThreadTrapInt:
      return "TThreadTrapIntView";
    case V::ThreadRoundInt:
      return "TThreadRoundIntView";
    case V::SponInt:
      return "TSponIntView";
  }
  return "";
}

// A second registration of the same class replaces the first, and an empty handler takes the class
// out of use. None is refused, so its slot is never filled.
void RegisterSectionClass(SectionClass cls, SectionHandler handler) {
  if (cls == SectionClass::None) return;
  SectionHandlers()[static_cast<size_t>(cls)] = std::move(handler);
}

void RegisterViewClass(ViewClass cls, ViewHandler handler) {
  if (cls == ViewClass::None) return;
  ViewHandlers()[static_cast<size_t>(cls)] = std::move(handler);
}

bool SectionClassRegistered(SectionClass cls) {
  return static_cast<bool>(SectionHandlers()[static_cast<size_t>(cls)]);
}

bool ViewClassRegistered(ViewClass cls) {
  return static_cast<bool>(ViewHandlers()[static_cast<size_t>(cls)]);
}

namespace {

// One slot for the whole view run, not one per class; a later registration replaces the earlier.
ViewWalkEndHandler& ViewWalkEnd() {
  static ViewWalkEndHandler handler;
  return handler;
}

}  // namespace

void RegisterViewWalkEnd(ViewWalkEndHandler handler) {
  ViewWalkEnd() = std::move(handler);
}

// Does nothing when no handler is registered. Errors from the handler pass through as they are,
// without the element prefix that dispatch adds, since no single element is being drawn.
void RunViewWalkEnd(TViewContext& context) {
  if (ViewWalkEnd()) ViewWalkEnd()(context);
}

// Afterwards both dispatch functions return false for every element until classes are registered
// again. The walk end handler goes too, so it must also be set anew.
void ClearRegisteredClasses() {
  for (auto& handler : SectionHandlers()) handler = nullptr;
  for (auto& handler : ViewHandlers()) handler = nullptr;
  ViewWalkEnd() = nullptr;
}

namespace {

// The budget error again with the element that asked for the work in front, so that the user
// finds it in the tree.
BudgetError ForElement(const BudgetError& e, Contour contour, const TShaftElement& element,
                       int32_t treeIndex) {
  const char* tree = contour == Contour::Outer ? "outer" : "inner";
  // With tree index 5 and kind 3, a turned copies error reads "outer element 5 (kind 3): 19999
  // turned copies for 20000 teeth, more than the limit of 10000".
  return BudgetError(std::string(tree) + " element " + std::to_string(treeIndex) + " (kind " +
                     std::to_string(element.Kind) + "): " + e.what());
}

}  // namespace

// True means that a handler ran to its end, not that it drew something. False covers a missing
// record, a kind without a section class and a class without a handler.
bool DispatchSection(Contour contour, TSectionLineParam& line, const TGenerateConfig& config,
                     const SectionElementArgs& args) {
  if (args.Element == nullptr) return false;
  const SectionClass cls = SectionClassOf(contour, args.Element->Kind);
  if (cls == SectionClass::None) return false;
  // A reference to the slot, not a copy, so a handler must not replace or clear registrations
  // while it runs.
  const SectionHandler& handler = SectionHandlers()[static_cast<size_t>(cls)];
  if (!handler) return false;
  try {
    handler(line, config, args);
  } catch (const BudgetError& e) {
    // Still a BudgetError, so code further up that catches this type goes on working. Other
    // exceptions are not caught here and leave unchanged.
    throw ForElement(e, contour, *args.Element, args.TreeIndex);
  }
  return true;
}

// Follows the same steps as DispatchSection but through the view column, so the answers can differ
// for one element: outer 801 has a section class and returns false here, while outer 7 does the
// reverse.
bool DispatchView(Contour contour, TViewContext& context, const TGenerateConfig& config,
                  const ViewElementArgs& args) {
  if (args.Element == nullptr) return false;
  const ViewClass cls = ViewClassOf(contour, args.Element->Kind);
  if (cls == ViewClass::None) return false;
  const ViewHandler& handler = ViewHandlers()[static_cast<size_t>(cls)];
  if (!handler) return false;
  try {
    handler(context, config, args);
  } catch (const BudgetError& e) {
    throw ForElement(e, contour, *args.Element, args.TreeIndex);
  }
  return true;
}

// Looks only at the siblings directly before and after, and the rule is not symmetrical. In the
// row cylinder, sphere, cone, the sphere gets both others and each of them gets the sphere; in the
// row cylinder, cone, neither gets anything.
Neighbours SectionNeighbours(const ElementNode& node) {
  const uint16_t kind = KindOf(&node);
  const auto counts = [kind](const ElementNode* sibling) {
    if (sibling == nullptr || ElementOf(sibling) == nullptr) return false;
    const uint16_t other = KindOf(sibling);
    if (kind == 1 || kind == 2) return other == kSphereKind;
    return other == 1 || other == 2 || other == kSphereKind;  // the sphere's own neighbours
  };
  // Must stay ahead of the calls to counts, whose last line takes any kind but 1 and 2 for a
  // sphere. Without this return a gear of kind 3 would be given the cylinders beside it.
  if (kind != 1 && kind != 2 && kind != kSphereKind) return {};
  Neighbours result;
  if (counts(node.GetPrevSibling())) result.Prev = ElementOf(node.GetPrevSibling());
  if (counts(node.GetNextSibling())) result.Next = ElementOf(node.GetNextSibling());
  return result;
}

// The node's own kind plays no part, unlike in SectionNeighbours: a gear next to a sphere is given
// the sphere, and a sphere next to a cylinder is given null on that side.
Neighbours ViewNeighbours(const ElementNode& node) {
  const auto sphere = [](const ElementNode* sibling) -> const TShaftElement* {
    const TShaftElement* element = ElementOf(sibling);
    return element != nullptr && element->Kind == kSphereKind ? element : nullptr;
  };
  return {sphere(node.GetPrevSibling()), sphere(node.GetNextSibling())};
}

}  // namespace core
