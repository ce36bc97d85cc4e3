// Reading the shaft file into a shaft record and its two element trees.
#include "app/shaft_file.h"

#include <limits>
#include <stdexcept>

#include "app/json_input.h"
#include "core/result_attr.h"
#include "core/text.h"

namespace app {

namespace {

// "params" is the parameter text itself, or its words as an array of numbers and texts. A whole
// number is written with all its digits, so that the parameter text reads it as it would read
// the same word given as text (beyond 32 bits: as a real).
std::string ParamText(const JsonPlace& place) {
  if (place.Value().is_string()) return place.String();
  const size_t n = place.ArraySize();
  std::string text;
  for (size_t i = 0; i < n; ++i) {
    const JsonPlace word = place.Item(i);
    if (i > 0) text += "#";
    if (word.Value().is_number_unsigned()) {
      text += std::to_string(word.Value().get<uint64_t>());
    } else if (word.Value().is_number_integer()) {
      text += std::to_string(word.Value().get<int64_t>());
    } else if (word.Value().is_number()) {
      text += core::ShortestFloatText(word.Number());
    } else if (word.Value().is_string()) {
      text += word.String();
    } else {
      word.Fail("a word is a number or a text");
    }
  }
  return text;
}

void AddNodes(ShaftFile& file, platform::TreeView& tree, platform::TreeNode* parent,
              const JsonPlace& list, int depth);

// One node and, below it, its children.
void AddNode(ShaftFile& file, platform::TreeView& tree, platform::TreeNode* parent,
             const JsonPlace& node, int depth) {
  node.RequireObject({"kind", "text", "start", "end", "params", "calcLines", "children"});
  core::TShaftElement element;
  element.Kind =
      static_cast<uint16_t>(node.Field("kind").Integer(0, std::numeric_limits<uint16_t>::max()));
  if (const auto text = node.Optional("text")) element.Text = text->String();
  element.X1 = node.Field("start").Number();
  element.X2 = node.Field("end").Number();
  if (const auto params = node.Optional("params")) element.ParamText = ParamText(*params);
  if (const auto lines = node.Optional("calcLines")) {
    for (size_t k = 0; k < lines->ArraySize(); ++k)
      element.CalcLines.push_back(lines->Item(k).String());
  }
  file.elements.push_back(std::move(element));
  platform::TreeNode* added = tree.Add(parent, &file.elements.back());
  if (const auto children = node.Optional("children"))
    AddNodes(file, tree, added, *children, depth + 1);
}

void AddNodes(ShaftFile& file, platform::TreeView& tree, platform::TreeNode* parent,
              const JsonPlace& list, int depth) {
  const size_t n = list.ArraySize();
  if (n > 0 && depth > kMaxNodeDepth)
    list.Fail("children nest deeper than " + std::to_string(kMaxNodeDepth) + " levels");
  for (size_t i = 0; i < n; ++i) AddNode(file, tree, parent, list.Item(i), depth);
}

// Node 0 of a tree is the shaft itself, with an empty record: the carrier of the elements at the
// top level, never drawn.
platform::TreeNode* StartTree(ShaftFile& file, platform::TreeView& tree) {
  tree.Clear();
  file.elements.emplace_back();
  return tree.Add(nullptr, &file.elements.back());
}

// Turns the top-level nodes of "outer" and "inner" into records while the file is parsed and
// drops their values, so that the file is never held whole as parsed values (those take some
// ten times the text). Depths are nlohmann's: the top object 0, its keys and the trees' arrays
// 1, the top-level nodes 2.
class TreeReader {
 public:
  TreeReader(const std::string& path, ShaftFile& file) : path_(path), file_(file) {}

  bool operator()(int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
    using Event = nlohmann::json::parse_event_t;
    if (depth == 1) {
      if (event == Event::key) {
        const std::string& key = parsed.get_ref<const std::string&>();
        tree_ = key == "outer" ? &file_.outer : key == "inner" ? &file_.inner : nullptr;
        name_ = key;
        inList_ = false;
      } else if (event == Event::array_start && tree_ != nullptr) {
        // A key given twice keeps its last value, as it would in a parsed object.
        root_ = StartTree(file_, *tree_);
        inList_ = true;
        index_ = 0;
      } else if (event == Event::array_end) {
        inList_ = false;
      }
      return true;
    }
    if (depth != 2 || !inList_) return true;
    switch (event) {
      case Event::object_end: {
        const JsonPlace node(path_, parsed, name_ + "[" + std::to_string(index_++) + "]");
        AddNode(file_, *tree_, root_, node, /*depth=*/1);
        return false;
      }
      case Event::array_end:
      case Event::value: {
        const JsonPlace node(path_, parsed, name_ + "[" + std::to_string(index_) + "]");
        node.RequireObject({});
        return false;
      }
      case Event::object_start:
      case Event::array_start:
      case Event::key:
        return true;
    }
    return true;
  }

 private:
  const std::string& path_;
  ShaftFile& file_;
  platform::TreeView* tree_ = nullptr;
  platform::TreeNode* root_ = nullptr;
  std::string name_;
  bool inList_ = false;
  size_t index_ = 0;
};

}  // namespace

std::unique_ptr<ShaftFile> LoadShaftFile(const std::string& path) {
  auto file = std::make_unique<ShaftFile>();
  StartTree(*file, file->outer);
  StartTree(*file, file->inner);
  TreeReader reader(path, *file);
  const nlohmann::json document = ReadJsonFile(
      path, [&reader](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        return reader(depth, event, parsed);
      });
  const JsonPlace top(path, document);
  top.RequireObject({"shaft", "outer", "inner"});

  const JsonPlace record = top.Field("shaft");
  record.RequireObject({"id", "x", "y", "axisAngle", "length"});
  core::TShaftParam& shaft = file->shaft;
  const JsonPlace id = record.Field("id");
  shaft.Id = static_cast<int32_t>(
      id.Integer(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
  try {
    core::RequireResultValuesFit(shaft.Id);
  } catch (const std::out_of_range& e) {
    id.Fail(e.what());
  }
  shaft.X = record.Has("x") ? record.Field("x").Number() : 0.0;
  shaft.Y = record.Has("y") ? record.Field("y").Number() : 0.0;
  shaft.AxisAngle = record.Has("axisAngle") ? record.Field("axisAngle").Number() : 0.0;
  shaft.Length = record.Field("length").Number();
  if (!(shaft.Length > 0)) record.Field("length").Fail("the length must be above 0");
  // The trees' nodes are records already; what is left must still be the arrays they were in.
  if (const auto outer = top.Optional("outer")) outer->ArraySize();
  if (const auto inner = top.Optional("inner")) inner->ArraySize();
  return file;
}

}  // namespace app
