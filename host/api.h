// The host CAD's flat 2D drawing interface as the library calls it: handles, the packed parameter
// blocks the host exchanges, and one function per host operation. Everything lives in `host`; the
// library calls it through `using namespace host;`. Lengths are drawing units, angles degrees.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace host {

// ---------------------------------------------------------------------------------------------
// Handles. Every host reference is a 32-bit signed number, 0 for none or failure.

using HostRef = int32_t;      // any drawing object, group, macro or view
using GroupRef = int32_t;     // a group (a set of object references)
using ViewRef = int32_t;      // a sheet view object
using IteratorRef = int32_t;  // an object iterator or an attribute iterator
using ArrayRef = int32_t;     // a host array of fixed-size items
using AttrRef = int32_t;      // one attribute attached to an object
using ViewNumber = int32_t;   // the number OpenView takes; 0 is the sheet (a fragment's only space)
using HostWindow = std::uintptr_t;  // the host's main window, as the platform layer takes it

// A host call refused its arguments (NaN or infinity, a malformed block, popping an empty matrix
// stack). It ends the library call at the entry point, which restores the matrix stack.
class HostError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Object types, as GetObjParam(object, nullptr, 0, 0) and the iterators report them.
namespace objtype {
constexpr int32_t kAny = 0;  // iterators only: every object
constexpr int32_t kSegment = 1;
constexpr int32_t kCircle = 2;
constexpr int32_t kArc = 3;
constexpr int32_t kBezier = 4;
constexpr int32_t kPointMark = 5;
constexpr int32_t kPolygon = 6;
constexpr int32_t kText = 7;
constexpr int32_t kParagraph = 8;
constexpr int32_t kHatch = 9;
constexpr int32_t kContour = 10;
constexpr int32_t kGroup = 11;
constexpr int32_t kSectionLine = 19;
constexpr int32_t kMacro = 27;
constexpr int32_t kView = 123;
constexpr int32_t kDocument = 124;
}  // namespace objtype

// Line styles of curves.
namespace linestyle {
constexpr int32_t kMain = 1;
constexpr int32_t kThin = 2;
constexpr int32_t kAxis = 3;
constexpr int32_t kRoot = 4;  // the worm sections' root circles
}  // namespace linestyle

// Parameter kind of GetObjParam / SetObjParam that reads or writes a whole record.
constexpr int32_t kParamRecord = -3;

// ---------------------------------------------------------------------------------------------
// Byte blocks, little-endian and packed, exactly as the host lays them out.

#pragma pack(push, 1)

// Document record (788 bytes); the document type is the byte at 771: 1 and 2 sheets, 3 fragment.
struct DocumentBlock {
  uint8_t reserved0[771];
  uint8_t type;
  uint8_t reserved1[16];
};

// Sheet view record (166 bytes). The view maps its own system onto the sheet:
// sheet = origin + scale * R(angle) * p.
struct ViewBlock {
  int16_t state;  // 3: the view the shaft is drawn in; 0 when creating
  double x;       // origin on the sheet
  double y;
  double scale;
  double angle;
  int32_t flag;  // 1 when creating
  char name[128];
};

// Section line record (90 bytes): its two-point array (16-byte items: x, y) and its array of
// designation text items (415-byte TextItemBlock items).
struct SectionLineBlock {
  uint8_t reserved0[35];
  int32_t points;
  uint8_t reserved1;
  int32_t texts;
  uint8_t reserved2[46];
};

// One designation text item of a section line (415 bytes).
struct TextItemBlock {
  uint8_t reserved0[279];
  int32_t flags;
  char text[128];  // NUL-terminated
  uint8_t reserved1[4];
};

// A point item of a host array (16 bytes).
struct ArrayPoint {
  double x;
  double y;
};

// Hatch record (46 bytes): parallel lines at angle, step apart, through the origin, clipped to the
// region of the boundary group's contours.
struct HatchBlock {
  int16_t style;
  double angle;
  double step;
  double width;
  double x;  // pattern origin
  double y;
  int32_t boundary;  // GroupRef of contour objects
};

// Paragraph record (50 bytes): only the start point is read.
struct ParagraphBlock {
  int16_t reserved0;
  double x;
  double y;
  uint8_t reserved1[32];
};

// Line segment record (34 bytes).
struct SegmentBlock {
  double x1;
  double y1;
  double x2;
  double y2;
  int16_t style;
};

// Curve style record (7 bytes), read and written for any curve.
struct CurveStyleBlock {
  uint8_t reserved[5];
  int16_t style;
};

