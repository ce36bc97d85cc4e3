// Number and text conversion, trims, character rules and the small text routines.
#include "core/text.h"

#include <charconv>
#include <cstdlib>
#include <limits>
#include <vector>

#include "core/utf8.h"

namespace core {
namespace {

// Converts numbers to and from text and provides trimming, searching and comparison for UTF-8
// strings. The parsers check the syntax themselves and set their output to 0 before anything else,
// which the variants without a success flag rely on. Formatting goes through std::to_chars, so the
// locale has no influence, and FloatTextForDisplay then gives the form with a decimal comma.
// Routines that work by character step with utf8::Decode, so lengths and positions count
// characters while the offsets inside are bytes. No state is kept between calls.
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Returns -1 for a character that is no hexadecimal digit, which TextToIntOk takes as a refusal.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Upper and lower case of the letters that code page 1251 has.
char32_t FoldCase(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + ('a' - 'A');
  if (c >= 0x0410 && c <= 0x042F) return c + 0x20;  // А..Я
  // These capitals lie 0x50 below their small letters, not 0x20: Ё 0x0401 becomes ё 0x0451.
  if (c >= 0x0400 && c <= 0x040F) return c + 0x50;  // Ѐ..Џ (Ё, Ђ, Є, І, Ї, Ј, Љ, ...)
  if (c == 0x0490) return 0x0491;                   // Ґ
  return c;
}

// One decoded character; pos and length are in bytes, so a slice of the source text can be cut
// from them.
struct Char {
  char32_t code;
  size_t pos;
  size_t length;
};

// Decoding only runs forwards, so TrimRightOf needs this list to step back from the end.
std::vector<Char> Chars(std::string_view text) {
  std::vector<Char> chars;
  for (size_t pos = 0; pos < text.size();) {
    const utf8::Step step = utf8::Decode(text, pos);
    chars.push_back({step.code, pos, step.length});
    pos += step.length;
  }
  return chars;
}

// Space is named separately because IsTextChar accepts it. Tabs and line breaks are trimmed too,
// as they lie below 32.
bool Trimmable(char32_t c) {
  return c == ' ' || !IsTextChar(c);
}

std::string TrimLeftOf(std::string_view text) {
  size_t pos = 0;
  while (pos < text.size()) {
    const utf8::Step step = utf8::Decode(text, pos);
    if (!Trimmable(step.code)) break;
    pos += step.length;
  }
  return std::string(text.substr(pos));
}

std::string TrimRightOf(std::string_view text) {
  const std::vector<Char> chars = Chars(text);
  size_t end = chars.size();
  while (end > 0 && Trimmable(chars[end - 1].code)) --end;
  // When everything was trimmed, end is 0 and there is no last character to take the cut position
  // from.
  return std::string(text.substr(0, end == 0 ? 0 : chars[end - 1].pos + chars[end - 1].length));
}

}  // namespace

// The limit counts characters, not bytes, so a two-byte Cyrillic letter uses one place and is not
// split.
std::string CutText(std::string_view text) {
  size_t pos = 0;
  for (size_t count = 0; pos < text.size() && count < kTextBufferLength; ++count) {
    pos += utf8::Decode(text, pos).length;
  }
  return std::string(text.substr(0, pos));
}

// Accepts leading spaces, one sign, digits with an optional point or comma, and an optional
// exponent. " 2,5" gives 2.5, and ".5" and "5." are numbers, but "2.5 " is refused for its
// trailing space. On failure value stays 0.
bool TextToFloatOk(std::string_view input, double& value) {
  value = 0.0;
  // The first comma becomes a point as in CommaToPoint, but without the 255-character cut: a
  // longer number keeps all of its digits rather than losing its magnitude.
  std::string text(input);
  const auto comma = text.find(',');
  if (comma != std::string::npos) text[comma] = '.';
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const size_t start = i;
  // Decimal exponent of the first significant digit, to tell overflow from underflow.
  long first_significant = 0;
  bool seen_significant = false;
  long int_digits = 0;
  while (i < text.size() && IsDigit(text[i])) {
    if (!seen_significant && text[i] != '0') seen_significant = true;
    if (seen_significant) ++int_digits;
    ++i;
  }
  size_t digits = i - start;
  if (i < text.size() && text[i] == '.') {
    ++i;
    const size_t fraction = i;
    long leading_zeros = 0;
    while (i < text.size() && IsDigit(text[i])) {
      if (!seen_significant) {
        if (text[i] == '0')
          ++leading_zeros;
        else
          seen_significant = true;
      }
      ++i;
    }
    digits += i - fraction;
    // The power of ten by which a fraction 0.d... would be scaled: "123.4" gives 3 and "0.005"
    // gives -2.
    first_significant = int_digits > 0 ? int_digits : -leading_zeros;
  } else {
    first_significant = int_digits;
  }
  // Refuses a text with no digit on either side of the point, such as "-" or ".".
  if (digits == 0) return false;
  long exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool exp_negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) exp_negative = text[i++] == '-';
    const size_t exp_start = i;
    while (i < text.size() && IsDigit(text[i])) {
      // Stops growing once it reaches 100000, so a long exponent cannot overflow, while the
      // remaining digits are still consumed.
      if (exponent < 100000) exponent = exponent * 10 + (text[i] - '0');
      ++i;
    }
    if (i == exp_start) return false;
    if (exp_negative) exponent = -exponent;
  }
  if (i != text.size()) return false;
  double parsed = 0.0;
  // The range starts after the sign because std::from_chars does not accept a leading plus; the
  // sign is applied at the end.
  const char* first = text.data() + start;
  const char* last = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(first, last, parsed, std::chars_format::general);
  // from_chars reports both extremes with the same code, so the estimated exponent separates them:
  // "1e400" gives 1 + 400 = 401 and is refused, "1e-400" gives 1 - 400 = -399 and reads as 0.
  if (ec == std::errc::result_out_of_range) {
    // Too large is no number; too small to be told from zero reads as zero.
    if (seen_significant && first_significant + exponent > 0) return false;
    parsed = 0.0;
  } else if (ec != std::errc() || ptr != last) {
    return false;
  }
  value = negative ? -parsed : parsed;
  return true;
}

