// The designation of an involute hub spline, as its word 1 gives it: the letter that joins the
// numbers, its words and their leading digits, and the diameter and tooth count it names.
#pragma once

#include <cstdint>
#include <string>

namespace sections {

// The designation of a hub spline with every small Cyrillic "х" written as the Latin "x" (the
// capital letter stays).
std::string NormaliseSplineDesignation(const std::string& designation);
// The n-th word (from 1) of text: the n-th maximal run of characters not in separators; "" when
// there are fewer words.
std::string ExtractDesignationWord(int n, const std::string& text, const std::string& separators);
// The decimal digits at the start of a word, leading blanks skipped; 0 when it begins with no
// digit. Never fails; a run too long for 32 bits saturates.
int32_t DesignationNumber(const std::string& word);

// Where a normalised designation names D and Z: D begins its second point-separated word, Z its
// third x-separated word.
inline constexpr int kDiameterWord = 2;
inline constexpr const char* kDiameterSeparators = ".";
inline constexpr int kTeethWord = 3;
inline constexpr const char* kTeethSeparators = "x";

// D and Z of a normalised designation, each read by DesignationNumber.
struct TSplineDesignation {
  double D = 0.0;
  int32_t Z = 0;
};
TSplineDesignation ParseSplineDesignation(const std::string& normalised);

}  // namespace sections
