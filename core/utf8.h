// UTF-8 stepping for the character rules: texts are walked by code point, and a byte that does
// not start a well-formed sequence counts as one character of its own.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace core::utf8 {

// Marks a byte that is not part of a well-formed sequence.
inline constexpr char32_t kInvalid = 0xFFFFFFFF;

struct Step {
  char32_t code;  // the code point, or kInvalid
  size_t length;  // bytes taken, at least 1
};

// The character that starts at text[pos] (pos < text.size()).
Step Decode(std::string_view text, size_t pos);
void Append(std::string& out, char32_t code);
size_t CountCodePoints(std::string_view text);

}  // namespace core::utf8
