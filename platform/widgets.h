// The dialog toolkit stand-in: abstract form, edit, button and popup menu controls, message
// boxes, the registry that picks a front end, and the headless front end driven by a script.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app_window.h"

namespace platform::widgets {

// Colours as the dialog resources give them: 0x00BBGGRR, so 255 is pure red.
using Colour = std::uint32_t;
inline constexpr Colour kBlack = 0x000000;
inline constexpr Colour kRed = 0x0000FF;

struct Point {
  int x = 0;
  int y = 0;
};

// Position in the client area of the form, in pixels.
struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// A negative height is the character height in pixels (without internal leading).
struct Font {
  std::string name = "MS Sans Serif";
  int height = -11;
  bool bold = false;
};

// Characters a key filter sees besides printable ones.
inline constexpr char32_t kBackspaceChar = 8;
inline constexpr char32_t kEnterChar = 13;
inline constexpr char32_t kEscapeChar = 27;

enum class ModalResult { Ok, Cancel };
enum class MessageKind { Warning };

class Control {
 public:
  Control(std::string name, Rect bounds, int tab_order)
      : name_(std::move(name)), bounds_(bounds), tab_order_(tab_order) {}
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& Name() const { return name_; }
  int TabOrder() const { return tab_order_; }
  Rect Bounds() const { return bounds_; }
  virtual void SetBounds(Rect bounds) { bounds_ = bounds; }
  virtual void SetFocus() = 0;
  virtual void Repaint() {}

 private:
  std::string name_;
  Rect bounds_;
  int tab_order_;
};

// A one-line edit. Every typed character passes the key filter first; editing keys that type
// no character (arrows, Home, End, Delete) and focus moves (Tab) do not reach it.
class Edit : public Control {
 public:
  // Returns the character to insert in place of `key` (often `key` itself), or 0 to refuse it.
  using KeyFilter = std::function<char32_t(char32_t key)>;

  using Control::Control;

  virtual std::string Text() const = 0;
  // Replaces the text; the change handler runs when the text differs from the old one.
  virtual void SetText(const std::string& text) = 0;
  virtual Colour FontColour() const = 0;
  virtual void SetFontColour(Colour colour) = 0;

  void OnKeyPress(KeyFilter filter) { key_filter_ = std::move(filter); }
  void OnChange(std::function<void()> handler) { on_change_ = std::move(handler); }
  void OnEnter(std::function<void()> handler) { on_enter_ = std::move(handler); }
  void OnExit(std::function<void()> handler) { on_exit_ = std::move(handler); }

  // Front ends report what the user did through these.
  char32_t FilterKey(char32_t key) const { return key_filter_ ? key_filter_(key) : key; }
  void NotifyChange() const {
    if (on_change_) on_change_();
  }
  void NotifyEnter() const {
    if (on_enter_) on_enter_();
  }
  void NotifyExit() const {
    if (on_exit_) on_exit_();
  }

 private:
  KeyFilter key_filter_;
  std::function<void()> on_change_, on_enter_, on_exit_;
};

class Button : public Control {
 public:
  Button(std::string name, Rect bounds, int tab_order, std::string caption, Font font)
      : Control(std::move(name), bounds, tab_order),
        caption_(std::move(caption)),
        font_(std::move(font)) {}

  const std::string& Caption() const { return caption_; }
  const Font& CaptionFont() const { return font_; }
  void OnClick(std::function<void()> handler) { on_click_ = std::move(handler); }
  void NotifyClick() const {
    if (on_click_) on_click_();
  }

 private:
  std::string caption_;
  Font font_;
  std::function<void()> on_click_;
};

struct MenuItem {
  std::string name;
  std::string caption;
  std::function<void(const MenuItem&)> on_click;
};

class PopupMenu {
 public:
  explicit PopupMenu(std::string name) : name_(std::move(name)) {}
  virtual ~PopupMenu() = default;
  PopupMenu(const PopupMenu&) = delete;
  PopupMenu& operator=(const PopupMenu&) = delete;

  const std::string& Name() const { return name_; }
  std::vector<MenuItem>& Items() { return items_; }
  const std::vector<MenuItem>& Items() const { return items_; }
  // Shows the menu with its top-left corner at a screen point and waits for the user; the
  // chosen item's handler runs after the menu has closed. Nothing runs when it is dismissed.
  virtual void Popup(Point screen) = 0;

  void NotifyPick(std::size_t index) const {
    const MenuItem& item = items_.at(index);
    if (item.on_click) item.on_click(item);
  }

