// Private temporary folder and files: every check is made on an open descriptor, so that the
// folder cannot be swapped between the check and the use.
#include "platform/temp_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace platform {
namespace {

constexpr char kRunPrefix[] = "run-";

// The folder of the living RunTempFolder: its path with a trailing "/" and its descriptor.
struct RunFolderState {
  std::string path;
  int fd = -1;
};
RunFolderState& RunFolder() {
  static RunFolderState state;
  return state;
}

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
  if (fd < 0) {
    const int error = errno;
    struct stat st {};
    if (lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
      errno = 0;
      Fail("the temporary folder is a symbolic link", path);
    }
    errno = error;
    if (error == ENOTDIR) Fail("the temporary folder is no folder", path);
    Fail("the temporary folder cannot be opened", path);
  }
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

// The names in the open folder but "." and ".."; none when it cannot be read.
std::vector<std::string> FolderEntries(int folderFd) {
  std::vector<std::string> entries;
  const int listFd = dup(folderFd);
  if (listFd < 0) return entries;
  DIR* dir = fdopendir(listFd);
  if (dir == nullptr) {
    close(listFd);
    return entries;
  }
  // The copy shares the position of the original, which an earlier listing may have moved.
  rewinddir(dir);
  while (const dirent* e = readdir(dir)) {
    const std::string entry = e->d_name;
    if (entry != "." && entry != "..") entries.push_back(entry);
  }
  closedir(dir);
  return entries;
}

// Removes what the folder name (in parent) holds, then the folder itself; nothing below it is
// followed through a link.
void RemoveTree(int parent, const char* name) {
  const int fd = openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    unlinkat(parent, name, 0);
    return;
  }
  for (const std::string& entry : FolderEntries(fd)) {
    if (unlinkat(fd, entry.c_str(), 0) != 0 && (errno == EISDIR || errno == EPERM))
      RemoveTree(fd, entry.c_str());
  }
  close(fd);
  unlinkat(parent, name, AT_REMOVEDIR);
}

// Removes the run folders whose lock nobody holds: their runs have ended without removing them.
// The caller holds the lock of the per-user folder, so no folder is caught between its making
// and its locking.
void RemoveStaleRunFolders(int privateFd) {
  for (const std::string& entry : FolderEntries(privateFd)) {
    if (entry.rfind(kRunPrefix, 0) != 0) continue;
    const int fd =
        openat(privateFd, entry.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) continue;
    const bool stale = flock(fd, LOCK_EX | LOCK_NB) == 0;
    close(fd);
    if (stale) RemoveTree(privateFd, entry.c_str());
  }
}

}  // namespace

std::string PrivateTempFolder() {
  if (!RunFolder().path.empty()) return RunFolder().path;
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
  int dir = -1;
  if (RunFolder().fd >= 0) {
    folder = RunFolder().path.substr(0, RunFolder().path.size() - 1);
    dir = dup(RunFolder().fd);
    if (dir < 0) Fail("the temporary folder cannot be opened", folder);
  } else {
    dir = OpenPrivateFolder(folder);
  }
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

RunTempFolder::RunTempFolder() {
  if (RunFolder().fd >= 0) throw std::logic_error("a run folder exists already");
  std::string folder;
  const int privateFd = OpenPrivateFolder(folder);
  // The per-user folder's lock keeps the making and locking of a run folder apart from the
  // removal of stale ones.
  if (flock(privateFd, LOCK_EX) != 0) {
    close(privateFd);
    Fail("cannot lock the temporary folder", folder);
  }
  RemoveStaleRunFolders(privateFd);
  std::string pattern = folder + "/" + kRunPrefix + "XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  errno = 0;
  if (mkdtemp(name.data()) == nullptr) {
    close(privateFd);
    Fail("cannot make a folder for this run in the temporary folder", folder);
  }
  fd_ = open(name.data(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd_ < 0 || flock(fd_, LOCK_EX) != 0) {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    rmdir(name.data());
    close(privateFd);
    Fail("cannot lock the folder of this run", name.data());
  }
  flock(privateFd, LOCK_UN);
  parentFd_ = privateFd;
  path_ = std::string(name.data()) + "/";
  name_ = path_.substr(folder.size() + 1, path_.size() - folder.size() - 2);
  RunFolder() = {path_, fd_};
}

RunTempFolder::~RunTempFolder() {
  RunFolder() = {};
  RemoveTree(parentFd_, name_.c_str());
  close(fd_);
  close(parentFd_);
}

}  // namespace platform
