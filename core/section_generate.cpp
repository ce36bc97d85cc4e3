// The section generator's run: shaft system, settings, main view, section lines, earlier
// results, the outer and inner walks with dispatch by kind, storing and placing each section.
#include "core/section_generate.h"

#include "core/generators.h"
#include "core/kinds.h"
#include "core/main_view.h"
#include "core/trelvo_researcher.h"
#include "host/geometry.h"

namespace core {

// Performs one run of cross-sections inside the constructor of TShaftSectionGenerate. Run makes
// the shaft axis the local X axis, reads the settings, gathers the section lines that cross the
// axis and clears earlier results. DrawSection then handles one line at a time: it copies the
// line's record into current_, which DispatchSection passes on for each element of the outer walk
// and then of the inner walk, and stores and places the result. The assertion keeps the largest
// line index within the attribute values set aside above a shaft identifier.
static_assert(kMaxSectionLines - 1 <= kResultValuesAboveId);

namespace {

// Section-line objects looked at per run.
constexpr uint16_t kMaxCollectedLines = 100;

}  // namespace

// The shaft record is copied but the two trees are held by reference, so they must outlive this
// object.
TShaftSectionGenerate::TShaftSectionGenerate(const TShaftParam& shaft, const ElementTree& outer,
                                             const ElementTree& inner)
    : shaft_(shaft), outerTree_(outer), innerTree_(inner) {
  // The identifier is checked before Run makes its first host call.
  RequireResultValuesFit(shaft_.Id);
  // Both walks go from the last node to the first, so the running coordinate starts at the far end
  // of the shaft. It is set once here and shared with the section classes through args.RunningX.
  runningX_ = shaft_.Length;
  shaftIdText_ = std::to_string(shaft_.Id);
  Run();
}

std::string TShaftSectionGenerate::SectionName(int32_t shaftId, int lineIndex) {
  return std::to_string(shaftId) + "_" + std::to_string(lineIndex);
}

int32_t TShaftSectionGenerate::SectionAttrValue(int32_t shaftId, int lineIndex) {
  return ResultAttrValueOf(shaftId, lineIndex);
}

void TShaftSectionGenerate::Run() {
  const double x = shaft_.X, y = shaft_.Y, angle = shaft_.AxisAngle;
  // CollectSectionLines depends on this system: in it the axis is the segment from (0, 0) to
  // (Length, 0).
  host::Mtr(x, y, angle, /*scale=*/1.0);
  ReadIni();
  FindMainView();
  CollectSectionLines();
  // Needs the settings and the main view, and must come before the first section is drawn. What it
  // records in oldResults_ is used later by PlaceSection.
  RemoveOldResults(shaft_, shaftIdText_, mainView_, config_, oldResults_);
  for (int i = 0; i <= high_; ++i) DrawSection(i);
  host::DeleteMtr();
}

void TShaftSectionGenerate::ReadIni() {
  config_ = core::ReadIni(ConfigReader::Sections);
  attrConfig_ = ReadResultAttrConfig();
}

// Must run after ReadIni, which replaces the whole of config_ and would undo the two settings
// cleared here.
void TShaftSectionGenerate::FindMainView() {
  // The core:: prefix is needed: without it the name would find this member function, not the free
  // one. The same holds in ReadIni.
  const TMainView found = core::FindMainView();
  mainView_ = found.View;
  if (found.Fragment) {
    // A fragment has no sheet views: every section goes into the row beside the shaft.
    config_.CreateNewView = 0;
    config_.OtherMashtView = 0;
  }
}

void TShaftSectionGenerate::CollectSectionLines() {
  TTrelvoObjResearcher researcher;
  host::EnableTaskAccess(1);
  researcher.Collect(host::objtype::kSectionLine, kMaxCollectedLines, /*parent=*/0);
  host::EnableTaskAccess(0);

  int n = 0;
  const double length = shaft_.Length;
  // k counts the objects looked at and n the lines accepted, so a skipped object takes no place in
  // lines_.
  for (uint16_t k = 0; k < researcher.Count() && n < kMaxSectionLines; ++k) {
    const host::HostRef object = researcher.Item(k);
    host::SectionLineBlock block{};
    if (host::GetObjParam(object, &block, sizeof block, host::kParamRecord) !=
        host::objtype::kSectionLine)
      continue;
    if (host::GetArrayCount(block.points) != 2) continue;  // a broken line
    host::ArrayPoint p0{}, p1{};
    host::GetArrayItem(block.points, 0, &p0, sizeof p0);
    host::GetArrayItem(block.points, 1, &p1, sizeof p1);
    int count = 0;
    double cx = 0.0, cy = 0.0;
    // With a length of 200, a line from (50, -40) to (50, 40) meets the axis at cx = 50, and CutX
    // becomes 50.
    host::IntersectLinSLinS(0, 0, length, 0, p0.x, p0.y, p1.x, p1.y, count, cx, cy);
    if (count <= 0) continue;

    TSectionLineParam& line = lines_[static_cast<size_t>(n)];
    line = TSectionLineParam{};
    line.CutLine = object;
    line.CutX = host::DistancePntPnt(0, 0, cx, 0);
    TTrelvoObjString text(object);
    line.Designation = text.GetText();
    line.DesignationItems = text.TextArray();
    line.OuterDrawn = 0;
    line.InnerDrawn = 0;
    line.MainView = mainView_;
    line.Shaft = shaft_;
    ++n;
  }
  // Three accepted lines give 2; none gives -1, and the loop in Run then does nothing.
  high_ = n - 1;
}

void TShaftSectionGenerate::DrawSection(int lineIndex) {
  // A full copy, so that every line starts with a clean drawing state.
  current_ = lines_[static_cast<size_t>(lineIndex)];
  // Starts at 1 again for each section line, because WalkInner may clear it.
  uint8_t sideFlag = 1;
  // Both walks stop at node 1 and leave out item 0, so a tree with a single item has nothing to
  // draw.
  if (outerTree_.Count() > 1) WalkOuter();
  if (innerTree_.Count() > 1) WalkInner(sideFlag);

  if (config_.UnitElemSectionsToMacro == 0) {
    host::SaveGroup(current_.SectionGroup, SectionName(shaft_.Id, lineIndex).c_str());
  } else {
    SetSectionAttr(lineIndex);
  }
  if (config_.VarPositionSection == 0 || config_.VarPositionSection == 2)
    PlaceSection(lineIndex, current_, shaft_, config_, oldResults_);
}

void TShaftSectionGenerate::WalkOuter() {
  // From the last node down to 1, so that a carrier's features come before the carrier.
  for (int k = outerTree_.Count() - 1; k >= 1; --k) {
    currentNode_ = outerTree_.Item(k);
    currentElement_ = ElementOf(currentNode_);
    currentCarrier_ = CarrierOf(currentNode_);
    prevNeighbour_ = nullptr;
    nextNeighbour_ = nullptr;
    // The neighbours are cleared before this test, so a node without an element leaves none of the
    // previous node's behind.
    if (currentElement_ == nullptr) continue;
    const Neighbours neighbours = SectionNeighbours(*currentNode_);
    prevNeighbour_ = neighbours.Prev;
    nextNeighbour_ = neighbours.Next;

    SectionElementArgs args;
    args.Element = currentElement_;
    args.Node = currentNode_;
    args.Carrier = currentCarrier_;
    args.PrevNeighbour = prevNeighbour_;
    args.NextNeighbour = nextNeighbour_;
    args.RunningX = &runningX_;
    args.TreeIndex = k;
    DispatchSection(Contour::Outer, current_, config_, args);
  }
}

void TShaftSectionGenerate::WalkInner(uint8_t& sideFlag) {
  for (int k = innerTree_.Count() - 1; k >= 1; --k) {
    currentNode_ = innerTree_.Item(k);
    currentElement_ = ElementOf(currentNode_);
    currentCarrier_ = CarrierOf(currentNode_);
    prevNeighbour_ = nullptr;
    nextNeighbour_ = nullptr;
    if (currentElement_ == nullptr) continue;
    // The marker is not drawn; it switches the flag for the nodes visited after it. With nodes 1
    // to 5 and the marker at 3, nodes 5 and 4 get 1, and nodes 2 and 1 get 0.
    if (currentElement_->Kind == kBoreSideMarkerKind) {
      sideFlag = 0;
      continue;
    }
    SectionElementArgs args;
    args.Element = currentElement_;
    args.Node = currentNode_;
    args.Carrier = currentCarrier_;
    args.RunningX = &runningX_;
    args.TreeIndex = k;
    args.SideFlag = sideFlag;
    DispatchSection(Contour::Inner, current_, config_, args);
  }
}

void TShaftSectionGenerate::SetSectionAttr(int lineIndex) {
  AttachResultAttr(current_.SectionMacro, SectionAttrValue(shaft_.Id, lineIndex), kSectionAttrType,
                   attrConfig_);
}

void GenerateSections(const TShaftParam& shaft, const ElementTree& outer,
                      const ElementTree& inner) {
  // Constructing the object is the whole run; nothing is called on it afterwards.
  const TShaftSectionGenerate run(shaft, outer, inner);
}

}  // namespace core
