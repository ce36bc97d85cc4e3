// The attribute that marks a result in macro mode (sections, end views): its library file in the
// host's system folder, the library's password (a setting) and the type numbers of the results.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "core/records.h"

namespace core {

// Attribute type numbers of the results in "SectionGenerate.lat".
inline constexpr double kSectionAttrType = 118562370705.0;
inline constexpr double kLeftViewAttrType = 160646289677.0;
inline constexpr double kRightViewAttrType = 163139566670.0;

// The attribute values of a shaft's results run from id - 2 (the right end view) to id + 20 (the
// section of the last line a run handles). An id that would put one of them outside 32 bits is
// refused before the run draws or removes anything, rather than wrapping onto another value.
inline constexpr int32_t kResultValuesBelowId = 2;
inline constexpr int32_t kResultValuesAboveId = 20;
inline constexpr int32_t kMinShaftId = std::numeric_limits<int32_t>::min() + kResultValuesBelowId;
inline constexpr int32_t kMaxShaftId = std::numeric_limits<int32_t>::max() - kResultValuesAboveId;

// Throws std::out_of_range naming the id when it lies outside kMinShaftId .. kMaxShaftId.
void RequireResultValuesFit(int32_t shaftId);
// The attribute value id + offset of a result; throws std::out_of_range when it lies outside 32
// bits (never for an id that fits and an offset of -2 .. 20).
int32_t ResultAttrValueOf(int32_t shaftId, int32_t offset);

// Settings of the result attributes, read from the settings file's section
// "Config_GenerateSection" (core/settings.h).
struct TResultAttrConfig {
  // The attribute library file, looked up in the host's system folder.
  std::string LibraryName = "SectionGenerate.lat";
  // Key "Attr_Password": the password of the attribute types in that library. The default is
  // the password the shipped library file carries; a site with its own library sets the key.
  std::string Password = "rsgattr";
};

inline constexpr char kAttrPasswordKey[] = "Attr_Password";

// Reads the settings file at path; a missing file or key keeps the defaults.
TResultAttrConfig ReadResultAttrConfigFile(const std::string& path);
// The same for "Shaft.Ini" in the design application's folder.
TResultAttrConfig ReadResultAttrConfig();

// Attaches the result attribute of the type to object: the keys 1, 10, 100, 0, the 32-bit value
// and the password. Returns the attribute, 0 when the host refuses it (no object, no library,
// another password).
host::AttrRef AttachResultAttr(HostRef object, int32_t value, double type,
                               const TResultAttrConfig& config);

}  // namespace core
