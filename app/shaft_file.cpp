// Reading the shaft file into a shaft record and its two element trees.
#include "app/shaft_file.h"

#include <charconv>
#include <limits>

#include "app/json_input.h"

namespace app {

namespace {

// A word of the parameter text given as a number: the shortest text that reads back the same.
std::string NumberWord(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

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
      text += NumberWord(word.Number());
    } else if (word.Value().is_string()) {
      text += word.String();
    } else {
      word.Fail("a word is a number or a text");
    }
  }
  return text;
}

void AddNodes(ShaftFile& file, platform::TreeView& tree, platform::TreeNode* parent,
              const JsonPlace& list, int depth) {
  const size_t n = list.ArraySize();
  if (n > 0 && depth > kMaxNodeDepth)
    list.Fail("children nest deeper than " + std::to_string(kMaxNodeDepth) + " levels");
  for (size_t i = 0; i < n; ++i) {
    const JsonPlace node = list.Item(i);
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
}

}  // namespace

std::unique_ptr<ShaftFile> LoadShaftFile(const std::string& path) {
  const nlohmann::json document = ReadJsonFile(path);
  const JsonPlace top(path, document);
  top.RequireObject({"shaft", "outer", "inner"});

  auto file = std::make_unique<ShaftFile>();
  const JsonPlace record = top.Field("shaft");
  record.RequireObject({"id", "x", "y", "axisAngle", "length"});
  core::TShaftParam& shaft = file->shaft;
  shaft.Id = static_cast<int32_t>(record.Field("id").Integer(std::numeric_limits<int32_t>::min(),
                                                             std::numeric_limits<int32_t>::max()));
  shaft.X = record.Has("x") ? record.Field("x").Number() : 0.0;
  shaft.Y = record.Has("y") ? record.Field("y").Number() : 0.0;
  shaft.AxisAngle = record.Has("axisAngle") ? record.Field("axisAngle").Number() : 0.0;
  shaft.Length = record.Field("length").Number();
  if (!(shaft.Length > 0)) record.Field("length").Fail("the length must be above 0");

  // Node 0 of each tree is the shaft itself, with an empty record: the carrier of the elements
  // at the top level, never drawn.
  for (platform::TreeView* tree : {&file->outer, &file->inner}) {
    file->elements.emplace_back();
    tree->Add(nullptr, &file->elements.back());
  }
  if (const auto outer = top.Optional("outer"))
    AddNodes(*file, file->outer, file->outer.Item(0), *outer, /*depth=*/1);
  if (const auto inner = top.Optional("inner"))
    AddNodes(*file, file->inner, file->inner.Item(0), *inner, /*depth=*/1);
  return file;
}

}  // namespace app
