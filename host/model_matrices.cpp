// The matrix stack: local coordinate systems pushed on the current view's own system.
#include <cmath>

#include "host/model.h"

namespace host {

using model::Doc;

namespace {

int32_t Push(double x, double y, double angle, double scaleX, double scaleY, const char* call) {
  model::RequireFinite(call, {x, y, angle, scaleX, scaleY});
  if (scaleX == 0 || std::fabs(scaleX) != std::fabs(scaleY)) {
    throw HostError(std::string(call) + ": the scales must be equal in size and not 0");
  }
  const double c = model::Cos(angle), s = model::Sin(angle);
  // T(x, y) * R(angle) * S(scaleX, scaleY)
  const geom::Affine m{c * scaleX, -s * scaleY, s * scaleX, c * scaleY, x, y};
  const geom::Affine local = model::Local() * m;
  // Every coordinate drawn in it would be refused; the stack stays as it was.
  model::RequireFinite(call, local);
  Doc().stack.push_back(local);
  return 1;
}

}  // namespace

int32_t Mtr(double x, double y, double angle, double scale) {
  return Push(x, y, angle, scale, scale, "Mtr");
}

int32_t tvMtr(double x, double y, double angle, double scaleX, double scaleY) {
  return Push(x, y, angle, scaleX, scaleY, "tvMtr");
}

int32_t DeleteMtr() {
  auto& stack = Doc().stack;
  if (stack.empty()) throw HostError("DeleteMtr: the matrix stack is empty");
  stack.pop_back();
  return 1;
}

int MatrixDepth() {
  return static_cast<int>(Doc().stack.size());
}

void RestoreMatrixDepth(int depth) {
  auto& stack = Doc().stack;
  if (depth < 0) depth = 0;
  while (static_cast<int>(stack.size()) > depth) stack.pop_back();
}

}  // namespace host
