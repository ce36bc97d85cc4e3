// Number and text conversion, trims and character rules.
#include "core/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using namespace core;

// The value is what the output variable must hold after the call, which is 0.0 for refused texts
// too.
struct FloatCase {
  const char* name;
  std::string text;
  bool ok;
  double value;
};

// Only the first comma is turned into a point, so "1,5,2" still holds a comma and is refused.
// Blanks are accepted in front but not behind. Overflow is an error, while underflow succeeds with
// zero.
TEST(TextToFloatOkTest, AcceptsTheRealGrammarWithPointOrComma) {
  const FloatCase cases[] = {
      {"integer", "12", true, 12.0},
      {"point", "12.5", true, 12.5},
      {"comma", "12,5", true, 12.5},
      {"second comma stays", "1,5,2", false, 0.0},
      {"leading blanks", "  7", true, 7.0},
      {"trailing blank", "7 ", false, 0.0},
      {"plus sign", "+3.25", true, 3.25},
      {"minus sign", "-0.5", true, -0.5},
      {"exponent", "1.5E3", true, 1500.0},
      {"signed exponent", "25e-1", true, 2.5},
      {"point first", ".5", true, 0.5},
      {"point last", "5.", true, 5.0},
      {"exponent without digits", "1e", false, 0.0},
      {"sign alone", "-", false, 0.0},
      {"point alone", ".", false, 0.0},
      {"empty", "", false, 0.0},
      {"blank", " ", false, 0.0},
      {"thread size", "M20x1.5", false, 0.0},
      {"infinity word", "inf", false, 0.0},
      {"nan word", "nan", false, 0.0},
      {"hex float", "0x1p3", false, 0.0},
      {"overflow", "1e400", false, 0.0},
      {"underflow reads as zero", "1e-400", true, 0.0},
      {"more digits than the text buffer", "1" + std::string(299, '0'), true, 1e299},
      {"largest double", "1.7976931348623157e308", true, std::numeric_limits<double>::max()},
  };
  for (const auto& c : cases) {
    // Starting from -1.0 proves that a refused text overwrites the variable with zero and does not
    // leave it untouched.
    double value = -1.0;
    EXPECT_EQ(TextToFloatOk(c.text, value), c.ok) << c.name;
    EXPECT_EQ(value, c.value) << c.name;
    // TextToFloat returns the same number without the flag, so its 0 can mean either a real zero
    // or a refused text.
    EXPECT_EQ(TextToFloat(c.text), c.value) << c.name;
  }
}

// 9007199254740993 is 2^53 + 1, which no double can hold; correct rounding takes it to the even
// neighbour 9007199254740992. The last text lies at the border between subnormal and normal
// doubles.
TEST(TextToFloatOkTest, ConvertsExactlyAsTheCorrectlyRoundedParser) {
  // Decimal texts that a naive digit-by-digit parser gets wrong in the last bit.
  for (const char* text :
       {"0.1", "2.675", "9007199254740993", "123456789.123456789", "2.2250738585072011e-308"}) {
    double value;
    // The assertion must stop the test on failure, because value has no initial content to
    // compare.
    ASSERT_TRUE(TextToFloatOk(text, value)) << text;
    EXPECT_EQ(value, std::strtod(text, nullptr)) << text;
  }
}

struct IntCase {
  const char* name;
  const char* text;
  bool ok;
  int32_t value;
};

// Hexadecimal texts are numbers with a sign, not bit patterns: "$FFFFFFFF" is refused as too large
// and does not become -1, and a negative value is written "-$10", which gives -16. All three
// prefixes need at least one digit after them.
TEST(TextToIntOkTest, AcceptsDecimalAndTheHexPrefixesWithinThe32BitRange) {
  const IntCase cases[] = {
      {"decimal", "12", true, 12},
      {"leading blank", " 7", true, 7},
      {"signs", "-42", true, -42},
      {"plus", "+42", true, 42},
      {"dollar hex", "$1A", true, 26},
      {"x hex", "x1A", true, 26},
      {"X hex", "X1a", true, 26},
      {"0x hex", "0x1A", true, 26},
      {"0X hex", "0X1A", true, 26},
      {"negative hex", "-$10", true, -16},
      {"zero", "0", true, 0},
      {"largest", "2147483647", true, 2147483647},
      {"smallest", "-2147483648", true, std::numeric_limits<int32_t>::min()},
      {"too large", "2147483648", false, 0},
      {"too small", "-2147483649", false, 0},
      {"hex too large", "$80000000", false, 0},
      {"hex of all ones", "$FFFFFFFF", false, 0},
      {"very long", "99999999999999999999999", false, 0},
      {"real", "12.5", false, 0},
      {"trailing blank", "12 ", false, 0},
      {"prefix alone", "$", false, 0},
      {"0x alone", "0x", false, 0},
      {"bad hex digit", "$1G", false, 0},
      {"empty", "", false, 0},
      {"sign alone", "-", false, 0},
  };
  for (const auto& c : cases) {
    // No case expects -1, so a call that forgets to write its result is caught, also for refused
    // texts, which must give 0.
    int32_t value = -1;
    EXPECT_EQ(TextToIntOk(c.text, value), c.ok) << c.name;
    EXPECT_EQ(value, c.value) << c.name;
    EXPECT_EQ(TextToInt(c.text), c.value) << c.name;
  }
}

