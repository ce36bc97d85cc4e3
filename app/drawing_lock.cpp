// The drawing's lock file, the links in front of the drawing, and leftovers of killed runs.
#include "app/drawing_lock.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <thread>
#include <vector>

#include "app/json_input.h"

namespace app {

namespace fs = std::filesystem;

namespace {

// As many links as the system itself follows in one path.
constexpr int kMaxLinks = 40;
// mkstemp's six characters after the name's ".tmp-".
constexpr size_t kTemporarySuffix = 6;

fs::path FolderOf(const fs::path& file) {
  return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

// Removes the temporary files a killed save left beside the drawing.
void RemoveLeftovers(const fs::path& drawing) {
  const std::string prefix = "." + drawing.filename().string() + ".tmp-";
  const fs::path folder = FolderOf(drawing);
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return;
  std::vector<std::string> leftovers;
  while (const dirent* e = readdir(dir)) {
    const std::string name = e->d_name;
    if (name.size() == prefix.size() + kTemporarySuffix && name.rfind(prefix, 0) == 0)
      leftovers.push_back(name);
  }
  for (const std::string& name : leftovers) {
    struct stat st {};
    if (fstatat(dirfd(dir), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
      unlinkat(dirfd(dir), name.c_str(), 0);
  }
  closedir(dir);
}

}  // namespace

std::string ResolveDrawingPath(const std::string& path) {
  fs::path file(path);
  for (int links = 0;; ++links) {
    struct stat st {};
    if (lstat(file.c_str(), &st) != 0) return file.string();
    if (S_ISDIR(st.st_mode)) throw InputError(path + ": is a folder, not a drawing file");
    if (!S_ISLNK(st.st_mode)) return file.string();
    if (links == kMaxLinks) throw InputError(path + ": the symbolic links form a loop");
    std::error_code ec;
    const fs::path target = fs::read_symlink(file, ec);
    if (ec) throw InputError(path + ": the symbolic link cannot be read: " + ec.message());
    file = target.is_absolute() ? target : file.parent_path() / target;
  }
}

namespace {

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

DrawingLock::DrawingLock(const std::string& drawing, const DrawingLockSettings& settings) {
  const fs::path file(drawing);
  lockPath_ = (FolderOf(file) / ("." + file.filename().string() + ".lock")).string();
  const auto giveUp = std::chrono::steady_clock::now() + settings.wait;
  // The run that holds the lock removes the file before it lets go; a run that was waiting on
  // it then holds the lock of a file that is gone and starts again on the new one.
  for (;;) {
    fd_ = ::open(lockPath_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    // Someone else's lock file serves as well read-only: flock needs no write access.
    if (fd_ < 0 && errno == EACCES)
      fd_ = ::open(lockPath_.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd_ < 0)
      throw std::runtime_error(drawing + ": cannot be written: its lock file " + lockPath_ +
                               " cannot be made: " + std::strerror(errno));
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      if (error != EWOULDBLOCK || std::chrono::steady_clock::now() >= giveUp) {
        ::close(fd_);
        fd_ = -1;
        if (error != EWOULDBLOCK)
          throw std::runtime_error(drawing + ": cannot be locked: " + std::strerror(error));
        std::ostringstream waited;
        waited << static_cast<double>(settings.wait.count()) / 1000;
        throw DrawingBusy(drawing + ": another run has been using the drawing for " + waited.str() +
                          " s; nothing was done, the drawing is left as it was (--lock-wait "
                          "sets how long to wait)");
      }
      std::this_thread::sleep_for(settings.retry);
    }
    struct stat held {
    }, named{};
    if (::fstat(fd_, &held) == 0 && ::lstat(lockPath_.c_str(), &named) == 0 &&
        SameFile(held, named))
      break;
    ::close(fd_);
    fd_ = -1;
  }
  RemoveLeftovers(file);
}

DrawingLock::~DrawingLock() {
  // Removed while still held, so that no run takes the lock of a file about to go.
  ::unlink(lockPath_.c_str());
  ::close(fd_);
}

}  // namespace app
