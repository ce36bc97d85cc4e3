// The headless front end: forms and controls kept in memory and played by the script's steps,
// with the focus, tab order and edit behaviour of an ordinary dialog.
#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "platform/widgets.h"

namespace platform::widgets {

namespace {

// The desktop a headless form is centred on.
constexpr int kDesktopWidth = 1024;
constexpr int kDesktopHeight = 768;

// The lead byte tells how many continuation bytes follow, and each of them adds six bits. C3 A9
// gives 3, then 3 * 64 + 0x29 = 0xE9.
std::u32string DecodeUtf8(std::string_view s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t cp = c;
    if (c >= 0xF0) {
      extra = 3;
      cp = c & 0x07;
    } else if (c >= 0xE0) {
      extra = 2;
      cp = c & 0x0F;
    } else if (c >= 0xC0) {
      extra = 1;
      cp = c & 0x1F;
    }
    ++i;
    // The test on i stops at the end of the string when a sequence is cut short there.
    for (int k = 0; k < extra && i < s.size(); ++k, ++i) {
      cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
    }
    out.push_back(cp);
  }
  return out;
}

// The reverse of DecodeUtf8: the size of the code point decides between one and four bytes. 0x20AC
// takes the three-byte branch and becomes E2 82 AC.
std::string EncodeUtf8(std::u32string_view s) {
  std::string out;
  for (const char32_t cp : s) {
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

bool Contains(Rect r, Point p) {
  // The right and bottom edges are outside: left 10 with width 20 covers x from 10 to 29, and a
  // rectangle of zero width contains nothing.
  return p.x >= r.left && p.x < r.left + r.width && p.y >= r.top && p.y < r.top + r.height;
}

class HeadlessForm;

// How the focus arrives: from the keyboard an edit's text is selected, from the mouse the
// caret goes to the end.
enum class FocusBy { Keyboard, Mouse };

// An edit held as code points, so that the caret counts characters and not bytes. caret_ and
// anchor_ stay within 0 and the text's length, and both are updated before a change handler runs.
class HeadlessEdit : public Edit {
 public:
  HeadlessEdit(HeadlessForm& form, std::string name, Rect bounds, int tab_order)
      : Edit(std::move(name), bounds, tab_order), form_(form) {}

  std::string Text() const override { return EncodeUtf8(text_); }
  void SetText(const std::string& text) override {
    std::u32string decoded = DecodeUtf8(text);
    // Leaving here without a notification also ends the recursion when a change handler sets the
    // same text again.
    if (decoded == text_) return;
    text_ = std::move(decoded);
    caret_ = anchor_ = text_.size();
    NotifyChange();
  }
  Colour FontColour() const override { return colour_; }
  void SetFontColour(Colour colour) override { colour_ = colour; }
  void SetFocus() override;

  void SelectAll() {
    anchor_ = 0;
    caret_ = text_.size();
  }
  void CaretToEnd() { caret_ = anchor_ = text_.size(); }

  // A typed character, after the key filter.
  void TypeChar(char32_t key) {
    // Backspace, Enter and Escape pass the filter too, and what counts below is the character it
    // returns, not the key pressed.
    const char32_t c = FilterKey(key);
    if (c == 0) return;
    if (c == kBackspaceChar) {
      // A selection is removed as a whole; only without one does Backspace take the character
      // before the caret.
      if (!DeleteSelection() && caret_ > 0) {
        --caret_;
        Erase(caret_, 1);
      }
    } else if (c >= 0x20) {
      // Typing replaces the selection, and DeleteSelection leaves the caret where it began. With
      // "abcd", anchor 1 and caret 3, typing "x" gives "axd" with the caret at 2.
      DeleteSelection();
      text_.insert(caret_, 1, c);
      ++caret_;
      anchor_ = caret_;
    } else {
      return;  // a control character that passed the filter types nothing
    }
    NotifyChange();
  }

  // Editing keys that type no character.
  void EditKey(std::string_view key) {
    if (key == "Delete") {
      // The order of the tests matters: Delete takes the character after the caret only when no
      // selection was removed. At the end of the text nothing changes and no handler runs.
      if (DeleteSelection() || (caret_ < text_.size() && Erase(caret_, 1))) NotifyChange();
      return;
    }
    if (key == "Left" && caret_ > 0) --caret_;
    if (key == "Right" && caret_ < text_.size()) ++caret_;
    if (key == "Home") caret_ = 0;
    if (key == "End") caret_ = text_.size();
    // A move always drops the selection. After SelectAll on "abc" the caret is at 3, so Left puts
    // both ends at 2.
    anchor_ = caret_;
  }

 private:
  bool Erase(std::size_t at, std::size_t n) {
    // Callers make sure that at lies within the text. The result is always true, so that the call
    // can stand in a condition.
    text_.erase(at, n);
    caret_ = anchor_ = at;
    return true;
  }
  bool DeleteSelection() {
    if (anchor_ == caret_) return false;
    const std::size_t from = std::min(anchor_, caret_);
    return Erase(from, std::max(anchor_, caret_) - from);
  }

  // The form owns its controls, so this reference stays valid as long as the control does.
  HeadlessForm& form_;
  std::u32string text_;
  std::size_t caret_ = 0;   // insertion point
  std::size_t anchor_ = 0;  // other end of the selection; equal to caret_ when none
  Colour colour_ = kBlack;
};

class HeadlessButton : public Button {
 public:
  HeadlessButton(HeadlessForm& form, std::string name, Rect bounds, int tab_order,
                 std::string caption, Font font)
      : Button(std::move(name), bounds, tab_order, std::move(caption), std::move(font)),
        form_(form) {}
  void SetFocus() override;

 private:
  HeadlessForm& form_;
};

class HeadlessMenu : public PopupMenu {
 public:
  HeadlessMenu(HeadlessForm& form, std::string name) : PopupMenu(std::move(name)), form_(form) {}
  void Popup(Point screen) override;

 private:
  HeadlessForm& form_;
};

// Plays script steps against controls it owns. ShowModal takes steps from the shared front end and
// Run passes them on to the focus, click and key methods, whose handlers may call back into the
// form. Close only clears open_, so the handler that called it finishes before the loop ends.
class HeadlessForm : public Form {
 public:
  HeadlessForm(HeadlessFrontEnd& front_end, const FormStyle& style)
      : front_end_(front_end), style_(style) {}

  Edit& AddEdit(std::string name, Rect bounds, int tab_order) override {
    // Controls are allocated one by one, so the returned reference stays valid when more are
    // added.
    return Keep(std::make_unique<HeadlessEdit>(*this, std::move(name), bounds, tab_order));
  }
  Button& AddButton(std::string name, Rect bounds, int tab_order, std::string caption,
                    Font font) override {
    return Keep(std::make_unique<HeadlessButton>(*this, std::move(name), bounds, tab_order,
                                                 std::move(caption), std::move(font)));
  }
  PopupMenu& AddPopupMenu(std::string name, std::vector<MenuItem> items) override {
    auto menu = std::make_unique<HeadlessMenu>(*this, std::move(name));
    menu->Items() = std::move(items);
    menus_.push_back(std::move(menu));
    return *menus_.back();
  }
  // The form does not take ownership; with null a right click opens nothing.
  void SetContextMenu(PopupMenu* menu) override { context_menu_ = menu; }

  std::string Caption() const override { return style_.caption; }
  void SetCaption(const std::string& caption) override { style_.caption = caption; }
  Point ClientToScreen(Point client) const override {
    const Point origin = Origin();
    return {origin.x + client.x, origin.y + client.y};
  }
  Point ScreenToClient(Point screen) const {
    const Point origin = Origin();
    return {screen.x - origin.x, screen.y - origin.y};
  }

  ModalResult ShowModal() override {
    front_end_.Record("show " + style_.caption);
    open_ = true;
    // Set anew on each showing, so that a form shown again does not return its earlier result.
    result_ = ModalResult::Cancel;
    // Enter handlers run here, before the first step is taken. A form without controls starts with
    // no focus.
    if (Control* first = NextInTabOrder(nullptr)) Focus(*first, FocusBy::Keyboard);
    while (open_) {
      if (!front_end_.HasStep()) {
        Close(ModalResult::Cancel);
        break;
      }
      // A handler run by this step may show another form, which takes the following steps from the
      // same script; this loop goes on with what is left.
      Run(front_end_.TakeStep());
    }
    return result_;
  }
  void Close(ModalResult result) override {
    // Only the first Close counts, so a later one neither changes the result nor records a second
    // line.
    if (!open_) return;
    open_ = false;
    result_ = result;
    front_end_.Record(result == ModalResult::Ok ? "close ok" : "close cancel");
  }
  void ShowMessage(MessageKind kind, const std::string& text) override {
    switch (kind) {
      case MessageKind::Warning:
        front_end_.Record("message warning: " + text);
        break;
    }
  }

  HeadlessFrontEnd& Script() { return front_end_; }

  // Moves the focus and tells the edits concerned: the old one hears of its exit while it still
  // has the focus, the new one of its entry once it has it. Focusing the same control again
  // notifies nobody but still resets the selection or caret.
  void Focus(Control& control, FocusBy how) {
    if (focused_ != &control) {
      if (auto* old = dynamic_cast<HeadlessEdit*>(focused_)) old->NotifyExit();
      focused_ = &control;
      if (auto* edit = dynamic_cast<HeadlessEdit*>(&control)) edit->NotifyEnter();
    }
    // Done after the enter handler, so a text set by that handler is selected as well.
    if (auto* edit = dynamic_cast<HeadlessEdit*>(&control)) {
      if (how == FocusBy::Keyboard) {
        edit->SelectAll();
      } else {
        edit->CaretToEnd();
      }
    }
  }

 private:
  template <class T>
  T& Keep(std::unique_ptr<T> control) {
    // The reference is taken first because control is null after the move.
    T& ref = *control;
    controls_.push_back(std::move(control));
    return ref;
  }

  Point Origin() const {
    // A client area of 400 by 300 has its origin at (1024 - 400) / 2 = 312 and (768 - 300) / 2 =
    // 234.
    return {(kDesktopWidth - style_.client_width) / 2, (kDesktopHeight - style_.client_height) / 2};
  }

  // The control after `from` in tab order, wrapping; the first one for null.
  Control* NextInTabOrder(const Control* from) const {
    std::vector<Control*> order;
    for (const auto& c : controls_) order.push_back(c.get());
    // The stable sort keeps controls with equal tab order in the order they were added.
    std::stable_sort(order.begin(), order.end(), [](const Control* a, const Control* b) {
      return a->TabOrder() < b->TabOrder();
    });
    if (order.empty()) return nullptr;
    const auto at = std::find(order.begin(), order.end(), from);
    // A null or unknown control leads to the first one, as does the last: with orders 0, 1 and 2,
    // the control after 2 is 0. A lone control is followed by itself.
    if (at == order.end() || at + 1 == order.end()) return order.front();
    return *(at + 1);
  }

  Control& Find(const std::string& target) const {
    // All names are tried before any caption, so a control's name wins over an earlier button with
    // the same caption.
    for (const auto& c : controls_) {
      if (c->Name() == target) return *c;
    }
    for (const auto& c : controls_) {
      if (const auto* b = dynamic_cast<const Button*>(c.get()); b && b->Caption() == target) {
        return *c;
      }
    }
    throw std::runtime_error("headless script: no control '" + target + "' on the form '" +
                             style_.caption + "'");
  }

  void Click(Control& control) {
    // The focus moves first, so the exit handler of the edit being left runs before the button's
    // click handler.
    Focus(control, FocusBy::Mouse);
    if (auto* button = dynamic_cast<Button*>(&control)) button->NotifyClick();
  }

  void RightClick(const std::string& argument) {
    Point at;
    if (!argument.empty()) std::sscanf(argument.c_str(), "%d %d", &at.x, &at.y);
    for (const auto& c : controls_) {
      // An edit has its own context behaviour; the form's menu does not open over it.
      if (dynamic_cast<const Edit*>(c.get()) && Contains(c->Bounds(), at)) return;
    }
    // Popup expects a screen point and turns it back into a client point for the transcript: with
    // the origin at 312, 234, the point 10, 20 goes out as 322, 254 and is recorded as 10,20.
    if (context_menu_) context_menu_->Popup(ClientToScreen(at));
  }

  // Sends a character to whatever has the focus. A button answers only to a blank, and without a
  // focus the character is lost.
  void TypeChar(char32_t c) {
    if (auto* edit = dynamic_cast<HeadlessEdit*>(focused_)) {
      edit->TypeChar(c);
    } else if (auto* button = dynamic_cast<Button*>(focused_); button && c == U' ') {
      button->NotifyClick();
    }
  }

  void Key(const std::string& key) {
    auto* edit = dynamic_cast<HeadlessEdit*>(focused_);
    if (key == "Tab") {
      if (Control* next = NextInTabOrder(focused_)) Focus(*next, FocusBy::Keyboard);
    } else if (key == "Enter") {
      // Enter clicks a focused button; in an edit it reaches the key filter as a character, which
      // is how a form can react to it.
      if (auto* button = dynamic_cast<Button*>(focused_)) {
        button->NotifyClick();
      } else {
        TypeChar(kEnterChar);
      }
    } else if (key == "Space") {
      TypeChar(U' ');
    } else if (key == "Escape") {
      TypeChar(kEscapeChar);
    } else if (key == "Backspace") {
      TypeChar(kBackspaceChar);
    } else if (edit) {
      // What remains is Delete, Left, Right, Home and End, which skip the key filter and do
      // nothing on a button.
      edit->EditKey(key);
    }
  }

  void Run(const Step& step) {
    switch (step.verb) {
      case Step::Verb::Click:
        Click(Find(step.argument));
        break;
      case Step::Verb::RightClick:
        RightClick(step.argument);
        break;
      case Step::Verb::Focus:
        Focus(Find(step.argument), FocusBy::Keyboard);
        break;
      case Step::Verb::Type:
        // The focus is looked up for each character, so if a handler moves it halfway, the rest of
        // the text goes to the new control.
        for (const char32_t c : DecodeUtf8(step.argument)) TypeChar(c);
        break;
      case Step::Verb::Key:
        Key(step.argument);
        break;
      case Step::Verb::Cancel:
        Close(ModalResult::Cancel);
        break;
    }
  }

  HeadlessFrontEnd& front_end_;
  FormStyle style_;
  std::vector<std::unique_ptr<Control>> controls_;
  std::vector<std::unique_ptr<PopupMenu>> menus_;
  PopupMenu* context_menu_ = nullptr;
  // Points into controls_ and is null until a control first gets the focus. It is kept when the
  // form closes.
  Control* focused_ = nullptr;
  bool open_ = false;
  ModalResult result_ = ModalResult::Cancel;
};

void HeadlessEdit::SetFocus() {
  form_.Focus(*this, FocusBy::Keyboard);
}
void HeadlessButton::SetFocus() {
  form_.Focus(*this, FocusBy::Keyboard);
}

// Looks at the next step without taking it and uses it up only when it concerns the menu. Any
// other step, even a click that matches no item, stays in the script for the form's loop to play.
void HeadlessMenu::Popup(Point screen) {
  const Point at = form_.ScreenToClient(screen);
  HeadlessFrontEnd& script = form_.Script();
  script.Record("popup " + Name() + " at " + std::to_string(at.x) + "," + std::to_string(at.y));
  if (!script.HasStep()) return;
  const Step& next = script.PeekStep();
  if (next.verb == Step::Verb::Key && next.argument == "Escape") {
    script.TakeStep();
    return;
  }
  if (next.verb != Step::Verb::Click) return;
  for (std::size_t i = 0; i < Items().size(); ++i) {
    if (Items()[i].caption == next.argument || Items()[i].name == next.argument) {
      // The step is taken before the handler runs, so a form shown by the handler starts with the
      // step after it.
      script.TakeStep();
      NotifyPick(i);
      return;
    }
  }
}

}  // namespace

std::unique_ptr<Form> HeadlessFrontEnd::CreateForm(const FormStyle& style, WindowHandle) {
  // The form keeps a reference to this front end, which must outlive it, and its own copy of the
  // style, so SetCaption leaves the caller's unchanged.
  return std::make_unique<HeadlessForm>(*this, style);
}

}  // namespace platform::widgets
