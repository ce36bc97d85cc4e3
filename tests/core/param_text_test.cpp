// Parameter text parsing and the conversion of its values.
#include "core/param_text.h"

#include <gtest/gtest.h>

namespace {

using core::ParseParamText;
using core::TParamValue;
using Type = TParamValue::Type;

// Each word is parsed alone, so its value lands in slot 0 and slot 1 stays empty. One comma counts
// as a decimal point, but a second one makes the word a text. A leading "$" or "x" means
// hexadecimal: 1A is 1 * 16 + 10 = 26. 2147483648 is one past the largest int32_t, so it becomes a
// real instead of overflowing.
TEST(ParseParamTextTest, WordsBecomeIntegersRealsOrTexts) {
  const struct {
    const char* word;
    Type type;
    double value;
  } cases[] = {
      {"12", Type::Integer, 12},
      {"12.5", Type::Real, 12.5},
      {"12,5", Type::Real, 12.5},
      {"1,5,2", Type::Text, 0},
      {"M20x1.5", Type::Text, 0},
      {" 7", Type::Integer, 7},
      {"$1A", Type::Integer, 26},
      {"x1A", Type::Integer, 26},
      {"-3", Type::Integer, -3},
      {"1e3", Type::Real, 1000},
      {"2147483648", Type::Real, 2147483648.0},
      {"Left", Type::Text, 0},
      {"ГОСТ 13940-86", Type::Text, 0},
  };
  for (const auto& c : cases) {
    const auto values = ParseParamText(c.word);
    EXPECT_EQ(values[0].GetType(), c.type) << c.word;
    // The source word is kept unchanged for every type, including the leading blank of " 7" and
    // the comma of "12,5".
    EXPECT_EQ(values[0].AsText(), c.word) << c.word;
    // AsReal throws on a text, so only numbers are compared.
    if (c.type != Type::Text) {
      EXPECT_EQ(values[0].AsReal(), c.value) << c.word;
    }
    EXPECT_TRUE(values[1].IsEmpty()) << c.word;
  }
}

// An empty word between separators takes no slot, so 30 lands in slot 2.
TEST(ParseParamTextTest, EmptyWordsAreSkippedAndTheLimitHolds) {
  auto values = ParseParamText("10#20##30#");
  EXPECT_EQ(values[0].AsInteger(), 10);
  EXPECT_EQ(values[1].AsInteger(), 20);
  EXPECT_EQ(values[2].AsInteger(), 30);
  EXPECT_TRUE(values[3].IsEmpty());

  EXPECT_TRUE(ParseParamText("###")[0].IsEmpty());
  EXPECT_TRUE(ParseParamText("")[0].IsEmpty());

  // The limit counts stored words: the empty one before the first "#" uses up none of the two.
  values = ParseParamText("#10#20#30", 2);
  EXPECT_EQ(values[0].AsInteger(), 10);
  EXPECT_EQ(values[1].AsInteger(), 20);
  EXPECT_TRUE(values[2].IsEmpty());

  std::string many;
  for (int i = 0; i < 30; ++i) many += std::to_string(i) + "#";
  values = ParseParamText(many);
  EXPECT_EQ(values[19].AsInteger(), 19);
  EXPECT_TRUE(values[20].IsEmpty());  // 20 words into 21 slots
}

// Slots past the parsed words keep their old values, so a caller reusing an array can still read
// stale ones.
TEST(ParseParamTextTest, SlotsFromTheLastWordOnAreNotTouched) {
  TParamValue values[4] = {{}, {}, TParamValue::Integer(7, "7"), TParamValue::Text("keep")};
  ParseParamText("1#2", values, 8);
  EXPECT_EQ(values[0].AsInteger(), 1);
  EXPECT_EQ(values[1].AsInteger(), 2);
  EXPECT_EQ(values[2].AsInteger(), 7);
  EXPECT_EQ(values[3].AsText(), "keep");
  // More words than slots: only the slots there are get written.
  ParseParamText("5#6#7#8#9#10", values, 20);
  EXPECT_EQ(values[3].AsInteger(), 8);
}

// An empty value converts to zero or an empty text, while a text that is no number throws.
TEST(TParamValueTest, ConversionsOfEachType) {
  const TParamValue empty;
  EXPECT_EQ(empty.AsReal(), 0.0);
  EXPECT_EQ(empty.AsInteger(), 0);
  EXPECT_EQ(empty.AsText(), "");
  EXPECT_EQ(TParamValue::Integer(12, "12").AsReal(), 12.0);

  // A real read as an integer: to nearest, halves to even.
  const struct {
    double real;
    int32_t integer;
  } rounding[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {2.4999, 2}, {2.5001, 3}, {-0.4, 0}};
  for (const auto& c : rounding) {
    EXPECT_EQ(TParamValue::Real(c.real, "").AsInteger(), c.integer) << c.real;
  }
}

TEST(TParamValueTest, TextAndOutOfRangeConversionsRaiseTheConversionError) {
  const auto text = ParseParamText("abc")[0];
  EXPECT_THROW(text.AsReal(), core::ConversionError);
  EXPECT_THROW(text.AsInteger(), core::ConversionError);
  EXPECT_THROW(TParamValue::Real(3e9, "3e9").AsInteger(), core::ConversionError);
  EXPECT_THROW(TParamValue::Real(-2147483649.0, "").AsInteger(), core::ConversionError);
  // The range applies after rounding: -2147483648.4 rounds to the smallest int32_t and passes,
  // while -2147483649 is one below it. The minimum is written as a difference because 2147483648
  // itself does not fit int32_t.
  EXPECT_EQ(TParamValue::Real(-2147483648.4, "").AsInteger(), -2147483647 - 1);
}

}  // namespace
