// docs/elements.md against the kind table: every kind of both trees has its row there, with the
// section and view classes it selects, and the document names no kind the table does not know.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/kinds.h"

namespace {

using namespace core;

// A kind row of the document: "| code | outer or inner | element | hangs under | section class |
// view class |", "none" for no class.
struct DocRow {
  std::string section;
  std::string view;
};
using Key = std::pair<Contour, uint16_t>;

std::string Trim(const std::string& s) {
  const size_t b = s.find_first_not_of(" `");
  const size_t e = s.find_last_not_of(" `");
  return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  std::stringstream in(line.substr(1));
  std::string cell;
  while (std::getline(in, cell, '|')) cells.push_back(Trim(cell));
  return cells;
}

// The kind rows of the document; a kind written twice for the same tree is a fault of its own.
std::map<Key, DocRow> ReadDocRows(std::vector<std::string>& faults) {
  std::ifstream file(SHAFT_SOURCE_DIR "/docs/elements.md");
  EXPECT_TRUE(file.is_open()) << "docs/elements.md cannot be read";
  const std::regex kindRow(R"(^\|\s*(\d+)\s*\|\s*(outer|inner)\s*\|)");
  std::map<Key, DocRow> rows;
  std::string line;
  while (std::getline(file, line)) {
    std::smatch m;
    if (!std::regex_search(line, m, kindRow)) continue;
    const Key key{m[2] == "outer" ? Contour::Outer : Contour::Inner,
                  static_cast<uint16_t>(std::stoi(m[1]))};
    const std::vector<std::string> cells = Cells(line);
    if (cells.size() < 6) {
      faults.push_back("a kind row with fewer than six cells: " + line);
      continue;
    }
    if (!rows.emplace(key, DocRow{cells[4], cells[5]}).second)
      faults.push_back("kind written twice: " + line);
  }
  return rows;
}

std::string ClassCell(const char* name) {
  return *name == '\0' ? "none" : name;
}

std::string Describe(const Key& key) {
  return std::string(key.first == Contour::Outer ? "outer " : "inner ") +
         std::to_string(key.second);
}

TEST(KindsDocTest, EveryKindOfTheTableHasItsRowAndTheDocumentNamesNoOther) {
  std::vector<std::string> faults;
  const std::map<Key, DocRow> doc = ReadDocRows(faults);

  std::map<Key, DocRow> table;
  for (const Contour contour : {Contour::Outer, Contour::Inner}) {
    for (const uint16_t kind : KindsOf(contour)) {
      table[{contour, kind}] = {ClassCell(SectionClassName(SectionClassOf(contour, kind))),
                                ClassCell(ViewClassName(ViewClassOf(contour, kind)))};
    }
  }
  // The bore-side marker has no row in the table but is a kind of the inner tree all the same.
  table[{Contour::Inner, kBoreSideMarkerKind}] = {"none", "none"};

  for (const auto& [key, classes] : table) {
    const auto found = doc.find(key);
    if (found == doc.end()) {
      faults.push_back(Describe(key) + " has no row in docs/elements.md");
      continue;
    }
    if (found->second.section != classes.section || found->second.view != classes.view)
      faults.push_back(Describe(key) + " is documented with " + found->second.section + " and " +
                       found->second.view + ", the table selects " + classes.section + " and " +
                       classes.view);
  }
  for (const auto& [key, row] : doc) {
    if (!table.contains(key))
      faults.push_back(Describe(key) + " is documented, the table has none");
  }
  for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

}  // namespace
