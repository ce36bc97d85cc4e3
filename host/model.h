// The stand-in host's in-memory document: objects, groups, views, macros, attributes, arrays and
// the call state (matrix stack, open groups and compound objects). Internal to host/.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "host/api.h"
#include "host/curves.h"
#include "host/document.h"
#include "host/region_cache.h"

namespace host::model {

// What an object is; the host type number follows from it (TypeNumber).
enum class Kind {
  Segment,
  Circle,
  Arc,
  Bezier,
  PointMark,
  Polygon,
  Text,
  Paragraph,
  Hatch,
  Contour,
  SectionLine,
  Macro,
  View,
};

int32_t TypeNumber(Kind kind);
bool IsCurveKind(Kind kind);  // has a single geom::Curve and a style

struct TextRun {
  int32_t flags = 0;
  std::string text;
};

struct ViewData {
  ViewNumber number = 0;
  int16_t state = 0;
  double x = 0, y = 0, scale = 1, angle = 0;
  int32_t flag = 1;
  std::string name;
};

struct HatchData {
  int16_t style = 0;
  double angle = 0, step = 0, width = 0;
  geom::Pt origin;
  GroupRef boundary = 0;
  std::vector<geom::Curve> lines;  // the clipped hatch lines
};

struct Attribute {
  AttrRef ref = 0;
  double type = 0;
  int32_t keys[4] = {0, 0, 0, 0};
  std::vector<uint8_t> value;
};

// One drawing object. Geometry is stored in the own system of the view that holds it.
struct Object {
  HostRef ref = 0;
  Kind kind = Kind::Segment;
  ViewNumber view = 0;
  bool floating = false;  // read from the clipboard, in no view until StoreTmpGroup
  HostRef macro = 0;      // the macro holding it
  bool highlighted = false;

  geom::Curve curve;                // curve kinds; a section line's points as a Polyline
  std::vector<geom::Curve> pieces;  // a contour's closed loop
  bool hole = false;                // a contour that is a hole of its face
  std::vector<HostRef> members;     // a macro's members, in the order they joined
  std::vector<TextRun> runs;        // texts and paragraphs
  geom::Pt at;                      // text start point
  double angle = 0, height = 0, widthFactor = 1;  // texts
  int32_t textFlags = 0;
  HatchData hatch;
  ViewData viewData;                       // views
  ArrayRef pointArray = 0, textArray = 0;  // section lines
  std::vector<Attribute> attrs;

  std::unordered_set<GroupRef> groups;  // the groups that hold it
};

struct Group {
  GroupRef ref = 0;
  bool temporary = false;
  std::string name;
  std::vector<HostRef> members;  // insertion order
  std::unordered_set<HostRef> memberSet;
  std::vector<Attribute> attrs;  // attributes attached to the group itself
};

struct Array {
  int32_t itemSize = 0;
  // The section line whose points these are (16-byte x, y items, kept in its view's system and
  // given out in the current local system), 0 for a plain array.
  HostRef owner = 0;
  std::vector<std::vector<uint8_t>> items;
};

struct Iterator {
  std::vector<HostRef> items;
  size_t pos = 0;
  bool attributes = false;  // an attribute iterator (items are AttrRefs)
};

// An open compound object awaiting EndObj.
struct OpenCompound {
  enum class What { Bezier, Paragraph, Macro } what = What::Bezier;
  int32_t style = 1;
  int32_t closed = 0;
  std::vector<geom::Pt> points;  // Bezier, in view coordinates
  ParagraphBlock paragraph{};
  geom::Pt at;       // paragraph start, view coordinates
  double angle = 0;  // paragraph baseline angle in the view
  std::vector<TextRun> runs;
  HostRef macro = 0;
};

struct Document {
  int32_t type = 1;
  HostRef nextRef = 1;
  std::map<HostRef, Object> objects;  // ordered by reference, that is by creation
  std::map<HostRef, Group> groups;
  std::map<ArrayRef, Array> arrays;
  std::map<IteratorRef, Iterator> iterators;
  std::map<std::string, GroupRef> names;
  std::map<ViewNumber, HostRef> viewsByNumber;
  ViewNumber nextViewNumber = 1;
  HostRef documentRef = 0;

