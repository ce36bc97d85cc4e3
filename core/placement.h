// Earlier results and placement: finding and deleting what an earlier run left for the same
// shaft (remembering where it stood), and placing each new result with the cursor or at the
// remembered place. Shared by the section and the end-view generator.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/records.h"
#include "core/section_line.h"
#include "core/settings.h"
#include "core/view_context.h"

namespace core {

// Crossing section lines a section run handles, and earlier results it remembers.
inline constexpr int kMaxSectionLines = 21;

// Where one earlier section stood.
struct TOldResult {
  std::string Name;       // the group name it was found under (at most 255 characters)
  int32_t AttrValue = 0;  // TShaftParam.Id + line index
  double X = 0.0;         // see InOwnView
  double Y = 0.0;
  // 1: it had a sheet view of its own and X, Y are that view's origin on the sheet; 0: it lay in
  // the shaft's view and X, Y are the centre of its vertical axis line, shaft coordinates.
  uint8_t InOwnView = 0;
  // The slot describes an earlier result. A slot never filled moves nothing: its zero value
  // could otherwise match the new result of a shaft whose identifier plus line index is 0.
  bool Remembered = false;
};
using TOldResults = std::array<TOldResult, kMaxSectionLines>;

// Where the earlier end view of the running side stood (a run fills only its own side).
struct TRememberedView {
  std::string NameLeft;
  std::string NameRight;
  int32_t AttrValueLeft = 0;   // TShaftParam.Id - 1
  int32_t AttrValueRight = 0;  // TShaftParam.Id - 2
  double XLeft = 0.0;
  double YLeft = 0.0;
  double XRight = 0.0;
  double YRight = 0.0;
  uint8_t InOwnView = 0;  // shared by both sides, as InOwnView of TOldResult
  // The side's earlier view was found; without it nothing is moved (see TOldResult::Remembered).
  bool FoundLeft = false;
  bool FoundRight = false;
};

// The cursor prompts (translated through the dictionary; the section's is followed by the
// designation, "-" and the designation again), cut to kMaxPromptCharacters characters.
inline constexpr char kSectionPrompt[] = "Укажите точку привязки для сечения ";
inline constexpr char kLeftViewPrompt[] = "Укажите точку привязки для вида слева";
inline constexpr char kRightViewPrompt[] = "Укажите точку привязки для вида справа";
inline constexpr size_t kMaxPromptCharacters = 50;

// Section run, after the section lines are collected (also when none crosses the shaft):
// deletes the earlier sections of the shaft, found by the names shaftIdText_0, _1, ... and by
// the attribute values Id + 0, Id + 1, ..., fills oldResults, and turns
// config.VarPositionSection from 1 into 2 when it finds one. The shaft's system is pushed.
void RemoveOldResults(const TShaftParam& shaft, const std::string& shaftIdText,
                      host::ViewRef mainView, TGenerateConfig& config, TOldResults& oldResults);

// Section run, after line lineIndex is stored, when VarPositionSection is 0 or 2: lets the user
// place the section held by current (a phantom follows the cursor) or moves it to its earlier
// place. The shaft's system is pushed; the cursor point and the moves are taken in the main
// view's own system (the shaft's popped for the while), where the anchors are reckoned.
void PlaceSection(int lineIndex, const TSectionLineParam& current, const TShaftParam& shaft,
                  const TGenerateConfig& config, const TOldResults& oldResults);

// End-view run, before the walks (the shaft's system not yet pushed): the same for the one
// earlier view of the side, named shaftIdText + "1" (left) or + "2" (right), or a macro with the
// value Id - 1 or Id - 2. Its axis line is read in the shaft's system, as the sections' are.
void RemoveOldViews(ViewSide side, const TShaftParam& shaft, const std::string& shaftIdText,
                    host::ViewRef mainView, TGenerateConfig& config, TRememberedView& remembered);

// End-view run, after the view is stored, when VarPositionSection is 0 or 2: places the side's
// sheet view, macro or whole-view group of context. The shaft's system is pushed on entry and
// on return.
void PlaceView(ViewSide side, const TShaftParam& shaft, host::ViewRef mainView,
               const TGenerateConfig& config, const TViewContext& context,
               const TRememberedView& remembered);

}  // namespace core
