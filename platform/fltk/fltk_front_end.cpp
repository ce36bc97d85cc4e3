// FLTK forms and controls behind the abstract widgets: a fixed-size modal window laid out in
// client pixels, filtered inputs, buttons, popup menus and a one-button message box.
#include "platform/fltk/fltk_front_end.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Menu_Button.H>
#include <FL/Fl_Menu_Item.H>
#include <FL/Fl_Return_Button.H>
#include <FL/fl_draw.H>
#include <FL/fl_utf8.h>
#include <FL/x.H>
#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "platform/widgets.h"

namespace platform::fltk {

namespace widgets = platform::widgets;

namespace {

Fl_Font ToFlFont(const widgets::Font& font) {
  // The dialog fonts are sans-serif; FLTK's Helvetica face is the one that matches.
  return font.bold ? FL_HELVETICA_BOLD : FL_HELVETICA;
}

Fl_Fontsize ToFlSize(const widgets::Font& font) {
  return static_cast<Fl_Fontsize>(std::abs(font.height));
}

Fl_Color ToFlColour(widgets::Colour c) {
  return fl_rgb_color(static_cast<uchar>(c & 0xFF), static_cast<uchar>((c >> 8) & 0xFF),
                      static_cast<uchar>((c >> 16) & 0xFF));
}

std::string EncodeUtf8(char32_t c) {
  char buffer[8] = {};
  const unsigned n = fl_utf8encode(static_cast<unsigned>(c), buffer);
  return std::string(buffer, n);
}

class FltkForm;

class FltkEdit;

// An input whose typed characters pass the edit's key filter.
class FilteredInput : public Fl_Input {
 public:
  FilteredInput(FltkEdit& owner, widgets::Rect r)
      : Fl_Input(r.left, r.top, r.width, r.height), owner_(owner) {}
  int handle(int event) override;

 private:
  FltkEdit& owner_;
};

class FltkEdit : public widgets::Edit {
 public:
  FltkEdit(std::string name, widgets::Rect bounds, int tab_order, const widgets::Font& font)
      : Edit(std::move(name), bounds, tab_order), input_(new FilteredInput(*this, bounds)) {
    input_->textfont(ToFlFont(font));
    input_->textsize(ToFlSize(font));
    input_->textcolor(ToFlColour(colour_));
    input_->when(FL_WHEN_CHANGED);
    input_->callback([](Fl_Widget*, void* self) { static_cast<FltkEdit*>(self)->NotifyChange(); },
                     this);
  }

  FilteredInput* Widget() const { return input_; }

  std::string Text() const override { return input_->value(); }
  void SetText(const std::string& text) override {
    if (text == input_->value()) return;
    input_->value(text.c_str());
    NotifyChange();
  }
  widgets::Colour FontColour() const override { return colour_; }
  void SetFontColour(widgets::Colour colour) override {
    colour_ = colour;
    input_->textcolor(ToFlColour(colour));
    input_->redraw();
  }
  void SetBounds(widgets::Rect r) override {
    Control::SetBounds(r);
    input_->resize(r.left, r.top, r.width, r.height);
  }
  void SetFocus() override { input_->take_focus(); }
  void Repaint() override { input_->redraw(); }

