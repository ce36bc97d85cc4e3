// Raw file handles as the text-line reader uses them: open an existing file for reading, read
// bytes, query and set the position.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// A POSIX file descriptor; kInvalidFileHandle when a file could not be opened.
using FileHandle = int;
inline constexpr FileHandle kInvalidFileHandle = -1;

// Opens an existing regular file for reading; kInvalidFileHandle otherwise.
FileHandle OpenFileHandle(const std::string& path);
// Closes the handle (when valid) and sets it to kInvalidFileHandle.
void CloseFileHandle(FileHandle& handle);
// The current byte position; -1 for an invalid handle.
int64_t FileHandlePos(FileHandle handle);
// True when the position is at or beyond the file's size (and for an invalid handle).
bool FileHandleEof(FileHandle handle);
// Reads up to count bytes; the number read, 0 at the end of the file or on an error.
int ReadFileHandle(FileHandle handle, void* buffer, int count);
// Sets the byte position from the file's start; false on an error.
bool SeekFileHandle(FileHandle handle, int64_t position);

// Owns a handle for one scope.
class RawFile {
 public:
  explicit RawFile(const std::string& path) : handle_(OpenFileHandle(path)) {}
  ~RawFile() { CloseFileHandle(handle_); }
  RawFile(const RawFile&) = delete;
  RawFile& operator=(const RawFile&) = delete;

  bool Valid() const { return handle_ != kInvalidFileHandle; }
  FileHandle Handle() const { return handle_; }

 private:
  FileHandle handle_;
};

}  // namespace platform
