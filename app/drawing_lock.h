// One run at a time on a drawing: the drawing's real file behind any symbolic links, and an
// exclusive lock beside it held from the read to the write, so that runs started together each
// work on the result of the one before.
#pragma once

#include <chrono>
#include <stdexcept>
#include <string>

namespace app {

// The file a drawing path stands for: symbolic links are followed to the file they name, also
// when it does not exist yet (a dangling link), so that the drawing is read and written there
// and the link stays. Throws InputError on a loop of links and on a folder.
std::string ResolveDrawingPath(const std::string& path);

// Another run held the drawing for the whole wait.
class DrawingBusy : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct DrawingLockSettings {
  // How long to wait for another run to let go of the drawing. Default 60 s.
  std::chrono::milliseconds wait{60000};
  // How often to try again meanwhile. Default 50 ms.
  std::chrono::milliseconds retry{50};
};

// An exclusive advisory lock (flock) on ".NAME.lock" beside the drawing NAME, made for the
// lock and removed with it (a killed run leaves an empty one, which the next run takes over).
// While it is held, any ".NAME.tmp-XXXXXX" beside the drawing is the leftover of a run that was
// killed while saving, and is removed.
class DrawingLock {
 public:
  // Throws DrawingBusy naming the drawing when the wait runs out, std::runtime_error when the
  // lock file cannot be made (the drawing could not be written there either).
  DrawingLock(const std::string& drawing, const DrawingLockSettings& settings = {});
  ~DrawingLock();
  DrawingLock(const DrawingLock&) = delete;
  DrawingLock& operator=(const DrawingLock&) = delete;

 private:
  std::string lockPath_;
  int fd_ = -1;
};

}  // namespace app
