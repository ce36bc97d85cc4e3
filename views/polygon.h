// End views of the regular-polygon elements: the hexagon (outer kind 4) and the outer and inner
// square (outer and inner kind 14), each outlined by one polygon of radius S/2.
#pragma once

#include <cstdint>

#include "views/view_frame.h"

namespace views {

// A group holding one regular polygon centred on the axis, of radius S/2 (word 1 S), drawn with
// style 1 under a pushed turn of `turn` degrees about the axis. `describe` 0 puts the vertices
// on the circle, 1 makes the sides touch it (the host's PolygonBlock). None (0) for a size not
// above 0: no polygon of no size.
GroupRef DrawPolygonOutline(int32_t sides, double size, uint8_t describe, double turn);

class THexgranOutView : public TViewFrame {
 public:
  THexgranOutView(TViewContext& context, TGenerateConfig config, const TShaftElement& element);

 private:
  HostRef DrawEndFigure() const;

  double Size;  // S
};

class TSquareOutView : public TViewFrame {
 public:
  TSquareOutView(TViewContext& context, TGenerateConfig config, const TShaftElement& element);

 private:
  HostRef DrawEndFigure() const;

  double Size;  // S
};

class TSquareIntView : public TViewFrame {
 public:
  TSquareIntView(TViewContext& context, TGenerateConfig config, const TShaftElement& element);

 private:
  HostRef DrawEndFigure() const;

  double Size;  // S
};

}  // namespace views
