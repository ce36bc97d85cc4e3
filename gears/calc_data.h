// The calculation data file: an element's calculation lines written to the private temporary
// folder under its kind's fixed name, and read back as INI section "CalcData".
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class IniFile;
}

namespace gears {

// The files of the element kinds that store calculation results. Every name but the V-belt
// pulley's is followed by the element's tree index, so the file's extension ends in digits.
enum class CalcFile : uint8_t {
  ExternalGear,       // "tabl_excw.tas": kind 3 when word 13 of its parameter text is 0
  InternalGear,       // "tabl_Incw.tas": kind 3 when word 13 is not 0; kind 13
  BevelGearSPB,       // "tabl_SPBw.tas": kind 7
  BevelGearSTB,       // "tabl_stbw.tas": kind 8
  Worm,               // "abl_wcww.tas": kinds 9 (worm) and 10 (worm wheel)
  ChainSprocket,      // "chai_rolw.tas": kind 11
  VBeltPulley,        // "belt_veew.tas": kind 12, no index
  ToothedBeltPulley,  // "toothedbelt.tas": kind 15
};

inline constexpr char kCalcDataSection[] = "CalcData";

// The fixed name of the kind's file, without the index.
std::string_view CalcFileFixedName(CalcFile file);

// The file name: the fixed name followed by the tree index in decimal digits (not for the V-belt
// pulley, whose file name is fixed).
std::string CalcFileName(CalcFile file, int32_t treeIndex);

// The file of an external gear element (kind 3): word 13 of its parameter text chooses between
// the external and the internal pair's data.
inline CalcFile ExternalGearCalcFile(int32_t word13) {
  return word13 == 0 ? CalcFile::ExternalGear : CalcFile::InternalGear;
}

// Writes the lines, each ended by CR LF, to the private temporary folder under CalcFileName:
// an old file of that name is removed first and the new one cannot be redirected through a
// planted link. The file stays there after the call. Returns the full path. Throws
// std::runtime_error when the file cannot be written.
std::string WriteCalcDataFile(CalcFile file, int32_t treeIndex,
                              const std::vector<std::string>& lines);

// Read access to section "CalcData" of a written file. A missing or unreadable file reads as
// empty (Opened() false), so every key gives its default.
class CalcDataReader {
 public:
  explicit CalcDataReader(const std::string& path);
  ~CalcDataReader();
  CalcDataReader(const CalcDataReader&) = delete;
  CalcDataReader& operator=(const CalcDataReader&) = delete;

  bool Opened() const;
  // The key's text (default "0.000") as a number with a decimal point or comma; 0 when it is
  // none.
  double ReadReal(const std::string& key) const;
  // The key's value as a decimal (or "$"/"0x" hexadecimal) integer; 0 when missing or when the
  // text is no integer, so "20.0" reads as 0.
  int32_t ReadInteger(const std::string& key) const;
  // The key's text with blanks around it removed, def when missing.
  std::string ReadText(const std::string& key, const std::string& def) const;

 private:
  std::unique_ptr<platform::IniFile> ini_;
};

}  // namespace gears