 private:
  FilteredInput* input_;  // owned by the form's window
  widgets::Colour colour_ = widgets::kBlack;
};

int FilteredInput::handle(int event) {
  switch (event) {
    case FL_KEYBOARD: {
      const int key = Fl::event_key();
      // Editing and moving keys type no character and are not filtered.
      if (key == FL_Delete || key == FL_Tab) return Fl_Input::handle(event);
      char32_t typed = 0;
      if (key == FL_BackSpace) {
        typed = widgets::kBackspaceChar;
      } else if (Fl::event_length() > 0) {
        int length = 0;
        const char* text = Fl::event_text();
        typed = fl_utf8decode(text, text + Fl::event_length(), &length);
      } else {
        return Fl_Input::handle(event);
      }
      const char32_t accepted = owner_.FilterKey(typed);
      if (accepted == 0) return 1;
      if (accepted == typed) return Fl_Input::handle(event);
      if (accepted == widgets::kBackspaceChar) {
        if (position() == mark()) position(position() - 1, position());
        cut();
        return 1;
      }
      if (accepted < 0x20) return 1;  // a control character types nothing
      const std::string text = EncodeUtf8(accepted);
      replace(position(), mark(), text.c_str(), static_cast<int>(text.size()));
      return 1;
    }
    case FL_PASTE:
      return 1;  // pasted text would pass no key filter; it is refused as typed keys would be
    case FL_DND_ENTER:
    case FL_DND_DRAG:
    case FL_DND_RELEASE:
      return 0;
    case FL_FOCUS:
      // The control rewrites its text first, so that a focus from Tab selects the new text.
      owner_.NotifyEnter();
      return Fl_Input::handle(event);
    case FL_UNFOCUS: {
      const int used = Fl_Input::handle(event);
      owner_.NotifyExit();
      return used;
    }
    default:
      return Fl_Input::handle(event);
  }
}

// A push button that also answers Enter while it has the focus, as dialog buttons do.
class DialogButton : public Fl_Button {
 public:
  explicit DialogButton(widgets::Rect r) : Fl_Button(r.left, r.top, r.width, r.height) {}
  int handle(int event) override {
    if (event == FL_KEYBOARD && Fl::focus() == this &&
        (Fl::event_key() == FL_Enter || Fl::event_key() == FL_KP_Enter)) {
      do_callback();
      return 1;
    }
    return Fl_Button::handle(event);
  }
};

class FltkButton : public widgets::Button {
 public:
  FltkButton(std::string name, widgets::Rect bounds, int tab_order, std::string caption,
             widgets::Font font)
      : Button(std::move(name), bounds, tab_order, std::move(caption), std::move(font)),
        button_(new DialogButton(bounds)) {
    button_->copy_label(Caption().c_str());
    button_->labelfont(ToFlFont(CaptionFont()));
    button_->labelsize(ToFlSize(CaptionFont()));
    button_->callback([](Fl_Widget*, void* self) { static_cast<FltkButton*>(self)->NotifyClick(); },
                      this);
  }
  DialogButton* Widget() const { return button_; }
  void SetBounds(widgets::Rect r) override {
    Control::SetBounds(r);
    button_->resize(r.left, r.top, r.width, r.height);
  }
  void SetFocus() override { button_->take_focus(); }
  void Repaint() override { button_->redraw(); }

 private:
  DialogButton* button_;  // owned by the form's window
};

class FltkMenu : public widgets::PopupMenu {
 public:
  FltkMenu(FltkForm& form, std::string name) : PopupMenu(std::move(name)), form_(form) {}
  void Popup(widgets::Point screen) override;

 private:
  FltkForm& form_;
};

// The form's window: fixed size, right click opens the form's menu outside the edits.
class DialogWindow : public Fl_Double_Window {
 public:
  DialogWindow(FltkForm& form, int w, int h) : Fl_Double_Window(w, h), form_(form) {}
  int handle(int event) override;

 private:
  FltkForm& form_;
};

class FltkForm : public widgets::Form {
 public:
  explicit FltkForm(const widgets::FormStyle& style) : style_(style) {
    Fl_Group::current(nullptr);  // a top-level window
    window_ = std::make_unique<DialogWindow>(*this, style.client_width, style.client_height);
    window_->end();
    window_->copy_label(style.caption.c_str());
    window_->size_range(style.client_width, style.client_height, style.client_width,
                        style.client_height);
    window_->set_modal();
    window_->callback(
        [](Fl_Widget*, void* self) {
          // Escape does not close the dialog; the window frame's close button cancels it.
          if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape) return;
          static_cast<FltkForm*>(self)->Close(widgets::ModalResult::Cancel);
        },
        this);
    // Positions pulled-down menus in this window's coordinates; never shown.
    menu_anchor_ = new Fl_Menu_Button(0, 0, 1, 1);
    menu_anchor_->textfont(ToFlFont(style.font));
    menu_anchor_->textsize(ToFlSize(style.font));
    menu_anchor_->hide();
    window_->add(menu_anchor_);
  }

