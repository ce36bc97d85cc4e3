// The standard-table lookup and the list of the system's standard tables.
#include "core/standard_table.h"

#include <array>

#include "core/paths.h"

namespace core {
namespace {

// The data module of one lookup: one read-only table, made at the start of the lookup and freed
// at its end, so nothing of it outlives the lookup (the table closes with it, also on an error).
struct TDataModule1 {
  platform::TDbfTable dtbSh;
};

constexpr std::array<TStandardTableInfo, 21> kTables{{
    {stdtable::kSerratedSplines, "serrated (triangular-tooth) splines", TableFolder::DesignApp},
    {stdtable::kStraightSplines1, "straight-sided splines, series 1", TableFolder::DesignApp},
    {stdtable::kStraightSplines2, "straight-sided splines, series 2", TableFolder::DesignApp},
    {stdtable::kStraightSplines3, "straight-sided splines, series 3", TableFolder::DesignApp},
    {stdtable::kInvoluteSplines, "involute splines", TableFolder::DesignApp},
    {stdtable::kKeyways871, "keyways for key kinds 871 and 875", TableFolder::DesignApp},
    {stdtable::kKeyways872, "keyways for key kinds 872 and 876", TableFolder::DesignApp},
    {stdtable::kSegmentKeyways, "segment-key keyways", TableFolder::DesignApp},
    {stdtable::kRingGrooves13940Shaft, "retaining-ring grooves on shafts, ГОСТ 13940-86",
     TableFolder::DesignApp},
    {stdtable::kRingGrooves13940Bore, "retaining-ring grooves in bores, ГОСТ 13941-86",
     TableFolder::DesignApp},
    {stdtable::kRingGrooves13942Shaft, "retaining-ring grooves on shafts, ГОСТ 13942-86",
     TableFolder::DesignApp},
    {stdtable::kRingGrooves13942Bore, "retaining-ring grooves in bores, ГОСТ 13943-86",
     TableFolder::DesignApp},
    {stdtable::kCentreHoles, "centre holes", TableFolder::DesignApp},
    {stdtable::kPipeThreads, "pipe threads", TableFolder::DesignApp},
    {stdtable::kRoundThreads, "round threads", TableFolder::DesignApp},
    {stdtable::kUndercutsMetricOuter, "metric thread undercuts, outer",
     TableFolder::HostSystemShaft},
    {stdtable::kUndercutsMetricInner, "metric thread undercuts, inner",
     TableFolder::HostSystemShaft},
    {stdtable::kUndercutsTrapOuter, "trapezoidal thread undercuts, outer",
     TableFolder::HostSystemShaft},
    {stdtable::kUndercutsPipeOuter, "pipe thread undercuts, outer", TableFolder::HostSystemShaft},
    {stdtable::kUndercutsPipeInner, "pipe thread undercuts, inner", TableFolder::HostSystemShaft},
    {stdtable::kUndercutsTrapInner, "trapezoidal thread undercuts, inner",
     TableFolder::HostSystemShaft},
}};

}  // namespace

std::span<const TStandardTableInfo> StandardTables() {
  return kTables;
}

void ReadStandardTable(const TStandardLookup& lookup) {
  // An empty name stays empty: the folder alone is no table and must fail to open.
  ReadTableFile(lookup.FileName.empty() ? std::string() : GetHostLibraryPath() + lookup.FileName,
                lookup);
}

void ReadTableFile(const std::string& path, const TStandardLookup& lookup) {
  TDataModule1 module;
  module.dtbSh.SetTableName(path);
  module.dtbSh.SetActive(true);
  module.dtbSh.First();
  while (!module.dtbSh.Eof()) {
    if (lookup.Matches(module.dtbSh)) {
      lookup.Read(module.dtbSh);
      if (lookup.Choice == RowChoice::First) break;
    }
    module.dtbSh.Next();
  }
  module.dtbSh.SetActive(false);
}

bool KeyEquals(const TTableRow& row, std::string_view field, double key) {
  return row.FieldAsFloat(field) == key;
}

bool InRange(const TTableRow& row, std::string_view minField, std::string_view maxField, double d) {
  return row.FieldAsFloat(minField) < d && d <= row.FieldAsFloat(maxField);
}

bool WidthPasses(const TTableRow& row, std::string_view field, double b) {
  return b - row.FieldAsFloat(field) < 0.01;
}

}  // namespace core
