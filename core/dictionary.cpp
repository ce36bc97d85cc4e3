// The text dictionary: process-wide entries read from a Windows-1251 file, and the raw line
// reader it uses.
#include "core/dictionary.h"

#include <vector>

#include "core/text.h"
#include "platform/codepage.h"

namespace core {
namespace {

struct Dictionary {
  bool Loaded = false;
  std::vector<std::string> DictKeys;  // entry i of DictKeys translates to entry i of DictValues
  std::vector<std::string> DictValues;
};

Dictionary& State() {
  static Dictionary dictionary;
  return dictionary;
}

constexpr std::string_view kSeparator = "\"=\"";
constexpr size_t kChunk = 100;

// "key"="value": the key runs from the second character to the separator, the value from after
// it to the last but one character.
void AddEntry(Dictionary& dictionary, std::string_view line) {
  std::string_view key;
  std::string_view value;
  const size_t p = line.find(kSeparator);
  if (p != std::string_view::npos) {
    if (p > 1) key = line.substr(1, p - 1);
    const size_t from = p + kSeparator.size();
    if (line.size() > from + 1) value = line.substr(from, line.size() - 1 - from);
  } else if (line.size() > 3) {
    value = line.substr(2, line.size() - 3);
  }
  dictionary.DictKeys.push_back(platform::Cp1251ToUtf8(key));
  dictionary.DictValues.push_back(platform::Cp1251ToUtf8(value));
}

}  // namespace

std::string ReadTextLine(platform::FileHandle handle) {
  std::string line;
  char chunk[kChunk];
  for (;;) {
    const int64_t start = platform::FileHandlePos(handle);
    const int n = platform::ReadFileHandle(handle, chunk, static_cast<int>(kChunk));
    if (n <= 0) break;
    const std::string_view bytes(chunk, static_cast<size_t>(n));
    const size_t cr = bytes.find('\r');
    line += DeleteAllChars(bytes.substr(0, cr), U'\n');
    if (cr != std::string_view::npos) {
      platform::SeekFileHandle(handle, start + static_cast<int64_t>(cr) + 1);
      break;
    }
  }
  return line;
}

void LoadDictionary(const std::string& path) {
  Dictionary& dictionary = State();
  dictionary = Dictionary{};
  platform::RawFile file(path);
  if (!file.Valid()) return;
  dictionary.Loaded = true;
  while (!platform::FileHandleEof(file.Handle())) {
    const int64_t before = platform::FileHandlePos(file.Handle());
    const std::string line = ReadTextLine(file.Handle());
    // A read error leaves the position where it was; stop rather than loop.
    if (platform::FileHandlePos(file.Handle()) <= before) break;
    AddEntry(dictionary, line);
  }
}

std::string TranslateText(std::string_view text) {
  const Dictionary& dictionary = State();
  const std::string t = ReplaceAllText(text, "\r\n", "||");
  const std::string* result = &t;
  if (dictionary.Loaded) {
    for (size_t i = 0; i < dictionary.DictKeys.size(); ++i) {
      if (SameTextNoCase(dictionary.DictKeys[i], t)) {
        result = &dictionary.DictValues[i];
        break;
      }
    }
  }
  return ReplaceAllText(*result, "||", "\r\n");
}

void FreeDictionary() {
  // Loaded drops with the lists, so that no text is looked up in freed entries.
  State() = Dictionary{};
}

bool DictionaryLoaded() {
  return State().Loaded;
}

}  // namespace core
