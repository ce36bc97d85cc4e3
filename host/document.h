// The stand-in host's side door for tests and shaftdraw: settings, building a document (views,
// section lines, cursor script), querying what the library drew (in sheet coordinates), and
// saving, loading and dumping the document.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/api.h"
#include "host/checks.h"
#include "host/curves.h"
#include "host/dump.h"
#include "host/json.h"
#include "host/render.h"

namespace host {

// Settings of the stand-in. Defaults are filled by ResetSettings().
struct HostSettings {
  // The host's system folder (tvSystemPath, tvGetFullPathFromSystemPath, the attribute library
  // "SectionGenerate.lat"). Default: <build tree data folder>/host.
  std::string systemDir;
  // Height on the sheet of the default text style (Paragraph, GetTextLength). Default 5.
  double textHeight = 5.0;
  // Font family of texts for metrics and rendering. Default "DejaVu Sans".
  std::string fontFamily = "DejaVu Sans";
  // Whether tvClearRegion reuses a region prepared from the same curves by an earlier call
  // rather than building it afresh (the results are the same). Default on; the environment
  // variable SHAFT_REGION_CACHE=off turns the default off, so that whole test programs can run
  // with fresh regions.
  bool regionCache = true;
};

HostSettings& Settings();
void ResetSettings();

// ---------------------------------------------------------------------------------------------
// Building a document.

// A new empty document of type 1 or 2 (a sheet) or 3 (a fragment). Clears views, objects, groups,
// arrays, the clipboard, the cursor script and the matrix stack; the sheet (view 0) is current.
void ResetDocument(int32_t type);

struct ViewSpec {
  int16_t state = 0;  // 3: the shaft's view
  double x = 0;       // origin on the sheet
  double y = 0;
  double scale = 1;
  double angle = 0;
  std::string name;
};

// Adds a sheet view (the current view stays).
ViewRef AddView(const ViewSpec& spec);

// ResetDocument(type) and, for a sheet, a view in state 3 of that scale at (x, y), made current.
// Returns the view (0 for a fragment).
ViewRef NewShaftDocument(int32_t type, double scale = 1.0, double x = 0, double y = 0);

// One designation text item of a section line.
struct DesignationItem {
  std::string text;
  int32_t flags = 0;
};

// A section line (type 19) in the current view through the points (current local system), its
// point array giving them back in the local system of the reader, and its text-item array
// holding the items. Returns the line.
HostRef AddSectionLine(double x0, double y0, double x1, double y1,
                       const std::vector<DesignationItem>& items);
// The same with any number of points (a broken line).
HostRef AddSectionLine(const std::vector<geom::Pt>& points,
                       const std::vector<DesignationItem>& items);

// The points Cursor returns, one per call, in sheet coordinates; once they run out Cursor
// reports a cancel. An empty script cancels at once.
void SetCursorScript(const std::vector<geom::Pt>& sheetPoints);
// Every Cursor call so far: its prompt and phantom.
struct CursorCall {
  std::string prompt;
  CursorPhantom phantom{};
};
std::vector<CursorCall> CursorCalls();

// ---------------------------------------------------------------------------------------------
// Queries (nothing here changes the document).

ViewNumber CurrentViewNumber();
ViewRef ViewByNumber(ViewNumber number);
std::vector<ViewRef> Views();  // in creation order
ViewSpec ViewInfo(ViewRef view);

// Every living object placed in a view (macro members included, groups and views excluded), of
// the type (objtype::kAny for all), in creation order.
std::vector<HostRef> Objects(int32_t type = objtype::kAny);
// The same, limited to one view.
std::vector<HostRef> ObjectsInView(ViewNumber view, int32_t type = objtype::kAny);
int32_t TypeOf(HostRef object);     // 0 when it does not exist
ViewNumber ViewOf(HostRef object);  // the view that holds it
int32_t StyleOf(HostRef object);    // a curve's style, 0 for others
bool IsGroup(HostRef ref);
bool IsTemporaryGroup(GroupRef group);
std::string GroupName(GroupRef group);  // empty when unnamed
std::vector<HostRef> GroupMembers(GroupRef group);
std::vector<GroupRef> GroupsHolding(HostRef object);
std::vector<HostRef> MacroMembers(HostRef macro);
HostRef MacroOf(HostRef object);  // the macro that holds it, 0 for none
bool IsHighlighted(HostRef object);

// The curve of a segment, circle, arc, Bezier, point mark, polygon or section line in sheet
// coordinates (a point mark: a Segment of zero length; a section line: a Polyline).
geom::Curve SheetCurve(HostRef object);
// Every curve an object is drawn with, in sheet coordinates: a curve itself, a hatch's lines, a
// contour's pieces; for a group or macro those of all its members.
std::vector<geom::Curve> SheetCurves(HostRef object);

struct TextInfo {
  std::string text;   // runs joined
  geom::Pt at;        // start of the baseline, sheet coordinates
  double angle = 0;   // of the baseline on the sheet
  double height = 0;  // on the sheet
  double widthFactor = 1;
};
TextInfo SheetText(HostRef textOrParagraph);

// A hatch's block as made (in the hatch's view system) and its boundary group.
HatchBlock HatchParams(HostRef hatch);

struct AttributeInfo {
  double type = 0;
  int32_t keys[4] = {0, 0, 0, 0};
  std::vector<uint8_t> value;
};
std::vector<AttributeInfo> Attributes(HostRef object);

int32_t RefreshCount();  // tvRefreshActiveWindow calls since ResetDocument
int32_t TaskAccess();    // the last EnableTaskAccess value
std::vector<HostRef> ClipboardObjects();

// ---------------------------------------------------------------------------------------------
// Rendering.

// What a person sees of the document, in sheet coordinates: curves by style, hatch lines, point
// marks, texts, and a frame round every sheet view that holds objects. Contours are not drawn;
// a section line is drawn as an axis line.
render::RenderList RenderListOf();
// The document as SVG or PNG, chosen by the file's extension (".png", otherwise SVG).
void RenderDocument(const std::string& path, const render::RenderSettings& settings = {});

}  // namespace host
