// The V-belt pulley view: a plain outer figure without a detail group.
#include "views/pulley.h"

namespace views {

using namespace host;

TBeltVeeView::TBeltVeeView(TViewContext& context, TGenerateConfig config,
                           const TShaftElement& element)
    : TViewFrame(context, config, element), D(Params[1].AsReal()) {
  RunPlainView(ViewContour::Outer, D, RightMerge::Plain, [this] { return DrawEndFigure(); });
  CopyBack();
}

HostRef TBeltVeeView::DrawEndFigure() const {
  return Circle(0, 0, D / 2, linestyle::kMain);
}

}  // namespace views
