// Build tool: turns the standard tables kept as CSV (data/standards) into the dBase files the
// library reads, under the names and in the folders the library expects.
//   csv_to_dbf <folder of the CSV files> <data folder of the build tree>
#include <shapefil.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/standard_table.h"
#include "core/text.h"
#include "platform/codepage.h"

namespace {

namespace fs = std::filesystem;
using core::TableFolder;

// Which CSV file becomes which table, and which of its columns are not plain numbers: text
// columns become string fields in code page 866, integer columns integer fields; every other
// column is a double field.
struct TableSource {
  std::string_view csv;
  std::string_view dbf;
  std::set<std::string_view> text;
  std::set<std::string_view> integer;
};

const std::vector<TableSource>& Sources() {
  namespace t = core::stdtable;
  static const std::vector<TableSource> sources = {
      {"splines_serrated.csv", t::kSerratedSplines, {}, {}},
      // Series 1, 2, 3 of the straight-sided splines are the light, medium and heavy series.
      {"splines_straight_gost1139_light.csv", t::kStraightSplines1, {"A"}, {"Z"}},
      {"splines_straight_gost1139_medium.csv", t::kStraightSplines2, {"A"}, {"Z"}},
      {"splines_straight_gost1139_heavy.csv", t::kStraightSplines3, {"A"}, {"Z"}},
      {"splines_involute_gost6033.csv", t::kInvoluteSplines, {}, {"Z"}},
      {"keys_prismatic_gost23360.csv", t::kKeyways871, {}, {}},
      {"keys_second_family.csv", t::kKeyways872, {}, {}},
      {"keys_segment_gost24071.csv", t::kSegmentKeyways, {}, {}},
      // The tables go by the standard's number as the groove's standard name gives it.
      {"ring_grooves_shaft_gost13940.csv", t::kRingGrooves13940Shaft, {}, {}},
      {"ring_grooves_bore_gost13941.csv", t::kRingGrooves13940Bore, {}, {}},
      {"ring_grooves_shaft_gost13942.csv", t::kRingGrooves13942Shaft, {}, {}},
      {"ring_grooves_bore_gost13943.csv", t::kRingGrooves13942Bore, {}, {}},
      {"centre_holes_gost14034.csv", t::kCentreHoles, {"TYPE"}, {}},
      {"pipe_threads_gost6357.csv", t::kPipeThreads, {"DC"}, {"Z"}},
      {"round_threads_gost13536.csv", t::kRoundThreads, {}, {}},
      {"undercuts_metric_outer.csv", t::kUndercutsMetricOuter, {}, {}},
      {"undercuts_metric_inner.csv", t::kUndercutsMetricInner, {}, {}},
      {"undercuts_trapezoidal_outer.csv", t::kUndercutsTrapOuter, {}, {}},
      {"undercuts_pipe_outer.csv", t::kUndercutsPipeOuter, {"DC"}, {}},
      {"undercuts_pipe_inner.csv", t::kUndercutsPipeInner, {"DC"}, {}},
      {"undercuts_trapezoidal_inner.csv", t::kUndercutsTrapInner, {}, {}},
  };
  return sources;
}

// dBase numbers: wide enough for any size of the standards; integers as a plain integer field.
constexpr int kNumberWidth = 19;
constexpr int kIntegerWidth = 10;
// The language driver byte of code page 866.
constexpr const char* kCodePage866 = "LDID/101";

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  throw std::runtime_error(where + ": " + what);
}

// The cells of one line; the files hold no quoted cells, so a quote is refused.
std::vector<std::string> SplitLine(std::string line, const std::string& where) {
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.find('"') != std::string::npos) Fail(where, "quoted cells are not supported");
  std::vector<std::string> cells;
  std::string cell;
  std::istringstream in(line);
  while (std::getline(in, cell, ',')) cells.push_back(cell);
  if (!line.empty() && line.back() == ',') cells.emplace_back();
  return cells;
}

struct Csv {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;
};

Csv ReadCsv(const fs::path& file) {
  std::ifstream in(file);
  if (!in) Fail(file.string(), "cannot be read");
  Csv csv;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    const std::string where = file.string() + ":" + std::to_string(number);
    if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
    std::vector<std::string> cells = SplitLine(line, where);
    if (number == 1) {
      csv.header = std::move(cells);
      continue;
    }
    if (cells.empty() || (cells.size() == 1 && cells[0].empty())) continue;
    if (cells.size() != csv.header.size())
      Fail(where, std::to_string(cells.size()) + " cells for " + std::to_string(csv.header.size()) +
                      " columns");
    csv.rows.push_back(std::move(cells));
  }
  if (csv.header.empty()) Fail(file.string(), "no header line");
  return csv;
}

