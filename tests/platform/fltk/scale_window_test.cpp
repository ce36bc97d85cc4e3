// The scale dialog in a real FLTK window under X: xdotool plays the user from a thread while
// the dialog runs on the main thread, which also samples the windows for the test to look at.
#include <FL/Fl.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Window.H>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/scale_dialog.h"
#include "platform/fltk/fltk_front_end.h"
#include "platform/widgets.h"

// The font library keeps caches that it never frees; in a sanitizer build they are not ours to
// report.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}

namespace {

namespace widgets = platform::widgets;
using namespace std::chrono_literals;

// What a shown window looks like at one moment, in screen pixels.
struct WindowShot {
  std::string label;
  int x = 0, y = 0, w = 0, h = 0;
  std::vector<std::string> child_labels;
  std::vector<std::string> input_values;  // the inputs in child order
  std::vector<Fl_Color> input_colours;
};

// Samples the shown windows from the FLTK loop and lets the driving thread wait on them. When
// the driver gives up, every window is hidden, so that the dialog ends instead of hanging.
class WindowProbe {
 public:
  WindowProbe() { Fl::add_timeout(kPeriod, &WindowProbe::Tick, this); }
  ~WindowProbe() { Fl::remove_timeout(&WindowProbe::Tick, this); }

  std::vector<WindowShot> Shots() const {
    std::lock_guard lock(mutex_);
    return shots_;
  }

  // Waits until some window satisfies the predicate; the matching window, or none on timeout.
  std::optional<WindowShot> WaitFor(const std::function<bool(const WindowShot&)>& match,
                                    std::chrono::milliseconds timeout = 5s) const {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
      for (const WindowShot& shot : Shots()) {
        if (match(shot)) return shot;
      }
      std::this_thread::sleep_for(10ms);
    }
    return std::nullopt;
  }

  void GiveUp() { give_up_ = true; }

 private:
  static constexpr double kPeriod = 0.01;

  static void Tick(void* self) {
    auto* probe = static_cast<WindowProbe*>(self);
    std::vector<Fl_Window*> windows;
    for (Fl_Window* w = Fl::first_window(); w != nullptr; w = Fl::next_window(w)) {
      windows.push_back(w);
    }
    std::vector<WindowShot> shots;
    for (Fl_Window* w : windows) {
      if (probe->give_up_) {
        w->hide();  // a hidden window leaves the list: not walked while hiding
        continue;
      }
      WindowShot shot;
      shot.label = w->label() ? w->label() : "";
      shot.x = w->x_root();
      shot.y = w->y_root();
      shot.w = w->w();
      shot.h = w->h();
      for (int i = 0; i < w->children(); ++i) {
        const Fl_Widget* c = w->child(i);
        if (!c->visible()) continue;
        if (const auto* input = dynamic_cast<const Fl_Input*>(c)) {
          shot.input_values.emplace_back(input->value());
          shot.input_colours.push_back(input->textcolor());
        } else if (c->label() != nullptr) {
          shot.child_labels.emplace_back(c->label());
        }
      }
      shots.push_back(std::move(shot));
    }
    {
      std::lock_guard lock(probe->mutex_);
      probe->shots_ = std::move(shots);
    }
    Fl::repeat_timeout(kPeriod, &WindowProbe::Tick, self);
  }

  mutable std::mutex mutex_;
  std::vector<WindowShot> shots_;
  std::atomic<bool> give_up_ = false;
};

// A busy X server now and then refuses a connection; xdotool then does nothing and fails, and
// the command is tried again.
void Xdo(const std::string& arguments) {
  const std::string command = "xdotool " + arguments + " >/dev/null 2>&1";
  int status = 0;
  for (int attempt = 0; attempt < 10; ++attempt) {
    status = std::system(command.c_str());
    if (status == 0) return;
    std::this_thread::sleep_for(50ms);
  }
  FAIL() << command << " failed with " << status;
}

// Left click at a client point of a window.
void ClickAt(const WindowShot& window, int x, int y) {
  Xdo("mousemove --sync " + std::to_string(window.x + x) + " " + std::to_string(window.y + y) +
      " click 1");
}

// Centre of a control of the dialog's resource.
int MidX(const widgets::Rect& r) {
  return r.left + r.width / 2;
}
int MidY(const widgets::Rect& r) {
  return r.top + r.height / 2;
}

bool HasLabel(const WindowShot& shot, const std::string& label) {
  for (const std::string& l : shot.child_labels) {
    if (l == label) return true;
  }
  return false;
}

class ScaleWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!platform::fltk::DisplayAvailable()) {
      GTEST_SKIP() << "no X display (scripts/test.sh starts Xvfb)";
    }
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xdotool";
    ASSERT_TRUE(widgets::SelectFrontEnd(platform::fltk::kFrontEndName));
  }
  void TearDown() override { widgets::SelectFrontEnd("headless"); }

  static void GiveUpNow(void* probe) { static_cast<WindowProbe*>(probe)->GiveUp(); }

  // Runs the dialog on this thread while `user` drives it from another one.
  core::TInputScale Run(const std::string& designation,
                        const std::function<void(WindowProbe&)>& user) {
    WindowProbe probe;
    std::thread driver([&] {
      user(probe);
      if (::testing::Test::HasFailure()) probe.GiveUp();
    });
    // The last guard against a dialog that nobody closes.
    Fl::add_timeout(30.0, &GiveUpNow, &probe);
    core::TInputScale scale(designation);
    Fl::remove_timeout(&GiveUpNow, &probe);
    driver.join();
    return scale;
  }
};

using R = core::ScaleFormResource;

const std::function<bool(const WindowShot&)> IsDialog(const std::string& caption) {
  return [caption](const WindowShot& s) { return s.label == caption; };
}

TEST_F(ScaleWindow, PresetThroughTheMenuAndOk) {
  std::optional<WindowShot> shown, menu;
  const core::TInputScale scale = Run("A", [&](WindowProbe& probe) {
    const auto dialog = probe.WaitFor(IsDialog("Масштаб для A-A"));
    ASSERT_TRUE(dialog) << "the dialog window did not show";
    shown = dialog;
    EXPECT_EQ(dialog->w, R::kClientWidth);
    EXPECT_EQ(dialog->h, R::kClientHeight);
    ClickAt(*dialog, MidX(R::kBtnScale), MidY(R::kBtnScale));
    menu = probe.WaitFor([](const WindowShot& s) { return s.label.empty() && s.h > 100; });
    ASSERT_TRUE(menu) << "the preset menu did not open";
    // "1:2.5" is the eleventh item.
    Xdo("key --delay 20 Down Down Down Down Down Down Down Down Down Down Down Return");
    ASSERT_TRUE(probe.WaitFor([](const WindowShot& s) {
      return s.input_values == std::vector<std::string>{"1", "2.5"};
    })) << "the preset did not reach the fields";
    const auto now = probe.WaitFor(IsDialog("Масштаб для A-A"));
    ASSERT_TRUE(now);
    ClickAt(*now, MidX(R::kButton1), MidY(R::kButton1));
  });
  EXPECT_EQ(scale.ScaleText, "1:2.5");
  EXPECT_DOUBLE_EQ(scale.Scale(), 0.4);
  // The menu opened with its corner at the button's lower left corner.
  ASSERT_TRUE(menu && shown);
  EXPECT_EQ(menu->x, shown->x + R::kBtnScale.left);
  EXPECT_EQ(menu->y, shown->y + R::kBtnScale.top + R::kBtnScale.height);
}

TEST_F(ScaleWindow, InvalidValueShowsTheWarningAndKeepsTheDialog) {
  const core::TInputScale scale = Run("A", [&](WindowProbe& probe) {
    auto dialog = probe.WaitFor(IsDialog("Масштаб для A-A"));
    ASSERT_TRUE(dialog) << "the dialog window did not show";
    ClickAt(*dialog, R::kNumEdit1.left + R::kNumEdit1.width - 4, MidY(R::kNumEdit1));
    Xdo("key --delay 20 BackSpace 0");
    const auto red = probe.WaitFor([](const WindowShot& s) {
      return s.input_values.size() == 2 && s.input_values[0] == "0" &&
             s.input_colours[0] == fl_rgb_color(255, 0, 0);
    });
    ASSERT_TRUE(red) << "0 did not show in red";
    ClickAt(*dialog, MidX(R::kButton1), MidY(R::kButton1));
    const auto warning = probe.WaitFor(
        [](const WindowShot& s) { return HasLabel(s, "Неверное значение масштаба !"); });
    ASSERT_TRUE(warning) << "no warning box";
    EXPECT_TRUE(HasLabel(*warning, "OK"));
    ClickAt(*warning, warning->w / 2, warning->h - 22);
    ASSERT_TRUE(probe.WaitFor(
                    [](const WindowShot& s) { return HasLabel(s, "Неверное значение масштаба !"); },
                    300ms) == std::nullopt)
        << "the warning stayed";
    dialog = probe.WaitFor(IsDialog("Масштаб для A-A"));
    ASSERT_TRUE(dialog) << "the dialog closed on an invalid value";
    ClickAt(*dialog, R::kNumEdit1.left + R::kNumEdit1.width - 4, MidY(R::kNumEdit1));
    // A typed comma becomes a point.
    Xdo("key --delay 20 BackSpace 2 comma 5");
    ASSERT_TRUE(probe.WaitFor([](const WindowShot& s) {
      return s.input_values.size() == 2 && s.input_values[0] == "2.5";
    })) << "2,5 was not typed as 2.5";
    ClickAt(*dialog, MidX(R::kButton1), MidY(R::kButton1));
  });
  EXPECT_EQ(scale.ScaleText, "2.5:1");
  EXPECT_DOUBLE_EQ(scale.Scale(), 2.5);
}

}  // namespace
