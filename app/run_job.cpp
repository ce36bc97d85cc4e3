// Playing the design application for one job: answers, the shaft's outline, the entry point.
#include "app/run_job.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "app/drawing_file.h"
#include "app/shaft_outline.h"
#include "core/text.h"
#include "entry/entry_points.h"
#include "host/document.h"
#include "platform/widgets.h"

namespace app {

namespace {

// The host's main window as the design application passes it; the stand-in has one.
constexpr platform::WindowHandle kHostWindow = 1;

double ParseNumber(const std::string& text, const std::string& what) {
  double value = 0.0;
  if (!core::TextToFloatOk(text, value) || !std::isfinite(value)) throw std::invalid_argument(what);
  return value;
}

// A scale's side: digits with at most one decimal point, nothing else, above 0.
bool IsScaleNumber(const std::string& text) {
  if (text.empty() || text.size() > 12) return false;
  int points = 0, digits = 0;
  for (const char c : text) {
    if (c == '.') {
      ++points;
    } else if (c >= '0' && c <= '9') {
      ++digits;
    } else {
      return false;
    }
  }
  return points <= 1 && digits > 0 && std::strtod(text.c_str(), nullptr) > 0;
}

}  // namespace

host::geom::Pt ParsePick(const std::string& text) {
  const std::string bad = "a point is given as X,Y (sheet coordinates), not \"" + text + "\"";
  const size_t comma = text.find(',');
  if (comma == std::string::npos || text.find(',', comma + 1) != std::string::npos)
    throw std::invalid_argument(bad);
  return {ParseNumber(text.substr(0, comma), bad), ParseNumber(text.substr(comma + 1), bad)};
}

std::string ScaleAnswerScript(const std::string& scale) {
  const size_t colon = scale.find(':');
  const std::string num = colon == std::string::npos ? "" : scale.substr(0, colon);
  const std::string den = colon == std::string::npos ? "" : scale.substr(colon + 1);
  // Only digits and a point reach the dialog's script, which ";" and line ends would split.
  if (!IsScaleNumber(num) || !IsScaleNumber(den))
    throw std::invalid_argument("a scale is given as A:B with two numbers above 0, not \"" + scale +
                                "\"");
  return "focus NumEdit1; type " + num + "; focus NumEdit2; type " + den + "; click OK";
}

void RunJob(Job job, const ShaftFile& shaft, const Answers& answers) {
  if (answers.windows) {
    if (!platform::widgets::SelectFrontEnd("fltk"))
      throw std::runtime_error("this shaftdraw was built without the window front end (FLTK)");
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0')
      throw std::runtime_error("--gui needs a display (DISPLAY is not set)");
  } else {
    std::string script;
    for (const std::string& scale : answers.scales)
      script += (script.empty() ? "" : "; ") + ScaleAnswerScript(scale);
    platform::widgets::SelectFrontEnd("headless");
    platform::widgets::Headless().SetScript(script);
  }

  OpenShaftView();
  DrawShaftOutline(shaft);
  host::SetCursorScript(answers.picks);

  // The entry points take the record by value and the trees as the caller's controls.
  core::TShaftParam record = shaft.shaft;
  auto* outer = const_cast<platform::TreeView*>(&shaft.outer);
  auto* inner = const_cast<platform::TreeView*>(&shaft.inner);
  switch (job) {
    case Job::Sections:
      CREATEPROECTIONSHAFT(kHostWindow, record, outer, inner);
      break;
    case Job::LeftView:
      CREATEVIEWLEFTSHAFT(kHostWindow, record, outer, inner);
      break;
    case Job::RightView:
      CREATEVIEWRIGHTSHAFT(kHostWindow, record, outer, inner);
      break;
  }
  OpenShaftView();
}

}  // namespace app