  // Call state, not saved.
  ViewNumber current = 0;
  std::vector<geom::Affine> stack;
  std::vector<GroupRef> openGroups;
  std::vector<OpenCompound> open;
  std::vector<std::vector<Object>> clipboard;  // object trees, root first
  std::deque<geom::Pt> cursorScript;
  std::vector<CursorCall> cursorCalls;
  int32_t refreshCount = 0;
  int32_t taskAccess = 0;
  regions::RegionCache regionCache;  // regions prepared by tvClearRegion, by their curves
};

Document& Doc();
HostRef NewRef();

// Finite-number guards: throw HostError naming the call.
void RequireFinite(const char* call, std::initializer_list<double> values);

// What the document stores must be finite after the transforms of the call that stores it
// (host/model_finite.cpp): a refused call throws HostError and leaves the document as it was.
bool IsFinite(const geom::Pt& p);
bool IsFinite(const geom::Curve& curve);
bool IsFinite(const geom::Affine& map);
bool IsFinite(const Object& object);  // every coordinate, size and angle it stores
bool IsFinite(const Array& array);    // a section line's points; plain arrays hold bytes
void RequireFinite(const char* call, const geom::Pt& p);
void RequireFinite(const char* call, const geom::Curve& curve);
void RequireFinite(const char* call, const geom::Affine& map);
void RequireFinite(const char* call, const Object& object);
// Applies `apply` to a copy of each object; only when every copy is finite do they replace the
// objects (a section line's point array following its line). Otherwise nothing changes.
void TransformAllOrNothing(const char* call, const std::vector<HostRef>& refs,
                           const std::function<void(Object&)>& apply);

// Exact cosine and sine of degrees at multiples of 90, so that quarter turns keep axis-parallel
// lines exactly axis-parallel.
double Cos(double deg);
double Sin(double deg);
geom::Affine RotationAbout(double xc, double yc, double deg);

// Coordinate systems. View(n) maps the view's own system onto the sheet; Local() the current
// local system onto the current view's own system.
geom::Affine ViewMap(ViewNumber view);
geom::Affine Local();
// From the current local system into the own system of `view`, and back.
geom::Affine LocalToView(ViewNumber view);
geom::Affine ViewToLocal(ViewNumber view);

Object* Find(HostRef ref);
Group* FindGroup(HostRef ref);
const Attribute* FindAttr(AttrRef ref);

// A new object in the current view: joins every open group and the open macro.
Object& Create(Kind kind);
// Puts an already built object (a copy) into the document the same way; returns its reference.
HostRef Adopt(Object object);

// Removes an object (a macro with its members, a view with its objects) from everything.
void Erase(HostRef ref);
// The same for many at once (one pass over every group that loses members).
void EraseMany(const std::vector<HostRef>& refs);
void EraseGroup(GroupRef ref);

// The plain objects an object or group stands for: a macro's members (recursively), a group's
// members, each once; `withMacros` keeps the macro objects themselves too.
std::vector<HostRef> Leaves(HostRef ref, bool withMacros);

// Applies a map, given in the current local system, to an object's geometry.
void TransformObject(Object& object, const geom::Affine& local);
// Applies a map given in the object's own view system (a section line's point array is left
// to RewritePointArray).
void TransformInView(Object& object, const geom::Affine& inView);
// Writes a section line's points into its point array.
void RewritePointArray(const Object& sectionLine);

// Copies for tvCopyObj / tvSymmetryObj / the clipboard: a deep copy (a macro with copies of its
// members) with new references, in no group.
std::vector<Object> CloneTree(HostRef ref);
// What copying a group takes: its members, less those inside a member macro (copied with it).
std::vector<HostRef> CopyRoots(HostRef ref);

// Geometry in the current local system, for GetObjParam.
geom::Curve LocalCurve(const Object& object);
// Geometry in sheet coordinates.
geom::Curve SheetCurveOf(const Object& object);

// Reads the attribute library file: its password and type numbers. False when unreadable.
struct AttrLibrary {
  std::string password;
  std::set<double> types;
};
bool ReadAttrLibrary(const std::string& path, AttrLibrary& out);

// Text metrics on the sheet for the default style.
double TextLength(const std::string& text, double height);

}  // namespace host::model
