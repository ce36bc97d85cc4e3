// Safe temporary files: a private per-user folder under $TMPDIR (or /tmp) and files in it that
// cannot be redirected through a planted link. The calculation data files live here, or in the
// folder of the running program's own while it keeps one (RunTempFolder).
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The folder (with a trailing "/"): the run's own folder while a RunTempFolder lives, else the
// per-user folder, made with mode 0700 when missing. Throws std::runtime_error naming the
// folder and the fault when it is a link or no folder, belongs to another user, or cannot be
// made or made private.
std::string PrivateTempFolder();

// Writes contents to the file name in that folder: any old file of that name is unlinked, then
// the file is made with O_CREAT | O_EXCL | O_NOFOLLOW and mode 0600. Returns the full path.
// Throws std::runtime_error on a name that is not a plain file name or when the file cannot be
// written.
std::string WritePrivateTempFile(std::string_view name, std::string_view contents);

// A folder of the running program's own inside the per-user folder ("run-XXXXXX"), so that
// programs running side by side as one user never share a temporary file. It is locked while
// it lives and removed when it goes; the folders of runs that were killed are removed when the
// next one is made. One at a time per process.
class RunTempFolder {
 public:
  // Throws std::runtime_error as PrivateTempFolder does, or when the folder cannot be made.
  RunTempFolder();
  ~RunTempFolder();
  RunTempFolder(const RunTempFolder&) = delete;
  RunTempFolder& operator=(const RunTempFolder&) = delete;

  const std::string& Path() const { return path_; }  // with a trailing "/"

 private:
  std::string path_;
  std::string name_;   // the folder's own name
  int fd_ = -1;        // the folder, holding its lock
  int parentFd_ = -1;  // the per-user folder
};

}  // namespace platform
