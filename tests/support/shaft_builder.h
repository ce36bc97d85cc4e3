// Test helper: builds a shaft record and its outer and inner element trees from compact tables
// of elements (kind, start and end X, parameter words, short text, calculation lines, children).
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/records.h"
#include "platform/tree.h"

namespace testsupport {

// One element of a table; children are the features it carries (grooves, threads, keyways...):
//   {1, 0, 50, Words({0, 40}), {{601, 0, 50, Words({1, 2, 5, 3, 36})}}}
// is a 40 mm cylinder from 0 to 50 carrying a simple groove.
struct ElementSpec {
  ElementSpec(uint16_t kind, double x1, double x2, std::string params = {},
              std::vector<ElementSpec> children = {})
      : kind(kind), x1(x1), x2(x2), params(std::move(params)), children(std::move(children)) {}
  // TShaftElement.Text (a bore-side word, a pulley number) and CalcLines (calculation data).
  ElementSpec& WithText(std::string value) {
    text = std::move(value);
    return *this;
  }
  ElementSpec& WithCalcLines(std::vector<std::string> lines) {
    calcLines = std::move(lines);
    return *this;
  }

  uint16_t kind = 0;
  double x1 = 0.0;
  double x2 = 0.0;
  std::string params;  // the parameter text, words separated by "#"
  std::vector<ElementSpec> children;
  std::string text;
  std::vector<std::string> calcLines;
};

// The parameter text of numbers, word 0 first: Words({0, 40, 2, 45}) is "0#40#2#45". Numbers are
// written with a point and as few digits as they need.
std::string Words(std::initializer_list<double> words);

// A shaft record with the fields the library reads; every other byte 0.
core::TShaftParam MakeShaftParam(double length, int32_t id = 1, double x = 0.0, double y = 0.0,
                                 double axisAngle = 0.0);

// A shaft record and its two trees, each with its root node (the shaft) at index 0. The
// element records live as long as the object; trees and records are not copied.
class TestShaft {
 public:
  explicit TestShaft(const core::TShaftParam& shaft);
  explicit TestShaft(double length, int32_t id = 1) : TestShaft(MakeShaftParam(length, id)) {}
  TestShaft(double length, std::initializer_list<ElementSpec> outer,
            std::initializer_list<ElementSpec> inner = {}, int32_t id = 1);
  TestShaft(const TestShaft&) = delete;
  TestShaft& operator=(const TestShaft&) = delete;

  // Adds an element (and its children, depth first) under parent, or under the tree's root when
  // parent is nullptr. Returns the element's node.
  platform::TreeNode* AddOuter(const ElementSpec& spec, platform::TreeNode* parent = nullptr);
  platform::TreeNode* AddInner(const ElementSpec& spec, platform::TreeNode* parent = nullptr);
  void AddOuter(std::initializer_list<ElementSpec> specs);
  void AddInner(std::initializer_list<ElementSpec> specs);

  // The record of a node's element.
  static core::TShaftElement& ElementOf(platform::TreeNode* node);

  core::TShaftParam shaft{};
  platform::TreeView outer;
  platform::TreeView inner;

 private:
  platform::TreeNode* Add(platform::TreeView& tree, const ElementSpec& spec,
                          platform::TreeNode* parent);

  std::deque<core::TShaftElement> elements_;  // stable addresses for the nodes' data
};

}  // namespace testsupport
