// Raw file handles over POSIX descriptors.
#include "platform/raw_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

// Reads regular files through POSIX descriptors. An opened handle is read, positioned and closed
// by the other functions, and the kernel's file offset is the only position they share, so each
// read also moves what FileHandlePos and FileHandleEof report. Functions that take a handle check
// for kInvalidFileHandle before any system call.
FileHandle OpenFileHandle(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return kInvalidFileHandle;
  struct stat st {};
  // Like the Windows call, only a file opens, never a folder or a device.
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return kInvalidFileHandle;
  }
  return fd;
}

void CloseFileHandle(FileHandle& handle) {
  if (handle != kInvalidFileHandle) close(handle);
  handle = kInvalidFileHandle;
}

int64_t FileHandlePos(FileHandle handle) {
  if (handle == kInvalidFileHandle) return -1;
  return static_cast<int64_t>(lseek(handle, 0, SEEK_CUR));
}

bool FileHandleEof(FileHandle handle) {
  struct stat st {};
  if (handle == kInvalidFileHandle || fstat(handle, &st) != 0) return true;
  const int64_t pos = FileHandlePos(handle);
  // A failed position query counts as the end, so a loop that reads until the end stops. With a
  // size of 10, position 9 is not the end but 10 is.
  return pos < 0 || pos >= static_cast<int64_t>(st.st_size);
}

int ReadFileHandle(FileHandle handle, void* buffer, int count) {
  if (handle == kInvalidFileHandle || count <= 0) return 0;
  ssize_t n;
  // A signal can interrupt read before any byte arrives; repeating the call keeps that from
  // looking like the end of the file.
  do {
    n = read(handle, buffer, static_cast<size_t>(count));
  } while (n < 0 && errno == EINTR);
  return n > 0 ? static_cast<int>(n) : 0;
}

bool SeekFileHandle(FileHandle handle, int64_t position) {
  if (handle == kInvalidFileHandle || position < 0) return false;
  return lseek(handle, static_cast<off_t>(position), SEEK_SET) == static_cast<off_t>(position);
}

}  // namespace platform
