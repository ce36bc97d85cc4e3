// The INI reader stand-in over inih.
#include "platform/ini_file.h"

#include <INIReader.h>

namespace platform {

IniFile::IniFile(const std::string& path) : reader_(std::make_unique<INIReader>(path)) {
  // -1: cannot open; a positive line number: a malformed line, the rest of the file still read.
  opened_ = reader_->ParseError() != -1;
}

IniFile::~IniFile() = default;

std::string IniFile::ReadString(const std::string& section, const std::string& key,
                                const std::string& def) const {
  if (!reader_->HasValue(section, key)) return def;
  std::string value = reader_->Get(section, key, def);
  // inih joins repeated keys and continuation lines with a newline; the first line is the value.
  const auto newline = value.find('\n');
  if (newline != std::string::npos) value.erase(newline);
  return value;
}

}  // namespace platform
