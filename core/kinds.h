// Element kind codes and the dispatch table: per contour, the section class and the view class
// each kind selects, and the registries through which the section and view families plug in
// their classes. A kind without a class, or with a class not registered, draws nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/records.h"
#include "core/section_line.h"
#include "core/settings.h"
#include "core/view_context.h"

namespace core {

enum class Contour : uint8_t { Outer, Inner };

// Inner kind 901 marks where the bores entered from the right end begin; it has no class:
// the section walk clears the side flag, the end-view walk runs its bore-side step.
inline constexpr uint16_t kBoreSideMarkerKind = 901;
// The sphere, whose neighbours get the fillet treatment.
inline constexpr uint16_t kSphereKind = 894;

// Section classes, named after the class without its "T" and "Section".
enum class SectionClass : uint8_t {
  None,
  // outer contour
  CylinderOut,
  ConeOut,
  GearExc,
  HexgranOut,
  WormCyl,
  WormCylWheel,
  ChaiRol,
  BeltVee,
  SquareOut,
  ToothedBelt,
  DitchSimpleOut,
  DitchOut,
  ThreadMetrOut,
  KeiwellPOut,
  KeiwellEOut,
  KeiwellTOut,
  ThreadPipeOut,
  ThreadTrapOut,
  ThreadRoundOut,
  Ringslot01,
  Ringslot02,
  SponOut,
  Liska,
  SpheraOut,
  // inner contour
  CylinderInt,
  ConeInt,
  CentHole,
  BlindHole,
  GearInc,
  SquareInt,
  DitchSimpleInt,
  DitchInt,
  ThreadMetrInt,
  KeiwellPInt,
  KeiwellEInt,
  KeiwellTInt,
  ThreadPipeInt,
  ThreadTrapInt,
  ThreadRoundInt,
  SponInt,
};
inline constexpr size_t kSectionClassCount = static_cast<size_t>(SectionClass::SponInt) + 1;

// View classes, named after the class without its "T" and "View".
enum class ViewClass : uint8_t {
  None,
  // outer contour
  CylinderOut,
  ConeOut,
  GearExc,
  HexgranOut,
  ConeGearSPB,
  ConeGearSTB,
  WormCyl,
  WormCylWheel,
  ChaiRol,
  BeltVee,
  SquareOut,
  ToothedBelt,
  ThreadMetrOut,
  KeiwellPOut,
  KeiwellEOut,
  KeiwellTOut,
  ThreadPipeOut,
  ThreadTrapOut,
  ThreadRoundOut,
  RingsLot01,
  RingsLot02,
  Liska,
  SpheraOut,
  // inner contour
  CylinderInt,
  ConeInt,
  CentHole,
  BlindHole,
  GearInc,
  SquareInt,
  ThreadMetrInt,
  KeiwellPInt,
  KeiwellEInt,
  KeiwellTInt,
  ThreadPipeInt,
  ThreadTrapInt,
  ThreadRoundInt,
  SponInt,
};
inline constexpr size_t kViewClassCount = static_cast<size_t>(ViewClass::SponInt) + 1;

// The class of a kind in a contour's table; None for kinds of no class, of the other contour's
// table only, and unknown kinds.
SectionClass SectionClassOf(Contour contour, uint16_t kind);
ViewClass ViewClassOf(Contour contour, uint16_t kind);

// Every kind of a contour's table, in the table's order. The bore-side marker (inner kind 901),
// which has no row, is not among them.
std::vector<uint16_t> KindsOf(Contour contour);

// The class's full name, such as "TCylinderOutSection" or "TThreadPipeIntView"; "" for None.
const char* SectionClassName(SectionClass cls);
const char* ViewClassName(ViewClass cls);

// What the generator hands a section class besides the cut's record and the settings. Each
// class takes what its row of the kind table names and ignores the rest.
struct SectionElementArgs {
  const TShaftElement* Element = nullptr;        // E: the element record
  const ElementNode* Node = nullptr;             // N: its tree node
  const TShaftElement* Carrier = nullptr;        // C: the parent node's record, nullptr without
  const TShaftElement* PrevNeighbour = nullptr;  // Pv: by SectionNeighbours
  const TShaftElement* NextNeighbour = nullptr;  // Nx
  double* RunningX = nullptr;                    // X: the run's running X (outer, inner threads)
  int32_t TreeIndex = 0;                         // I: the node's absolute index
  uint8_t SideFlag = 1;                          // S: 1 before the bore-side marker, then 0
};

// What the generator hands a view class besides the context and the settings.
struct ViewElementArgs {
  const TShaftElement* Element = nullptr;        // the element record
  const ElementNode* Node = nullptr;             // its tree node
  const TShaftElement* Carrier = nullptr;        // the parent node's record
  const TShaftElement* PrevNeighbour = nullptr;  // by ViewNeighbours (only the cone view uses them)
  const TShaftElement* NextNeighbour = nullptr;
  int32_t TreeIndex = 0;  // the node's absolute index
};

// A class's creator: constructs the element object (which does all its work in its
// constructor) with the arguments its row names, and frees it.
using SectionHandler = std::function<void(TSectionLineParam& line, const TGenerateConfig& config,
                                          const SectionElementArgs& args)>;
using ViewHandler = std::function<void(TViewContext& context, const TGenerateConfig& config,
                                       const ViewElementArgs& args)>;

// Registration by the section and view families (sections::RegisterAll, views::RegisterAll).
// A later registration of the same class replaces the earlier one; None is ignored.
void RegisterSectionClass(SectionClass cls, SectionHandler handler);
void RegisterViewClass(ViewClass cls, ViewHandler handler);
bool SectionClassRegistered(SectionClass cls);
bool ViewClassRegistered(ViewClass cls);
// What the view family does once both walks of an end view are over (removing its helpers),
// registered with its classes; nothing while none is registered.
using ViewWalkEndHandler = std::function<void(TViewContext& context)>;
void RegisterViewWalkEnd(ViewWalkEndHandler handler);
void RunViewWalkEnd(TViewContext& context);

// Forgets every registration (tests).
void ClearRegisteredClasses();

// The creators: run the registered class of the element's kind in that contour's table. False,
// drawing nothing, when the element is missing, its kind has no class there, or the class is
// not registered. Exceptions of the class pass through.
bool DispatchSection(Contour contour, TSectionLineParam& line, const TGenerateConfig& config,
                     const SectionElementArgs& args);
bool DispatchView(Contour contour, TViewContext& context, const TGenerateConfig& config,
                  const ViewElementArgs& args);

// The neighbour rule. Sections: a cylinder or cone (kinds 1, 2) gets a sibling of kind 894; a
// sphere gets a sibling of kind 1, 2 or 894; other kinds get none. Views: every outer node gets
// a sibling of kind 894.
struct Neighbours {
  const TShaftElement* Prev = nullptr;
  const TShaftElement* Next = nullptr;
};
Neighbours SectionNeighbours(const ElementNode& node);
Neighbours ViewNeighbours(const ElementNode& node);

}  // namespace core
