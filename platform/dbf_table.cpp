// Read-only dBase table over shapelib's DBF functions.
#include "platform/dbf_table.h"

#include <cmath>
#include <limits>

#include "platform/codepage.h"

namespace platform {

// Destruction goes through SetActive, which returns at once for a closed table, so a table that
// was never opened needs no special case.
TDbfTable::~TDbfTable() {
  SetActive(false);
}

void TDbfTable::SetTableName(const std::string& name) {
  if (Active()) throw TableError("the table name cannot change while the table is open");
  tableName_ = name;
}

// Asking for the state the table is already in does nothing, so opening an open table does not
// move it back to its first row.
void TDbfTable::SetActive(bool active) {
  if (active == Active()) return;
  if (!active) {
    DBFClose(handle_);
    handle_ = nullptr;
    recordCount_ = 0;
    current_ = 0;
    return;
  }
  if (tableName_.empty()) throw TableError("no table name");
  // When this fails, handle_ stays null and the table still counts as closed, so the name can be
  // changed and opening tried again.
  handle_ = DBFOpen(tableName_.c_str(), "rb");
  if (handle_ == nullptr) throw TableError("cannot open table \"" + tableName_ + "\"");
  recordCount_ = DBFGetRecordCount(handle_);
  First();
}

// Moves current_ forward only, and leaves a row that is not deleted where it is. With 3 records
// and rows 0 and 1 deleted, First ends on row 2; with all three deleted it ends on 3, which Eof
// reports as the end.
void TDbfTable::SkipDeleted() {
  while (current_ < recordCount_ && DBFIsRecordDeleted(handle_, current_)) ++current_;
}

void TDbfTable::First() {
  if (!Active()) throw TableError("the table is not open");
  current_ = 0;
  SkipDeleted();
}

void TDbfTable::Next() {
  if (!Active()) throw TableError("the table is not open");
  if (current_ < recordCount_) ++current_;
  SkipDeleted();
}

bool TDbfTable::Eof() const {
  return !Active() || current_ >= recordCount_;
}

int TDbfTable::FieldOf(std::string_view name) const {
  // Eof is also true for a closed table, so this one check keeps a null handle_ from reaching the
  // library calls here and in the field readers.
  if (Eof()) throw TableError("no current row in \"" + tableName_ + "\"");
  const int field = DBFGetFieldIndex(handle_, std::string(name).c_str());
  if (field < 0)
    throw TableError("no field \"" + std::string(name) + "\" in \"" + tableName_ + "\"");
  return field;
}

double TDbfTable::FieldAsFloat(std::string_view name) const {
  const int field = FieldOf(name);
  const DBFFieldType type = DBFGetFieldInfo(handle_, field, nullptr, nullptr, nullptr);
  if (type != FTInteger && type != FTDouble)
    throw TableError("field \"" + std::string(name) + "\" is not numeric");
  if (DBFIsAttributeNULL(handle_, current_, field)) return 0.0;
  return DBFReadDoubleAttribute(handle_, current_, field);
}

int32_t TDbfTable::FieldAsInteger(std::string_view name) const {
  // Rounding comes before the range check: 2147483647.4 becomes 2147483647 and passes. In the
  // default rounding mode 2.5 gives 2 and 3.5 gives 4.
  const double value = std::nearbyint(FieldAsFloat(name));
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
    throw TableError("field \"" + std::string(name) + "\" is out of the integer range");
  return static_cast<int32_t>(value);
}

std::string TDbfTable::FieldAsString(std::string_view name) const {
  const int field = FieldOf(name);
  if (DBFIsAttributeNULL(handle_, current_, field)) return {};
  // The text lies in a buffer the library owns and may reuse on a later read; the conversion
  // returns a separate string.
  const char* text = DBFReadStringAttribute(handle_, current_, field);
  return text == nullptr ? std::string() : Cp866ToUtf8(text);
}

}  // namespace platform
