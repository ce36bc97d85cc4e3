// Stand-in for the class library's INI file reader: read-only access to one settings file.
#pragma once

#include <memory>
#include <string>

class INIReader;

namespace platform {

// Reads a Windows initialisation file once; sections and keys match without regard to case.
// A missing or unreadable file reads as empty, so every key gives its default.
class IniFile {
 public:
  explicit IniFile(const std::string& path);
  ~IniFile();
  IniFile(const IniFile&) = delete;
  IniFile& operator=(const IniFile&) = delete;

  // False when the file could not be opened.
  bool Opened() const { return opened_; }
  // The key's value with blanks around it removed; def when the section or key is missing.
  // A key written more than once gives its first value, as the Windows reader does.
  std::string ReadString(const std::string& section, const std::string& key,
                         const std::string& def) const;

 private:
  std::unique_ptr<INIReader> reader_;
  bool opened_ = false;
};

}  // namespace platform
