// ParseParamText and the conversion of a parsed value to a number.
#include "core/param_text.h"

#include <cmath>

#include "core/text.h"

namespace core {

TParamValue TParamValue::Integer(int32_t value, std::string word) {
  TParamValue v;
  v.type_ = Type::Integer;
  v.integer_ = value;
  // The number is kept in both fields, though AsReal and AsInteger each read integer_ for this
  // type.
  v.real_ = value;
  v.word_ = std::move(word);
  return v;
}

TParamValue TParamValue::Real(double value, std::string word) {
  TParamValue v;
  v.type_ = Type::Real;
  v.real_ = value;
  v.word_ = std::move(word);
  return v;
}

TParamValue TParamValue::Text(std::string word) {
  TParamValue v;
  v.type_ = Type::Text;
  v.word_ = std::move(word);
  return v;
}

double TParamValue::AsReal() const {
  switch (type_) {
    case Type::Empty:
      return 0.0;
    case Type::Integer:
      return integer_;
    case Type::Real:
      return real_;
    case Type::Text:
      break;
  }
  // Only Text breaks out of the switch to reach this throw.
  throw ConversionError("the word \"" + word_ + "\" is not a number");
}

int32_t TParamValue::AsInteger() const {
  switch (type_) {
    case Type::Empty:
      return 0;
    case Type::Integer:
      return integer_;
    case Type::Real: {
      // Nearest integer, halves to even, whatever rounding mode the host has set.
      double rounded = std::floor(real_);
      // The distance above the floor decides: 2.5 gives floor 2, even, and stays 2; 3.5 gives 3,
      // odd, and becomes 4; -2.5 gives -3, odd, and becomes -2.
      const double rest = real_ - rounded;
      if (rest > 0.5 || (rest == 0.5 && std::fmod(rounded, 2.0) != 0.0)) rounded += 1.0;
      // Tested after rounding and before the cast, which would be undefined out of range. The
      // negated form also rejects NaN, for which both comparisons are false.
      if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0)) {
        throw ConversionError("the word \"" + word_ + "\" is out of the integer range");
      }
      return static_cast<int32_t>(rounded);
    }
    case Type::Text:
      break;
  }
  throw ConversionError("the word \"" + word_ + "\" is not an integer");
}

void ParseParamText(std::string_view text, std::span<TParamValue> values, int limit) {
  if (limit <= 0) return;
  // The cast relies on the check above: a negative limit would turn into a huge size_t.
  const size_t n = std::min(values.size(), static_cast<size_t>(limit));
  size_t slot = 0;
  size_t pos = 0;
  while (slot < n && pos < text.size()) {
    const size_t end = std::min(text.find('#', pos), text.size());
    const std::string_view word = text.substr(pos, end - pos);
    // After the last word pos is text.size() + 1, which ends the loop.
    pos = end + 1;
    // The slot does not advance, so in "10##2.5" the word "2.5" goes to values[1].
    if (word.empty()) continue;  // a run of "#" is one separator
    int32_t integer;
    double real;
    // Integer is tried first, so a word that both conversions accept is stored as Integer.
    if (TextToIntOk(word, integer)) {
      values[slot] = TParamValue::Integer(integer, std::string(word));
    } else if (TextToFloatOk(word, real)) {
      values[slot] = TParamValue::Real(real, std::string(word));
    } else {
      values[slot] = TParamValue::Text(std::string(word));
    }
    ++slot;
  }
}

TParamValues ParseParamText(std::string_view text, int limit) {
  // Slots beyond the last word stay Empty; a limit above the array's size is cut to it.
  TParamValues values;
  ParseParamText(text, values, limit);
  return values;
}

}  // namespace core