// Regular polygon request (39 bytes). describe 0: vertices on the circle, the first at `angle`;
// 1: sides touching the circle, the middle of the first side at `angle`.
struct PolygonBlock {
  int32_t sides;
  double x;  // centre
  double y;
  double angle;
  double radius;
  uint8_t describe;
  int16_t style;
};

// The 48-byte coupling result (CouplingResult) is declared with the geometry helpers.

// Cursor request (28 bytes): all zero but the prompt (UTF-8, at most 50 characters).
struct CursorRequest {
  uint8_t reserved0[8];
  const char* prompt;
  uint8_t reserved1[12];
};

// Phantom that follows the cursor (38 bytes).
struct CursorPhantom {
  int16_t type;  // 1
  double x;
  double y;
  double angle;
  double scale;
  int32_t group;  // GroupRef that follows the cursor
};

// Attribute request: the four keys of the attribute's place, the column flags (unused, nullptr),
// the value and its size, and the password of the attribute library's types.
struct AttrBlock {
  int32_t keys[4];
  const void* columns;
  const void* value;
  int32_t valueSize;
  const char* password;
};

#pragma pack(pop)

static_assert(sizeof(void*) == 8, "the blocks holding references are laid out for 64-bit");
static_assert(sizeof(DocumentBlock) == 788 && offsetof(DocumentBlock, type) == 771);
static_assert(sizeof(ViewBlock) == 166);
static_assert(offsetof(ViewBlock, x) == 2 && offsetof(ViewBlock, y) == 10);
static_assert(offsetof(ViewBlock, scale) == 18 && offsetof(ViewBlock, angle) == 26);
static_assert(offsetof(ViewBlock, flag) == 34 && offsetof(ViewBlock, name) == 38);
static_assert(sizeof(SectionLineBlock) == 90);
static_assert(offsetof(SectionLineBlock, points) == 35 && offsetof(SectionLineBlock, texts) == 40);
static_assert(sizeof(TextItemBlock) == 415);
static_assert(offsetof(TextItemBlock, flags) == 279 && offsetof(TextItemBlock, text) == 283);
static_assert(sizeof(ArrayPoint) == 16);
static_assert(sizeof(HatchBlock) == 46);
static_assert(offsetof(HatchBlock, angle) == 2 && offsetof(HatchBlock, step) == 10);
static_assert(offsetof(HatchBlock, width) == 18 && offsetof(HatchBlock, x) == 26);
static_assert(offsetof(HatchBlock, y) == 34 && offsetof(HatchBlock, boundary) == 42);
static_assert(sizeof(ParagraphBlock) == 50);
static_assert(offsetof(ParagraphBlock, x) == 2 && offsetof(ParagraphBlock, y) == 10);
static_assert(sizeof(SegmentBlock) == 34 && offsetof(SegmentBlock, style) == 32);
static_assert(offsetof(SegmentBlock, x2) == 16 && offsetof(SegmentBlock, y2) == 24);
static_assert(sizeof(CurveStyleBlock) == 7 && offsetof(CurveStyleBlock, style) == 5);
static_assert(sizeof(PolygonBlock) == 39);
static_assert(offsetof(PolygonBlock, x) == 4 && offsetof(PolygonBlock, y) == 12);
static_assert(offsetof(PolygonBlock, angle) == 20 && offsetof(PolygonBlock, radius) == 28);
static_assert(offsetof(PolygonBlock, describe) == 36 && offsetof(PolygonBlock, style) == 37);
static_assert(sizeof(CursorRequest) == 28 && offsetof(CursorRequest, prompt) == 8);
static_assert(sizeof(CursorPhantom) == 38);
static_assert(offsetof(CursorPhantom, x) == 2 && offsetof(CursorPhantom, y) == 10);
static_assert(offsetof(CursorPhantom, angle) == 18 && offsetof(CursorPhantom, scale) == 26);
static_assert(offsetof(CursorPhantom, group) == 34);
static_assert(sizeof(AttrBlock) == 44);

// Size of the path buffers the library hands to the host (255 characters and the NUL).
constexpr int32_t kHostPathBuffer = 256;

// ---------------------------------------------------------------------------------------------
// Documents and views. Coordinates passed in and returned are in the current local system (the
// current view's own system under the matrix stack), except ViewToSheet / SheetToView, which
// convert between the current view's own system and the sheet.