// Digits after the decimal point, so that the field keeps every digit the file gives.
int Decimals(std::string_view cell) {
  const size_t point = cell.find('.');
  if (point == std::string_view::npos) return 0;
  size_t end = cell.find_first_of("eE", point);
  if (end == std::string_view::npos) end = cell.size();
  return static_cast<int>(end - point - 1);
}

void WriteTable(const TableSource& source, const Csv& csv, const fs::path& out) {
  const std::string where = out.string();
  const size_t columns = csv.header.size();
  enum class Kind { Number, Integer, Text };
  std::vector<Kind> kinds(columns, Kind::Number);
  std::vector<int> widths(columns, kNumberWidth);
  std::vector<int> decimals(columns, 1);
  for (size_t c = 0; c < columns; ++c) {
    const std::string& name = csv.header[c];
    if (name.empty() || name.size() > XBASE_FLDNAME_LEN_WRITE) Fail(where, "bad column " + name);
    if (source.text.count(name) != 0) {
      kinds[c] = Kind::Text;
      widths[c] = 1;
      decimals[c] = 0;
      for (const auto& row : csv.rows)
        widths[c] = std::max(widths[c], static_cast<int>(platform::Utf8ToCp866(row[c]).size()));
    } else if (source.integer.count(name) != 0) {
      kinds[c] = Kind::Integer;
      widths[c] = kIntegerWidth;
      decimals[c] = 0;
    } else {
      for (const auto& row : csv.rows) decimals[c] = std::max(decimals[c], Decimals(row[c]));
    }
  }

  fs::create_directories(out.parent_path());
  fs::remove(out);
  DBFHandle dbf = DBFCreateEx(out.string().c_str(), kCodePage866);
  if (dbf == nullptr) Fail(where, "cannot be created");
  try {
    for (size_t c = 0; c < columns; ++c) {
      const DBFFieldType type = kinds[c] == Kind::Text      ? FTString
                                : kinds[c] == Kind::Integer ? FTInteger
                                                            : FTDouble;
      if (DBFAddField(dbf, csv.header[c].c_str(), type, widths[c], decimals[c]) < 0)
        Fail(where, "cannot add field " + csv.header[c]);
    }
    for (size_t r = 0; r < csv.rows.size(); ++r) {
      const int record = static_cast<int>(r);
      for (size_t c = 0; c < columns; ++c) {
        const std::string& cell = csv.rows[r][c];
        const int field = static_cast<int>(c);
        const std::string at = where + " row " + std::to_string(r + 1) + " " + csv.header[c];
        int ok = 0;
        // An empty cell is a value no source gives: NULL, which the library reads as 0 or "".
        if (cell.empty()) {
          ok = DBFWriteNULLAttribute(dbf, record, field);
        } else if (kinds[c] == Kind::Text) {
          ok = DBFWriteStringAttribute(dbf, record, field, platform::Utf8ToCp866(cell).c_str());
        } else if (kinds[c] == Kind::Integer) {
          int32_t value = 0;
          if (!core::TextToIntOk(cell, value)) Fail(at, "\"" + cell + "\" is no integer");
          ok = DBFWriteIntegerAttribute(dbf, record, field, value);
        } else {
          double value = 0.0;
          if (!core::TextToFloatOk(cell, value)) Fail(at, "\"" + cell + "\" is no number");
          ok = DBFWriteDoubleAttribute(dbf, record, field, value);
        }
        if (!ok) Fail(at, "cannot be written");
      }
    }
  } catch (...) {
    DBFClose(dbf);
    fs::remove(out);
    throw;
  }
  DBFClose(dbf);
}

fs::path FolderOf(TableFolder folder, const fs::path& dataDir) {
  switch (folder) {
    case TableFolder::DesignApp:
      return dataDir;
    case TableFolder::HostSystemShaft:
      return dataDir / "host" / "Shaft";
  }
  return dataDir;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: csv_to_dbf <csv folder> <data folder>\n";
    return 2;
  }
  const fs::path csvDir = argv[1], dataDir = argv[2];
  try {
    for (const core::TStandardTableInfo& table : core::StandardTables()) {
      const auto& sources = Sources();
      const auto source = std::find_if(sources.begin(), sources.end(), [&](const TableSource& s) {
        return s.dbf == table.FileName;
      });
      if (source == sources.end()) Fail(std::string(table.FileName), "no CSV file gives it");
      const Csv csv = ReadCsv(csvDir / source->csv);
      WriteTable(*source, csv, FolderOf(table.Folder, dataDir) / table.FileName);
    }
  } catch (const std::exception& e) {
    std::cerr << "csv_to_dbf: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
