// The entry guard.
#include "entry/guard.h"

#include <exception>
#include <mutex>
#include <new>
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

CallOutcome& Outcome() {
  static CallOutcome outcome;
  return outcome;
}

// Keeps how the call ended and the text of the exception that ended it. Copying the text may
// itself run out of memory; the call must still return silently, so the text stays empty then.
void RecordEarlyEnd(const std::exception_ptr& error) noexcept {
  CallOutcome& outcome = Outcome();
  outcome.endedEarly = true;
  try {
    try {
      std::rethrow_exception(error);
    } catch (const std::bad_alloc&) {
      outcome.error = "memory is exhausted";
    } catch (const std::exception& e) {
      outcome.error = e.what();
    } catch (...) {
      outcome.error = "an exception of no standard type";
    }
  } catch (...) {
    outcome.error.clear();
  }
}

}  // namespace

const CallOutcome& LastCallOutcome() {
  return Outcome();
}

void RegisterClassesOnce() {
  static std::once_flag once;
  std::call_once(once, [] {
    sections::RegisterAll();
    views::RegisterAll();
  });
}

void RunGuarded(platform::WindowHandle window, const std::function<void()>& run) {
  int depth = 0;
  Outcome().endedEarly = false;
  Outcome().error.clear();
  try {
    depth = host::MatrixDepth();
    RegisterClassesOnce();
    const std::string path = core::GetModulePath(&kModuleAnchor) + core::kDictionaryFileName;
    const core::DictionaryScope dictionary(path);
    const DialogOwnerScope owner(window);
    run();
  } catch (...) {
    RecordEarlyEnd(std::current_exception());
    // The scopes have freed the dictionary and cleared the owner while unwinding; what the run
    // pushed, however deep, is popped. What was drawn stays in the drawing.
    try {
      host::RestoreMatrixDepth(depth);
    } catch (...) {
    }
  }
}

}  // namespace entry
