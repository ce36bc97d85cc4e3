// Front-end registry, the application window handle and the parser of user-action scripts.
#include "platform/widgets.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <stdexcept>

namespace platform::widgets {

namespace {

// Chooses the front end that dialogs use and turns script text into steps for the headless one.
// SelectFrontEnd makes a front end through its registered factory and keeps it in the registry;
// CurrentFrontEnd falls back to Headless when none is kept. ParseScript cuts the text into trimmed
// pieces and has ParseStep check each one, so a bad script fails before any step is played.
// HeadlessFrontEnd then hands the steps out in order, with next_ marking the first one not yet
// taken.
struct Registry {
  std::map<std::string, FrontEndFactory, std::less<>> factories;
  std::unique_ptr<FrontEnd> selected;  // null: the headless one
};

Registry& TheRegistry() {
  // Built on the first call, so a front end can register itself during static initialization,
  // whatever order the source files are initialized in.
  static Registry registry;
  return registry;
}

std::string_view TrimBlanks(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

constexpr std::array<std::string_view, 10> kKeyNames = {
    "Enter", "Escape", "Tab", "Space", "Backspace", "Delete", "Left", "Right", "Home", "End"};

Step ParseStep(std::string_view line) {
  const auto blank = line.find(' ');
  const std::string_view verb = line.substr(0, blank);
  // "type" keeps its text as written after the one separating blank.
  const std::string_view rest =
      blank == std::string_view::npos ? std::string_view{} : line.substr(blank + 1);
  const std::string_view argument = TrimBlanks(rest);
  Step step;
  if (verb == "click") {
    step.verb = Step::Verb::Click;
  } else if (verb == "rclick") {
    step.verb = Step::Verb::RightClick;
  } else if (verb == "focus") {
    step.verb = Step::Verb::Focus;
  } else if (verb == "type") {
    step.verb = Step::Verb::Type;
    // ParseScript has already trimmed the end of the line, but extra leading blanks survive:
    // "type", two blanks and "a" type a blank and then "a".
    step.argument = std::string(rest);
    if (step.argument.empty()) throw std::invalid_argument("script step 'type' needs a text");
    return step;
  } else if (verb == "key") {
    step.verb = Step::Verb::Key;
    if (std::find(kKeyNames.begin(), kKeyNames.end(), argument) == kKeyNames.end()) {
      throw std::invalid_argument("script step 'key': unknown key '" + std::string(argument) + "'");
    }
  } else if (verb == "cancel") {
    step.verb = Step::Verb::Cancel;
    if (!argument.empty()) throw std::invalid_argument("script step 'cancel' takes nothing");
    return step;
  } else {
    throw std::invalid_argument("unknown script step '" + std::string(line) + "'");
  }
  step.argument = std::string(argument);
  if (step.verb == Step::Verb::RightClick && !step.argument.empty()) {
    int x = 0, y = 0;
    char rest = 0;
    // The final %c catches anything after the two numbers: "10 20" converts 2 values and passes,
    // "10" converts 1 and "10 20 x" converts 3, so both are refused.
    if (std::sscanf(step.argument.c_str(), "%d %d %c", &x, &y, &rest) != 2) {
      throw std::invalid_argument("script step 'rclick' takes a client point X Y");
    }
  }
  if (step.verb != Step::Verb::RightClick && step.argument.empty()) {
    throw std::invalid_argument("script step '" + std::string(verb) + "' needs an argument");
  }
  return step;
}

}  // namespace

void RegisterFrontEnd(std::string name, FrontEndFactory factory) {
  // Registering a name again replaces its factory, but a front end already selected stays in use.
  TheRegistry().factories[std::move(name)] = factory;
}

std::vector<std::string> FrontEndNames() {
  std::vector<std::string> names = {"headless"};
  for (const auto& [name, factory] : TheRegistry().factories) names.push_back(name);
  return names;
}

bool SelectFrontEnd(std::string_view name) {
  Registry& registry = TheRegistry();
  if (name == "headless") {
    // Destroys the selected front end, so references obtained from CurrentFrontEnd must not be
    // kept across a change of selection.
    registry.selected.reset();
    return true;
  }
  const auto found = registry.factories.find(name);
  if (found == registry.factories.end()) return false;
  // Selecting the current front end again keeps the same object, and with it any state it holds.
  if (!registry.selected || registry.selected->Name() != name) {
    registry.selected = found->second();
  }
  return true;
}

FrontEnd& CurrentFrontEnd() {
  Registry& registry = TheRegistry();
  if (registry.selected) return *registry.selected;
  return Headless();
}

std::vector<Step> ParseScript(std::string_view text) {
  std::vector<Step> steps;
  while (!text.empty()) {
    const auto end = text.find_first_of(";\n");
    const std::string_view line = TrimBlanks(text.substr(0, end));
    // Empty pieces are skipped, so a trailing ";" or blank lines between steps do no harm.
    if (!line.empty()) steps.push_back(ParseStep(line));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return steps;
}

void HeadlessFrontEnd::SetScript(std::vector<Step> steps) {
  steps_ = std::move(steps);
  // Steps left over from the old script are dropped, while the transcript goes on until
  // ClearTranscript.
  next_ = 0;
}

std::size_t HeadlessFrontEnd::StepsLeft() const {
  return steps_.size() - next_;
}
bool HeadlessFrontEnd::HasStep() const {
  return next_ < steps_.size();
}

const Step& HeadlessFrontEnd::PeekStep() const {
  if (!HasStep()) throw std::logic_error("headless script: no step left");
  return steps_[next_];
}

Step HeadlessFrontEnd::TakeStep() {
  // A copy is returned, so the step stays usable even if its handler installs a new script. With
  // no step left PeekStep throws before next_ moves.
  Step step = PeekStep();
  ++next_;
  return step;
}

HeadlessFrontEnd& Headless() {
  static HeadlessFrontEnd front_end;
  return front_end;
}

}  // namespace platform::widgets
