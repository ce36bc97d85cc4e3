// The involute hub spline's designation: the joining letter, its words and their leading digits.
#include "sections/involute_designation.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every row sends its text through the normaliser and then the parser, and the D and Z that come
// out must equal the row's numbers. One test body serves all rows, so a new form of text needs
// only a new row.
struct DesignationCase {
  // Becomes the test's name suffix, so it must be unique in the suite and hold only letters,
  // digits or underscores.
  const char* name;
  std::string text;
  double D;
  int32_t Z;
};
void PrintTo(const DesignationCase& c, std::ostream* os) {
  *os << c.name;
}
class Designation : public ::testing::TestWithParam<DesignationCase> {};

TEST_P(Designation, ReadsTheDigitsAtTheStartOfItsWords) {
  const DesignationCase& c = GetParam();
  const auto sizes = sections::ParseSplineDesignation(sections::NormaliseSplineDesignation(c.text));
  EXPECT_EQ(sizes.D, c.D);
  EXPECT_EQ(sizes.Z, c.Z);
}

// Digits are read up to the first other character: with the capital letter, "50Х2Х24" stays one
// word, giving D 50 and leaving Z at 0. The eleven nines exceed int32_t, so Z stops at its
// maximum, 2147483647.
INSTANTIATE_TEST_SUITE_P(Words, Designation,
                         ::testing::Values(DesignationCase{"Latin", "Вт.50x2x24", 50, 24},
                                           DesignationCase{"SmallCyrillic", "Вт.50х2х24", 50, 24},
                                           DesignationCase{"CapitalCyrillicSeparatesNothing",
                                                           "Вт.50Х2Х24", 50, 0},
                                           DesignationCase{"RepeatedSeparatorsMakeNoEmptyWords",
                                                           "..Вт..50x2xx24 ГОСТ 6033", 50, 24},
                                           DesignationCase{"LeadingBlanks", "Вт. 50x2x 24", 50, 24},
                                           DesignationCase{"NoDigitAtTheStart", "Вт.x50x2", 0, 2},
                                           DesignationCase{"TooFewWords", "50x2", 0, 0},
                                           DesignationCase{"TooManyDigitsSaturate",
                                                           "Вт.1x2x99999999999", 1, 2147483647}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
