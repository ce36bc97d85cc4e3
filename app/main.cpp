// shaftdraw: plays the design application around the library's entry points. It loads a drawing
// and a shaft, calls one entry point with the user's answers, saves the drawing and renders it.
#include <CLI/CLI.hpp>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/drawing_file.h"
#include "app/drawing_lock.h"
#include "app/json_input.h"
#include "app/run_job.h"
#include "app/settings_folder.h"
#include "app/shaft_file.h"
#include "entry/guard.h"
#include "host/document.h"
#include "platform/pause.h"
#include "platform/temp_files.h"

namespace {

// Exit codes: 0 done; 1 the drawing or a picture could not be written; 2 a bad command line, an
// input file or temporary folder that cannot be used, or a drawing held too long by another run
// (the drawing is left as it was); 3 the library ended the run early (the drawing is saved with
// what it drew until then).
constexpr int kExitOk = 0;
constexpr int kExitOutput = 1;
constexpr int kExitInput = 2;
constexpr int kExitEndedEarly = 3;

constexpr char kDescription[] =
    "Draws the cross-sections or an end view of a shaft into a drawing, as the shaft-design\n"
    "application does through the drawing library, and saves the drawing back.\n"
    "\n"
    "Commands:\n"
    "  sections     the cross-section at every section line of the drawing that crosses the\n"
    "               shaft's axis\n"
    "  left         the shaft's left end view\n"
    "  right        the shaft's right end view\n"
    "  new-drawing  write an empty sheet with a shaft view to --drawing (an existing file is\n"
    "               left alone); add section lines to it by hand (docs/drawing-format.md)\n"
    "\n"
    "A second run of a command replaces the results of the first. With VarPositionSection=0\n"
    "in the settings every result is placed at the next --pick point (none left: it stays\n"
    "where it was drawn); with 1 or 2 it goes where the earlier result stood. A negative\n"
    "coordinate is written --pick=-20,35. Each scale dialog (a new sheet view with\n"
    "OtherMashtView=1) takes the next --scale answer, or is cancelled when none is left.\n";

constexpr char kFooter[] =
    "\nExit codes: 0 done; 1 the drawing or a picture could not be written; 2 a bad command line,\n"
    "a file or temporary folder that cannot be used, or a drawing another run held past\n"
    "--lock-wait (the drawing is then left unchanged); 3 the library ended the run early on an\n"
    "error (the drawing is saved with what was drawn until then).\n"
    "File formats: docs/shaft-format.md, docs/drawing-format.md.";

struct Options {
  std::string command;
  std::string shaft;
  std::string drawing;
  std::string svg;
  std::string png;
  std::string settings;
  std::vector<std::string> picks;
  std::vector<std::string> scales;
  bool gui = false;
  double lockWait = 60;  // seconds
};

int Fail(int code, const std::string& message) {
  std::cerr << "shaftdraw: " << message << "\n";
  return code;
}

app::DrawingLockSettings LockSettings(const Options& o) {
  app::DrawingLockSettings settings;
  settings.wait = std::chrono::milliseconds(static_cast<int64_t>(o.lockWait * 1000));
  return settings;
}

int NewDrawing(const Options& o) {
  try {
    const std::string drawing = app::ResolveDrawingPath(o.drawing);
    const app::DrawingLock lock(drawing, LockSettings(o));
    std::error_code ec;
    if (std::filesystem::exists(drawing, ec) || ec)
      return Fail(kExitInput, o.drawing + ": exists already; new-drawing writes only a new file");
    app::WriteFileAtomically(drawing, app::NewDrawingText());
  } catch (const app::InputError& e) {
    return Fail(kExitInput, e.what());
  } catch (const app::DrawingBusy& e) {
    return Fail(kExitInput, e.what());
  } catch (const std::exception& e) {
    return Fail(kExitOutput, e.what());
  }
  return kExitOk;
}

int Draw(const Options& o, app::Job job) {
  if (o.shaft.empty()) return Fail(kExitInput, "--shaft is required for " + o.command);
  app::Answers answers;
  answers.windows = o.gui;
  answers.scales = o.scales;
  try {
    for (const std::string& pick : o.picks) answers.picks.push_back(app::ParsePick(pick));
    for (const std::string& scale : o.scales) app::ScaleAnswerScript(scale);
  } catch (const std::invalid_argument& e) {
    return Fail(kExitInput, e.what());
  }
  if (o.gui && !o.scales.empty())
    return Fail(kExitInput, "--scale answers the dialogs without windows; leave it out with --gui");
  for (const std::string* picture : {&o.svg, &o.png}) {
    std::error_code ec;
    if (!picture->empty() && std::filesystem::is_directory(*picture, ec))
      return Fail(kExitInput, *picture + ": is a folder, not a picture file");
  }

  // The drawing is read and written where its links lead; the temporary files of the run live
  // in a folder of its own, checked before anything is drawn.
  std::string drawing;
  std::optional<platform::RunTempFolder> runFolder;
  try {
    drawing = app::ResolveDrawingPath(o.drawing);
    runFolder.emplace();
  } catch (const std::exception& e) {
    return Fail(kExitInput, e.what());
  }
  std::optional<app::DrawingLock> lock;
  try {
    lock.emplace(drawing, LockSettings(o));
  } catch (const app::DrawingBusy& e) {
    return Fail(kExitInput, e.what());
  } catch (const std::exception& e) {
    return Fail(kExitOutput, e.what());
  }
  try {
    const std::unique_ptr<app::ShaftFile> shaft = app::LoadShaftFile(o.shaft);
    const app::SettingsFolder folder(o.settings);
    app::LoadDrawing(drawing);
    app::RunJob(job, *shaft, answers);
  } catch (const std::exception& e) {
    return Fail(kExitInput, e.what());
  }

  // A run the library ended early is saved all the same, as the design application keeps what
  // was drawn, and then reported.
  const entry::CallOutcome outcome = entry::LastCallOutcome();
  const std::string endedEarly =
      "the run ended early, part of the result is missing: " +
      (outcome.error.empty() ? std::string("an error without a text") : outcome.error);
  try {
    app::SaveDrawing(drawing);
  } catch (const std::exception& e) {
    if (outcome.endedEarly) Fail(kExitEndedEarly, endedEarly);
    return Fail(kExitOutput, e.what());
  }
  try {
    if (!o.svg.empty()) host::render::RenderSvg(host::RenderListOf(), o.svg);
    if (!o.png.empty()) host::render::RenderPng(host::RenderListOf(), o.png);
  } catch (const std::exception& e) {
    if (outcome.endedEarly) Fail(kExitEndedEarly, endedEarly);
    return Fail(kExitOutput, std::string("the picture cannot be written: ") + e.what());
  }
  if (outcome.endedEarly) return Fail(kExitEndedEarly, endedEarly);
  return kExitOk;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli(kDescription, "shaftdraw");
  cli.footer(kFooter);
  cli.get_formatter()->column_width(24);
  Options o;
  cli.add_option("command", o.command, "sections, left, right or new-drawing")
      ->required()
      ->check(CLI::IsMember({"sections", "left", "right", "new-drawing"}));
  cli.add_option("--shaft", o.shaft, "the shaft record and both element trees (JSON)")
      ->type_name("FILE");
  cli.add_option("--drawing", o.drawing, "drawing read and saved back (JSON); new when absent")
      ->type_name("FILE")
      ->required();
  cli.add_option("--svg", o.svg, "also render the saved drawing as SVG")->type_name("FILE");
  cli.add_option("--png", o.png, "also render the saved drawing as PNG")->type_name("FILE");
  cli.add_option("--settings", o.settings, "Shaft.Ini to run with (default: the build's sample)")
      ->type_name("FILE");
  cli.add_option("--pick", o.picks, "cursor answers, sheet coordinates, one per placement")
      ->type_name("X,Y")
      ->take_all();
  cli.add_option("--scale", o.scales, "scale dialog answers in turn, e.g. 1:2 or 2.5:1")
      ->type_name("A:B")
      ->take_all();
  cli.add_flag("--gui", o.gui, "answer the scale dialog in a window (FLTK) instead");
  cli.add_option("--lock-wait", o.lockWait,
                 "how long to wait while another run uses the drawing (default 60)")
      ->type_name("SECONDS")
      ->check(CLI::Range(0.0, 86400.0).description(""));
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    const int code = cli.exit(e);
    return code == 0 ? kExitOk : kExitInput;
  }

  // The design application processes no messages of its own: the pauses meant for them would
  // only make the run slower.
  platform::SetPauseLength(0);
  if (o.command == "new-drawing") return NewDrawing(o);
  const app::Job job = o.command == "sections" ? app::Job::Sections
                       : o.command == "left"   ? app::Job::LeftView
                                               : app::Job::RightView;
  return Draw(o, job);
}
