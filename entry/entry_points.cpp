// The three exported procedures: each runs its generator inside the entry guard.
#include "entry/entry_points.h"

#include "core/generators.h"
#include "entry/guard.h"

namespace {

// Each procedure passes RunGuarded a lambda, which it calls once the dictionary is loaded and the
// dialog owner set. TreeOrEmpty stands between the raw pointers and the generators, so these can
// take both trees by reference.
const platform::TreeView& TreeOrEmpty(const platform::TreeView* tree) {
  // Static because callers get a reference to it, which must stay valid after the return.
  static const platform::TreeView empty;
  return tree != nullptr ? *tree : empty;
}

}  // namespace

extern "C" {

void CREATEPROECTIONSHAFT(platform::WindowHandle window, core::TShaftParam shaft,
                          platform::TreeView* outer, platform::TreeView* inner) {
  // Capturing by reference works because RunGuarded calls the lambda before it returns, while the
  // parameters still exist.
  entry::RunGuarded(window,
                    [&] { core::GenerateSections(shaft, TreeOrEmpty(outer), TreeOrEmpty(inner)); });
}

void CREATEVIEWLEFTSHAFT(platform::WindowHandle window, core::TShaftParam shaft,
                         platform::TreeView* outer, platform::TreeView* inner) {
  entry::RunGuarded(window, [&] {
    core::GenerateViews(core::ViewSide::Left, shaft, TreeOrEmpty(outer), TreeOrEmpty(inner));
  });
}

void CREATEVIEWRIGHTSHAFT(platform::WindowHandle window, core::TShaftParam shaft,
                          platform::TreeView* outer, platform::TreeView* inner) {
  entry::RunGuarded(window, [&] {
    core::GenerateViews(core::ViewSide::Right, shaft, TreeOrEmpty(outer), TreeOrEmpty(inner));
  });
}
}
