// The end-view generator TShaftViewGenerate: one run of the left or the right end view, from the
// walks over both element trees to the stored, optionally copied and placed view.
#pragma once

#include <cstdint>
#include <string>

#include "core/kinds.h"
#include "core/placement.h"
#include "core/records.h"
#include "core/result_attr.h"
#include "core/settings.h"
#include "core/view_context.h"
#include "host/api.h"

namespace core {

// Group-name suffixes and attribute-value offsets of the two end views.
inline constexpr char kLeftViewSuffix[] = "1";
inline constexpr char kRightViewSuffix[] = "2";
inline constexpr int32_t kLeftViewAttrOffset = -1;
inline constexpr int32_t kRightViewAttrOffset = -2;

// Texts of a new sheet view: the dialog's designation (translated) and the view's name (never
// translated).
inline constexpr char kLeftViewDesignation[] = "Вида слева";
inline constexpr char kRightViewDesignation[] = "Вида справа";
inline constexpr char kLeftSheetViewName[] = "Вид слева";
inline constexpr char kRightSheetViewName[] = "Вид справа";

// Side words of the bore-side marker (compared exactly).
inline constexpr char kBoreSideLeft[] = "Left";
inline constexpr char kBoreSideRight[] = "Right";
inline constexpr char kBoreSideNo[] = "No";

// Does all of its work in its constructor.
class TShaftViewGenerate {
 public:
  TShaftViewGenerate(const TShaftParam& shaft, const ElementTree& outer, const ElementTree& inner,
                     ViewSide side);
  TShaftViewGenerate(const TShaftViewGenerate&) = delete;
  TShaftViewGenerate& operator=(const TShaftViewGenerate&) = delete;

  // The end-view state after the run (tests look at the groups and the largest diameters).
  const TViewContext& GetContext() const { return Context; }
  const TGenerateConfig& GetConfig() const { return Config; }
  host::ViewRef GetMainView() const { return MainView; }

 private:
  void ReadIni();
  void FindMainView();
  void RemoveOldViews();
  void Main();
  void WalkOuter();
  void WalkInner();
  void SetBoreSide();
  // Gathers the running side's figures into the whole view, adds the axis cross, moves it beside
  // the shaft, stores it and copies it into a new sheet view.
  void FinishView();
  void SetViewAttr();
  void CreateViewSheet(ViewSide side);
  void PlaceView();

  bool LeftSide() const { return Context.Side == 0; }
  // The main view's scale, 1.0 without a main view.
  double MainViewScale() const;

  TShaftParam Shaft;
  const ElementTree& OuterTree;
  const ElementTree& InnerTree;
  const ElementNode* CurrentNode = nullptr;
  const TShaftElement* CurrentElement = nullptr;
  const TShaftElement* PrevNeighbour = nullptr;
  const TShaftElement* NextNeighbour = nullptr;
  const TShaftElement* CurrentCarrier = nullptr;
  host::ViewRef MainView = 0;
  std::string ShaftIdText;
  TViewContext Context;
  TGenerateConfig Config;
  TRememberedView Remembered;
  TResultAttrConfig AttrConfig;
  // The view current when the run began; reopened after a new sheet view when no main view was
  // found, so that the run leaves the view it found current.
  host::ViewNumber StartView = 0;
};

}  // namespace core
