// Reading the JSON files shaftdraw takes: a parse that reports the line and column of a syntax
// error, and typed access that names the place of a bad value (outer[2].children[0].end).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>

namespace app {

// A file shaftdraw cannot use. The message names the file and, where there is one, the place.
class InputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A message of the JSON library or the host's document reader without the library's internal
// tags ("[json.exception.out_of_range.403] ") and the reader's own "document: " prefix.
std::string PlainMessage(std::string message);

// Reads and parses the whole file; throws InputError naming the file (and the line and column
// of a syntax error). The file is parsed as it is read, never held as text. A callback sees each
// value as it is parsed and may drop it (nlohmann's parser callback), so that a large file is
// turned into records piece by piece instead of into one tree of values.
nlohmann::json ReadJsonFile(const std::string& path,
                            const nlohmann::json::parser_callback_t& callback = nullptr);

// A value of a parsed file and the path that leads to it.
class JsonPlace {
 public:
  JsonPlace(const std::string& file, const nlohmann::json& value, std::string path = {})
      : file_(file), value_(value), path_(std::move(path)) {}

  const nlohmann::json& Value() const { return value_; }
  const std::string& Path() const { return path_; }

  // Throws InputError: "FILE: at PATH: what".
  [[noreturn]] void Fail(const std::string& what) const;

  // This value must be an object holding no key but these.
  void RequireObject(std::initializer_list<const char*> keys) const;
  bool Has(const char* key) const;
  JsonPlace Field(const char* key) const;  // a key that must be there
  std::optional<JsonPlace> Optional(const char* key) const;

  size_t ArraySize() const;  // this value must be an array
  JsonPlace Item(size_t index) const;

  double Number() const;  // finite
  int64_t Integer(int64_t min, int64_t max) const;
  std::string String() const;

 private:
  const std::string& file_;
  const nlohmann::json& value_;
  std::string path_;
};

}  // namespace app
