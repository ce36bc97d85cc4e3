// The standard-table lookup over fixture tables (range, exact and width rules, first or last
// match, missing values, tables that cannot be opened) and the tables built from the CSV files.
#include "core/standard_table.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/folders.h"
#include "tests/support/dbf_fixture.h"

namespace {

using core::TStandardLookup;
using core::TTableRow;
using testsupport::DbfRow;
using Type = testsupport::DbfColumn::Type;

class StandardTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::path(::testing::TempDir()) / "stdtable" /
           (std::string(info->test_suite_name()) + "." + info->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    saved_ = platform::DesignAppFolder();
    platform::SetDesignAppFolder(dir_.string());
    // A keyway table: two rows with the same range, the second of another depth.
    testsupport::WriteDbf(
        dir_ / "keys.dbf",
        {{"DMIN", Type::Number}, {"DMAX", Type::Number}, {"B", Type::Number}, {"T", Type::Number}},
        {DbfRow{6.0, 8.0, 2.0, 1.2}, DbfRow{8.0, 10.0, 3.0, 1.8}, DbfRow{8.0, 10.0, 8.0, 5.0},
         DbfRow{10.0, 12.0, 4.0, {}}});
  }
  void TearDown() override {
    platform::SetDesignAppFolder(saved_);
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

  std::filesystem::path dir_;
  std::string saved_;
};

// The depth T of the keyway table for a diameter and a key width; 0 when no row matches.
struct KeyCase {
  const char* name;
  double d, b;
  core::RowChoice choice;
  double T;
};
void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << c.name;
}

class RangeRule : public StandardTableTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(RangeRule, PicksTheRow) {
  const KeyCase& c = GetParam();
  double T = 0.0;
  int reads = 0;
  TStandardLookup lookup;
  lookup.FileName = "keys.dbf";
  lookup.Matches = [&](const TTableRow& row) {
    return core::InRange(row, "DMIN", "DMAX", c.d) && core::WidthPasses(row, "B", c.b);
  };
  lookup.Read = [&](const TTableRow& row) {
    T = row.FieldAsFloat("T");
    ++reads;
  };
  lookup.Choice = c.choice;
  core::ReadStandardTable(lookup);
  EXPECT_EQ(T, c.T);
  EXPECT_LE(reads, 2);
}

constexpr auto kFirst = core::RowChoice::First;
constexpr auto kLast = core::RowChoice::Last;