double TextToFloat(std::string_view text) {
  double value;
  // The result can be ignored because value is set to 0 before parsing starts; a text that is no
  // number therefore gives 0.
  TextToFloatOk(text, value);
  return value;
}

// Reads decimal, or hexadecimal after "$", "x" or "0x", with the sign before the prefix: "$1F" is
// 31 and "-$10" is -16. Leading spaces are skipped, trailing ones are refused.
bool TextToIntOk(std::string_view text, int32_t& value) {
  value = 0;
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int base = 10;
  if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
    base = 16, i += 1;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16, i += 2;
  }
  // Catches an empty text as well as a sign or prefix with no digits after it.
  if (i == text.size()) return false;
  // The magnitude may reach 2^31 for the most negative value.
  constexpr int64_t kLimit = int64_t{1} << 31;
  int64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    const int digit = base == 16 ? HexDigit(text[i]) : (IsDigit(text[i]) ? text[i] - '0' : -1);
    if (digit < 0) return false;
    magnitude = magnitude * base + digit;
    // Checked after each digit, so the 64-bit product cannot overflow however long the text is.
    // "$FFFFFFFF" is refused here and does not wrap to -1.
    if (magnitude > kLimit) return false;
  }
  // 2147483648 is refused, while -2147483648 is accepted.
  if (!negative && magnitude == kLimit) return false;
  value = static_cast<int32_t>(negative ? -magnitude : magnitude);
  return true;
}

int32_t TextToInt(std::string_view text) {
  int32_t value;
  TextToIntOk(text, value);
  return value;
}

// Only the first comma is changed, and the result is cut to the text buffer length.
std::string CommaToPoint(std::string_view text) {
  std::string result = CutText(text);
  const auto comma = result.find(',');
  if (comma != std::string::npos) result[comma] = '.';
  return result;
}

std::string FloatToText(double value) {
  // Large enough for the longest double in fixed form: 309 digits, a sign, a point and 6 decimals.
  char buffer[400];
  const auto [end, ec] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
  std::string text = ec == std::errc() ? std::string(buffer, end) : std::string();
  // A value that rounds to zero is written without a sign.
  if (text.size() > 1 && text[0] == '-' && text.find_first_not_of("0.", 1) == std::string::npos) {
    // -0.0000001 is first written as "-0.000000"; without the sign it is finally shown as "0".
    text.erase(0, 1);
  }
  return FloatTextForDisplay(text);
}

// Zeros are dropped only when there is a point: "10.50" becomes "10,5" and "3.000" becomes "3",
// but "100" keeps its zeros.
std::string FloatTextForDisplay(std::string_view input) {
  std::string text = CutText(input);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  const auto point = text.find('.');
  if (point != std::string::npos) {
    while (!text.empty() && text.back() == '0') text.pop_back();
    text[point] = ',';
    if (!text.empty() && text.back() == ',') text.pop_back();
  }
  return TrimTextLeft(text);
}

