// The entry guard.
#include "entry/guard.h"

#include <mutex>
#include <string>

#include "core/dictionary.h"
#include "core/paths.h"
#include "host/api.h"
#include "sections/register.h"
#include "views/register.h"

namespace entry {
namespace {

// Any object of this library tells GetModulePath which file to look for.
const char kModuleAnchor = 0;

// The class library's application window owns the dialogs for one call.
class DialogOwnerScope {
 public:
  explicit DialogOwnerScope(platform::WindowHandle window) {
    platform::SetApplicationWindow(window);
  }
  ~DialogOwnerScope() { platform::SetApplicationWindow(0); }
  DialogOwnerScope(const DialogOwnerScope&) = delete;
  DialogOwnerScope& operator=(const DialogOwnerScope&) = delete;
};

}  // namespace

void RegisterClassesOnce() {
  static std::once_flag once;
  std::call_once(once, [] {
    sections::RegisterAll();
    views::RegisterAll();
  });
}

void RunGuarded(platform::WindowHandle window, const std::function<void()>& run) {
  int depth = 0;
  try {
    depth = host::MatrixDepth();
    RegisterClassesOnce();
    const std::string path = core::GetModulePath(&kModuleAnchor) + core::kDictionaryFileName;
    const core::DictionaryScope dictionary(path);
    const DialogOwnerScope owner(window);
    run();
  } catch (...) {
    // The scopes have freed the dictionary and cleared the owner while unwinding; what the run
    // pushed, however deep, is popped. What was drawn stays in the drawing.
    try {
      host::RestoreMatrixDepth(depth);
    } catch (...) {
    }
  }
}

}  // namespace entry
