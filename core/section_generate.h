// TShaftSectionGenerate: one run of the cross-sections of a shaft, from the shaft's coordinate
// system and the settings over the section lines and both element walks to storing and placing
// every section.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/placement.h"
#include "core/records.h"
#include "core/result_attr.h"
#include "core/section_line.h"
#include "core/settings.h"

namespace core {

// Finds every straight section line of the current drawing that crosses the shaft's axis
// between its origin and its end (at most kMaxSectionLines; later crossing lines are ignored)
// and lets the section classes draw the shaft's cross-section there. The constructor performs
// the whole run; exceptions of the host or an element class end it and pass to the caller.
class TShaftSectionGenerate {
 public:
  TShaftSectionGenerate(const TShaftParam& shaft, const ElementTree& outer,
                        const ElementTree& inner);
  TShaftSectionGenerate(const TShaftSectionGenerate&) = delete;
  TShaftSectionGenerate& operator=(const TShaftSectionGenerate&) = delete;

  // What the run found and made, for the callers that look at it afterwards.
  int32_t High() const { return high_; }
  const TSectionLineParam& Line(int index) const { return lines_[static_cast<size_t>(index)]; }
  const TGenerateConfig& Config() const { return config_; }
  host::ViewRef MainView() const { return mainView_; }
  double RunningX() const { return runningX_; }

  // The group name of line i's section: the shaft identifier, "_" and i (17_0, 17_1).
  static std::string SectionName(int32_t shaftId, int lineIndex);
  // The attribute value of line i's section in macro mode: the identifier plus i.
  static int32_t SectionAttrValue(int32_t shaftId, int lineIndex);

 private:
  void Run();
  void ReadIni();
  void FindMainView();
  void CollectSectionLines();
  void DrawSection(int lineIndex);
  void WalkOuter();
  void WalkInner(uint8_t& sideFlag);
  void SetSectionAttr(int lineIndex);

  TShaftParam shaft_;
  const ElementTree& outerTree_;
  const ElementTree& innerTree_;
  const ElementNode* currentNode_ = nullptr;
  const TShaftElement* currentElement_ = nullptr;
  const TShaftElement* currentCarrier_ = nullptr;
  const TShaftElement* prevNeighbour_ = nullptr;
  const TShaftElement* nextNeighbour_ = nullptr;
  std::array<TSectionLineParam, kMaxSectionLines> lines_{};
  TOldResults oldResults_{};
  TSectionLineParam current_{};
  int32_t high_ = -1;
  double runningX_ = 0.0;
  TGenerateConfig config_{};
  TResultAttrConfig attrConfig_{};
  host::ViewRef mainView_ = 0;
  std::string shaftIdText_;
};

}  // namespace core
