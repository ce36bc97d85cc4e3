// Parameter text: an element's values as words separated by "#", parsed into typed values
// (integer, else real, else text; a slot not written is empty and reads as 0).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace core {

// A value that is not a number was converted to one. Ends the call at the entry point.
class ConversionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One parsed word.
class TParamValue {
 public:
  enum class Type : uint8_t { Empty, Integer, Real, Text };

  TParamValue() = default;
  static TParamValue Integer(int32_t value, std::string word);
  static TParamValue Real(double value, std::string word);
  static TParamValue Text(std::string word);

  Type GetType() const { return type_; }
  bool IsEmpty() const { return type_ == Type::Empty; }

  // The value as a real: an integer unchanged, an empty slot 0. Throws ConversionError for text.
  double AsReal() const;
  // The value as an integer: a real rounded to the nearest integer, halves to even; an empty
  // slot 0. Throws ConversionError for text and for a real outside the 32-bit range.
  int32_t AsInteger() const;
  // The word as written; "" for an empty slot.
  const std::string& AsText() const { return word_; }

 private:
  Type type_ = Type::Empty;
  int32_t integer_ = 0;
  double real_ = 0.0;
  std::string word_;
};

// An element's own (or its carrier's) text is parsed with 20 words into 21 slots, a
// neighbouring sphere's with 8.
inline constexpr int kParamLimit = 20;
inline constexpr int kNeighbourParamLimit = 8;
using TParamValues = std::array<TParamValue, kParamLimit + 1>;

// Splits text at "#" (a run of "#" is one separator; none at either end yields a word) and
// writes word k into values[k] for the first min(words, limit, values.size()) words: an integer
// when TextToIntOk accepts it, else a real when TextToFloatOk does, else the text. Later slots
// are not touched. Never fails.
void ParseParamText(std::string_view text, std::span<TParamValue> values, int limit);

// The same into fresh (empty) slots.
TParamValues ParseParamText(std::string_view text, int limit = kParamLimit);

}  // namespace core
