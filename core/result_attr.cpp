// Reading the result-attribute settings and attaching the attribute to a result.
#include "core/result_attr.h"

#include <limits>
#include <stdexcept>
#include <string>

#include "core/paths.h"
#include "core/settings.h"
#include "platform/ini_file.h"

namespace core {

// The bounds are the 32-bit limits drawn in by the offsets the results use. The largest id
// accepted is 2147483627, because adding 20 gives exactly 2147483647.
void RequireResultValuesFit(int32_t shaftId) {
  if (shaftId >= kMinShaftId && shaftId <= kMaxShaftId) return;
  throw std::out_of_range("shaft id " + std::to_string(shaftId) +
                          ": its results are marked with the values id - 2 to id + 20, which "
                          "must lie within 32 bits (the id within " +
                          std::to_string(kMinShaftId) + " .. " + std::to_string(kMaxShaftId) + ")");
}

int32_t ResultAttrValueOf(int32_t shaftId, int32_t offset) {
  // The sum is formed in 64 bits so that the range test sees its true value. A 32-bit addition
  // could overflow before there was anything to test.
  const int64_t value = int64_t{shaftId} + offset;
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
    throw std::out_of_range("shaft id " + std::to_string(shaftId) + " + " + std::to_string(offset) +
                            " lies outside 32 bits");
  return static_cast<int32_t>(value);
}

TResultAttrConfig ReadResultAttrConfigFile(const std::string& path) {
  TResultAttrConfig config;
  const platform::IniFile ini(path);
  // Only the password is taken from the file; LibraryName keeps its initial value. The member's
  // own default is passed as the fallback for the key.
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
  // The block holds bare pointers to this function's parameter and to the string inside config, so
  // both have to stay alive and unchanged until CreateAttr returns.
  block.value = &value;
  block.valueSize = sizeof value;
  block.password = config.Password.c_str();
  return host::CreateAttr(object, &block, type, path);
}

}  // namespace core
