// The main view: the document's type, then the first view in the shaft's view state.
#include "core/main_view.h"

namespace core {
namespace {

// Document types of the document block.
constexpr uint8_t kDocSheet1 = 1;
constexpr uint8_t kDocSheet2 = 2;
constexpr uint8_t kDocFragment = 3;
// View state of the view the shaft is drawn in.
constexpr int16_t kShaftViewState = 3;

}  // namespace

TMainView FindMainView() {
  TMainView found;
  host::DocumentBlock doc{};
  host::GetObjParam(host::tvGetCurrentDocument(0), &doc, sizeof doc, host::kParamRecord);
  if (doc.type == kDocSheet1 || doc.type == kDocSheet2) {
    const host::IteratorRef it = host::CreateIterator(host::objtype::kView, 0);
    if (it == 0) return found;
    for (host::HostRef v = host::MoveIterator(it, "F"); host::ExistObj(v) == 1;
         v = host::MoveIterator(it, "N")) {
      host::ViewBlock view{};
      host::GetObjParam(v, &view, sizeof view, host::kParamRecord);
      if (view.state == kShaftViewState) {
        found.View = v;
        break;
      }
    }
    host::DeleteIterator(it);
  } else if (doc.type == kDocFragment) {
    found.Fragment = true;
  }
  return found;
}

}  // namespace core
