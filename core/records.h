// The records the caller passes: the shaft record TShaftParam (a packed byte layout shared with
// the caller), the element record TShaftElement, and the element trees whose nodes point at them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "host/api.h"
#include "platform/tree.h"

namespace core {

using host::HostRef;

// A text reference of the caller's, carried along unread (4 bytes in the shared layout).
using TextRef = uint32_t;

#pragma pack(push, 1)
// The shaft record, passed by value and copied whole into every section line. Only X, Y,
// AxisAngle, Length and Id are read; every other byte is the caller's. Being packed, its doubles
// are not aligned: copy a field into a local before taking its address.
struct TShaftParam {
  uint8_t Reserved0[1];
  double X;  // shaft origin in the view that holds the shaft, drawing units
  double Y;
  double AxisAngle;  // direction of the shaft axis, degrees
  uint8_t Reserved25[16];
  double Length;  // overall length along the axis from the origin
  uint8_t Reserved49[32];
  int32_t Id;          // shaft identifier; names and attribute values of the results
  TextRef CallerText;  // a text of the caller's, kept alive while the call runs, never read
  uint8_t Reserved89[352];
};
#pragma pack(pop)

static_assert(sizeof(TShaftParam) == 441);
static_assert(offsetof(TShaftParam, X) == 1);
static_assert(offsetof(TShaftParam, Y) == 9);
static_assert(offsetof(TShaftParam, AxisAngle) == 17);
static_assert(offsetof(TShaftParam, Length) == 41);
static_assert(offsetof(TShaftParam, Id) == 81);
static_assert(offsetof(TShaftParam, CallerText) == 85);

// An element record as the caller builds it for every tree node. Positions are along the
// shaft axis from the shaft origin, in the shaft's own system.
struct TShaftElement {
  uint16_t Kind = 0;                   // element kind code (core/kinds.h)
  std::string Text;                    // side word of a bore-side marker; a pulley's number
  double X1 = 0.0;                     // start along the axis
  double X2 = 0.0;                     // end along the axis
  std::vector<std::string> CalcLines;  // calculation text lines (INI text of section CalcData)
  std::string ParamText;               // the element's values as words separated by "#"
};

// The caller's tree-view controls: node 0 is the root (the shaft, never dispatched), then the
// elements of the contour in absolute order; a feature is a child of its carrier's node; every
// node's data points at its TShaftElement.
using ElementTree = platform::TreeView;
using ElementNode = platform::TreeNode;

// The element record a node points at; nullptr for a missing node or one without data.
inline const TShaftElement* ElementOf(const ElementNode* node) {
  return node != nullptr ? static_cast<const TShaftElement*>(node->Data()) : nullptr;
}

// The element record of the node's parent (the carrier of a feature); nullptr without parent.
inline const TShaftElement* CarrierOf(const ElementNode* node) {
  return node != nullptr ? ElementOf(node->Parent()) : nullptr;
}

}  // namespace core