  widgets::Edit& AddEdit(std::string name, widgets::Rect bounds, int tab_order) override {
    Fl_Group::current(nullptr);  // the window takes the widget in tab order, below
    auto edit = std::make_unique<FltkEdit>(std::move(name), bounds, tab_order, style_.font);
    Insert(edit->Widget(), tab_order);
    return Keep(std::move(edit));
  }
  widgets::Button& AddButton(std::string name, widgets::Rect bounds, int tab_order,
                             std::string caption, widgets::Font font) override {
    Fl_Group::current(nullptr);
    auto button = std::make_unique<FltkButton>(std::move(name), bounds, tab_order,
                                               std::move(caption), std::move(font));
    Insert(button->Widget(), tab_order);
    return Keep(std::move(button));
  }
  widgets::PopupMenu& AddPopupMenu(std::string name,
                                   std::vector<widgets::MenuItem> items) override {
    auto menu = std::make_unique<FltkMenu>(*this, std::move(name));
    menu->Items() = std::move(items);
    menus_.push_back(std::move(menu));
    return *menus_.back();
  }
  void SetContextMenu(widgets::PopupMenu* menu) override { context_menu_ = menu; }
  widgets::PopupMenu* ContextMenu() const { return context_menu_; }

  std::string Caption() const override { return window_->label() ? window_->label() : ""; }
  void SetCaption(const std::string& caption) override { window_->copy_label(caption.c_str()); }
  widgets::Point ClientToScreen(widgets::Point client) const override {
    return {window_->x_root() + client.x, window_->y_root() + client.y};
  }
  widgets::Point ScreenToClient(widgets::Point screen) const {
    return {screen.x - window_->x_root(), screen.y - window_->y_root()};
  }
  DialogWindow& Window() const { return *window_; }
  Fl_Menu_Button* MenuAnchor() const { return menu_anchor_; }
  Fl_Font FormFont() const { return ToFlFont(style_.font); }
  Fl_Fontsize FormFontSize() const { return ToFlSize(style_.font); }

  widgets::ModalResult ShowModal() override {
    int sx = 0, sy = 0, sw = 0, sh = 0;
    Fl::screen_work_area(sx, sy, sw, sh);
    window_->position(sx + (sw - window_->w()) / 2, sy + (sh - window_->h()) / 2);
    result_ = widgets::ModalResult::Cancel;
    window_->show();
    if (first_ != nullptr) first_->take_focus();
    while (window_->shown()) Fl::wait();
    Fl::flush();
    return result_;
  }
  void Close(widgets::ModalResult result) override {
    if (!window_->shown()) return;
    result_ = result;
    window_->hide();
  }
  void ShowMessage(widgets::MessageKind kind, const std::string& text) override;

 private:
  template <class T>
  T& Keep(std::unique_ptr<T> control) {
    T& ref = *control;
    controls_.push_back(std::move(control));
    return ref;
  }

  // Keyboard navigation follows the order of the window's children: keep it the tab order.
  void Insert(Fl_Widget* widget, int tab_order) {
    auto at = std::find_if(order_.begin(), order_.end(),
                           [&](const auto& entry) { return entry.first > tab_order; });
    if (at == order_.end()) {
      window_->add(widget);
    } else {
      window_->insert(*widget, at->second);
    }
    order_.insert(at, {tab_order, widget});
    first_ = order_.front().second;
  }

