// Test helper: dBase fixture tables written with shapelib.
#include "tests/support/dbf_fixture.h"

#include <gtest/gtest.h>
#include <shapefil.h>

#include <cmath>
#include <initializer_list>

#include "platform/codepage.h"

namespace testsupport {
namespace {

// Wide enough for the sizes of the standards and for keys that differ in the sixth decimal.
constexpr int kNumberWidth = 19;
// Eight decimals and the point leave ten characters of the width of 19 for the whole part, a minus
// sign included.
constexpr int kNumberDecimals = 8;
// Ten characters are just enough for 2147483647, the largest 32-bit int.
constexpr int kIntegerWidth = 10;
constexpr int kTextWidth = 40;

std::vector<DbfColumn> NumberColumns(std::initializer_list<const char*> names) {
  std::vector<DbfColumn> columns;
  for (const char* name : names) columns.push_back({name, DbfColumn::Type::Number});
  return columns;
}

}  // namespace

std::vector<DbfColumn> KeyTableColumns() {
  return NumberColumns({"DMIN", "DMAX", "B", "T", "T1", "R"});
}

std::vector<DbfColumn> SegmentKeyTableColumns() {
  return NumberColumns({"B", "D", "DMIN", "DMAX", "DMIN2", "DMAX2", "T", "T1", "R"});
}

bool WriteDbf(const std::filesystem::path& file, const std::vector<DbfColumn>& columns,
              const std::vector<DbfRow>& rows, const std::vector<int>& deleted) {
  // A missing file is no error here, but a file that exists and cannot be removed throws instead
  // of returning false.
  std::filesystem::remove(file);
  DBFHandle dbf = DBFCreateEx(file.string().c_str(), "LDID/101");
  if (dbf == nullptr) {
    ADD_FAILURE() << "cannot create " << file;
    return false;
  }
  bool ok = true;
  for (const DbfColumn& c : columns) {
    // Stays -1 unless a case below adds the field, so a column that was not added counts as a
    // failure.
    int added = -1;
    switch (c.type) {
      case DbfColumn::Type::Number:
        added = DBFAddField(dbf, c.name.c_str(), FTDouble, kNumberWidth, kNumberDecimals);
        break;
      case DbfColumn::Type::Integer:
        added = DBFAddField(dbf, c.name.c_str(), FTInteger, kIntegerWidth, 0);
        break;
      case DbfColumn::Type::Text:
        added = DBFAddField(dbf, c.name.c_str(), FTString, kTextWidth, 0);
        break;
    }
    ok = ok && added >= 0;
  }
  // Fields are all defined before the first record is written. Once ok is false no further cell is
  // written, so a failed column leaves the table without rows.
  for (size_t r = 0; ok && r < rows.size(); ++r) {
    const int record = static_cast<int>(r);
    // A row shorter than the columns leaves its last fields unwritten, and cells beyond the last
    // column are ignored.
    for (size_t f = 0; ok && f < columns.size() && f < rows[r].size(); ++f) {
      const int field = static_cast<int>(f);
      const DbfCell& cell = rows[r][f];
      if (std::holds_alternative<std::monostate>(cell)) {
        ok = DBFWriteNULLAttribute(dbf, record, field) != 0;
      } else if (const double* v = std::get_if<double>(&cell)) {
        // The column decides how a number is stored: 2.6 goes into an Integer column as 3 and into
        // a Number column as 2.6.
        ok = columns[f].type == DbfColumn::Type::Integer
                 ? DBFWriteIntegerAttribute(dbf, record, field,
                                            static_cast<int>(std::lround(*v))) != 0
                 : DBFWriteDoubleAttribute(dbf, record, field, *v) != 0;
      } else {
        const std::string text = platform::Utf8ToCp866(std::get<std::string>(cell));
        ok = DBFWriteStringAttribute(dbf, record, field, text.c_str()) != 0;
      }
    }
  }
  // Marking comes after the rows because the record must already exist; a row number outside the
  // table makes the call fail and the result false.
  for (int r : deleted) ok = ok && DBFMarkRecordDeleted(dbf, r, 1) != 0;
  // Closed on failure too, since the handle has to be released and closing writes out what is
  // still buffered.
  DBFClose(dbf);
  if (!ok) ADD_FAILURE() << "cannot write " << file;
  return ok;
}

}  // namespace testsupport
