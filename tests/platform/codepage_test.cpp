// Code page conversion at the file boundaries.
#include "platform/codepage.h"

#include <gtest/gtest.h>

namespace {

TEST(CodePageTest, Cp1251RoundTripsRussianText) {
  const std::string cp1251 = "\xC2\xE8\xE4 \xF1\xEB\xE5\xE2\xE0 \xA8\xB8";  // "Вид слева Ёё"
  EXPECT_EQ(platform::Cp1251ToUtf8(cp1251), "Вид слева Ёё");
  EXPECT_EQ(platform::Utf8ToCp1251("Вид слева Ёё"), cp1251);
}

TEST(CodePageTest, Cp866RoundTripsRussianText) {
  const std::string cp866 = "\x8C\xA5\xE2\xE0";  // "Метр"
  EXPECT_EQ(platform::Cp866ToUtf8(cp866), "Метр");
  EXPECT_EQ(platform::Utf8ToCp866("Метр"), cp866);
}

TEST(CodePageTest, CharactersWithoutPlaceBecomeQuestionMarks) {
  // 0x98 has no character in 1251; a cut UTF-8 sequence and a character 1251 lacks.
  EXPECT_EQ(platform::Cp1251ToUtf8("a\x98z"), "a?z");
  EXPECT_EQ(platform::Utf8ToCp1251("a\xD0z"), "a?z");
  EXPECT_EQ(platform::Utf8ToCp1251("a\xE2\x82\xAC\xE4\xB8\xADz"), "a\x88?z");  // € is 0x88; 中 none
}

}  // namespace
