// Reading the result-attribute settings and attaching the attribute to a result.
#include "core/result_attr.h"

#include "core/paths.h"
#include "core/settings.h"
#include "platform/ini_file.h"

namespace core {

TResultAttrConfig ReadResultAttrConfigFile(const std::string& path) {
  TResultAttrConfig config;
  const platform::IniFile ini(path);
  config.Password = ini.ReadString(kSettingsSection, kAttrPasswordKey, config.Password);
  return config;
}

TResultAttrConfig ReadResultAttrConfig() {
  return ReadResultAttrConfigFile(GetHostLibraryPath() + kSettingsFileName);
}

host::AttrRef AttachResultAttr(HostRef object, int32_t value, double type,
                               const TResultAttrConfig& config) {
  char path[host::kHostPathBuffer] = {};
  host::tvGetFullPathFromSystemPath(config.LibraryName.c_str(), path, /*flags=*/0);
  host::AttrBlock block{};
  block.keys[0] = 1;
  block.keys[1] = 10;
  block.keys[2] = 100;
  block.keys[3] = 0;
  block.columns = nullptr;
  block.value = &value;
  block.valueSize = sizeof value;
  block.password = config.Password.c_str();
  return host::CreateAttr(object, &block, type, path);
}

}  // namespace core
