// A private design-application folder holding the run's settings file.
#include "app/settings_folder.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "app/json_input.h"
#include "core/settings.h"
#include "platform/folders.h"
#include "platform/temp_files.h"

namespace app {

namespace fs = std::filesystem;

// Builds a temporary folder that holds the given settings beside links to the default folder's
// other entries, then makes it the design-application folder for this object's lifetime. The
// destructor switches back and deletes it; an empty path leaves both steps out.
SettingsFolder::SettingsFolder(const std::string& settingsFile) {
  if (settingsFile.empty()) return;
  std::ifstream in(settingsFile, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  if (!in || in.bad() || fs::is_directory(settingsFile))
    throw InputError(settingsFile + ": cannot be read");

  std::string pattern = platform::PrivateTempFolder() + "shaftdraw-XXXXXX";
  // mkdtemp overwrites the X's in place, so it needs a writable, null-terminated copy.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (::mkdtemp(name.data()) == nullptr)
    throw std::runtime_error("cannot make a folder for the settings in " +
                             platform::PrivateTempFolder());
  folder_ = name.data();
  saved_ = platform::DesignAppFolder();

  // The tables and whatever else the default folder holds, under their own names.
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(saved_, ec)) {
    const std::string file = entry.path().filename().string();
    // A link under this name would send the write below through to the default folder's own
    // settings.
    if (file == core::kSettingsFileName) continue;
    fs::create_symlink(entry.path(), fs::path(folder_) / file, ec);
  }
  std::ofstream out(fs::path(folder_) / core::kSettingsFileName, std::ios::binary);
  out << text.str();
  // Closing first flushes the buffer, so a full disk shows in the test.
  out.close();
  if (!out) {
    // A throwing constructor gets no destructor call, so the folder is removed here.
    fs::remove_all(folder_, ec);
    throw std::runtime_error("cannot copy the settings into " + folder_);
  }
  platform::SetDesignAppFolder(folder_);
}

SettingsFolder::~SettingsFolder() {
  if (folder_.empty()) return;
  platform::SetDesignAppFolder(saved_);
  std::error_code ignored;
  // Deletes the links themselves, not the tables they point to.
  fs::remove_all(folder_, ignored);
}

}  // namespace app
