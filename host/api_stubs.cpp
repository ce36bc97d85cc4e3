// Placeholder bodies of the drawing interface until the document model implements them.
#include "host/api.h"

namespace host {

// Lets callers of the drawing interface link and run with no document behind them. Nothing here
// keeps state, so no call affects a later one and any order works. Handles, counts and most status
// results come back as 0; Mtr, tvMtr and DeleteMtr answer 1 instead. Arguments are ignored except
// for the points that the conversion functions copy through and the reference outputs, which are
// set. Buffers passed by pointer are left untouched.
HostRef tvGetCurrentDocument(int32_t) {
  return 0;
}
IteratorRef CreateIterator(int32_t, HostRef) {
  return 0;
}
HostRef MoveIterator(IteratorRef, const char*) {
  return 0;
}
int32_t ExistObj(HostRef) {
  return 0;
}
int32_t DeleteIterator(IteratorRef) {
  return 0;
}
ViewRef OpenView(ViewNumber) {
  return 0;
}
ViewNumber GetViewNumber(HostRef) {
  return 0;
}
// The output is written even though no view results, so the caller's variable holds a defined
// value next to the 0 handle.
ViewRef CreateSheetView(const ViewBlock*, int32_t& number) {
  number = 0;
  return 0;
}
// View and sheet coordinates coincide: (10, 5) gives (10, 5). SheetToView is the same identity, so
// a round trip returns exactly the numbers that went in.
void ViewToSheet(double x, double y, double& sx, double& sy) {
  sx = x;
  sy = y;
}
void SheetToView(double sx, double sy, double& x, double& y) {
  x = sx;
  y = sy;
}
int32_t GetViewObjCount(ViewRef) {
  return 0;
}
int32_t Mtr(double, double, double, double) {
  return 1;
}
int32_t tvMtr(double, double, double, double, double) {
  return 1;
}
int32_t DeleteMtr() {
  return 1;
}
// Stays 0 however many Mtr calls came before, because they push nothing. A depth saved here and
// handed to RestoreMatrixDepth therefore leaves nothing to unwind.
int MatrixDepth() {
  return 0;
}
void RestoreMatrixDepth(int) {}
GroupRef NewGroup(int32_t) {
  return 0;
}
GroupRef EndGroup() {
  return 0;
}
int32_t AddObjGroup(GroupRef, HostRef) {
  return 0;
}
int32_t ClearGroup(GroupRef) {
  return 0;
}
int32_t ExistGroupObj(GroupRef) {
  return 0;
}
int32_t SaveGroup(GroupRef, const char*) {
  return 0;
}
GroupRef GetGroup(const char*) {
  return 0;
}
int32_t StoreTmpGroup(GroupRef) {
  return 0;
}
int32_t DeleteObj(HostRef) {
  return 0;
}
HostRef LineSeg(double, double, double, double, int32_t) {
  return 0;
}
HostRef Circle(double, double, double, int32_t) {
  return 0;
}
HostRef ArcByPoint(double, double, double, double, double, double, double, int32_t, int32_t) {
  return 0;
}
HostRef ArcByAngle(double, double, double, double, double, int32_t, int32_t) {
  return 0;
}
int32_t Bezier(int32_t, int32_t) {
  return 0;
}
HostRef Point(double, double, int32_t) {
  return 0;
}
HostRef EndObj() {
  return 0;
}
HostRef tvRegularPolygon(const PolygonBlock*, int32_t) {
  return 0;
}
int32_t Paragraph(const ParagraphBlock*) {
  return 0;
}
int32_t TextLine(int32_t, int32_t, int32_t, const char*) {
  return 0;
}
HostRef Text(double, double, double, double, double, int32_t, const char*) {
  return 0;
}
double GetTextLength(const char*, int32_t) {
  return 0;
}
int32_t GetObjParam(HostRef, void*, int32_t, int32_t) {
  return 0;
}
int32_t SetObjParam(HostRef, const void*, int32_t, int32_t) {
  return 0;
}
int32_t MoveObj(HostRef, double, double) {
  return 0;
}
int32_t Rotate(HostRef, double, double, double) {
  return 0;
}
// This overload works on a bare point, not an object, and hands it back unturned whatever the
// three unnamed values are.
void Rotate(double x, double y, double, double, double, double& xo, double& yo) {
  xo = x;
  yo = y;
}
HostRef tvCopyObj(HostRef, double, double, double, double, double, double) {
  return 0;
}
HostRef tvSymmetryObj(HostRef, double, double, double, double, int32_t) {
  return 0;
}
int32_t LightObj(HostRef, int32_t) {
  return 0;
}
GroupRef tvMakeEncloseContours(GroupRef, double, double) {
  return 0;
}
HostRef tvHatch(const HatchBlock*) {
  return 0;
}
int32_t tvClearRegion(GroupRef, GroupRef, int32_t) {
  return 0;
}
HostRef Macro(int32_t) {
  return 0;
}
int32_t tvAddObjectToMacro(HostRef, HostRef) {
  return 0;
}
AttrRef CreateAttr(HostRef, const AttrBlock*, double, const char*) {
  return 0;
}
IteratorRef CreateAttrIterator(HostRef, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {
  return 0;
}
AttrRef MoveAttrIterator(IteratorRef, const char*, double*) {
  return 0;
}
int32_t GetAttrValue(AttrRef, int32_t, int32_t, int32_t, void*, int32_t) {
  return 0;
}
ArrayRef CreateArray(int32_t) {
  return 0;
}
int32_t AddArrayItem(ArrayRef, int32_t, const void*) {
  return 0;
}
int32_t GetArrayCount(ArrayRef) {
  return 0;
}
int32_t GetArrayItem(ArrayRef, int32_t, void*, int32_t) {
  return 0;
}
int32_t DeleteArray(ArrayRef) {
  return 0;
}
HostWindow GetHWindow() {
  return 0;
}
int32_t EnableTaskAccess(int32_t) {
  return 0;
}
// Both coordinates are cleared before returning, so a caller that reads them despite the 0 result
// sees (0, 0).
int32_t Cursor(const CursorRequest*, double& x, double& y, const CursorPhantom*) {
  x = y = 0;
  return 0;
}
void tvRefreshActiveWindow() {}
// Not even a terminator is written to the buffer, so its text after the call is whatever the
// caller put there.
int32_t tvSystemPath(char*, int32_t, int32_t) {
  return 0;
}
int32_t tvGetFullPathFromSystemPath(const char*, char*, int32_t, int32_t) {
  return 0;
}
int32_t tvWriteGroupToClip(GroupRef, int32_t) {
  return 0;
}
GroupRef tvReadGroupFromClip() {
  return 0;
}

}  // namespace host
