// Standard dimension tables: the file of every standard table of the system, and the lookup that
// every reading section or view class runs (open the dBase file, scan it from the first row,
// take the first matching row, or the last for the centre holes).
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/dbf_table.h"

namespace core {

// File names of the standard tables, as the design application installs them.
namespace stdtable {
inline constexpr std::string_view kSerratedSplines = "sh_bs001.dbf";
inline constexpr std::string_view kStraightSplines1 = "sh_bs003.dbf";
inline constexpr std::string_view kStraightSplines2 = "sh_bs004.dbf";
inline constexpr std::string_view kStraightSplines3 = "sh_bs005.dbf";
inline constexpr std::string_view kInvoluteSplines = "sh_bs006.dbf";
inline constexpr std::string_view kKeyways871 = "sh_bs008.dbf";  // key kinds 871, 875
inline constexpr std::string_view kKeyways872 = "sh_bs010.dbf";  // key kinds 872, 876
inline constexpr std::string_view kSegmentKeyways = "sh_bs011.dbf";
inline constexpr std::string_view kRingGrooves13940Shaft = "sh_bs012.dbf";
inline constexpr std::string_view kRingGrooves13940Bore = "sh_bs013.dbf";
inline constexpr std::string_view kRingGrooves13942Shaft = "sh_bs014.dbf";
inline constexpr std::string_view kRingGrooves13942Bore = "sh_bs015.dbf";
inline constexpr std::string_view kCentreHoles = "sh_bs016.dbf";
inline constexpr std::string_view kPipeThreads = "sh_bs018.dbf";
inline constexpr std::string_view kRoundThreads = "sh_bs020.dbf";
// Thread undercuts, in the "Shaft" folder of the host's system folder.
inline constexpr std::string_view kUndercutsMetricOuter = "sh_bs026.dbf";
inline constexpr std::string_view kUndercutsMetricInner = "sh_bs027.dbf";
inline constexpr std::string_view kUndercutsTrapOuter = "sh_bs028.dbf";
inline constexpr std::string_view kUndercutsPipeOuter = "sh_bs029.dbf";
inline constexpr std::string_view kUndercutsPipeInner = "sh_bs030.dbf";
inline constexpr std::string_view kUndercutsTrapInner = "sh_bs031.dbf";
}  // namespace stdtable

// Where a table is kept.
enum class TableFolder : uint8_t {
  DesignApp,        // the design application's folder (GetHostLibraryPath)
  HostSystemShaft,  // "Shaft" in the host's system folder (thread undercuts)
};

struct TStandardTableInfo {
  std::string_view FileName;
  std::string_view Content;
  TableFolder Folder;
};

// Every standard table of the system.
std::span<const TStandardTableInfo> StandardTables();

// Which of several matching rows a lookup keeps.
enum class RowChoice : uint8_t {
  First,  // the scan ends at the first matching row
  Last,   // the scan runs to the end and every matching row overwrites (centre holes)
};

using TTableRow = platform::TDbfTable;

// One lookup: the file, the test of a row (its key fields read by name) and what a matching row
// gives the calling object. A row that does not match changes nothing, so values that no row
// supplies keep what the object held (0 in a fresh object).
struct TStandardLookup {
  // "" when no case of the caller's file choice applies: the table then cannot be opened.
  std::string FileName;
  std::function<bool(const TTableRow& row)> Matches;
  std::function<void(const TTableRow& row)> Read;
  RowChoice Choice = RowChoice::First;
};

// The lookup in the design application's folder: GetHostLibraryPath() + FileName. A table that
// cannot be opened (a missing file, an empty name) throws platform::TableError, which nothing
// catches before the entry point; no matching row is silent.
void ReadStandardTable(const TStandardLookup& lookup);
// The same over a table given by its full file name (a table of another folder).
void ReadTableFile(const std::string& path, const TStandardLookup& lookup);

// Match rules shared by the readers.
// The row's field equals the key exactly: no tolerance, 20.000001 is not 20.
bool KeyEquals(const TTableRow& row, std::string_view field, double key);
// minField < d <= maxField: open below, closed above.
bool InRange(const TTableRow& row, std::string_view minField, std::string_view maxField, double d);
// The keyway width test b - B < 0.01: one-sided, so every row whose B exceeds b - 0.01 passes.
bool WidthPasses(const TTableRow& row, std::string_view field, double b);

}  // namespace core
