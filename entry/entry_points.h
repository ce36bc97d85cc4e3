// The three entry points the design application calls: the cross-sections and the left and
// right end views of one shaft. None reports anything to the caller.
#pragma once

#include "core/records.h"
#include "platform/app_window.h"
#include "platform/tree.h"

extern "C" {

// Arguments: the host's main window, the shaft record by value, the outer and the inner element
// tree (a null tree reads as an empty one).
void CREATEPROECTIONSHAFT(platform::WindowHandle window, core::TShaftParam shaft,
                          platform::TreeView* outer, platform::TreeView* inner);
void CREATEVIEWLEFTSHAFT(platform::WindowHandle window, core::TShaftParam shaft,
                         platform::TreeView* outer, platform::TreeView* inner);
void CREATEVIEWRIGHTSHAFT(platform::WindowHandle window, core::TShaftParam shaft,
                          platform::TreeView* outer, platform::TreeView* inner);
}
