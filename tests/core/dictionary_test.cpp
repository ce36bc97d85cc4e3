// The dictionary file and its line reader: CR rules, 100-byte chunks, "||" and letter case.
#include "core/dictionary.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/codepage.h"

namespace {

namespace fs = std::filesystem;
using core::TranslateText;

// Checks the dictionary through real files: a test writes bytes into a directory named after the
// process, loads them with LoadDictionary and compares what TranslateText returns. The loaded
// entries live outside the fixture, so TearDown frees them before it deletes the directory, and no
// test sees another's entries. Lines drives the line reader directly, without loading a
// dictionary.
class DictionaryTest : public ::testing::Test {
 protected:
  void TearDown() override {
    core::FreeDictionary();
    fs::remove_all(dir_);
  }

  // Writes the bytes as a file and returns its path.
  std::string WriteFile(const std::string& bytes) {
    fs::create_directories(dir_);
    const fs::path path = dir_ / ("Shaft" + std::to_string(count_++) + ".dic");
    // Binary mode keeps each CR and LF as given, and the temporary stream closes at the end of the
    // statement, so the file is complete before its path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }

  std::vector<std::string> Lines(const std::string& bytes) {
    platform::RawFile file(WriteFile(bytes));
    std::vector<std::string> lines;
    // The end is tested before each read, so "ab\r\ncd\r\n" gives three lines: after the second CR
    // one LF is still left, and the next read drops it and returns an empty line.
    while (!platform::FileHandleEof(file.Handle())) {
      lines.push_back(core::ReadTextLine(file.Handle()));
    }
    return lines;
  }

  const fs::path dir_ =
      fs::temp_directory_path() / ("shaft-dictionary-" + std::to_string(getpid()));
  int count_ = 0;
};

TEST_F(DictionaryTest, LineReaderEndsLinesAtCrAndDropsEveryLf) {
  // 250 bytes need three chunks. The rows with 100 and 99 letters put the CR first in the second
  // chunk and last in the first.
  const std::string long_line(250, 'x');
  const struct {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"CR LF", "ab\r\ncd\r\n", {"ab", "cd", ""}},
      {"last line without CR", "ab\r\ncd", {"ab", "cd"}},
      {"lone LF inside a line", "a\nb\r\nc", {"ab", "c"}},
      {"bare CR", "ab\rcd", {"ab", "cd"}},
      {"empty lines", "\r\n\r\nz", {"", "", "z"}},
      {"longer than a chunk", long_line + "\r\nend", {long_line, "end"}},
      {"CR right after a chunk", std::string(100, 'y') + "\r\nz", {std::string(100, 'y'), "z"}},
      {"CR as a chunk's last byte", std::string(99, 'y') + "\r\nz", {std::string(99, 'y'), "z"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Lines(c.bytes), c.lines) << c.name;
}

TEST_F(DictionaryTest, TranslatesByKeyWithoutRegardToCase) {
  const std::string file = platform::Utf8ToCp1251(
      "\"Вида слева\"=\"Left view\"\r\n"
      "\"ВИДА СЛЕВА\"=\"second entry\"\r\n"
      "\"Масштаб для \"=\"Scale of \"\r\n");
  core::LoadDictionary(WriteFile(file));
  EXPECT_TRUE(core::DictionaryLoaded());
  EXPECT_EQ(TranslateText("Вида слева"), "Left view");
  EXPECT_EQ(TranslateText("вида СЛЕВА"), "Left view");  // the first matching entry
  EXPECT_EQ(TranslateText("Масштаб для "), "Scale of ");
  EXPECT_EQ(TranslateText("Вида справа"), "Вида справа");
  core::FreeDictionary();
  EXPECT_FALSE(core::DictionaryLoaded());
  EXPECT_EQ(TranslateText("Вида слева"), "Вида слева");
}

TEST_F(DictionaryTest, LineBreaksAreWrittenAsDoubleBars) {
  // The extra LF before the first CR must vanish without making an entry, and the second entry
  // ends with the file instead of a CR.
  const std::string file = platform::Utf8ToCp1251(
      "\"Неверное||значение\"=\"Invalid||value\"\n\r\n"
      "\"Первая\"=\"one||two\"");
  core::LoadDictionary(WriteFile(file));
  EXPECT_EQ(TranslateText("Неверное\r\nзначение"), "Invalid\r\nvalue");
  EXPECT_EQ(TranslateText("первая"), "one\r\ntwo");
  // Texts without an entry still have their "||" written as CR LF.
  EXPECT_EQ(TranslateText("a||b"), "a\r\nb");
}

TEST_F(DictionaryTest, LongLastAndBrokenLinesStillGiveEntries) {
  // The first line is 1 + 120 + 3 + 150 + 1 = 275 bytes, so both its key and its value cross a
  // chunk border.
  const std::string long_key(120, 'k');
  const std::string long_value(150, 'v');
  const std::string file = "\"" + long_key + "\"=\"" + long_value + "\"\r\n" +
                           "\"a\nb\"=\"joined\"\r\n" + "no separator here\r\n" +
                           "\"last\"=\"no CR\"";
  core::LoadDictionary(WriteFile(file));
  EXPECT_EQ(TranslateText(long_key), long_value);
  EXPECT_EQ(TranslateText("ab"), "joined");
  EXPECT_EQ(TranslateText("last"), "no CR");
  // The malformed line is an entry with an empty key: it matches only an empty text.
  EXPECT_EQ(TranslateText(""), " separator her");
  // The malformed line is not found by its own text. Its value, checked above, runs from its third
  // character to its last but one.
  EXPECT_EQ(TranslateText("no separator here"), "no separator here");
}

TEST_F(DictionaryTest, MissingFileOrFolderLoadsNothing) {
  core::LoadDictionary((dir_ / "none.dic").string());
  EXPECT_FALSE(core::DictionaryLoaded());
  EXPECT_EQ(TranslateText("Вида слева"), "Вида слева");
  fs::create_directories(dir_);
  // The folder exists but holds no dictionary text itself, which is another failure than the
  // missing path above.
  core::LoadDictionary(dir_.string());
  EXPECT_FALSE(core::DictionaryLoaded());
}

// The lookup inside the block proves that the scope loaded the file; the check after the catch
// runs before TearDown, so only the scope can have freed it.
TEST_F(DictionaryTest, ScopeFreesTheDictionaryAlsoOnAnException) {
  const std::string path = WriteFile("\"a\"=\"b\"\r\n");
  try {
    const core::DictionaryScope scope(path);
    EXPECT_EQ(TranslateText("A"), "b");
    throw std::runtime_error("run failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FALSE(core::DictionaryLoaded());
  EXPECT_EQ(TranslateText("A"), "A");
}

TEST_F(DictionaryTest, SampleDictionaryIsWindows1251) {
  core::LoadDictionary(std::string(SHAFT_BUILD_DATA_DIR) + "/Shaft.dic");
  EXPECT_EQ(TranslateText("ВИДА СЛЕВА"), "Left view");
  EXPECT_EQ(TranslateText("Неверное значение масштаба !"),
            "Invalid scale value!\r\nEnter a ratio such as 1:2");
}

}  // namespace
