// One job of shaftdraw: the user's answers handed to the stand-ins, the shaft drawn in its view
// as the design application shows it, and the one entry point of the job called.
#pragma once

#include <string>
#include <vector>

#include "app/shaft_file.h"
#include "host/curves.h"

namespace app {

enum class Job { Sections, LeftView, RightView };

// What the user answers during the run.
struct Answers {
  // Points of the cursor input, in sheet coordinates, one per placement; once they run out
  // every further placement is cancelled.
  std::vector<host::geom::Pt> picks;
  // Scales for the scale dialog ("1:2", "2.5:1"), one per dialog in turn; once they run out
  // the dialog is cancelled (the scale stays 1:1).
  std::vector<std::string> scales;
  // Show the dialogs in windows (FLTK) instead of answering them from `scales`.
  bool windows = false;
};

// "X,Y" as a point; throws std::invalid_argument.
host::geom::Pt ParsePick(const std::string& text);
// The headless dialog script that answers the scale dialog with "A:B" (two positive numbers
// with a decimal point); throws std::invalid_argument for anything else.
std::string ScaleAnswerScript(const std::string& scale);

// Runs the job on the current document (its shaft's view current).
void RunJob(Job job, const ShaftFile& shaft, const Answers& answers);

}  // namespace app
