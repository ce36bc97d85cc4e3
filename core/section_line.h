// TSectionLineParam: one section line and the drawing state of its section, handed by
// reference to every element of that cut.
#pragma once

#include <cstdint>
#include <string>

#include "core/records.h"

namespace core {

// Every record starts all zero; the section generator fills CutLine, CutX, Designation,
// DesignationItems, MainView and Shaft; the section classes own the drawing state.
struct TSectionLineParam {
  HostRef CutLine = 0;                  // the section-line object
  double CutX = 0.0;                    // where the line crosses the axis, from the shaft origin
  std::string Designation;              // the line's designation text
  host::ArrayRef DesignationItems = 0;  // host array of the designation's 415-byte text items
  double CentreX = 0.0;                 // centre of the section along the row
  uint8_t OuterDrawn = 0;               // an outer element has drawn this cut
  uint8_t InnerDrawn = 0;               // an inner element has drawn into this cut
  HostRef HatchObj = 0;                 // the cut's hatch
  host::GroupRef ContourGroup = 0;      // every outline of the cut; hatch regions are picked in it
  host::GroupRef SectionGroup = 0;      // the group that holds the section (group mode)
  HostRef SectionMacro = 0;             // the macro that holds the section (macro mode)
  uint8_t FrameDrawn = 0;               // a feature frame was drawn at FrameX
  double FrameX = 0.0;                  // centre of the open frame
  uint8_t FrameOpen = 0;                // a ring slot has opened the frame
  host::ViewRef MainView = 0;           // the view that holds the shaft
  host::ViewRef SectionView = 0;        // the new sheet view of this cut (new-view mode)
  TShaftParam Shaft{};                  // copy of the shaft record
  double Scale = 0.0;                   // the section's scale
  std::string ScaleText;                // the scale dialog's text, numerator:denominator
};

}  // namespace core
