// Building test shafts: records, trees and parameter texts.
#include "tests/support/shaft_builder.h"

#include <cstdio>

namespace testsupport {

// Joins the numbers with "#" between them. A printed number is never empty, so an empty text can
// only mean that the first word is still to come.
std::string Words(std::initializer_list<double> words) {
  std::string text;
  for (const double w : words) {
    if (!text.empty()) text += "#";
    char buffer[64];
    // Fifteen significant digits hide binary rounding noise: 0.1 prints as "0.1" and 20.0 as "20".
    std::snprintf(buffer, sizeof buffer, "%.15g", w);
    text += buffer;
  }
  return text;
}

core::TShaftParam MakeShaftParam(double length, int32_t id, double x, double y, double axisAngle) {
  core::TShaftParam shaft{};
  shaft.X = x;
  shaft.Y = y;
  shaft.AxisAngle = axisAngle;
  shaft.Length = length;
  shaft.Id = id;
  return shaft;
}

// Both roots are made here, before any element, because Add falls back on Item(0) of the tree when
// it gets no parent.
TestShaft::TestShaft(const core::TShaftParam& shaftParam) : shaft(shaftParam) {
  // Node 0 of each tree stands for the shaft itself and is never dispatched.
  elements_.emplace_back();
  outer.Add(nullptr, &elements_.back());
  elements_.emplace_back();
  inner.Add(nullptr, &elements_.back());
}

// Delegates first, so that the root nodes exist by the time the two lists are added.
TestShaft::TestShaft(double length, std::initializer_list<ElementSpec> outerSpecs,
                     std::initializer_list<ElementSpec> innerSpecs, int32_t id)
    : TestShaft(MakeShaftParam(length, id)) {
  AddOuter(outerSpecs);
  AddInner(innerSpecs);
}

platform::TreeNode* TestShaft::AddOuter(const ElementSpec& spec, platform::TreeNode* parent) {
  return Add(outer, spec, parent);
}

platform::TreeNode* TestShaft::AddInner(const ElementSpec& spec, platform::TreeNode* parent) {
  return Add(inner, spec, parent);
}

void TestShaft::AddOuter(std::initializer_list<ElementSpec> specs) {
  for (const ElementSpec& spec : specs) AddOuter(spec);
}

void TestShaft::AddInner(std::initializer_list<ElementSpec> specs) {
  for (const ElementSpec& spec : specs) AddInner(spec);
}

core::TShaftElement& TestShaft::ElementOf(platform::TreeNode* node) {
  // The cast is unchecked: the node's data must point to a TShaftElement, as it does for the roots
  // and for nodes made by Add. The reference is to the stored record, so changes through it reach
  // the tree's data.
  return *static_cast<core::TShaftElement*>(node->Data());
}

platform::TreeNode* TestShaft::Add(platform::TreeView& tree, const ElementSpec& spec,
                                   platform::TreeNode* parent) {
  core::TShaftElement element;
  element.Kind = spec.kind;
  element.Text = spec.text;
  element.X1 = spec.x1;
  element.X2 = spec.x2;
  element.CalcLines = spec.calcLines;
  element.ParamText = spec.params;
  // The record moves into the deque before its address is taken; growing a deque at its end leaves
  // earlier elements where they are, so older nodes keep valid pointers.
  elements_.push_back(std::move(element));
  platform::TreeNode* node = tree.Add(parent != nullptr ? parent : tree.Item(0), &elements_.back());
  // The new node is passed as parent, so a groove listed under a cylinder hangs from that cylinder
  // and not from the root.
  for (const ElementSpec& child : spec.children) Add(tree, child, node);
  return node;
}

}  // namespace testsupport
