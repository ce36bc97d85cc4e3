// Number and text conversion (a decimal comma or point on input, a comma on output), trims and
// character rules. Texts are UTF-8; the 1251 character rules apply to the same code points, and
// the 255-character cut counts code points.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace core {

// Texts that pass through the trimming and formatting routines are cut to this many characters.
inline constexpr size_t kTextBufferLength = 255;

// The first 255 characters (code points; a byte that is not UTF-8 counts as one).
std::string CutText(std::string_view text);

// The first comma read as a point (the whole text, not cut to 255 characters), then: optional
// leading blanks, optional sign, digits with an optional point and
// an optional exponent (E or e, optional sign, digits). Anything else, "inf" and "nan" included,
// or a value too large for a double, is no number: false and value 0.
bool TextToFloatOk(std::string_view text, double& value);
double TextToFloat(std::string_view text);  // 0 when no number

// Optional leading blanks, optional sign, then decimal digits, or hexadecimal digits after one
// of "$", "x", "X", "0x", "0X". Anything else, or a value outside the signed 32-bit range, is no
// integer: false and value 0.
bool TextToIntOk(std::string_view text, int32_t& value);
int32_t TextToInt(std::string_view text);  // 0 when no integer

// The first "," becomes "."; later commas stay.
std::string CommaToPoint(std::string_view text);
// Six decimals, trailing zeros dropped, a decimal comma: 2.5 -> "2,5", 3.0 -> "3",
// 3.14159265 -> "3,141593". A value that rounds to zero gives "0", never "-0".
std::string FloatToText(double value);
// Trailing blanks dropped; when the text holds a ".": trailing "0" dropped, the first "."
// becomes ",", a "," left at the end dropped; then TrimTextLeft.
std::string FloatTextForDisplay(std::string_view text);
// Fixed notation with that many decimals and a decimal point, right-aligned in width.
std::string FloatToTextFmt(int width, int decimals, double value);
// Decimal, right-aligned in width.
std::string IntToTextFmt(int32_t value, int width);
// The shortest text with a decimal point that reads back as the same double: 0.05 -> "0.05",
// 1e-300 -> "1e-300", 38000 -> "38000".
std::string ShortestFloatText(double value);

// Drop leading / trailing characters that are blanks or not IsTextChar.
std::string TrimTextLeft(std::string_view text);
std::string TrimTextRight(std::string_view text);
std::string TrimText(std::string_view text);  // TrimTextRight, then TrimTextLeft

// Printable ASCII (32 to 126) and the Cyrillic letters А..я (U+0410..U+044F).
bool IsTextChar(char32_t c);

// 1-based position (in characters) of the first c at or after start; 0 if none or start is
// beyond the end (a start below 1 counts from 1).
int32_t CharPosFrom(std::string_view text, char32_t c, int32_t start);

// Every occurrence of search, from left to right and without overlaps, replaced.
std::string ReplaceAllText(std::string_view text, std::string_view search,
                           std::string_view replacement);
// Every character c removed.
std::string DeleteAllChars(std::string_view text, char32_t c);
// The part of text before the first c; the whole text when c does not occur.
std::string CopyToChar(std::string_view text, char32_t c);

// Equal without regard to letter case: Latin letters and the letters of code page 1251
// (Cyrillic А..я, Ё ё and the other Cyrillic letters of that code page).
bool SameTextNoCase(std::string_view a, std::string_view b);

}  // namespace core
