// Test helper: writes a small dBase table with shapelib, the way the standard tables are laid
// out: numbers as double fields, integers as integer fields, texts as code page 866 strings,
// missing values as NULL; rows can be marked deleted.
#pragma once

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace testsupport {

struct DbfColumn {
  enum class Type { Number, Integer, Text };
  std::string name;
  Type type = Type::Number;
};

// One cell: a missing value, a number (write 20.0, not 20) or a UTF-8 text.
using DbfCell = std::variant<std::monostate, double, std::string>;
using DbfRow = std::vector<DbfCell>;

// The number columns of the keyway tables, in the order their rows are written: the end-placed
// keys' (sh_bs008.dbf, sh_bs010.dbf: DMIN, DMAX, B, T, T1, R) and the segment keys' (sh_bs011.dbf:
// B, D, DMIN, DMAX, DMIN2, DMAX2, T, T1, R).
std::vector<DbfColumn> KeyTableColumns();
std::vector<DbfColumn> SegmentKeyTableColumns();

// Writes the table (replacing a file of that name); deleted lists row numbers, from 0, to mark
// deleted. Fails the test (and returns false) when shapelib refuses.
bool WriteDbf(const std::filesystem::path& file, const std::vector<DbfColumn>& columns,
              const std::vector<DbfRow>& rows, const std::vector<int>& deleted = {});

}  // namespace testsupport
