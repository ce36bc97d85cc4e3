// Parsing shaftdraw's JSON files and checking their values, with the place of every fault.
#include "app/json_input.h"

#include <cmath>
#include <fstream>

namespace app {

using nlohmann::json;

namespace {

const char* TypeName(const json& value) {
  return value.type_name();
}

}  // namespace

std::string PlainMessage(std::string message) {
  for (size_t at = message.find("[json.exception."); at != std::string::npos;
       at = message.find("[json.exception.", at)) {
    const size_t end = message.find("] ", at);
    // An unclosed tag stays in the text; searching on from the same position would find it again
    // without end.
    if (end == std::string::npos) break;
    message.erase(at, end + 2 - at);
  }
  const std::string prefix = "document: ";
  if (message.rfind(prefix, 0) == 0) message.erase(0, prefix.size());
  return message;
}

json ReadJsonFile(const std::string& path, const json::parser_callback_t& callback) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw InputError(path + ": cannot be read");
  json value;
  try {
    value = json::parse(in, callback);
  } catch (const json::exception& e) {
    // A read error in mid-file can look like a syntax error to the parser, so the stream is asked
    // first.
    if (in.bad()) throw InputError(path + ": cannot be read");
    throw InputError(path + ": " + PlainMessage(e.what()));
  }
  if (in.bad()) throw InputError(path + ": cannot be read");
  return value;
}

void JsonPlace::Fail(const std::string& what) const {
  throw InputError(file_ + ": at " + (path_.empty() ? std::string("the top") : path_) + ": " +
                   what);
}

// Refuses a misspelled optional key, which would otherwise silently give the default. Missing keys
// are left to Field.
void JsonPlace::RequireObject(std::initializer_list<const char*> keys) const {
  if (!value_.is_object()) Fail(std::string("an object is expected, not ") + TypeName(value_));
  for (const auto& [key, ignored] : value_.items()) {
    bool known = false;
    for (const char* k : keys) known = known || key == k;
    if (!known) Fail("unknown key \"" + key + "\"");
  }
}

// False for a value that is no object. A key holding null counts as present, so "x": null fails in
// Number instead of giving the default.
bool JsonPlace::Has(const char* key) const {
  return value_.is_object() && value_.contains(key);
}

JsonPlace JsonPlace::Field(const char* key) const {
  if (!Has(key)) Fail(std::string("the key \"") + key + "\" is missing");
  // Paths grow step by step: "views", then "views[0]" through Item, then "views[0].scale".
  return JsonPlace(file_, value_.at(key), path_.empty() ? key : path_ + "." + key);
}

std::optional<JsonPlace> JsonPlace::Optional(const char* key) const {
  if (!Has(key)) return std::nullopt;
  return Field(key);
}

size_t JsonPlace::ArraySize() const {
  if (!value_.is_array()) Fail(std::string("an array is expected, not ") + TypeName(value_));
  return value_.size();
}

JsonPlace JsonPlace::Item(size_t index) const {
  // An index past the end throws the library's exception, not InputError, so callers ask ArraySize
  // first, which also checks the type.
  return JsonPlace(file_, value_.at(index), path_ + "[" + std::to_string(index) + "]");
}

double JsonPlace::Number() const {
  if (!value_.is_number()) Fail(std::string("a number is expected, not ") + TypeName(value_));
  const double v = value_.get<double>();
  if (!std::isfinite(v)) Fail("the number is out of range");
  return v;
}

int64_t JsonPlace::Integer(int64_t min, int64_t max) const {
  // Goes by how the number is written: 2.0 is parsed as floating point and refused, though its
  // value is whole.
  if (!value_.is_number_integer())
    Fail(std::string("a whole number is expected, not ") +
         (value_.is_number() ? "a fraction" : TypeName(value_)));
  bool fits = false;
  // The parser stores numbers without a minus sign as unsigned. They are compared unsigned, as
  // 18446744073709551615 would turn into -1 in an int64_t. The tests on the signs of max and min
  // keep a negative bound from being cast to a huge one.
  if (value_.is_number_unsigned()) {
    const uint64_t v = value_.get<uint64_t>();
    fits = max >= 0 && v <= static_cast<uint64_t>(max) &&
           (min <= 0 || v >= static_cast<uint64_t>(min));
  } else {
    const int64_t v = value_.get<int64_t>();
    fits = v >= min && v <= max;
  }
  if (!fits) Fail("the number lies outside " + std::to_string(min) + " .. " + std::to_string(max));
  // The value is at most max here, so it fits an int64_t even when stored unsigned.
  return value_.get<int64_t>();
}

std::string JsonPlace::String() const {
  if (!value_.is_string()) Fail(std::string("a text is expected, not ") + TypeName(value_));
  return value_.get<std::string>();
}

}  // namespace app
