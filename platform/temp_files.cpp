// Private temporary folder and files: every check is made on an open descriptor, so that the
// folder cannot be swapped between the check and the use.
#include "platform/temp_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace platform {
namespace {

std::string BaseTempFolder() {
  const char* tmp = std::getenv("TMPDIR");
  std::string base = (tmp != nullptr && tmp[0] == '/') ? tmp : "/tmp";
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  return base;
}

[[noreturn]] void Fail(const std::string& what, const std::string& path) {
  throw std::runtime_error(what + ": " + path +
                           (errno != 0 ? std::string(" (") + std::strerror(errno) + ")" : ""));
}

// Opens the private folder, making it when missing; the descriptor is checked for type, owner
// and mode.
int OpenPrivateFolder(std::string& path) {
  path = BaseTempFolder() + "/shaftdraw-" + std::to_string(getuid());
  errno = 0;
  if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
    Fail("cannot make the temporary folder", path);
  const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) Fail("the temporary folder is no folder of its own", path);
  struct stat st {};
  errno = 0;
  if (fstat(fd, &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid()) {
    close(fd);
    Fail("the temporary folder belongs to another user", path);
  }
  if ((st.st_mode & 077) != 0 && fchmod(fd, 0700) != 0) {
    close(fd);
    Fail("cannot make the temporary folder private", path);
  }
  return fd;
}

}  // namespace

std::string PrivateTempFolder() {
  std::string path;
  close(OpenPrivateFolder(path));
  return path + "/";
}

std::string WritePrivateTempFile(std::string_view name, std::string_view contents) {
  const std::string file(name);
  errno = 0;
  if (file.empty() || file == "." || file == ".." || file.find('/') != std::string::npos ||
      file.find('\0') != std::string::npos) {
    Fail("not a plain file name", file);
  }
  std::string folder;
  const int dir = OpenPrivateFolder(folder);
  const std::string path = folder + "/" + file;
  if (unlinkat(dir, file.c_str(), 0) != 0 && errno != ENOENT) {
    close(dir);
    Fail("cannot replace the temporary file", path);
  }
  const int fd =
      openat(dir, file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  close(dir);
  if (fd < 0) Fail("cannot create the temporary file", path);
  const char* data = contents.data();
  size_t left = contents.size();
  while (left > 0) {
    const ssize_t n = write(fd, data, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      close(fd);
      Fail("cannot write the temporary file", path);
    }
    data += n;
    left -= static_cast<size_t>(n);
  }
  if (close(fd) != 0) Fail("cannot write the temporary file", path);
  return path;
}

}  // namespace platform
