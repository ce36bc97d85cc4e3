// The scale dialog played headless: preset menu, key filter, red out-of-range text, the OK
// check with its warning, cancel, and the texts through the dictionary.
#include "core/scale_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/dictionary.h"
#include "platform/codepage.h"

namespace {

namespace widgets = platform::widgets;
using core::TInputScale;
using core::TNumEdit;
using core::TNumEditValueType;

// The front end logs a message box as its kind followed by the text. CountLines matches whole
// lines, so the prefix has to be part of this constant.
constexpr const char* kWarning = "message warning: Неверное значение масштаба !";

int CountLines(const std::vector<std::string>& transcript, const std::string& line) {
  return static_cast<int>(std::count(transcript.begin(), transcript.end(), line));
}

TEST(ScaleDialog, PresetMenuHoldsTheTwentyFiveScalesInOrder) {
  const std::vector<std::string> expected = {
      "1:100", "1:75",  "1:50", "1:40", "1:25", "1:20",  "1:15", "1:10", "1:5",
      "1:4",   "1:2.5", "1:2",  "1:1",  "2:1",  "2.5:1", "4:1",  "5:1",  "10:1",
      "15:1",  "20:1",  "25:1", "40:1", "50:1", "75:1",  "100:1"};
  widgets::HeadlessFrontEnd front_end;
  core::TScaleForm form(front_end, /*owner=*/0);
  const auto& items = form.ppmScale().Items();
  // A fatal check, because the loop indexes expected by the menu's own size and would run past its
  // end if the menu were longer.
  ASSERT_EQ(items.size(), expected.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(items[i].caption, expected[i]) << i;
    EXPECT_TRUE(items[i].on_click) << "FormCreate gives every item the popup handler";
  }
  // Scripts can pick an item by this name as well as by its caption. Index 10 is 1:2.5 and index
  // 24 is 100:1.
  EXPECT_EQ(items[10].name, "N1252");
  EXPECT_EQ(items[24].name, "N10011");
}

TEST(ScaleDialog, FormStartsAsItsResourceGivesIt) {
  widgets::HeadlessFrontEnd front_end;
  core::TScaleForm form(front_end, /*owner=*/0);
  EXPECT_EQ(form.Form().Caption(), "Выберите масштаб");
  EXPECT_EQ(form.GetScaleText(), "1:1");
  EXPECT_EQ(form.GetNumText(), "1");
  EXPECT_EQ(form.GetDenText(), "1");
  for (TNumEdit* edit : {&form.NumEdit1(), &form.NumEdit2()}) {
    EXPECT_EQ(edit->Text(), "1");
    EXPECT_EQ(edit->Control().FontColour(), widgets::kBlack);
    EXPECT_EQ(edit->Valid(), 1);
    // The cast drops any extra long double precision, in which 0.0001 need not equal the double
    // literal.
    EXPECT_DOUBLE_EQ(static_cast<double>(edit->MinValue()), 0.0001);
    EXPECT_DOUBLE_EQ(static_cast<double>(edit->MaxValue()), 10000);
    EXPECT_EQ(edit->Decimals(), 3);
  }
  const widgets::Rect e2 = form.NumEdit2().Control().Bounds();
  EXPECT_EQ(e2.left, 85);
  EXPECT_EQ(e2.top, 9);
  EXPECT_EQ(e2.width, 55);
  EXPECT_EQ(e2.height, 21);
  EXPECT_EQ(form.btnScale().Caption(), ":");
  EXPECT_TRUE(form.btnScale().CaptionFont().bold);
  EXPECT_EQ(form.btnScale().CaptionFont().height, -13);
  EXPECT_EQ(form.Button1().Caption(), "OK");
}

TEST(ScaleDialog, ColonButtonOpensTheMenuRightUnderIt) {
  widgets::HeadlessFrontEnd front_end;
  // Each Escape closes the open menu before the next step. No step closes the form, so the dialog
  // is cancelled when the script runs out and the scale stays 1:1.
  front_end.SetScript("click :; key Escape; rclick 5 45; key Escape");
  // The constructor plays the whole dialog, so the script has to be set before it and the
  // transcript is complete right after it.
  const TInputScale scale("A", front_end);
  const auto& log = front_end.Transcript();
  // The button is at 62, 7 and 25 high; the right click opens the menu where it was made.
  EXPECT_EQ(CountLines(log, "popup ppmScale at 62,32"), 1);
  EXPECT_EQ(CountLines(log, "popup ppmScale at 5,45"), 1);
  EXPECT_EQ(scale.ScaleText, "1:1");
}

TEST(ScaleDialog, CaptionDoublesTheDesignation) {
  struct Case {
    const char* designation;
    const char* caption;
  };
  for (const Case& c :
       {Case{"A", "Масштаб для A-A"}, Case{"Вида слева", "Масштаб для Вида слева-Вида слева"}}) {
    widgets::HeadlessFrontEnd front_end;
    front_end.SetScript("click OK");
    const TInputScale scale(c.designation, front_end);
    EXPECT_EQ(front_end.Transcript().front(), std::string("show ") + c.caption);
  }
}

// One script with the state expected after the dialog has closed. A cancelled dialog is expected
// to give 1:1, whatever was typed or picked.
struct RunCase {
  const char* name;
  const char* script;
  const char* scale_text;
  double scale;
  int warnings;
  const char* last;  // the transcript's last line
};
void PrintTo(const RunCase& c, std::ostream* os) {
  *os << c.name;
}

class ScaleDialogRun : public ::testing::TestWithParam<RunCase> {};

TEST_P(ScaleDialogRun, GivesTheConfirmedScale) {
  const RunCase& c = GetParam();
  widgets::HeadlessFrontEnd front_end;
  front_end.SetScript(c.script);
  const TInputScale scale("A", front_end);
  EXPECT_EQ(scale.ScaleText, c.scale_text);
  EXPECT_DOUBLE_EQ(scale.Scale(), c.scale);
  // This relation and the next hold after a cancel too: the number, its two parts and the texts
  // must agree, not just the value that Scale() returns.
  EXPECT_DOUBLE_EQ(scale.ScaleValue, scale.NumValue / scale.DenValue);
  EXPECT_EQ(scale.ScaleText, scale.NumText + ":" + scale.DenText);
  EXPECT_EQ(CountLines(front_end.Transcript(), kWarning), c.warnings);
  EXPECT_EQ(front_end.Transcript().back(), c.last);
  // Leftover steps would mean the form closed earlier than the script intended, for example on an
  // OK that should have been refused.
  EXPECT_EQ(front_end.StepsLeft(), 0u);
  EXPECT_EQ(platform::ApplicationWindow(), 0u) << "the window handle is 0 after the dialog";
}

// Typing after a focus step replaces the field's text, so 2.5 over the initial 1 gives 2.5 and not
// 12.5. OK enforces just the lower bound: 20000 passes although the field's maximum is 10000,
// 0.0001 passes, and 0.00009 is refused. A refused OK warns and leaves the form open; the script
// then runs out, which is why those cases end in "close cancel". WarningKeepsTheFormOpen refuses
// twice, then accepts 3.
INSTANTIATE_TEST_SUITE_P(
    Scripts, ScaleDialogRun,
    ::testing::Values(
        RunCase{"OkWithOneAndOne", "click OK", "1:1", 1.0, 0, "close ok"},
        RunCase{"Preset1to2_5", "click :; click 1:2.5; click OK", "1:2.5", 0.4, 0, "close ok"},
        RunCase{"PresetByItemName", "click btnScale; click N2511; click Button1", "2.5:1", 2.5, 0,
                "close ok"},
        RunCase{"PresetFromContextMenu", "rclick 5 45; click 1:100; click OK", "1:100", 0.01, 0,
                "close ok"},
        RunCase{"KeyboardOnly", "key Enter; click 1:5; key Tab; key Enter", "1:5", 0.2, 0,
                "close ok"},
        RunCase{"TypedDenominator", "focus NumEdit2; type 2.5; click OK", "1:2.5", 0.4, 0,
                "close ok"},
        RunCase{"CommaTypedAsPoint", "focus NumEdit2; type 1,5; click OK", "1:1.5", 1 / 1.5, 0,
                "close ok"},
        RunCase{"AboveMaxIsAccepted", "focus NumEdit1; type 20000; click OK", "20000:1", 20000, 0,
                "close ok"},
        RunCase{"LowerBoundIsAccepted", "focus NumEdit1; type 0.0001; click OK", "0.0001:1", 0.0001,
                0, "close ok"},
        RunCase{"NumeratorZero", "focus NumEdit1; type 0; click OK", "1:1", 1.0, 1, "close cancel"},
        RunCase{"NumeratorZeroPointZero", "focus NumEdit1; type 0.0; click OK", "1:1", 1.0, 1,
                "close cancel"},
        RunCase{"NumeratorDoubleZero", "focus NumEdit1; type 00; click OK", "1:1", 1.0, 1,
                "close cancel"},
        RunCase{"BelowLowerBound", "focus NumEdit2; type 0.00009; click OK", "1:1", 1.0, 1,
                "close cancel"},
        RunCase{"EmptyField", "focus NumEdit2; key Backspace; click OK", "1:1", 1.0, 1,
                "close cancel"},
        RunCase{"MinusAfterDigits", "focus NumEdit1; type 5-; click OK", "1:1", 1.0, 1,
                "close cancel"},
        RunCase{"Negative", "focus NumEdit1; type -5; click OK", "1:1", 1.0, 1, "close cancel"},
        RunCase{"WarningKeepsTheFormOpen",
                "focus NumEdit1; type 0; click OK; click OK; focus NumEdit1; type 3; click OK",
                "3:1", 3.0, 2, "close ok"},
        RunCase{"CancelledPresetIsNotTaken", "click :; click 1:2.5; cancel", "1:1", 1.0, 0,
                "close cancel"},
        RunCase{"EmptyScriptCancels", "", "1:1", 1.0, 0, "close cancel"}),
    [](const ::testing::TestParamInfo<RunCase>& info) { return info.param.name; });

TEST(ScaleDialog, DialogsOfOneRunTakeTheScriptInTurn) {
  widgets::HeadlessFrontEnd front_end;
  // The first dialog stops reading at its OK and the second goes on from the next step. The
  // different presets, 0.5 and 4, show which steps each one took.
  front_end.SetScript("click :; click 1:2; click OK; click :; click 4:1; click OK");
  const TInputScale first("A", front_end);
  const TInputScale second("B", front_end);
  EXPECT_DOUBLE_EQ(first.Scale(), 0.5);
  EXPECT_DOUBLE_EQ(second.Scale(), 4.0);
}

TEST(ScaleDialog, UnknownControlInTheScriptIsAnError) {
  widgets::HeadlessFrontEnd front_end;
  front_end.SetScript("click 1:3");  // no menu is open and there is no such button
  // The script is well formed, so SetScript accepts it; the missing control comes to light when
  // the step is played, and the error leaves through the constructor.
  EXPECT_THROW(TInputScale("A", front_end), std::runtime_error);
  // The window handle has to be cleared on the way out of the exception as well as after a normal
  // close.
  EXPECT_EQ(platform::ApplicationWindow(), 0u);
  // Malformed steps are refused when the script is set, before a dialog exists: an unknown action,
  // an unknown key, a missing coordinate and a missing control name.
  EXPECT_THROW(front_end.SetScript("press OK"), std::invalid_argument);
  EXPECT_THROW(front_end.SetScript("key F13"), std::invalid_argument);
  EXPECT_THROW(front_end.SetScript("rclick 5"), std::invalid_argument);
  EXPECT_THROW(front_end.SetScript("focus"), std::invalid_argument);
}

TEST(ScaleDialog, TextsPassTheDictionary) {
  const auto dir = std::filesystem::path(::testing::TempDir()) / "scale_dialog_dictionary";
  std::filesystem::create_directories(dir);
  const auto path = dir / "Shaft.dic";
  {
    // Binary mode writes the \r\n pairs as they stand on every platform. The enclosing block
    // closes the stream, so the text is on disk before the path goes to DictionaryScope.
    std::ofstream out(path, std::ios::binary);
    out << platform::Utf8ToCp1251(
        "\"масштаб для \"=\"Scale for \"\r\n"
        "\"A\"=\"B\"\r\n"
        "\"Неверное значение масштаба !\"=\"Wrong scale!\"\r\n");
  }
  // Declared before the dialog so that it is in force for the caption and the warning alike.
  core::DictionaryScope dictionary(path.string());
  widgets::HeadlessFrontEnd front_end;
  front_end.SetScript("focus NumEdit1; type 0; click OK");
  const TInputScale scale("A", front_end);
  // The key is written "масштаб для " in lower case yet matches the capitalised caption, so the
  // lookup ignores case. The designation is translated by itself and then doubled: A becomes B,
  // shown as B-B.
  EXPECT_EQ(front_end.Transcript().front(), "show Scale for B-B");
  EXPECT_EQ(CountLines(front_end.Transcript(), "message warning: Wrong scale!"), 1);
}

// ---- TNumEdit ------------------------------------------------------------------------------

// A numeric field set up as the dialog's fields are, on a headless form.
class NumEditFixture : public ::testing::Test {
 protected:
  // The value is set last, so it is clamped against the final bounds and each test starts from an
  // in-range 1.
  NumEditFixture() {
    edit_ = std::make_unique<TNumEdit>(form_->AddEdit("Edit", {3, 9, 55, 21}, /*tab_order=*/0));
    edit_->SetMinValue(0.0001L);
    edit_->SetMaxValue(10000);
    edit_->SetValue(1);
  }
  // The order of these members matters: form_ is created from front_end_, and edit_ works on a
  // control of form_. Destruction runs in reverse, so the edit goes first and the front end last.
  widgets::HeadlessFrontEnd front_end_;
  std::unique_ptr<widgets::Form> form_ = front_end_.CreateForm({}, /*owner=*/0);
  std::unique_ptr<TNumEdit> edit_;
};

TEST(NumEdit, CreationDefaults) {
  widgets::HeadlessFrontEnd front_end;
  auto form = front_end.CreateForm({}, /*owner=*/0);
  const TNumEdit edit(form->AddEdit("Edit", {0, 0, 10, 21}, /*tab_order=*/0));
  EXPECT_EQ(edit.Text(), "0.00");
  EXPECT_EQ(edit.ValueType(), TNumEditValueType::vtNmFloat);
  EXPECT_EQ(edit.Decimals(), 3);
  // The control was asked for with a width of 10; creating a TNumEdit on it sets 55.
  EXPECT_EQ(edit.Control().Bounds().width, 55);
}

TEST_F(NumEditFixture, KeyFilter) {
  struct Case {
    const char* text;
    char32_t key;
    char32_t passed;
  };
  // KeyPress returns the character to insert, or 0 to swallow the key, judged against the text
  // already there. A comma turns into a point, but not if the text has one. A minus passes after a
  // digit too, so "5-" can be typed and is left for the dialog's OK check to refuse.
  const Case float_cases[] = {
      {"1", U'7', U'7'}, {"1", U',', U'.'}, {"1.5", U',', 0},    {"1.5", U'.', 0},
      {"1", U'-', U'-'}, {"-1", U'-', 0},   {"1", U'\b', U'\b'}, {"1", U'e', 0},
      {"1", U' ', 0},    {"1", U'\r', 0},   {"1", U'+', 0},      {"1", U'д', 0},
  };
  for (const Case& c : float_cases) {
    edit_->SetText(c.text);
    EXPECT_EQ(edit_->KeyPress(c.key), c.passed) << c.text << " + " << static_cast<int>(c.key);
  }
  // In integer mode the point and the comma are both swallowed; the rule of a single minus stays.
  edit_->SetValueType(TNumEditValueType::vtNmInteger);
  const Case integer_cases[] = {
      {"1", U'7', U'7'}, {"1", U'.', 0},  {"1", U',', 0},
      {"1", U'-', U'-'}, {"-1", U'-', 0}, {"1", U'\b', U'\b'},
  };
  for (const Case& c : integer_cases) {
    edit_->SetText(c.text);
    EXPECT_EQ(edit_->KeyPress(c.key), c.passed) << c.text << " + " << static_cast<int>(c.key);
  }
}

TEST_F(NumEditFixture, OutOfRangeTextTurnsRed) {
  struct Case {
    const char* text;
    bool red;
  };
  // Both bounds belong to the range: 10000 and 0.0001 stay black, while 0.00009 turns red. Empty
  // text counts as out of range, and "2,5" is accepted with its comma.
  for (const Case& c : {Case{"20000", true}, Case{"10000", false}, Case{"5000", false},
                        Case{"0", true}, Case{"", true}, Case{"0.0001", false},
                        Case{"0.00009", true}, Case{"-3", true}, Case{"2,5", false}}) {
    edit_->SetText(c.text);
    EXPECT_EQ(edit_->Control().FontColour(), c.red ? widgets::kRed : widgets::kBlack) << c.text;
    EXPECT_EQ(edit_->Valid(), c.red ? 0 : 1) << c.text;
  }
}

TEST_F(NumEditFixture, ClampAndValue) {
  EXPECT_EQ(edit_->Clamp(20000), 10000);
  EXPECT_EQ(edit_->Clamp(0), 0.0001L);
  EXPECT_EQ(edit_->Clamp(5), 5);
  // SetValue clamps before it writes the text, so 20000 is stored as 10000. SetText below does no
  // such thing.
  edit_->SetValue(20000);
  EXPECT_EQ(edit_->Text(), "10000");
  edit_->SetValue(2.5);
  EXPECT_EQ(edit_->Text(), "2.5");
  // New bounds clamp the stored value again.
  edit_->SetMinValue(3);
  EXPECT_EQ(edit_->Text(), "3");
  // A value read takes the text, right or wrong.
  edit_->SetText("20000");
  EXPECT_EQ(edit_->Value(), 20000);
  // Equal bounds do not clamp.
  edit_->SetMinValue(10000);
  EXPECT_EQ(edit_->Clamp(-7), -7);
}

TEST_F(NumEditFixture, FormatNumAndTheValueType) {
  struct Case {
    long double value;
    const char* text;
  };
  // At most three decimals are kept and trailing zeros of the fraction are dropped, but those of
  // 100 are not. The lower bound 0.0001 therefore shows as "0".
  for (const Case& c : {Case{2.5L, "2.5"}, Case{1, "1"}, Case{1234.56789L, "1234.568"},
                        Case{0.0001L, "0"}, Case{-2.5L, "-2.5"}, Case{100, "100"}}) {
    EXPECT_EQ(edit_->FormatNum(c.value), c.text);
  }
  edit_->SetDecimals(1);
  EXPECT_EQ(edit_->FormatNum(1234.56789L), "1234.6");
  edit_->SetText("2.5");
  // Changing the type rewrites the text at once: 2.5 becomes 2.
  edit_->SetValueType(TNumEditValueType::vtNmInteger);
  EXPECT_EQ(edit_->Text(), "2") << "rounded half to even";
  // SetText doesn't round even in integer mode, so 3.5 is still there when the type goes back to
  // float.
  edit_->SetText("3.5");
  edit_->SetValueType(TNumEditValueType::vtNmFloat);
  EXPECT_EQ(edit_->Text(), "3.5");
}

TEST_F(NumEditFixture, EnteringRewritesTheTextFromTheValue) {
  edit_->SetText("2.50");
  edit_->Control().SetFocus();
  EXPECT_EQ(edit_->Text(), "2.5");
  edit_->SetText("");
  // Focus has to move to another control first, or the second SetFocus would not be an entry into
  // the field.
  form_->AddButton("Other", {0, 0, 1, 1}, /*tab_order=*/1, "x", {}).SetFocus();
  edit_->Control().SetFocus();
  // Three decimals can't tell 0 from the lower bound 0.0001, so this text doesn't show which of
  // them the empty field was read as.
  EXPECT_EQ(edit_->Text(), "0");
}

}  // namespace
