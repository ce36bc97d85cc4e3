// The design application's folder for one run: the library reads "Shaft.Ini" (and the standard
// tables) there, so a settings file given on the command line goes into a private folder of its
// own beside links to the default folder's tables.
#pragma once

#include <string>

namespace app {

class SettingsFolder {
 public:
  // Without a file the default folder stays. With one, throws InputError when it cannot be
  // read and std::runtime_error when the private folder cannot be made.
  explicit SettingsFolder(const std::string& settingsFile);
  ~SettingsFolder();
  SettingsFolder(const SettingsFolder&) = delete;
  SettingsFolder& operator=(const SettingsFolder&) = delete;

 private:
  std::string folder_;  // the private folder, empty when the default one serves
  std::string saved_;
};

}  // namespace app