// Rounding comes before the sign is settled: -1e-9 rounds to zero at six decimals and must then
// read "0", not "-0". The smallest magnitude that still shows is about one unit of the sixth
// decimal, as in 0.000001.
TEST(FloatToTextTest, WritesSixDecimalsWithoutTrailingZerosAndWithAComma) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {2.5, "2,5"},
      {3.0, "3"},
      {3.14159265, "3,141593"},
      {0.0, "0"},
      {-0.5, "-0,5"},
      {100.0, "100"},
      {-0.0, "0"},
      {-1e-9, "0"},
      {1e-7, "0"},
      {0.000001, "0,000001"},
      {-12.25, "-12,25"},
      {1234567.0, "1234567"},
  };
  for (const auto& c : cases) EXPECT_EQ(FloatToText(c.value), c.text) << c.value;
}

// The first point becomes the comma and a second one stays, so "1.2.0" loses its zero and ends as
// "1,2.". A text that already has a comma but no point, such as "1,50", keeps its zeros.
TEST(FloatTextForDisplayTest, TrimsZerosOnlyAfterAPoint) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"2.500000", "2,5"}, {"3.000000  ", "3"}, {"100", "100"}, {"  1.0", "1"},
      {"1,50", "1,50"},    {"1.2.0", "1,2."},   {"", ""},       {"0.000", "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(FloatTextForDisplay(c.in), c.out) << c.in;
}

TEST(FormatTest, FixedWidthNumbersAreRightAlignedWithAPoint) {
  EXPECT_EQ(FloatToTextFmt(8, 3, 3.14159), "   3.142");
  // The width is a minimum: -12.5 with two decimals needs six characters and is written whole
  // despite the width of 2.
  EXPECT_EQ(FloatToTextFmt(2, 2, -12.5), "-12.50");
  EXPECT_EQ(FloatToTextFmt(0, 0, 2.5), "2");  // to nearest, ties to even
  EXPECT_EQ(IntToTextFmt(42, 5), "   42");
  EXPECT_EQ(IntToTextFmt(-42, 1), "-42");
}

TEST(FormatTest, ShortestFloatTextReadsBackTheSameNumber) {
  // 0.1 + 0.2 is not the double nearest to 0.3, so a text cut to fewer digits would read back as
  // another number.
  for (const double v : {0.05, 1e-300, 38000.0, -2.5, 0.1 + 0.2}) {
    const std::string text = ShortestFloatText(v);
    EXPECT_EQ(std::stod(text), v) << text;
  }
  EXPECT_EQ(ShortestFloatText(0.05), "0.05");
  EXPECT_EQ(ShortestFloatText(38000), "38000");
}

// Trimming stops at the first text character from each end, so the control character inside
// "a\x01b" survives. That literal is written in two pieces because b is a hexadecimal digit and
// would otherwise be taken into the escape.
TEST(TrimTest, DropsBlanksAndCharactersThatAreNoText) {
  const struct {
    const char* in;
    const char* left;
    const char* right;
    const char* both;
  } cases[] = {
      {"  abc  ", "abc  ", "  abc", "abc"},
      {"\t\r\nА-А\r\n", "А-А\r\n", "\t\r\nА-А", "А-А"},
      // Ё and other letters outside А..я count as no text at the ends.
      {"Ёж Ё", "ж Ё", "Ёж", "ж"},
      {"", "", "", ""},
      {"   ", "", "", ""},
      {"a\x01"
       "b",
       "a\x01"
       "b",
       "a\x01"
       "b",
       "a\x01"
       "b"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TrimTextLeft(c.in), c.left) << c.in;
    EXPECT_EQ(TrimTextRight(c.in), c.right) << c.in;
    EXPECT_EQ(TrimText(c.in), c.both) << c.in;
  }
}

