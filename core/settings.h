// TGenerateConfig, the settings of one run, and its reading from "Shaft.Ini".
#pragma once

#include <cstdint>
#include <string>

namespace core {

// Passed by value to every section and view class. The defaults are those of a missing file.
struct TGenerateConfig {
  uint8_t SimpleDraw = 0;      // 1: simplified splines and gear teeth
  uint8_t Hatch = 0;           // 1: sections are hatched
  double Hatch_Angle = 0.0;    // hatch angle, degrees
  double Hatch_Step = 0.0;     // hatch line spacing, drawing units
  uint8_t CreateNewView = 0;   // 1: every section and end view gets a sheet view of its own
  uint8_t OtherMashtView = 0;  // 1: a new sheet view's scale is asked in the scale dialog
  uint8_t UnitElemSectionsToMacro = 0;  // 0: results are named groups; 1: macros with an attribute
  uint8_t VarPositionSection = 0;       // 0: placed with the cursor; 1, 2: at the earlier position
  uint16_t CalcPoint_Count = 5;         // points per flank piece of a gear tooth
};

inline constexpr char kSettingsFileName[] = "Shaft.Ini";
inline constexpr char kSettingsSection[] = "Config_GenerateSection";

// Which generator reads the settings: the section generator then clears OtherMashtView when
// CreateNewView is 0 (a scale is asked only for a new sheet view); the end-view generator keeps
// the file's value.
enum class ConfigReader : uint8_t { Sections, Views };

// Reads the settings file at path. A missing file, section or key gives the default; an integer
// key whose value is no integer gives its default; integer keys keep their low byte
// (CalcPoint_Count its low 16 bits); Hatch_Angle and Hatch_Step are read as numbers with a point
// or a comma, 0 when they are none.
TGenerateConfig ReadIniFile(const std::string& path, ConfigReader reader);

// ReadIniFile of "Shaft.Ini" in the design application's folder (GetHostLibraryPath).
TGenerateConfig ReadIni(ConfigReader reader);

}  // namespace core
