// The hub spline's designation: the joining letter normalised, its words and leading digits.
#include "sections/involute_designation.h"

#include <algorithm>
#include <limits>

namespace sections {

// Turns a spline designation into its diameter and tooth count. Normalisation must come first,
// because the tooth count is found by splitting at the Latin x alone; missing words come out as
// empty text and then as 0.
std::string NormaliseSplineDesignation(const std::string& designation) {
  // The small Cyrillic letter "х" (U+0445) in UTF-8.
  static const std::string kCyrillicHa = "\xD1\x85";
  std::string out;
  out.reserve(designation.size());
  for (size_t i = 0; i < designation.size();) {
    if (designation.compare(i, kCyrillicHa.size(), kCyrillicHa) == 0) {
      out += 'x';
      i += kCyrillicHa.size();
    } else {
      out += designation[i++];
    }
  }
  return out;
}

std::string ExtractDesignationWord(int n, const std::string& text, const std::string& separators) {
  int index = 0;
  size_t i = 0;
  while (i < text.size()) {
    i = text.find_first_not_of(separators, i);
    if (i == std::string::npos) break;
    // The last word has no separator after it, so npos is cut to the text's length, which also
    // ends the loop.
    const size_t end = std::min(text.find_first_of(separators, i), text.size());
    if (++index == n) return text.substr(i, end - i);
    i = end;
  }
  return {};
}

int32_t DesignationNumber(const std::string& word) {
  size_t i = 0;
  while (i < word.size() && word[i] == ' ') ++i;
  int64_t value = 0;
  for (; i < word.size() && word[i] >= '0' && word[i] <= '9'; ++i) {
    value = value * 10 + (word[i] - '0');
    // Checking after each digit keeps the 64-bit value from overflowing, however long the run.
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  }
  return static_cast<int32_t>(value);
}

TSplineDesignation ParseSplineDesignation(const std::string& normalised) {
  TSplineDesignation out;
  // For "A.50x2x24" the point split gives "50x2x24", read as 50, and the x split gives "24".
  out.D = DesignationNumber(ExtractDesignationWord(kDiameterWord, normalised, kDiameterSeparators));
  out.Z = DesignationNumber(ExtractDesignationWord(kTeethWord, normalised, kTeethSeparators));
  return out;
}

}  // namespace sections