// Each ж takes two bytes in UTF-8, so 300 of them fill 600 bytes and the cut text has 255
// characters in 510 bytes. A limit counted in bytes would keep only half as many and could end
// inside a letter.
TEST(TextBufferTest, TextsOf300CharactersComeBackCutTo255) {
  const std::string latin(300, 'a');
  std::string cyrillic;
  for (int i = 0; i < 300; ++i) cyrillic += "ж";
  EXPECT_EQ(TrimText(latin), std::string(255, 'a'));
  EXPECT_EQ(TrimTextLeft(latin).size(), 255u);
  EXPECT_EQ(TrimTextRight(latin).size(), 255u);
  EXPECT_EQ(CommaToPoint(latin).size(), 255u);
  EXPECT_EQ(FloatTextForDisplay(latin).size(), 255u);
  // The cut counts characters, not bytes, and never splits one.
  EXPECT_EQ(TrimText(cyrillic), cyrillic.substr(0, 2 * 255));
  EXPECT_EQ(CutText(cyrillic).size(), 2u * 255);
  // 1e300 written out has 301 digits before any decimals, so the number conversion is cut as well.
  EXPECT_EQ(FloatToText(1e300).size(), 255u);
}

TEST(IsTextCharTest, PrintableAsciiAndTheCyrillicLettersOf1251) {
  EXPECT_FALSE(IsTextChar(31));
  EXPECT_TRUE(IsTextChar(' '));
  EXPECT_TRUE(IsTextChar('~'));
  EXPECT_FALSE(IsTextChar(127));
  EXPECT_TRUE(IsTextChar(U'А'));
  EXPECT_TRUE(IsTextChar(U'я'));
  EXPECT_FALSE(IsTextChar(U'Ё'));
  EXPECT_FALSE(IsTextChar(U'ё'));
  // The argument is a Unicode code point, not a 1251 byte; as a byte of that code page 0xE9 would
  // be the letter й.
  EXPECT_FALSE(IsTextChar(0xE9));  // é
}

// The start position is itself searched, so starting at 2 finds the mark at 2. The result counts
// from the beginning of the text, not from the start position, and 0 means not found. A start of 0
// works like 1, and a start past the end finds nothing.
TEST(CharPosFromTest, CountsCharactersFromOne) {
  EXPECT_EQ(CharPosFrom("a#b#c", U'#', 1), 2);
  EXPECT_EQ(CharPosFrom("a#b#c", U'#', 2), 2);
  EXPECT_EQ(CharPosFrom("a#b#c", U'#', 3), 4);
  EXPECT_EQ(CharPosFrom("a#b#c", U'#', 5), 0);
  EXPECT_EQ(CharPosFrom("a#b#c", U'#', 9), 0);
  EXPECT_EQ(CharPosFrom("a#b#c", U'#', 0), 2);
  // The mark is the fifth byte but the third character.
  EXPECT_EQ(CharPosFrom("жж#", U'#', 1), 3);
  EXPECT_EQ(CharPosFrom("ажб", U'б', 1), 3);
  EXPECT_EQ(CharPosFrom("", U'#', 1), 0);
}

TEST(TextRoutinesTest, ReplaceDeleteAndCopy) {
  EXPECT_EQ(ReplaceAllText("a\r\nb\r\n", "\r\n", "||"), "a||b||");
  EXPECT_EQ(ReplaceAllText("|||", "||", "\r\n"), "\r\n|");  // left to right, no overlaps
  // An empty search text matches nothing and leaves the text as it is.
  EXPECT_EQ(ReplaceAllText("abc", "", "x"), "abc");
  EXPECT_EQ(DeleteAllChars("a\nb\n\nc", U'\n'), "abc");
  EXPECT_EQ(DeleteAllChars("жаж", U'ж'), "а");
  EXPECT_EQ(CopyToChar("M20x1.5", U'x'), "M20");
  // Without the stop character the whole text is returned, so a caller cannot tell from the result
  // whether it was present.
  EXPECT_EQ(CopyToChar("M20", U'x'), "M20");
  EXPECT_EQ(CopyToChar("", U'x'), "");
}

TEST(SameTextNoCaseTest, CoversLatinAndCyrillicLetters) {
  EXPECT_TRUE(SameTextNoCase("Вида Слева", "вИДА сЛЕВА"));
  // These letters lie outside the А..я block, where the distance between capital and small letter
  // differs, so one fixed offset would miss them.
  EXPECT_TRUE(SameTextNoCase("ЁЖ Ґ Ї", "ёж ґ ї"));
  EXPECT_TRUE(SameTextNoCase("Scale 1:2", "SCALE 1:2"));
  EXPECT_FALSE(SameTextNoCase("Вид", "Вида"));
  // Only case is ignored; е and ё remain different letters.
  EXPECT_FALSE(SameTextNoCase("е", "ё"));
  EXPECT_TRUE(SameTextNoCase("", ""));
}

}  // namespace
