// The optional text dictionary "Shaft.dic" (Windows-1251): maps the program's Russian texts to
// the texts to show instead. Process-wide, loaded at every entry and freed at its end.
#pragma once

#include <string>
#include <string_view>

#include "platform/raw_file.h"

namespace core {

inline constexpr char kDictionaryFileName[] = "Shaft.dic";

// Reads the dictionary; a missing or unreadable file leaves none loaded. Every line gives an
// entry: "key"="value", with "||" standing for a line break; a line without the separator gives
// an empty key and the line without its first two and its last character.
void LoadDictionary(const std::string& path);
// The text to show: the value of the first entry whose key equals the text without regard to
// letter case (CR LF in the text matching "||" in the key, "||" in the result becoming CR LF);
// the text itself when it has no entry or no dictionary is loaded.
std::string TranslateText(std::string_view text);
void FreeDictionary();
bool DictionaryLoaded();

// Loads the dictionary for one scope and frees it when the scope ends, by exception too.
class DictionaryScope {
 public:
  explicit DictionaryScope(const std::string& path) { LoadDictionary(path); }
  ~DictionaryScope() { FreeDictionary(); }
  DictionaryScope(const DictionaryScope&) = delete;
  DictionaryScope& operator=(const DictionaryScope&) = delete;
};

// One line of the file from the handle's position, as raw bytes: read in chunks of 100 bytes up
// to the first CR, every LF removed; the position is left after that CR (or at the end).
std::string ReadTextLine(platform::FileHandle handle);

}  // namespace core
