// The scale dialog: the numeric field's rules, the form's handlers and the modal question.
#include "core/scale_dialog.h"

#include <cmath>
#include <cstdio>

#include "core/dictionary.h"
#include "core/text.h"
#include "host/api.h"

namespace core {

// ---- TNumEdit --------------------------------------------------------------------------------

TNumEdit::TNumEdit(widgets::Edit& control) : control_(control) {
  SavedColour_ = control_.FontColour();
  // The handlers capture this, so the object must stay at one address while the control can call
  // them. The form therefore keeps each TNumEdit behind a unique_ptr.
  control_.OnKeyPress([this](char32_t key) { return KeyPress(key); });
  control_.OnChange([this] { Change(); });
  control_.OnEnter([this] { Enter(); });
  control_.SetText("0.00");
  widgets::Rect bounds = control_.Bounds();
  bounds.width = 55;
  control_.SetBounds(bounds);
}

// The text is the source and Value_ a copy of it, refreshed here on each call. Code that needs
// what the user has typed must call this and not read Value_.
long double TNumEdit::Value() {
  Value_ = TextToFloat(control_.Text());
  return Value_;
}

void TNumEdit::SetValue(long double x) {
  const long double v = Clamp(x);
  // The comparison is with the cached number after clamping, so an unchanged value leaves the
  // text, and the way it is written, untouched.
  if (v == Value_) return;
  Value_ = v;
  control_.SetText(FormatNum(v));
  control_.Repaint();
}

void TNumEdit::SetMinValue(long double x) {
  if (x == MinValue_) return;
  MinValue_ = x;
  // Passing the cached value back through SetValue clamps it to the moved bound; the text is
  // rewritten only if that changes the number.
  SetValue(Value_);
}

void TNumEdit::SetMaxValue(long double x) {
  if (x == MaxValue_) return;
  MaxValue_ = x;
  SetValue(Value_);
}

void TNumEdit::SetDecimals(int32_t decimals) {
  if (decimals == Decimals_) return;
  Decimals_ = decimals;
  // An integer field shows no decimals, so its text does not depend on this setting and is left
  // alone.
  if (ValueType_ == TNumEditValueType::vtNmFloat) control_.SetText(FormatNum(Value()));
  control_.Repaint();
}

void TNumEdit::SetValueType(TNumEditValueType type) {
  if (type == ValueType_) return;
  ValueType_ = type;
  control_.SetText(TextOfValue());
}

std::string TNumEdit::TextOfValue() {
  const long double v = Value();
  switch (ValueType_) {
    case TNumEditValueType::vtNmInteger: {
      // Rounded half to even, as the class library rounds; "%.0f" has no integer range limit.
      char buffer[512];
      // With the default rounding mode 2.5 gives "2" and 3.5 gives "4". The longest finite double
      // needs 309 digits and a sign, which fits the buffer.
      std::snprintf(buffer, sizeof buffer, "%.0f", std::nearbyint(static_cast<double>(v)));
      return buffer;
    }
    case TNumEditValueType::vtNmFloat:
      return FormatNum(v);
  }
  return FormatNum(v);
}

// Returns the key to let through, or 0 to refuse it. A float field turns a comma into a point
// before testing, so typing 1,5 gives 1.5; this matters because ScaleTextToFloat rejects text with
// a comma. A second point or a second minus is refused.
char32_t TNumEdit::KeyPress(char32_t key) const {
  const std::string text = control_.Text();
  const auto holds = [&text](char c) { return text.find(c) != std::string::npos; };
  const bool digit = key >= U'0' && key <= U'9';
  switch (ValueType_) {
    case TNumEditValueType::vtNmFloat:
      if (key == U',') key = U'.';
      if (key == U'.') return holds('.') ? 0 : key;
      if (key == U'-') return holds('-') ? 0 : key;
      return digit || key == widgets::kBackspaceChar ? key : 0;
    case TNumEditValueType::vtNmInteger:
      if (key == U'-') return holds('-') ? 0 : key;
      return digit || key == widgets::kBackspaceChar ? key : 0;
  }
  return 0;
}

long double TNumEdit::Clamp(long double x) const {
  // Equal bounds mean that no range is set, and every value passes unchanged.
  if (MinValue_ == MaxValue_) return x;
  if (x < MinValue_) return MinValue_;
  if (x > MaxValue_) return MaxValue_;
  return x;
}

std::string TNumEdit::FormatNum(long double v) const {
  const std::string shown =
      FloatTextForDisplay(FloatToTextFmt(/*width=*/20, Decimals_, static_cast<double>(v)));
  // Commas become points here as they do in KeyPress, so text written by the field and text typed
  // into it use the same decimal sign.
  return TrimText(ReplaceAllText(shown, ",", "."));
}

// Marks the field but never corrects the text, so a number can pass through values out of range
// while it is typed. With a lower bound of 0.0001, the "0" that begins "0.5" clamps to 0.0001,
// differs and turns red; the finished 0.5 gets the saved colour back.
void TNumEdit::Change() {
  const long double v = TextToFloat(control_.Text());
  if (Clamp(v) != v) {
    control_.SetFontColour(widgets::kRed);
    Valid_ = 0;
  } else {
    control_.SetFontColour(SavedColour_);
    Valid_ = 1;
  }
}

void TNumEdit::Enter() {
  control_.SetText(TextOfValue());
}

// ---- TScaleForm ------------------------------------------------------------------------------

namespace {

using R = ScaleFormResource;

// The form's font, "MS Sans Serif" of height -11; the ":" caption in bold of height -13.
const widgets::Font kFormFont{};
const widgets::Font kColonFont{"MS Sans Serif", /*height=*/-13, /*bold=*/true};

// The settings both numeric fields get from the resource.
void ApplyFieldResource(TNumEdit& edit) {
  edit.Control().SetFontColour(widgets::kBlack);
  edit.SetMinValue(0.0001L);
  edit.SetMaxValue(10000);
  edit.SetDecimals(3);
  edit.SetValue(1);
  // Set last, so that the field opens with a plain "1" whatever form FormatNum gave the value.
  edit.SetText("1");
}

}  // namespace

TScaleForm::TScaleForm(widgets::FrontEnd& front_end, platform::WindowHandle owner) {
  widgets::FormStyle style;
  style.caption = std::string(R::kCaption);
  style.client_width = R::kClientWidth;
  style.client_height = R::kClientHeight;
  style.font = kFormFont;
  form_ = front_end.CreateForm(style, owner);

  NumEdit1_ =
      std::make_unique<TNumEdit>(form_->AddEdit("NumEdit1", R::kNumEdit1, R::kNumEdit1TabOrder));
  btnScale_ = &form_->AddButton("btnScale", R::kBtnScale, R::kBtnScaleTabOrder, ":", kColonFont);
  NumEdit2_ =
      std::make_unique<TNumEdit>(form_->AddEdit("NumEdit2", R::kNumEdit2, R::kNumEdit2TabOrder));
  Button1_ = &form_->AddButton("Button1", R::kButton1, R::kButton1TabOrder, "OK", kFormFont);
  // A TNumEdit sets its own width on creation; the resource gives the position afterwards.
  NumEdit1_->Control().SetBounds(R::kNumEdit1);
  NumEdit2_->Control().SetBounds(R::kNumEdit2);
  ApplyFieldResource(*NumEdit1_);
  ApplyFieldResource(*NumEdit2_);

  std::vector<widgets::MenuItem> items;
  for (const ScalePreset& preset : kScalePresets) {
    // The click handler stays empty here; FormCreate fills it in once the menu exists, which is
    // why FormCreate is called at the end of the constructor.
    items.push_back({std::string(preset.name), std::string(preset.caption), nullptr});
  }
  ppmScale_ = &form_->AddPopupMenu("ppmScale", std::move(items));
  form_->SetContextMenu(ppmScale_);

  btnScale_->OnClick([this] { btnScaleClick(); });
  Button1_->OnClick([this] { Button1Click(); });
  FormCreate();
}

void TScaleForm::SetDesignation(std::string_view text) {
  const std::string designation = TranslateText(text);
  // The designation appears on both sides of a dash, so A is shown as A-A.
  form_->SetCaption(TranslateText("Масштаб для ") + designation + "-" + designation);
}

// These texts are the answer if the dialog is closed without a confirmed pair. The items are taken
// by reference because the handler must be stored in the menu's own entries, not in copies.
void TScaleForm::FormCreate() {
  NumText_ = "1";
  DenText_ = "1";
  ScaleText_ = "1:1";
  for (widgets::MenuItem& item : ppmScale_->Items()) {
    item.on_click = [this](const widgets::MenuItem& picked) { ppmScalePopup(picked); };
  }
}

void TScaleForm::btnScaleClick() {
  const widgets::Rect b = btnScale_->Bounds();
  // The menu opens at the button's lower left corner; Popup is given screen coordinates, while
  // Bounds is relative to the form.
  ppmScale_->Popup(form_->ClientToScreen({b.left, b.top + b.height}));
}

// A caption such as "1:2.5" is split at the colon into "1" and "2.5"; one without a colon goes
// whole into the first field and empties the second. The number texts of the answer do not change
// until Button1Click accepts them.
void TScaleForm::ppmScalePopup(const widgets::MenuItem& item) {
  ScaleText_ = item.caption;
  const auto colon = item.caption.find(':');
  NumEdit1_->SetText(item.caption.substr(0, colon));
  NumEdit2_->SetText(colon == std::string::npos ? std::string() : item.caption.substr(colon + 1));
}

void TScaleForm::Button1Click() {
  const std::string num = NumEdit1_->Text();
  const std::string den = NumEdit2_->Text();
  double n = 0, d = 0;
  // Both must be numbers of at least the fields' lower bound; an upper bound is not checked.
  const bool accepted = num != "0" && den != "0" && ScaleTextToFloat(num, n) &&
                        ScaleTextToFloat(den, d) &&
                        n >= static_cast<double>(NumEdit1_->MinValue()) &&
                        d >= static_cast<double>(NumEdit2_->MinValue());
  // The lower bound of 0.0001 rules out zero and negative numbers, which keeps the later division
  // by the denominator defined. On refusal the form stays open and the stored pair is unchanged.
  if (!accepted) {
    form_->ShowMessage(widgets::MessageKind::Warning,
                       TranslateText("Неверное значение масштаба !"));
    return;
  }
  // The texts are kept as typed and not reduced, so 2 and 4 give "2:4".
  NumText_ = num;
  DenText_ = den;
  ScaleText_ = num + ":" + den;
  form_->Close(widgets::ModalResult::Ok);
}

// ---- TInputScale -----------------------------------------------------------------------------

bool ScaleTextToFloat(std::string_view text, double& value) {
  // Text with a comma is refused before any parsing, and value is set to 0 so that the caller does
  // not keep an old number.
  if (text.find(',') != std::string_view::npos) {
    value = 0;
    return false;
  }
  return TextToFloatOk(text, value);
}

namespace {

// The application's window handle is the host's main window while the dialog lives, 0 after.
class ApplicationOwner {
 public:
  ApplicationOwner() {
    platform::SetApplicationWindow(static_cast<platform::WindowHandle>(host::GetHWindow()));
  }
  // The handle is set to 0, not back to what it was before, so these objects must not be nested.
  ~ApplicationOwner() { platform::SetApplicationWindow(0); }
  ApplicationOwner(const ApplicationOwner&) = delete;
  ApplicationOwner& operator=(const ApplicationOwner&) = delete;
};

}  // namespace

TInputScale::TInputScale(std::string_view designation)
    : TInputScale(designation, widgets::CurrentFrontEnd()) {}

TInputScale::TInputScale(std::string_view designation, widgets::FrontEnd& front_end) {
  // Declared before the form for two reasons: the form's constructor is given the application
  // window as its owner, and destruction in reverse order keeps that handle set until the form is
  // gone.
  const ApplicationOwner owner;
  TScaleForm form(front_end, platform::ApplicationWindow());
  form.SetDesignation(designation);
  const widgets::ModalResult result = form.ShowModal();
  NumText = form.GetNumText();
  DenText = form.GetDenText();
  // Closed without "OK", the form's scale text may name a preset that was never confirmed; the
  // result is then the last confirmed pair (1:1), in text and number alike.
  ScaleText = result == widgets::ModalResult::Ok ? form.GetScaleText() : NumText + ":" + DenText;
  // The results need no check: each text is either the initial "1" or one that passed this same
  // conversion in Button1Click. The denominator is therefore not zero, and "2:5" gives 0.4.
  ScaleTextToFloat(NumText, NumValue);
  ScaleTextToFloat(DenText, DenValue);
  ScaleValue = NumValue / DenValue;
}

}  // namespace core
