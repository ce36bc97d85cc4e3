// The section frame: the outer protocol with its frame variants, the inner protocol, the
// designation, the hatches and the outline builders shared with the end views.
#include "sections/section_frame.h"

#include <algorithm>
#include <cstring>

#include "core/budget.h"
#include "core/scale_dialog.h"

namespace sections {
namespace {

// Row pitch and place of a section: one and a half times its size apart.
constexpr double kPitchFactor = 1.5;
// Axis lines reach 1.1 x size, the designation stands 1.3 x size above the centre (both halved).
constexpr double kAxisFactor = 1.1;
constexpr double kDesignationFactor = 1.3;

// The host's view block field "integer at 34" of a view being made.
constexpr int32_t kNewViewFlag = 1;

std::string ItemText(const host::TextItemBlock& item) {
  return std::string(item.text, strnlen(item.text, sizeof item.text));
}

}  // namespace

// ---- TSection ---------------------------------------------------------------------------------

TSection::TSection(TSectionLineParam& line, const TGenerateConfig& config,
                   const TShaftElement* element, const TShaftElement* carrier)
    : Line(line), Config(config), Element(element), Carrier(carrier), caller_(line) {
  if (Element != nullptr) Params = core::ParseParamText(Element->ParamText, core::kParamLimit);
}

void TSection::ParseCarrier() {
  if (Carrier != nullptr)
    CarrierParams = core::ParseParamText(Carrier->ParamText, core::kParamLimit);
}

void TSection::OpenViewOf(host::ViewRef view) {
  host::OpenView(host::GetViewNumber(view));
}

void TSection::NewHatch(double originY, host::geom::Pt point) {
  host::HatchBlock block{};
  block.style = 0;
  block.angle = Config.Hatch_Angle;
  block.step = Config.Hatch_Step;
  block.width = 0.0;
  block.x = 0.0;
  block.y = originY;
  block.boundary = host::tvMakeEncloseContours(Line.ContourGroup, point.x, point.y);
  Line.HatchObj = host::tvHatch(&block);
  host::AddObjGroup(OwnGroup, Line.HatchObj);
  host::AddObjGroup(OwnGroup, block.boundary);
}

void TSection::RemakeHatch(host::HatchBlock block, const std::vector<host::geom::Pt>& points) {
  // The old contours served only the hatch that goes with them.
  DeleteContoursOf(block.boundary);
  host::ClearGroup(block.boundary);
  for (const host::geom::Pt& p : points) {
    const GroupRef loops = host::tvMakeEncloseContours(Line.ContourGroup, p.x, p.y);
    host::AddObjGroup(block.boundary, loops);
    host::ClearGroup(loops);
    host::DeleteObj(loops);
  }
  host::DeleteObj(Line.HatchObj);
  Line.HatchObj = host::tvHatch(&block);
  host::AddObjGroup(OwnGroup, Line.HatchObj);
  host::AddObjGroup(OwnGroup, block.boundary);
}

// ---- TOuterSection ----------------------------------------------------------------------------

TOuterSection::TOuterSection(TSectionLineParam& line, const TGenerateConfig& config,
                             const TShaftElement* element, const TShaftElement* carrier,
                             double& runningX, OuterFrame frame)
    : TSection(line, config, element, carrier),
      Frame(frame),
      RunningX(runningX),
      callerRunningX_(runningX) {}

void TOuterSection::ReadMainViewScale() {
  ViewParams = host::ViewBlock{};
  if (host::GetObjParam(Line.MainView, &ViewParams, sizeof ViewParams, host::kParamRecord) == 0) {
    MainViewScale = 1.0;
  } else {
    MainViewScale = ViewParams.scale;
  }
}

void TOuterSection::DrawAndAdvance(SectionSize size) {
  Draw(size);
  Line.OuterDrawn = 1;
  const double pitch = kPitchFactor * size.place * Line.Scale;
  if (!NewViewMode()) {
    Line.CentreX = pitch / 2 + RunningX;
    RunningX += pitch;
  } else {
    Line.CentreX = pitch / 2 / MainViewScale + RunningX;
    RunningX += pitch / MainViewScale;
  }
}

bool TOuterSection::TakesOverFrame() const {
  switch (Frame) {
    case OuterFrame::Standard:
    case OuterFrame::Feature:
      return Line.FrameOpen == 1;
    case OuterFrame::OwnView:
      return false;
    case OuterFrame::RingSlot:
      return Line.FrameDrawn == 1;
  }
  return false;
}

double TOuterSection::SectionScale() {
  if (Config.OtherMashtView != 1) return MainViewScale;
  switch (Frame) {
    case OuterFrame::Standard:
    case OuterFrame::Feature:
      // The ring slot that opened the frame has asked already.
      if (Line.FrameOpen == 1) return Line.Scale;
      break;
    case OuterFrame::OwnView:
      break;
    case OuterFrame::RingSlot:
      if (Line.FrameDrawn == 1) return MainViewScale;
      break;
  }
  const core::TInputScale dialog(Line.Designation);
  Line.ScaleText = dialog.ScaleText;
  return dialog.Scale();
}

void TOuterSection::OpenPlace(SectionSize size) {
  if (NewViewMode()) {
    const double s = SectionScale();
    Line.Scale = s;
    double x = 0.0, y = 0.0;
    host::ViewToSheet(kPitchFactor * size.place * s / 2 / MainViewScale + RunningX, 0, x, y);
    const double shaftX = Line.Shaft.X, shaftY = Line.Shaft.Y;
    x += shaftX * MainViewScale;
    y += shaftY * MainViewScale;
    // The own-view frame gets a sheet view of its own even inside a ring slot's frame.
    if (TakesOverFrame()) {
      OpenViewOf(Line.SectionView);
    } else {
      host::ViewBlock block{};
      block.state = 0;
      block.x = x;
      block.y = y;
      block.scale = s;
      block.angle = 0.0;
      block.flag = kNewViewFlag;
      SetViewName(block, Line.Designation + "-" + Line.Designation);
      int32_t number = 0;
      Line.SectionView = host::CreateSheetView(&block, number);
    }
    PushShaftInverse(Line.Shaft);
  } else {
    Line.Scale = 1.0;
    // In the shaft's view every frame but the ring slot's stands at FrameX inside a ring
    // slot's frame; the ring slot at FrameX inside a feature frame.
    const bool atFrame = Frame == OuterFrame::RingSlot ? Line.FrameDrawn == 1 : Line.FrameOpen == 1;
    const double centre = atFrame ? Line.FrameX : kPitchFactor * size.place / 2 + RunningX;
    host::Mtr(centre, 0, 0, /*scale=*/1.0);
  }
}

void TOuterSection::ClosePlace() {
  if (NewViewMode()) {
    PopShaftInverse();
    OpenViewOf(Line.MainView);
  } else {
    host::DeleteMtr();
  }
}

void TOuterSection::Draw(SectionSize size) {
  // Every hatch of the cut, the inner elements' included, lies inside the outer figure.
  if (Config.Hatch == 1) core::CheckHatchBudget(std::max(size.place, size.mark), Config.Hatch_Step);
  Drawn = 1;
  ReadMainViewScale();
  if (!NewViewMode()) MainViewScale = 1.0;
  OpenPlace(size);

  if (Line.ContourGroup == 0) {
    Line.ContourGroup = host::NewGroup(/*temporary=*/1);
    host::EndGroup();
  }
  const GroupRef outline = host::NewGroup(0);
  host::EndGroup();
  OwnGroup = host::NewGroup(0);
  host::EndGroup();
  host::AddObjGroup(outline, DrawOutline());
  host::AddObjGroup(OwnGroup, outline);
  host::AddObjGroup(Line.ContourGroup, outline);
  if (Config.Hatch == 1) DrawHatch();
  if (Frame != OuterFrame::RingSlot) {
    DrawDesignation(size.designation >= 0.0 ? size.designation : size.mark);
    DrawAxisCross(size.mark, OwnGroup);
    DrawAfterAxes();
  }
  ClosePlace();

  switch (Frame) {
    case OuterFrame::Standard:
    case OuterFrame::OwnView:
      break;
    case OuterFrame::Feature:
      Line.FrameDrawn = 1;
      Line.FrameX = kPitchFactor * size.place * Line.Scale / 2 + RunningX;
      break;
    case OuterFrame::RingSlot:
      Line.FrameOpen = 1;
      Line.FrameX = kPitchFactor * size.place * Line.Scale / 2 + RunningX;
      break;
  }
}

void TOuterSection::Finish() {
  if (Drawn == 1) {
    const bool takeEarlier = TakesOverFrame();
    if (NewViewMode()) OpenViewOf(Line.SectionView);
    if (MacroMode()) {
      host::Macro(0);
      OwnMacro = host::EndObj();
      host::tvAddObjectToMacro(OwnMacro, OwnGroup);
      if (takeEarlier) host::tvAddObjectToMacro(OwnMacro, Line.SectionMacro);
    } else if (takeEarlier) {
      host::AddObjGroup(OwnGroup, Line.SectionGroup);
    }
    if (NewViewMode()) OpenViewOf(Line.MainView);
    Line.SectionGroup = OwnGroup;
    Line.SectionMacro = OwnMacro;
  }
  callerRunningX_ = RunningX;
  WriteBack();
}

HatchPlan TOuterSection::CircleHatchPlan(double d) {
  HatchPlan plan;
  plan.newOriginY = d / 2 - 0.1;
  plan.newPoint = {0.0, 0.0};
  plan.reOriginY = d / 2 - 0.1;
  plan.rePoints = {{0.0, d / 2 - 0.01}, {0.0, 0.0}};
  return plan;
}

void TOuterSection::HatchOuter(const HatchPlan& plan) {
  if (Line.HatchObj == 0) {
    NewHatch(plan.newOriginY, plan.newPoint);
    return;
  }
  host::HatchBlock block{};
  host::GetObjParam(Line.HatchObj, &block, sizeof block, host::kParamRecord);
  block.y = plan.reOriginY;
  RemakeHatch(block, plan.rePoints);
}

void TOuterSection::DrawDesignation(double size) {
  // The main view's own scale, also in the shaft's view where Draw counts with 1.0.
  host::ViewBlock mainView{};
  const double mainViewScale =
      host::GetObjParam(Line.MainView, &mainView, sizeof mainView, host::kParamRecord) == 0
          ? 1.0
          : mainView.scale;
  const bool withScale = Config.OtherMashtView == 1;
  const std::string scaleRun = " (" + Line.ScaleText + ")";
  std::string text = Line.Designation + "-" + Line.Designation;
  if (withScale) text += scaleRun;
  // The length is measured on the sheet; the receiving view shows it at its own scale.
  const double k = withScale ? Line.Scale : mainViewScale;
  host::ParagraphBlock block{};
  block.x = -host::GetTextLength(text.c_str(), 0) / 2 / k;
  block.y = kDesignationFactor * size / 2;

  const int32_t n = host::GetArrayCount(Line.DesignationItems);
  const GroupRef group = host::NewGroup(0);
  host::Paragraph(&block);
  for (int32_t i = 0; i < n; ++i) {
    host::TextItemBlock item{};
    host::GetArrayItem(Line.DesignationItems, i, &item, sizeof item);
    host::TextLine(item.flags, 0, 0, ItemText(item).c_str());
  }
  host::TextLine(0, 0, 0, "-");
  for (int32_t i = 0; i < n; ++i) {
    host::TextItemBlock item{};
    host::GetArrayItem(Line.DesignationItems, i, &item, sizeof item);
    host::TextLine(i == 0 ? 0 : item.flags, 0, 0, ItemText(item).c_str());
  }
  if (withScale) host::TextLine(0, 0, 0, scaleRun.c_str());
  host::EndObj();
  host::EndGroup();
  host::AddObjGroup(OwnGroup, group);
}

// ---- TInnerSection ----------------------------------------------------------------------------

TInnerSection::TInnerSection(TSectionLineParam& line, const TGenerateConfig& config,
                             const TShaftElement* element, const TShaftElement* carrier)
    : TSection(line, config, element, carrier) {}

bool TInnerSection::SectionOpen() const {
  if (Line.InnerDrawn == 1) return false;
  return Line.OuterDrawn == 1 || Line.FrameOpen == 1;
}

void TInnerSection::DrawInner() {
  Draw();
  Line.InnerDrawn = 1;
}

void TInnerSection::Draw() {
  Drawn = 1;
  if (NewViewMode()) {
    OpenViewOf(Line.SectionView);
    PushShaftInverse(Line.Shaft);
  } else {
    host::Mtr(Line.CentreX, 0, 0, /*scale=*/1.0);
  }
  const GroupRef outline = host::NewGroup(0);
  host::EndGroup();
  OwnGroup = host::NewGroup(0);
  host::EndGroup();
  host::AddObjGroup(outline, DrawOutline());
  host::AddObjGroup(Line.ContourGroup, outline);
  host::AddObjGroup(OwnGroup, outline);
  if (Config.Hatch == 1) DrawHatch();
  if (NewViewMode()) {
    OpenViewOf(Line.MainView);
    PopShaftInverse();
  } else {
    host::DeleteMtr();
  }
}

void TInnerSection::Finish() {
  if (Drawn == 1) {
    if (MacroMode()) {
      if (NewViewMode()) OpenViewOf(Line.SectionView);
      host::tvAddObjectToMacro(Line.SectionMacro, OwnGroup);
      if (NewViewMode()) OpenViewOf(Line.MainView);
    }
    host::AddObjGroup(Line.SectionGroup, OwnGroup);
  }
  WriteBack();
}

void TInnerSection::Rehatch(host::geom::Pt point) {
  // A cut drawn without a hatch (an outer class that made none) has no parameters to read.
  if (Line.HatchObj == 0) return;
  host::HatchBlock block{};
  host::GetObjParam(Line.HatchObj, &block, sizeof block, host::kParamRecord);
  std::vector<host::geom::Pt> points = {point};
  if (Line.FrameOpen == 1) points.push_back({0.0, block.y});
  RemakeHatch(block, points);
}

// ---- shared outline builders ------------------------------------------------------------------

void DrawAxisCross(double size, GroupRef group) {
  const double h = kAxisFactor * size / 2;
  host::AddObjGroup(group, host::LineSeg(-h, 0, h, 0, host::linestyle::kAxis));
  host::AddObjGroup(group, host::LineSeg(0, -h, 0, h, host::linestyle::kAxis));
}

HostRef CircleOutline(double d) {
  return host::Circle(0, 0, d / 2, host::linestyle::kMain);
}

HostRef CircleOfSize(double r, int32_t style) {
  if (!(r > 0.0)) return 0;
  return host::Circle(0, 0, r, style);
}

void DeleteContoursOf(GroupRef group) {
  // Only a group: the iterator of reference 0 would walk the whole current view.
  if (group == 0 || host::GetObjParam(group, nullptr, 0, 0) != host::objtype::kGroup) return;
  const host::IteratorRef it = host::CreateIterator(host::objtype::kContour, group);
  if (it == 0) return;
  std::vector<HostRef> contours;
  for (HostRef c = host::MoveIterator(it, "F"); host::ExistObj(c) == 1;
       c = host::MoveIterator(it, "N"))
    contours.push_back(c);
  host::DeleteIterator(it);
  for (const HostRef c : contours) host::DeleteObj(c);
}

void PushShaftInverse(const core::TShaftParam& shaft) {
  // The shaft's system is T(X, Y) R(a); its inverse is R(-a), then T(-X, -Y). A single
  // Mtr(-X, -Y, -a) would give T(-X, -Y) R(-a), which differs for a turned shaft.
  const double x = shaft.X, y = shaft.Y, a = shaft.AxisAngle;
  host::Mtr(0, 0, -a, /*scale=*/1.0);
  host::Mtr(-x, -y, 0, /*scale=*/1.0);
}

void PopShaftInverse() {
  host::DeleteMtr();
  host::DeleteMtr();
}

void SetViewName(host::ViewBlock& block, const std::string& name) {
  std::memset(block.name, 0, sizeof block.name);
  size_t n = std::min(name.size(), sizeof block.name - 1);
  // Back off to the start of a UTF-8 character so that the cut never splits one.
  while (n > 0 && n < name.size() && (static_cast<unsigned char>(name[n]) & 0xC0) == 0x80) --n;
  std::memcpy(block.name, name.data(), n);
}

}  // namespace sections