HostRef tvGetCurrentDocument(int32_t flags);
// Iterator over the objects of `type` (objtype::kAny for all) in `parent`: the members of a group
// or macro, the objects of a view, or with parent 0 the top-level objects of the current view
// (the document's views for objtype::kView). The set is fixed when the iterator is made.
IteratorRef CreateIterator(int32_t type, HostRef parent);
HostRef MoveIterator(IteratorRef it, const char* move);  // "F" first, "N" next; 0 past the end
int32_t ExistObj(HostRef object);                        // 1 for a living object, else 0
int32_t DeleteIterator(IteratorRef it);
// Makes the view of that number current and returns it (0 for the sheet, number 0).
ViewRef OpenView(ViewNumber number);
// The number of the view that holds the object (a view: its own); of 0: the current view's.
ViewNumber GetViewNumber(HostRef object);
// A new sheet view from the block; it becomes current. `number` receives the view's number.
// 0 in a fragment (it has no sheet views); a scale that is not above 0 throws HostError.
ViewRef CreateSheetView(const ViewBlock* block, int32_t& number);
void ViewToSheet(double x, double y, double& sheetX, double& sheetY);
void SheetToView(double sheetX, double sheetY, double& x, double& y);
int32_t GetViewObjCount(ViewRef view);  // top-level objects in the view

// ---------------------------------------------------------------------------------------------
// Matrices: one stack over the current view's system, kept across OpenView.

// Pushes current * T(x, y) * R(angle) * S(scale).
int32_t Mtr(double x, double y, double angle, double scale);
// The same with scales per axis; only |scaleX| == |scaleY| is accepted (curves stay curves).
int32_t tvMtr(double x, double y, double angle, double scaleX, double scaleY);
int32_t DeleteMtr();  // pops; popping an empty stack throws HostError
// Entry-point guard: the stack depth now, and popping back to a depth taken earlier.
int MatrixDepth();
void RestoreMatrixDepth(int depth);

// ---------------------------------------------------------------------------------------------
// Groups: sets of object references. An object made while a group is open joins it.

GroupRef NewGroup(int32_t temporary);  // 1: not saved with the document, not found by name
GroupRef EndGroup();                   // closes the innermost open group and returns it
// Adds the object, or a snapshot of a group's members (flattened), without duplicates.
int32_t AddObjGroup(GroupRef group, HostRef object);
int32_t ClearGroup(GroupRef group);     // drops the memberships, keeps the objects
int32_t ExistGroupObj(GroupRef group);  // 1 while the group has a member
int32_t SaveGroup(GroupRef group, const char* name);
GroupRef GetGroup(const char* name);
// Puts the group's objects that are in no view yet (read from the clipboard) into the current view.
int32_t StoreTmpGroup(GroupRef group);
// Deletes an object; a group or macro with its members; a view with its objects.
int32_t DeleteObj(HostRef object);

// ---------------------------------------------------------------------------------------------
// Curves and texts. Every curve has a style (linestyle::). Compound objects (Bezier, Paragraph,
// Macro) stay open until EndObj, which returns them.

HostRef LineSeg(double x1, double y1, double x2, double y2, int32_t style);
HostRef Circle(double xc, double yc, double r, int32_t style);
// Arc about (xc, yc) of radius r from the direction of (x1, y1) to that of (x2, y2);
// direction 1 counter-clockwise, -1 clockwise.
HostRef ArcByPoint(double xc, double yc, double r, double x1, double y1, double x2, double y2,
                   int32_t direction, int32_t style);
HostRef ArcByAngle(double xc, double yc, double r, double angle1, double angle2, int32_t direction,
                   int32_t style);
// Opens a smooth curve through the points that follow (Point); `closed` 1 joins the last to the
// first.
int32_t Bezier(int32_t closed, int32_t style);
// Inside Bezier: the next point (kind is the point's flag). Elsewhere: a point mark object.
HostRef Point(double x, double y, int32_t kind);
HostRef EndObj();
HostRef tvRegularPolygon(const PolygonBlock* block, int32_t flags);
// Opens a one-line paragraph at the block's point; TextLine appends runs of text to it.
int32_t Paragraph(const ParagraphBlock* block);
int32_t TextLine(int32_t flags, int32_t reserved1, int32_t reserved2, const char* text);
// A text at (x, y), its baseline at `angle`; `height` in sheet units (the text keeps its size on
// the sheet whatever the view's scale).
HostRef Text(double x, double y, double angle, double height, double widthFactor, int32_t flags,
             const char* text);
// Length on the sheet of the text in the host's default text style (`style` 0).
double GetTextLength(const char* text, int32_t style);

// Object parameters: GetObjParam(object, nullptr, 0, 0) is the object's type; with kind -3 and a
// record's size (DocumentBlock, ViewBlock, SectionLineBlock, HatchBlock, SegmentBlock,
// CurveStyleBlock) it fills the buffer and returns the type, 0 when it cannot.
int32_t GetObjParam(HostRef object, void* buffer, int32_t size, int32_t kind);
// Writes CurveStyleBlock (any curve), SegmentBlock (a segment) or ViewBlock (a view); 0 if not.
int32_t SetObjParam(HostRef object, const void* buffer, int32_t size, int32_t kind);