// Gives the fewest digits that read back as the same double, with a point and possibly an
// exponent. 32 bytes hold any such text, so the error code is not examined.
std::string ShortestFloatText(double value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string FloatToTextFmt(int width, int decimals, double value) {
  char buffer[400];
  // The upper bound of 60 decimals keeps even the largest double within the 400-byte buffer.
  const int precision = decimals < 0 ? 0 : (decimals > 60 ? 60 : decimals);
  const auto [end, ec] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, precision);
  std::string text = ec == std::errc() ? std::string(buffer, end) : std::string();
  // Width only pads on the left: 2.5 with width 8 and 3 decimals becomes three spaces and "2.500".
  // A longer text is not shortened to the width.
  if (width > 0 && text.size() < static_cast<size_t>(width)) {
    text.insert(0, static_cast<size_t>(width) - text.size(), ' ');
  }
  return CutText(text);
}

std::string IntToTextFmt(int32_t value, int width) {
  std::string text = std::to_string(value);
  if (width > 0 && text.size() < static_cast<size_t>(width)) {
    text.insert(0, static_cast<size_t>(width) - text.size(), ' ');
  }
  return CutText(text);
}

// The cut comes before the trim, so leading spaces count towards the length limit.
std::string TrimTextLeft(std::string_view text) {
  return TrimLeftOf(CutText(text));
}

std::string TrimTextRight(std::string_view text) {
  return TrimRightOf(CutText(text));
}

std::string TrimText(std::string_view text) {
  return TrimLeftOf(TrimRightOf(CutText(text)));
}

// Printable ASCII and the letters А to я; Ё and ё lie outside this range.
bool IsTextChar(char32_t c) {
  return (c >= 32 && c <= 126) || (c >= 0x0410 && c <= 0x044F);
}

// Positions are counted in characters from 1, and 0 means not found: ":" in "10:1" is at 3 from
// start 1, and 0 from start 4.
int32_t CharPosFrom(std::string_view text, char32_t c, int32_t start) {
  if (start < 1) start = 1;
  int32_t position = 1;
  for (size_t pos = 0; pos < text.size(); ++position) {
    const utf8::Step step = utf8::Decode(text, pos);
    if (position >= start && step.code == c) return position;
    pos += step.length;
  }
  return 0;
}

std::string ReplaceAllText(std::string_view text, std::string_view search,
                           std::string_view replacement) {
  // An empty search text would match at pos without moving it, and the loop would never end.
  if (search.empty()) return std::string(text);
  std::string result;
  size_t pos = 0;
  for (;;) {
    const size_t found = text.find(search, pos);
    if (found == std::string_view::npos) break;
    result.append(text.substr(pos, found - pos));
    result.append(replacement);
    // Continues behind the match in the source, so inserted text is not searched again and
    // replacing "a" with "aa" ends.
    pos = found + search.size();
  }
  result.append(text.substr(pos));
  return result;
}

std::string DeleteAllChars(std::string_view text, char32_t c) {
  std::string result;
  result.reserve(text.size());
  for (size_t pos = 0; pos < text.size();) {
    const utf8::Step step = utf8::Decode(text, pos);
    if (step.code != c) result.append(text.substr(pos, step.length));
    pos += step.length;
  }
  return result;
}

// The character itself is left out: "10:1" up to ":" gives "10". Without a match the whole text is
// returned.
std::string CopyToChar(std::string_view text, char32_t c) {
  for (size_t pos = 0; pos < text.size();) {
    const utf8::Step step = utf8::Decode(text, pos);
    if (step.code == c) return std::string(text.substr(0, pos));
    pos += step.length;
  }
  return std::string(text);
}

bool SameTextNoCase(std::string_view a, std::string_view b) {
  size_t i = 0;
  size_t j = 0;
  while (i < a.size() && j < b.size()) {
    const utf8::Step x = utf8::Decode(a, i);
    const utf8::Step y = utf8::Decode(b, j);
    if (x.code == utf8::kInvalid || y.code == utf8::kInvalid) {
      // Bytes that are no characters match only themselves.
      if (x.code != y.code || a[i] != b[j]) return false;
    } else if (FoldCase(x.code) != FoldCase(y.code)) {
      return false;
    }
    i += x.length;
    j += y.length;
  }
  // Both texts must be used up, so "ab" does not equal "abc".
  return i == a.size() && j == b.size();
}

}  // namespace core
