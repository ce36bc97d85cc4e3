// The scale dialog of a new sheet view: TInputScale asks for the scale, TScaleForm is the form
// (two numeric fields joined by a ":" button with the preset menu, and "OK"), TNumEdit its
// numeric field. Built on the toolkit-free widgets of platform/widgets.h.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/app_window.h"
#include "platform/widgets.h"

namespace core {

namespace widgets = platform::widgets;

enum class TNumEditValueType : uint8_t { vtNmFloat, vtNmInteger };

// A numeric edit: filters the typed keys, shows an out-of-range text in red and formats its value
// with Decimals decimals (trailing zeros dropped, a decimal point).
class TNumEdit {
 public:
  // Creation: text "0.00", Value 0, vtNmFloat, 3 decimals, the control's font colour saved,
  // width 55; the control's key, change and enter notifications come here.
  explicit TNumEdit(widgets::Edit& control);
  TNumEdit(const TNumEdit&) = delete;
  TNumEdit& operator=(const TNumEdit&) = delete;

  widgets::Edit& Control() const { return control_; }
  std::string Text() const { return control_.Text(); }
  void SetText(const std::string& text) { control_.SetText(text); }

  // Read: TextToFloat of the text, which is also stored.
  long double Value();
  // Written: clamped; when it differs from the stored value, stored and shown (FormatNum).
  void SetValue(long double x);
  long double MinValue() const { return MinValue_; }
  void SetMinValue(long double x);  // when different: stored, then Value written again
  long double MaxValue() const { return MaxValue_; }
  void SetMaxValue(long double x);
  int32_t Decimals() const { return Decimals_; }
  void SetDecimals(int32_t decimals);
  TNumEditValueType ValueType() const { return ValueType_; }
  void SetValueType(TNumEditValueType type);
  // The validity byte: 1 while the text's number lies within the bounds.
  uint8_t Valid() const { return Valid_; }

  // The key filter: the character to insert in place of key, or 0 to refuse it.
  char32_t KeyPress(char32_t key) const;
  // x within [MinValue, MaxValue]; x itself when the two bounds are equal.
  long double Clamp(long double x) const;
  // FloatToTextFmt(20, Decimals, v), FloatTextForDisplay, "," back to ".", TrimText:
  // 2.5 shows 2.5, 1 shows 1.
  std::string FormatNum(long double v) const;

 private:
  void Change();
  void Enter();
  // The text for the current value as the value type shows it.
  std::string TextOfValue();

  TNumEditValueType ValueType_ = TNumEditValueType::vtNmFloat;
  long double Value_ = 0;
  long double MinValue_ = 0;
  long double MaxValue_ = 0;
  int32_t Decimals_ = 3;
  widgets::Colour SavedColour_ = widgets::kBlack;
  uint8_t Valid_ = 0;
  widgets::Edit& control_;
};

// One item of the preset menu: its name in the form resource and its caption.
struct ScalePreset {
  std::string_view name;
  std::string_view caption;
};

inline constexpr std::array<ScalePreset, 25> kScalePresets = {{
    {"N11001", "1:100"}, {"N1751", "1:75"}, {"N1501", "1:50"},  {"N1401", "1:40"},
    {"N1251", "1:25"},   {"N1201", "1:20"}, {"N1151", "1:15"},  {"N1101", "1:10"},
    {"N151", "1:5"},     {"N141", "1:4"},   {"N1252", "1:2.5"}, {"N121", "1:2"},
    {"N111", "1:1"},     {"N211", "2:1"},   {"N2511", "2.5:1"}, {"N411", "4:1"},
    {"N511", "5:1"},     {"N1011", "10:1"}, {"N1511", "15:1"},  {"N2011", "20:1"},
    {"N2512", "25:1"},   {"N4011", "40:1"}, {"N5011", "50:1"},  {"N7511", "75:1"},
    {"N10011", "100:1"},
}};

// The form resource "TSCALEFORM": client area and control positions in pixels.
struct ScaleFormResource {
  static constexpr int kClientWidth = 144;
  static constexpr int kClientHeight = 68;
  static constexpr widgets::Rect kNumEdit1{3, 9, 55, 21};
  static constexpr widgets::Rect kBtnScale{62, 7, 20, 25};
  static constexpr widgets::Rect kNumEdit2{85, 9, 55, 21};
  static constexpr widgets::Rect kButton1{34, 38, 75, 25};
  static constexpr int kBtnScaleTabOrder = 0;
  static constexpr int kButton1TabOrder = 1;
  static constexpr int kNumEdit1TabOrder = 2;
  static constexpr int kNumEdit2TabOrder = 3;
  static constexpr std::string_view kCaption = "Выберите масштаб";
};

// The scale dialog's form. Made on a front end from its resource, then FormCreate runs.
class TScaleForm {
 public:
  TScaleForm(widgets::FrontEnd& front_end, platform::WindowHandle owner);
  TScaleForm(const TScaleForm&) = delete;
  TScaleForm& operator=(const TScaleForm&) = delete;

  // Caption: TranslateText("Масштаб для ") + TranslateText(text) + "-" + TranslateText(text).
  void SetDesignation(std::string_view text);
  // Shows the form modally; it closes through "OK" with an accepted pair (Ok), or Cancel when
  // the user closes the window frame (the headless front end: a "cancel" step or the script's
  // end).
  widgets::ModalResult ShowModal() { return form_->ShowModal(); }

  const std::string& GetScaleText() const { return ScaleText_; }
  const std::string& GetNumText() const { return NumText_; }
  const std::string& GetDenText() const { return DenText_; }

  // The published handlers.
  void FormCreate();
  void btnScaleClick();
  void ppmScalePopup(const widgets::MenuItem& item);
  void Button1Click();

  widgets::Form& Form() const { return *form_; }
  TNumEdit& NumEdit1() { return *NumEdit1_; }
  TNumEdit& NumEdit2() { return *NumEdit2_; }
  widgets::Button& btnScale() const { return *btnScale_; }
  widgets::Button& Button1() const { return *Button1_; }
  widgets::PopupMenu& ppmScale() const { return *ppmScale_; }

 private:
  std::unique_ptr<TNumEdit> NumEdit1_;
  std::unique_ptr<TNumEdit> NumEdit2_;
  // Declared after the fields that hook its controls: the form and its controls go first.
  std::unique_ptr<widgets::Form> form_;
  widgets::Button* btnScale_ = nullptr;
  widgets::Button* Button1_ = nullptr;
  widgets::PopupMenu* ppmScale_ = nullptr;
  std::string ScaleText_ = "1:1";
  std::string NumText_ = "1";
  std::string DenText_ = "1";
};

// The number of a scale text as the dialog accepts it: the standard real conversion with a
// decimal point (a comma is no number here). False and 0 when the text is none.
bool ScaleTextToFloat(std::string_view text, double& value);

// Asks the user for a scale; all the work is done in the constructor. The designation is a
// section line's designation or, for an end view, the translated view text.
class TInputScale {
 public:
  // On the current front end (platform/widgets.h: CurrentFrontEnd).
  explicit TInputScale(std::string_view designation);
  TInputScale(std::string_view designation, widgets::FrontEnd& front_end);

  double Scale() const { return ScaleValue; }

  std::string ScaleText;  // numerator text ":" denominator text, as confirmed
  std::string NumText;
  std::string DenText;
  double ScaleValue = 1.0;  // NumValue / DenValue
  double NumValue = 1.0;
  double DenValue = 1.0;
};

}  // namespace core
