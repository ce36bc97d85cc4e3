// Fuzz target: the dictionary reader on arbitrary file contents, then a lookup of a text made
// from the same bytes. The file lives in memory (memfd), reopened through its /proc path.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/dictionary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const int fd = memfd_create("Shaft.dic", MFD_CLOEXEC);
  if (fd < 0) std::abort();
  size_t written = 0;
  while (written < size) {
    const ssize_t n = write(fd, data + written, size - written);
    if (n <= 0) std::abort();
    written += static_cast<size_t>(n);
  }
  const std::string path = "/proc/self/fd/" + std::to_string(fd);
  {
    const core::DictionaryScope dictionary(path);
    if (!core::DictionaryLoaded()) std::abort();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    core::TranslateText(bytes.substr(0, size / 2));
    core::TranslateText("Вида слева");
    core::TranslateText("");
  }
  if (core::DictionaryLoaded()) std::abort();
  close(fd);
  return 0;
}
