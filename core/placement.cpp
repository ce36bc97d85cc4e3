// Earlier results and placement. Until placement is written these leave the drawing as it is:
// earlier results stay, nothing is remembered, and every new result stays where it was drawn.
#include "core/placement.h"

namespace core {

void RemoveOldResults(const TShaftParam&, const std::string&, host::ViewRef, TGenerateConfig&,
                      TOldResults&) {}

void PlaceSection(int, const TSectionLineParam&, const TShaftParam&, const TGenerateConfig&,
                  const TOldResults&) {}

void RemoveOldViews(ViewSide, const TShaftParam&, const std::string&, host::ViewRef,
                    TGenerateConfig&, TRememberedView&) {}

void PlaceView(ViewSide, const TShaftParam&, host::ViewRef, const TGenerateConfig&,
               const TViewContext&, const TRememberedView&) {}

}  // namespace core
