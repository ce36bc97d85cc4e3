// Reading "Shaft.Ini" into TGenerateConfig.
#include "core/settings.h"

#include "core/paths.h"
#include "core/text.h"
#include "platform/ini_file.h"

namespace core {
namespace {

// An integer key: its default when missing or not an integer.
int32_t ReadInteger(const platform::IniFile& ini, const char* key, int32_t def) {
  const std::string text = ini.ReadString(kSettingsSection, key, "");
  int32_t value;
  return !text.empty() && TextToIntOk(text, value) ? value : def;
}

uint8_t LowByte(int32_t value) {
  return static_cast<uint8_t>(value & 0xFF);
}

}  // namespace

TGenerateConfig ReadIniFile(const std::string& path, ConfigReader reader) {
  const platform::IniFile ini(path);
  TGenerateConfig config;
  config.SimpleDraw = LowByte(ReadInteger(ini, "SimpleDraw", 0));
  config.Hatch = LowByte(ReadInteger(ini, "Hatch", 0));
  config.CreateNewView = LowByte(ReadInteger(ini, "CreateNewView", 0));
  config.OtherMashtView = LowByte(ReadInteger(ini, "OtherMashtView", 0));
  config.UnitElemSectionsToMacro = LowByte(ReadInteger(ini, "UnitElemSectionsToMacro", 0));
  config.VarPositionSection = LowByte(ReadInteger(ini, "VarPositionSection", 0));
  config.Hatch_Angle = TextToFloat(ini.ReadString(kSettingsSection, "Hatch_Angle", "0.000"));
  config.Hatch_Step = TextToFloat(ini.ReadString(kSettingsSection, "Hatch_Step", "0.000"));
  config.CalcPoint_Count = static_cast<uint16_t>(ReadInteger(ini, "CalcPoint_Count", 5) & 0xFFFF);
  switch (reader) {
    case ConfigReader::Sections:
      // Sections ask for a scale only when each gets a sheet view of its own.
      if (config.CreateNewView == 0) config.OtherMashtView = 0;
      break;
    case ConfigReader::Views:
      break;
  }
  return config;
}

TGenerateConfig ReadIni(ConfigReader reader) {
  return ReadIniFile(GetHostLibraryPath() + kSettingsFileName, reader);
}

}  // namespace core
