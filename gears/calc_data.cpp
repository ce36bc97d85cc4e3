// Calculation data files: names, safe writing into the private temporary folder, and reading the
// "CalcData" keys with the decimal-comma rule of the number conversions.
#include "gears/calc_data.h"

#include "core/text.h"
#include "platform/ini_file.h"
#include "platform/temp_files.h"

namespace gears {

// Names an element kind's calculation file, writes its lines there as one text, and reads single
// keys back. The path that WriteCalcDataFile returns is what a CalcDataReader is built on, so
// writing comes first. Numbers are fetched as text and converted afterwards, which leaves a
// missing key and a stored zero looking alike.
std::string_view CalcFileFixedName(CalcFile file) {
  switch (file) {
    case CalcFile::ExternalGear:
      return "tabl_excw.tas";
    case CalcFile::InternalGear:
      return "tabl_Incw.tas";
    case CalcFile::BevelGearSPB:
      return "tabl_SPBw.tas";
    case CalcFile::BevelGearSTB:
      return "tabl_stbw.tas";
    case CalcFile::Worm:
      return "abl_wcww.tas";
    case CalcFile::ChainSprocket:
      return "chai_rolw.tas";
    case CalcFile::VBeltPulley:
      return "belt_veew.tas";
    case CalcFile::ToothedBeltPulley:
      return "toothedbelt.tas";
  }
  // Reached only by a value outside the enumerators; CalcFileName then returns the bare index
  // digits.
  return "";
}

std::string CalcFileName(CalcFile file, int32_t treeIndex) {
  std::string name(CalcFileFixedName(file));
  // Worm with index 12 gives "abl_wcww.tas12"; V-belt pulleys share one name, so writing a second
  // replaces the first one's data.
  if (file != CalcFile::VBeltPulley) name += std::to_string(treeIndex);
  return name;
}

std::string WriteCalcDataFile(CalcFile file, int32_t treeIndex,
                              const std::vector<std::string>& lines) {
  std::string contents;
  for (const std::string& line : lines) {
    contents += line;
    contents += "\r\n";
  }
  return platform::WritePrivateTempFile(CalcFileName(file, treeIndex), contents);
}

CalcDataReader::CalcDataReader(const std::string& path)
    : ini_(std::make_unique<platform::IniFile>(path)) {}

// Defined here because unique_ptr needs the complete IniFile to delete it, and the header only
// forward-declares that class.
CalcDataReader::~CalcDataReader() = default;

bool CalcDataReader::Opened() const {
  return ini_->Opened();
}

double CalcDataReader::ReadReal(const std::string& key) const {
  return core::TextToFloat(ini_->ReadString(kCalcDataSection, key, "0.000"));
}

int32_t CalcDataReader::ReadInteger(const std::string& key) const {
  return core::TextToInt(ini_->ReadString(kCalcDataSection, key, "0"));
}

std::string CalcDataReader::ReadText(const std::string& key, const std::string& def) const {
  return ini_->ReadString(kCalcDataSection, key, def);
}

}  // namespace gears