  widgets::FormStyle style_;
  std::vector<std::unique_ptr<widgets::Control>> controls_;
  std::vector<std::unique_ptr<widgets::PopupMenu>> menus_;
  // Declared after the controls: the window and its widgets go first.
  std::unique_ptr<DialogWindow> window_;
  Fl_Menu_Button* menu_anchor_ = nullptr;
  std::vector<std::pair<int, Fl_Widget*>> order_;
  Fl_Widget* first_ = nullptr;
  widgets::PopupMenu* context_menu_ = nullptr;
  widgets::ModalResult result_ = widgets::ModalResult::Cancel;
};

int DialogWindow::handle(int event) {
  if (event == FL_PUSH && Fl::event_button() == FL_RIGHT_MOUSE && form_.ContextMenu()) {
    for (int i = 0; i < children(); ++i) {
      Fl_Widget* c = child(i);
      // An edit keeps its own right click.
      if (c->visible() && dynamic_cast<Fl_Input*>(c) && Fl::event_inside(c)) {
        return Fl_Double_Window::handle(event);
      }
    }
    form_.ContextMenu()->Popup(form_.ClientToScreen({Fl::event_x(), Fl::event_y()}));
    return 1;
  }
  return Fl_Double_Window::handle(event);
}

void FltkMenu::Popup(widgets::Point screen) {
  std::vector<Fl_Menu_Item> table(Items().size() + 1);  // zeroed; the last one ends the menu
  for (std::size_t i = 0; i < Items().size(); ++i) {
    table[i].label(Items()[i].caption.c_str());
    table[i].labelfont(form_.FormFont());
    table[i].labelsize(form_.FormFontSize());
  }
  const widgets::Point at = form_.ScreenToClient(screen);
  // A zero-sized rectangle at the point: the menu opens with its corner there.
  const Fl_Menu_Item* picked =
      table.front().pulldown(at.x, at.y, 0, 0, nullptr, form_.MenuAnchor());
  if (picked != nullptr) NotifyPick(static_cast<std::size_t>(picked - table.data()));
}

void FltkForm::ShowMessage(widgets::MessageKind kind, const std::string& text) {
  const char* mark = "!";
  switch (kind) {
    case widgets::MessageKind::Warning:
      mark = "!";
      break;
  }
  fl_font(FormFont(), FormFontSize());
  int tw = 0, th = 0;
  fl_measure(text.c_str(), tw, th, 0);
  const int w = std::max(200, tw + 80);
  const int h = std::max(40, th) + 60;
  Fl_Group::current(nullptr);  // a window of its own, not a child of a group being built
  Fl_Window box(w, h);
  box.copy_label(Caption().c_str());
  box.set_modal();
  Fl_Box icon(10, 10, 40, 40, mark);
  icon.box(FL_THIN_UP_BOX);
  icon.labelfont(FL_TIMES_BOLD);
  icon.labelsize(34);
  icon.labelcolor(FL_BLUE);
  Fl_Box message(60, 10, w - 70, h - 55);
  message.copy_label(text.c_str());
  message.labelfont(FormFont());
  message.labelsize(FormFontSize());
  message.align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE | FL_ALIGN_WRAP);
  Fl_Return_Button ok((w - 75) / 2, h - 35, 75, 25, "OK");
  ok.labelfont(FormFont());
  ok.labelsize(FormFontSize());
  ok.callback([](Fl_Widget* b, void*) { b->window()->hide(); });
  box.end();
  box.position(window_->x_root() + (window_->w() - w) / 2,
               window_->y_root() + (window_->h() - h) / 2);
  box.show();
  ok.take_focus();
  while (box.shown()) Fl::wait();
}

class FltkFrontEnd : public widgets::FrontEnd {
 public:
  std::string_view Name() const override { return kFrontEndName; }
  std::unique_ptr<widgets::Form> CreateForm(const widgets::FormStyle& style,
                                            WindowHandle /*owner*/) override {
    // The host's window handle names no X window here: our forms are plain top-level windows.
    if (!DisplayAvailable()) throw std::runtime_error("fltk front end: no X display");
    return std::make_unique<FltkForm>(style);
  }
};

std::unique_ptr<widgets::FrontEnd> MakeFltkFrontEnd() {
  return std::make_unique<FltkFrontEnd>();
}

[[maybe_unused]] const bool registered = (RegisterFltkFrontEnd(), true);

}  // namespace

void RegisterFltkFrontEnd() {
  widgets::RegisterFrontEnd(kFrontEndName, &MakeFltkFrontEnd);
}

bool DisplayAvailable() {
  if (fl_display != nullptr) return true;
  const char* name = std::getenv("DISPLAY");
  if (name == nullptr || *name == '\0') return false;
  // A busy X server (Xvfb on a loaded machine) now and then refuses a connection; the toolkit
  // would end the process on that, so the display is opened here, with a few retries.
  for (int attempt = 0; attempt < 20; ++attempt) {
    if (Display* display = XOpenDisplay(nullptr)) {
      fl_open_display(display);
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

}  // namespace platform::fltk
