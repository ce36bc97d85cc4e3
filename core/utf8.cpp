// UTF-8 decoding and encoding; overlong forms, surrogates and cut sequences count as invalid.
#include "core/utf8.h"

namespace core::utf8 {

// Every failure consumes one byte, so the walk resumes at the very next byte: a lone E2 82 gives
// two invalid steps.
Step Decode(std::string_view text, size_t pos) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos);
  if (lead < 0x80) return {lead, 1};
  size_t length;
  char32_t code;
  // The smallest code that needs this length; C0 80 would decode to 0, below 0x80, and is rejected
  // as overlong.
  char32_t minimum;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, code = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, code = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, code = lead & 0x07, minimum = 0x10000;
  } else {
    return {kInvalid, 1};
  }
  // Must precede the loop, which reads the continuation bytes without a bounds check.
  if (pos + length > text.size()) return {kInvalid, 1};
  for (size_t i = 1; i < length; ++i) {
    const unsigned char next = byte(pos + i);
    if ((next & 0xC0) != 0x80) return {kInvalid, 1};
    // Each continuation byte adds six bits: D0 90 starts as 0x10 and becomes 0x410.
    code = (code << 6) | (next & 0x3F);
  }
  if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    return {kInvalid, 1};
  }
  return {code, length};
}

// Encodes the code as given, without Decode's surrogate and range checks; 0x44F becomes D1 8F.
void Append(std::string& out, char32_t code) {
  if (code < 0x80) {
    out.push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (code >> 6)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else if (code < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (code >> 12)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (code >> 18)));
    out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

size_t CountCodePoints(std::string_view text) {
  size_t count = 0;
  // Each step takes at least one byte, so the loop ends; 61 FF D0 90 counts as three.
  for (size_t pos = 0; pos < text.size(); pos += Decode(text, pos).length) ++count;
  return count;
}

}  // namespace core::utf8
