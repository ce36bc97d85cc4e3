// The read-only dBase table over a fixture written with shapelib: the walk from the first row to
// the end of the file, fields by name, code page 866 texts, missing values, deleted rows, and the
// errors of a table that cannot be opened or read.
#include "platform/dbf_table.h"

#include <gtest/gtest.h>
#include <shapefil.h>

#include <filesystem>

#include "tests/support/dbf_fixture.h"

namespace {

using platform::TableError;
using platform::TDbfTable;
using testsupport::DbfColumn;
using testsupport::DbfRow;
using Type = testsupport::DbfColumn::Type;

class DbfTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::path(::testing::TempDir()) / "dbf" / info->name();
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

  // Three rows, the second deleted, the third with its number and text missing.
  std::string WriteSample() {
    const auto file = dir_ / "sample.dbf";
    testsupport::WriteDbf(file, {{"D", Type::Number}, {"Z", Type::Integer}, {"NAME", Type::Text}},
                          {DbfRow{40.0, 6.0, std::string("ГОСТ 13942-86")},
                           DbfRow{50.0, 8.0, std::string("удалён")}, DbfRow{{}, 10.0, {}}},
                          /*deleted=*/{1});
    return file.string();
  }

  std::filesystem::path dir_;
};

TEST_F(DbfTableTest, WalksTheRowsToTheEndOfTheFile) {
  TDbfTable table;
  table.SetTableName(WriteSample());
  table.SetActive(true);
  ASSERT_TRUE(table.Active());

  // Opening stands on the first row.
  ASSERT_FALSE(table.Eof());
  EXPECT_EQ(table.FieldAsFloat("D"), 40.0);
  EXPECT_EQ(table.FieldAsInteger("Z"), 6);
  EXPECT_EQ(table.FieldAsString("NAME"), "ГОСТ 13942-86");
  EXPECT_EQ(table.FieldAsFloat("d"), 40.0) << "field names in any case";

  // The deleted row is hidden; missing values read as 0 and "".
  table.Next();
  ASSERT_FALSE(table.Eof());
  EXPECT_EQ(table.FieldAsInteger("Z"), 10);
  EXPECT_EQ(table.FieldAsFloat("D"), 0.0);
  EXPECT_EQ(table.FieldAsString("NAME"), "");

  table.Next();
  EXPECT_TRUE(table.Eof());
  EXPECT_THROW(table.FieldAsFloat("D"), TableError) << "no current row at the end";
  table.Next();
  EXPECT_TRUE(table.Eof());

  // First goes back; closing releases the table.
  table.First();
  EXPECT_EQ(table.FieldAsFloat("D"), 40.0);
  table.SetActive(false);
  EXPECT_FALSE(table.Active());
  EXPECT_TRUE(table.Eof());
}

TEST_F(DbfTableTest, TextsAreCodePage866InTheFile) {
  const std::string file = WriteSample();
  DBFHandle raw = DBFOpen(file.c_str(), "rb");
  ASSERT_NE(raw, nullptr);
  EXPECT_STREQ(DBFReadStringAttribute(raw, 0, 2), "\x83\x8E\x91\x92 13942-86");
  DBFClose(raw);
}

TEST_F(DbfTableTest, AnEmptyTableIsAtTheEndAtOnce) {
  const auto file = dir_ / "empty.dbf";
  testsupport::WriteDbf(file, {{"D", Type::Number}}, {});
  TDbfTable table;
  table.SetTableName(file.string());
  table.SetActive(true);
  EXPECT_TRUE(table.Eof());
}

TEST_F(DbfTableTest, WrongUseThrows) {
  const std::string file = WriteSample();
  TDbfTable table;
  // No name, and a name of no file, cannot be opened.
  EXPECT_THROW(table.SetActive(true), TableError);
  table.SetTableName((dir_ / "missing.dbf").string());
  EXPECT_THROW(table.SetActive(true), TableError);
  EXPECT_FALSE(table.Active());

  table.SetTableName(file);
  table.SetActive(true);
  EXPECT_THROW(table.FieldAsFloat("NOPE"), TableError);
  EXPECT_THROW(table.FieldAsFloat("NAME"), TableError) << "a text read as a number";
  EXPECT_THROW(table.SetTableName(file), TableError) << "renamed while open";
}

}  // namespace
