// Read-only dBase table: open a file by its full name, walk its rows from the first, and read
// the current row's fields by name as a double, a 32-bit integer or a text (code page 866 in the
// file, UTF-8 here). Deleted rows are hidden; a missing value reads as 0 or "".
#pragma once

#include <shapefil.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// The table could not be opened, has no field of that name, or has no current row. Nothing
// catches it on the way: it ends the call like every other error.
class TableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TDbfTable {
 public:
  TDbfTable() = default;
  ~TDbfTable();
  TDbfTable(const TDbfTable&) = delete;
  TDbfTable& operator=(const TDbfTable&) = delete;

  // The full file name of the table; set while the table is closed (TableError otherwise).
  void SetTableName(const std::string& name);
  const std::string& TableName() const { return tableName_; }

  // Opening reads the header and puts the table on its first row; a file that cannot be opened
  // (an empty name included) throws TableError. Closing an open table releases it.
  void SetActive(bool active);
  bool Active() const { return handle_ != nullptr; }

  // To the first row that is not deleted, or the end of the file.
  void First();
  // To the next row that is not deleted, or the end of the file.
  void Next();
  // At the end of the file: no current row (an empty table is at once).
  bool Eof() const;

  // The current row's field by name (any case). A numeric field left blank or NULL reads as 0;
  // a text field as "". A text field read as a number, or a value outside the 32-bit range read
  // as an integer, throws TableError.
  double FieldAsFloat(std::string_view name) const;
  // The value rounded to the nearest integer, halves to even.
  int32_t FieldAsInteger(std::string_view name) const;
  // The field's text, blanks at both ends removed, from code page 866 to UTF-8.
  std::string FieldAsString(std::string_view name) const;

 private:
  // The field's index in the open table on its current row; TableError when there is none.
  int FieldOf(std::string_view name) const;
  void SkipDeleted();

  std::string tableName_;
  DBFHandle handle_ = nullptr;  // while open
  int recordCount_ = 0;
  int current_ = 0;
};

}  // namespace platform