 private:
  std::string name_;
  std::vector<MenuItem> items_;
};

// How a form looks: a fixed dialog border without border icons, centred on the desktop.
struct FormStyle {
  std::string caption;
  int client_width = 0;
  int client_height = 0;
  Font font;
};

// A modal dialog window. Controls are made by the form and live as long as it does.
class Form {
 public:
  virtual ~Form() = default;
  Form() = default;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  virtual Edit& AddEdit(std::string name, Rect bounds, int tab_order) = 0;
  virtual Button& AddButton(std::string name, Rect bounds, int tab_order, std::string caption,
                            Font font) = 0;
  virtual PopupMenu& AddPopupMenu(std::string name, std::vector<MenuItem> items) = 0;
  // The menu a right click on the form opens (its edits keep their own behaviour).
  virtual void SetContextMenu(PopupMenu* menu) = 0;

  virtual std::string Caption() const = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  virtual Point ClientToScreen(Point client) const = 0;

  // Shows the form and runs until Close or until the user closes the window otherwise
  // (Cancel). The first control in tab order has the focus at the start.
  virtual ModalResult ShowModal() = 0;
  virtual void Close(ModalResult result) = 0;
  // A modal message box owned by the form, with a single "OK" button.
  virtual void ShowMessage(MessageKind kind, const std::string& text) = 0;
};

class FrontEnd {
 public:
  virtual ~FrontEnd() = default;
  virtual std::string_view Name() const = 0;
  virtual std::unique_ptr<Form> CreateForm(const FormStyle& style, WindowHandle owner) = 0;
};

// ---- front-end selection -------------------------------------------------------------------

using FrontEndFactory = std::unique_ptr<FrontEnd> (*)();

// A window front end registers itself here when its library is linked in ("fltk").
void RegisterFrontEnd(std::string name, FrontEndFactory factory);
// "headless" and every registered name.
std::vector<std::string> FrontEndNames();
// Makes the named front end current; false (and no change) for an unknown name.
bool SelectFrontEnd(std::string_view name);
// The front end the dialogs use; the headless one unless another was selected.
FrontEnd& CurrentFrontEnd();

// ---- headless front end --------------------------------------------------------------------

// One user action of a script. In text, steps are separated by ";" or line ends:
//   click NAME      a button or edit by name or caption ("OK", ":", "NumEdit1"), or while a
//                   menu is open one of its items by caption or name ("1:2.5", "N1252")
//   rclick [X Y]    a right click on the form at a client point (default 0 0)
//   focus NAME      moves the focus to a control as Tab does (an edit's text gets selected)
//   type TEXT       each character of TEXT typed into the control with the focus
//   key NAME        Enter, Escape, Tab, Space, Backspace, Delete, Left, Right, Home, End
//   cancel          closes the form from its window frame
// A message box is acknowledged at once (its only button is "OK"); a script that runs out
// while a form is shown cancels it. An open menu takes the next step when it is "click" on one
// of its items or "key Escape"; any other step dismisses the menu and then runs as usual.
struct Step {
  enum class Verb { Click, RightClick, Focus, Type, Key, Cancel };
  Verb verb = Verb::Click;
  std::string argument;
};

// Throws std::invalid_argument for an unknown verb, key name or missing argument.
std::vector<Step> ParseScript(std::string_view text);

class HeadlessFrontEnd : public FrontEnd {
 public:
  std::string_view Name() const override { return "headless"; }
  std::unique_ptr<Form> CreateForm(const FormStyle& style, WindowHandle owner) override;

  // The steps still to play; dialogs shown one after another take them in turn.
  void SetScript(std::vector<Step> steps);
  void SetScript(std::string_view text) { SetScript(ParseScript(text)); }
  std::size_t StepsLeft() const;
  // What the user saw, one line per event: "show CAPTION", "popup MENU at X,Y" (client point
  // of the form), "message warning: TEXT", "close ok" or "close cancel".
  const std::vector<std::string>& Transcript() const { return transcript_; }
  void ClearTranscript() { transcript_.clear(); }

  // Used by the headless forms.
  bool HasStep() const;
  const Step& PeekStep() const;
  Step TakeStep();
  void Record(std::string line) { transcript_.push_back(std::move(line)); }

 private:
  std::vector<Step> steps_;
  std::size_t next_ = 0;
  std::vector<std::string> transcript_;
};

// The process-wide headless front end (the default current one).
HeadlessFrontEnd& Headless();

}  // namespace platform::widgets