// ---------------------------------------------------------------------------------------------
// Transforms. Positive angles turn counter-clockwise.

int32_t MoveObj(HostRef object, double dx, double dy);  // a view moves its origin
int32_t Rotate(HostRef object, double xc, double yc, double angle);
// The point (x, y) turned about (xc, yc).
void Rotate(double x, double y, double xc, double yc, double angle, double& xOut, double& yOut);
// A copy moved from the base point to the target, scaled and turned about the target. Of a group:
// a new group of deep copies of a snapshot of its members.
HostRef tvCopyObj(HostRef object, double baseX, double baseY, double targetX, double targetY,
                  double scale, double angle);
// The mirror about the line through the two points: a copy (copy 1, a new group for a group) or
// the object itself (copy 0). Mirroring reverses an arc's direction.
HostRef tvSymmetryObj(HostRef object, double x1, double y1, double x2, double y2, int32_t copy);
int32_t LightObj(HostRef object, int32_t on);

// ---------------------------------------------------------------------------------------------
// Regions and hatches.

// A new group of contours: the face of the group's curves that holds the point (outer loop and
// holes); empty when the point lies in no bounded face or on a curve.
GroupRef tvMakeEncloseContours(GroupRef group, double x, double y);
HostRef tvHatch(const HatchBlock* block);
// Cuts from the group's objects what lies inside (mode 1) or outside (mode 0) the region of the
// closed loops of the region group's curves; no loop cuts nothing.
int32_t tvClearRegion(GroupRef group, GroupRef region, int32_t mode);

// ---------------------------------------------------------------------------------------------
// Macros, attributes, arrays.

HostRef Macro(int32_t kind);  // opens a macro object; objects made until EndObj join it
// Moves the object (or a group's members) into the macro.
int32_t tvAddObjectToMacro(HostRef macro, HostRef object);
// Attaches an attribute of the type numbered `type` from the attribute library file at
// `libraryPath`; the block's password must match the library's. 0 when refused.
AttrRef CreateAttr(HostRef object, const AttrBlock* block, double type, const char* libraryPath);
IteratorRef CreateAttrIterator(HostRef object, int32_t key1, int32_t key2, int32_t key3,
                               int32_t key4, int32_t reserved1, int32_t reserved2);
// "F" first, "N" next; `type` receives the attribute's type number when not null.
AttrRef MoveAttrIterator(IteratorRef it, const char* move, double* type = nullptr);
// Copies the value (up to `size` bytes) into `value`; returns the bytes copied, 0 when none.
int32_t GetAttrValue(AttrRef attr, int32_t row, int32_t column, int32_t kind, void* value,
                     int32_t size);
ArrayRef CreateArray(int32_t itemSize);
int32_t AddArrayItem(ArrayRef array, int32_t index, const void* item);  // index -1 appends
int32_t GetArrayCount(ArrayRef array);
int32_t GetArrayItem(ArrayRef array, int32_t index, void* item, int32_t size);  // 1 when read
int32_t DeleteArray(ArrayRef array);

// ---------------------------------------------------------------------------------------------
// Environment.

HostWindow GetHWindow();
int32_t EnableTaskAccess(int32_t on);
// Asks for a point; the stand-in takes it from its cursor script. 1 and the point in the current
// local system, or 0 when the user cancels (script exhausted).
int32_t Cursor(const CursorRequest* request, double& x, double& y, const CursorPhantom* phantom);
void tvRefreshActiveWindow();
// The host's system folder: with no buffer the size it needs (NUL included); with a buffer, at
// most `size` bytes written, NUL-terminated. Returns the size needed.
int32_t tvSystemPath(char* buffer, int32_t size, int32_t kind);
// The full path of a file in the system folder, NUL-terminated in at most `size` bytes; returns
// the path's length, 0 when it does not fit.
int32_t tvGetFullPathFromSystemPath(const char* name, char* buffer, int32_t flags,
                                    int32_t size = kHostPathBuffer);
// Copies a snapshot of the group's objects to the host clipboard (in their view's own system).
int32_t tvWriteGroupToClip(GroupRef group, int32_t flags);
// Makes copies of the clipboard's objects, in no view yet, and returns a temporary group of them.
GroupRef tvReadGroupFromClip();

}  // namespace host

// The geometry helpers (DistancePntPnt, Angle, IntersectCirCir, coupling, CosD, ...).
#include "host/geometry.h"
