// Involute spline sections: the splined shaft (outer kind 808) and the splined hub bore (inner
// kind 809), both features of their carrier. Each flank is a circular arc about a point of the
// base circle, joined to the root by a fillet; the tooth-space construction and the outline
// builders are shared with the end views.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "host/curves.h"
#include "sections/section_frame.h"
#include "sections/spline_reach.h"

namespace sections {

// The shaft spline's values. D is the carrier's diameter, the spline's tip diameter.
struct TInvoluteShaftData {
  double D = 0.0;
  double Length = 0.0;
  int32_t EndCode = 0;
  double SplineModule = 0.0;   // m
  int32_t Z = 0;               // from the table; 0 when no row matched
  double ProfileShift = 0.0;   // xm = (D - Z m - 1.1 m) / 2
  double PitchDiameter = 0.0;  // d = Z m
  double RootDiameter = 0.0;   // df = D - 2.2 m
};

// The hub spline's values, D and Z from the designation, m from word 0.
struct TInvoluteHubData {
  double D = 0.0;  // major diameter: the bottom of the hub's spaces
  double SplineModule = 0.0;
  int32_t Z = 0;
  double ProfileShift = 0.0;   // xm = (D - Z m - 1.1 m) / 2
  double PitchDiameter = 0.0;  // d = Z m
  double MinorDiameter = 0.0;  // Dm = D - 2 m: the hub's tooth tips
};

// Z of the first row of the involute spline table whose D and M equal d and m exactly; 0 when no
// row matches. A table that cannot be opened ends the call.
int32_t ReadInvoluteSplineTeeth(double d, double m);

// The shaft's words (word 0 L, word 2 m, word 3 the end code; the carrier's word 1 D), its table
// row and the values computed from them. A word that is no number ends the call.
TInvoluteShaftData ReadInvoluteShaftData(const TParamValues& params,
                                         const TParamValues& carrierParams);

// The designation of a hub spline with every small Cyrillic "х" written as the Latin "x" (the
// capital letter stays).
std::string NormaliseSplineDesignation(const std::string& designation);
// The n-th word (from 1) of text: the n-th maximal run of characters not in separators; "" when
// there are fewer words.
std::string ExtractDesignationWord(int n, const std::string& text, const std::string& separators);
// The decimal digits at the start of a word, leading blanks skipped; 0 when it begins with no
// digit. Never fails; a run too long for 32 bits saturates.
int32_t DesignationNumber(const std::string& word);

// D (second point-separated word) and Z (third x-separated word) of a normalised designation,
// each read by DesignationNumber.
struct TSplineDesignation {
  double D = 0.0;
  int32_t Z = 0;
};
TSplineDesignation ParseSplineDesignation(const std::string& normalised);

// The hub's values from m, D and Z.
TInvoluteHubData InvoluteHubData(double m, double d, int32_t z);
// The hub's words: m from word 0 and the designation of word 1, which is normalised and stored
// back into word 1. A word 0 that is no number ends the call.
TInvoluteHubData ReadInvoluteHubData(TParamValues& params);

// The points of the top tooth space, in a system centred on the spline's centre O = (0, 0), y up
// through the middle of the space; the space's left side is built, the right side is its mirror.
// Shaft: A the space's edge on the pitch circle, K the flank arc's centre, T the tip corner, B
// the flank arc's lower end, F the fillet's centre, G the fillet's end on the root circle, H its
// end on the radial piece below B, R the left tip corner of the tooth left of the space.
// Hub: A, K and T alike (T on the minor circle), B the flank arc's outer end as built, F the
// fillet's centre, G its touch with the major circle, H its join with the flank arc.
struct TInvoluteSpace {
  host::geom::Pt A, K, T, B, F, G, H, R;
  bool RootArc = false;  // G lies left of the axis: the fillets leave room for a bottom arc
};

// The construction, or nothing when the values make no spline: fewer than 2 teeth, a module or
// diameter not above 0, or circles of the construction that do not meet.
std::optional<TInvoluteSpace> InvoluteShaftSpace(const TInvoluteShaftData& s);
std::optional<TInvoluteSpace> InvoluteHubSpace(const TInvoluteHubData& h);

// The outlines about the current origin, drawn in main-line style into a new group that is
// returned: the top space and the tip arc of the tooth left of it, completed by simpleDraw (0 all
// Z spaces; 1 the shaft's two spaces and its tip circle, turned so that a tooth stands on the +y
// axis, or the hub's one space and its minor circle; any other value the one space). The local
// system with its origin at the top of the root circle (shaft) or of the major circle (hub) is
// pushed and popped again; the hub's outline refreshes the window.
GroupRef DrawInvoluteShaftOutline(const TInvoluteShaftData& s, const TInvoluteSpace& space,
                                  int32_t simpleDraw);
GroupRef DrawInvoluteHubOutline(const TInvoluteHubData& h, const TInvoluteSpace& space,
                                int32_t simpleDraw);

// The shaft spline: the feature frame sized by D, the splined outline in place of the carrier's
// circle. A spline whose values make no outline leaves the cut to its carrier.
class TKeiwellEOutSection final : public TOuterSection {
 public:
  TKeiwellEOutSection(TSectionLineParam& line, const TGenerateConfig& config,
                      const TShaftElement* element, const TShaftElement* carrier, double& runningX);
  ~TKeiwellEOutSection() = default;

 private:
  void Compute();
  HostRef DrawOutline() override;
  void DrawHatch() override;

  TInvoluteShaftData S;
  TInvoluteSpace space_;
};

// The hub spline: drawn into the open section at every cut inside its carrier bore. A hub whose
// designation makes no outline leaves the cut to its carrier bore.
class TKeiwellEIntSection final : public TInnerSection {
 public:
  TKeiwellEIntSection(TSectionLineParam& line, const TGenerateConfig& config,
                      const TShaftElement* element, const TShaftElement* carrier);
  ~TKeiwellEIntSection() = default;

 private:
  void Compute();
  HostRef DrawOutline() override;
  void DrawHatch() override;

  TInvoluteHubData H;
  TInvoluteSpace space_;
};

}  // namespace sections
