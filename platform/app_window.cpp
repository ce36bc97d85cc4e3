// Process-wide application window handle.
#include "platform/app_window.h"

namespace platform {
namespace {
WindowHandle application_window = 0;
}

void SetApplicationWindow(WindowHandle window) {
  application_window = window;
}
WindowHandle ApplicationWindow() {
  return application_window;
}

}  // namespace platform