INSTANTIATE_TEST_SUITE_P(
    Keyways, RangeRule,
    ::testing::Values(
        // DMIN < d <= DMAX: a diameter at a row's DMAX belongs to it, one at its DMIN does not.
        KeyCase{"DiameterAtDmaxBelongs", 8, 2, kFirst, 1.2},
        KeyCase{"DiameterAtDminOfFirstRowFindsNone", 6, 2, kFirst, 0},
        KeyCase{"InsideSecondRange", 9, 3, kFirst, 1.8},
        // The width test is one-sided: a much wider key row still passes.
        KeyCase{"WiderRowPassesWidthTest", 9, 5, kFirst, 5.0},
        KeyCase{"NarrowerRowFailsWidthTest", 9, 8.02, kFirst, 0},
        // Two rows pass: the first wins, or the last when the scan runs to the end.
        KeyCase{"FirstOfTwoMatches", 9, 2, kFirst, 1.8},
        KeyCase{"LastOfTwoMatches", 9, 2, kLast, 5.0},
        // A value no source gives reads as 0.
        KeyCase{"MissingValueReadsZero", 11, 4, kFirst, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StandardTableTest, ExactKeyHasNoTolerance) {
  testsupport::WriteDbf(dir_ / "rings.dbf", {{"D", Type::Number}, {"M", Type::Number}},
                        {DbfRow{20.000001, 1.1}, DbfRow{20.0, 1.3}});
  const auto lookupM = [](double d) {
    double m = 0.0;
    core::ReadStandardTable({"rings.dbf",
                             [d](const TTableRow& row) { return core::KeyEquals(row, "D", d); },
                             [&m](const TTableRow& row) { m = row.FieldAsFloat("M"); }});
    return m;
  };
  EXPECT_EQ(lookupM(20.0), 1.3);
  EXPECT_EQ(lookupM(20.000001), 1.1);
  EXPECT_EQ(lookupM(20.00001), 0.0);
}

TEST_F(StandardTableTest, TableThatCannotBeOpenedEndsTheLookup) {
  // No case of a file choice applies (empty name), or the file is not in the data folder.
  for (const char* name : {"", "sh_bs099.dbf"}) {
    SCOPED_TRACE(name);
    bool read = false;
    TStandardLookup lookup{name, [](const TTableRow&) { return true; },
                           [&read](const TTableRow&) { read = true; }};
    EXPECT_THROW(core::ReadStandardTable(lookup), platform::TableError);
    EXPECT_FALSE(read);
  }
}

// ---- the tables built from the CSV files ------------------------------------------------------

std::filesystem::path BuiltFolder(core::TableFolder folder) {
  const std::filesystem::path data = SHAFT_BUILD_DATA_DIR;
  switch (folder) {
    case core::TableFolder::DesignApp:
      return data;
    case core::TableFolder::HostSystemShaft:
      return data / "host" / "Shaft";
  }
  return data;
}

TEST(BuiltStandardTables, EveryTableOfTheListOpens) {
  for (const core::TStandardTableInfo& t : core::StandardTables()) {
    SCOPED_TRACE(std::string(t.FileName));
    const auto path = BuiltFolder(t.Folder) / t.FileName;
    EXPECT_NO_THROW(core::ReadTableFile(
        path.string(), {std::string(t.FileName), [](const TTableRow&) { return false; },
                        [](const TTableRow&) {}}));
  }
}

// A value of a built table, found by one or two keys (a text key compared as text).
struct BuiltCase {
  const char* name;
  std::string_view file;
  core::TableFolder folder;
  const char* key;
  double keyValue;
  const char* textKey;  // nullptr: none
  const char* textValue;
  const char* field;
  bool text;  // read the field as a text
  double number;
  const char* string;
};
void PrintTo(const BuiltCase& c, std::ostream* os) {
  *os << c.name;
}

class BuiltValues : public ::testing::TestWithParam<BuiltCase> {};

TEST_P(BuiltValues, HoldTheCsvValue) {
  const BuiltCase& c = GetParam();
  double number = -1;
  std::string string = "none";
  const auto path = BuiltFolder(c.folder) / c.file;
  core::ReadTableFile(path.string(), {std::string(c.file),
                                      [&c](const TTableRow& row) {
                                        return core::KeyEquals(row, c.key, c.keyValue) &&
                                               (c.textKey == nullptr ||
                                                row.FieldAsString(c.textKey) == c.textValue);
                                      },
                                      [&](const TTableRow& row) {
                                        if (c.text) {
                                          string = row.FieldAsString(c.field);
                                        } else {
                                          number = row.FieldAsFloat(c.field);
                                        }
                                      }});
  if (c.text) {
    EXPECT_EQ(string, c.string);
  } else {
    EXPECT_EQ(number, c.number);
  }
}

namespace t = core::stdtable;
constexpr auto kApp = core::TableFolder::DesignApp;
constexpr auto kSystem = core::TableFolder::HostSystemShaft;

INSTANTIATE_TEST_SUITE_P(
    Csv, BuiltValues,
    ::testing::Values(BuiltCase{"ShaftRingGrooveWidth", t::kRingGrooves13942Shaft, kApp, "D", 40,
                                nullptr, nullptr, "M", false, 1.9, ""},
                      BuiltCase{"ShaftRingGrooveDiameter", t::kRingGrooves13942Shaft, kApp, "D", 40,
                                nullptr, nullptr, "D1", false, 37.5, ""},
                      BuiltCase{"EmptyCellReadsZero", t::kRingGrooves13942Shaft, kApp, "D", 10,
                                nullptr, nullptr, "M", false, 0, ""},
                      BuiltCase{"BoreRingGrooveWidth", t::kRingGrooves13942Bore, kApp, "D", 78,
                                nullptr, nullptr, "M", false, 2.2, ""},
                      BuiltCase{"PipeThreadDesignation", t::kPipeThreads, kApp, "D", 41.91, nullptr,
                                nullptr, "DC", true, 0, "1 1/4"},
                      BuiltCase{"SplineTeethAsInteger", t::kStraightSplines1, kApp, "DB", 26,
                                nullptr, nullptr, "Z", false, 6, ""},
                      BuiltCase{"SplineTextColumn", t::kStraightSplines3, kApp, "DB", 20, nullptr,
                                nullptr, "A", true, 0, "-"},
                      BuiltCase{"CentreHoleByDiameterAndForm", t::kCentreHoles, kApp, "D", 1,
                                "TYPE", "A", "D1", false, 2.12, ""},
                      BuiltCase{"UndercutInHostSystemFolder", t::kUndercutsMetricOuter, kSystem,
                                "STEP", 1.5, nullptr, nullptr, "DF", false, 2.2, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
