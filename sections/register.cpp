// Registers the section classes with the core's dispatch table: one creator per class, which
// builds the object (all its work is done in its constructor) and frees it at once.
#include "sections/register.h"

#include "core/kinds.h"
#include "sections/cone.h"
#include "sections/cylinder.h"
#include "sections/flat.h"
#include "sections/gear.h"
#include "sections/groove.h"
#include "sections/hole.h"
#include "sections/involute_spline.h"
#include "sections/keyway.h"
#include "sections/polygon.h"
#include "sections/pulley.h"
#include "sections/ring_slot.h"
#include "sections/serrated_spline.h"
#include "sections/sphere.h"
#include "sections/sprocket.h"
#include "sections/straight_spline.h"
#include "sections/thread.h"
#include "sections/worm.h"

namespace sections {

using core::SectionClass;
using core::SectionElementArgs;

// The section generator passes every class the run's running X; the outer ones move it on.
void RegisterAll() {
  // Each creator is a lambda without captures, so all it works on arrives through its arguments
  // and it stays valid after RegisterAll has returned. The compiler does not check that key and
  // class belong together: the four outer threads take identical arguments, so a creator under the
  // wrong key would still build and would draw the wrong figure.
  core::RegisterSectionClass(
      SectionClass::ThreadMetrOut,
      [](TSectionLineParam& line, const TGenerateConfig& config, const SectionElementArgs& args) {
        // RunningX is dereferenced before the constructor starts, so the caller must supply a
        // valid pointer even for a cut where the class ends up drawing nothing. The same holds for
        // every creator below that passes it.
        const TThreadMetrOutSection section(line, config, args.Element, args.Carrier,
                                            *args.RunningX);
      });
  core::RegisterSectionClass(
      SectionClass::ThreadPipeOut,
      [](TSectionLineParam& line, const TGenerateConfig& config, const SectionElementArgs& args) {
        const TThreadPipeOutSection section(line, config, args.Element, args.Carrier,
                                            *args.RunningX);
      });
  core::RegisterSectionClass(
      SectionClass::ThreadTrapOut,
      [](TSectionLineParam& line, const TGenerateConfig& config, const SectionElementArgs& args) {
        const TThreadTrapOutSection section(line, config, args.Element, args.Carrier,
                                            *args.RunningX);
      });
  core::RegisterSectionClass(
      SectionClass::ThreadRoundOut,
      [](TSectionLineParam& line, const TGenerateConfig& config, const SectionElementArgs& args) {
        const TThreadRoundOutSection section(line, config, args.Element, args.Carrier,
                                             *args.RunningX);
      });
  core::RegisterSectionClass(
      SectionClass::ThreadMetrInt,
      [](TSectionLineParam& line, const TGenerateConfig& config, const SectionElementArgs& args) {
        // An inner class gets no running X and so cannot move the place of the next section. It
        // still gets the carrier, in the same position as its outer counterpart.
        const TThreadMetrIntSection section(line, config, args.Element, args.Carrier);
      });
  core::RegisterSectionClass(
      SectionClass::ThreadPipeInt,
      [](TSectionLineParam& line, const TGenerateConfig& config, const SectionElementArgs& args) {
        const TThreadPipeIntSection section(line, config, args.Element, args.Carrier);
      });
  core::RegisterSectionClass(
      SectionClass::ThreadTrapInt,
      [](TSectionLineParam& line, const TGenerateConfig& config, const SectionElementArgs& args) {
        const TThreadTrapIntSection section(line, config, args.Element, args.Carrier);
      });
  core::RegisterSectionClass(
      SectionClass::ThreadRoundInt,
      [](TSectionLineParam& line, const TGenerateConfig& config, const SectionElementArgs& args) {
        const TThreadRoundIntSection section(line, config, args.Element, args.Carrier);
      });
  core::RegisterSectionClass(
      SectionClass::CylinderOut,
      [](TSectionLineParam& line, const TGenerateConfig& config, const SectionElementArgs& args) {
        // The neighbours go in as previous, then next. The outer cone and the outer sphere below
        // use the same order, and none of the three is handed a carrier.
        const TCylinderOutSection section(line, config, args.Element, args.PrevNeighbour,
                                          args.NextNeighbour, *args.RunningX);
      });
  core::RegisterSectionClass(
      SectionClass::CylinderInt,
      [](TSectionLineParam& line, const TGenerateConfig& config, const SectionElementArgs& args) {
        // The inner cylinder works from its own element alone: neither the neighbours nor the
        // running X of the outer cylinder reach it.
        const TCylinderIntSection section(line, config, args.Element);
      });
  core::RegisterSectionClass(
      SectionClass::ConeOut,
      [](TSectionLineParam& line, const TGenerateConfig& config, const SectionElementArgs& args) {
        const TConeOutSection section(line, config, args.Element, args.PrevNeighbour,
                                      args.NextNeighbour, *args.RunningX);
      });
  core::RegisterSectionClass(
      SectionClass::ConeInt,
      [](TSectionLineParam& line, const TGenerateConfig& config, const SectionElementArgs& args) {
        const TConeIntSection section(line, config, args.Element);
      });
  core::RegisterSectionClass(
      SectionClass::SpheraOut,
      [](TSectionLineParam& line, const TGenerateConfig& config, const SectionElementArgs& args) {
        const TSpheraOutSection section(line, config, args.Element, args.PrevNeighbour,
                                        args.NextNeighbour, *args.RunningX);
      });
  core::RegisterSectionClass(
      SectionClass::GearExc,
      [](TSectionLineParam& line, const TGenerateConfig& config, const SectionElementArgs& args) {
        // The tree index comes last, after the running X. It tells apart elements of one kind
        // whose calculation data are kept by index.
        const TGearExcSection section(line, config, args.Element, *args.RunningX, args.TreeIndex);
      });
  core::RegisterSectionClass(
      SectionClass::GearInc,
      [](TSectionLineParam& line, const TGenerateConfig& config, const SectionElementArgs& args) {
        // This class takes the tree index like the outer gear but no running X, so it leaves the
        // sheet position as it found it.
        const TGearIncSection section(line, config, args.Element, args.TreeIndex);
      });
  core::RegisterSectionClass(
      SectionClass::WormCyl,
      [](TSectionLineParam& line, const TGenerateConfig& config, const SectionElementArgs& args) {
        const TWormCylSection section(line, config, args.Element, *args.RunningX, args.TreeIndex);
      });
  core::RegisterSectionClass(
      SectionClass::WormCylWheel,
      [](TSectionLineParam& line, const TGenerateConfig& config, const SectionElementArgs& args) {
        const TWormCylWheelSection section(line, config, args.Element, *args.RunningX,
                                           args.TreeIndex);
      });
  core::RegisterSectionClass(
      SectionClass::DitchSimpleOut,
      [](TSectionLineParam& line, const TGenerateConfig& config, const SectionElementArgs& args) {
        const TDitchSimpleOutSection section(line, config, args.Element, args.Carrier,
                                             *args.RunningX);
      });
  core::RegisterSectionClass(
      SectionClass::DitchSimpleInt,
      [](TSectionLineParam& line, const TGenerateConfig& config, const SectionElementArgs& args) {
        const TDitchSimpleIntSection section(line, config, args.Element, args.Carrier);
      });
  core::RegisterSectionClass(
      SectionClass::DitchOut,
      [](TSectionLineParam& line, const TGenerateConfig& config, const SectionElementArgs& args) {
        const TDitchOutSection section(line, config, args.Element, args.Carrier, *args.RunningX);
      });
  core::RegisterSectionClass(
      SectionClass::DitchInt,
      [](TSectionLineParam& line, const TGenerateConfig& config, const SectionElementArgs& args) {
        const TDitchIntSection section(line, config, args.Element, args.Carrier);
      });
  core::RegisterSectionClass(
      SectionClass::ChaiRol,
      [](TSectionLineParam& line, const TGenerateConfig& config, const SectionElementArgs& args) {
        const TChaiRolSection section(line, config, args.Element, *args.RunningX, args.TreeIndex);
      });
  core::RegisterSectionClass(
      SectionClass::BeltVee,
      [](TSectionLineParam& line, const TGenerateConfig& config, const SectionElementArgs& args) {
        // The drawn diameter follows the cut through the grooves. With X1 = 0, D = 100, one groove
        // of depth 3, width 10, edge distance 10 and angle 90, the groove opens at 5, its bottom
        // runs from 8 to 12 and it closes at 15. A cut at 3 gives 100, at 6 gives 98, at 10 gives
        // 94 and at 13 gives 96. A cut at 8 falls between the open zones and is settled by the
        // closed pass, again 94. Past 20 no zone holds the cut, so nothing is drawn and the
        // running X stays put.
        const TBeltVeeSection section(line, config, args.Element, *args.RunningX);
      });
  core::RegisterSectionClass(
      SectionClass::ToothedBelt,
      [](TSectionLineParam& line, const TGenerateConfig& config, const SectionElementArgs& args) {
        // The tree index is passed on to the reading of the pulley data, which the V-belt pulley
        // above does without. The teeth are planned from those data before the cut is tested, and
        // the outline may use the plan only because Compute returns early when there is none.
        const TToothedBeltSection section(line, config, args.Element, *args.RunningX,
                                          args.TreeIndex);
      });
  // The Keiwell classes P, E and T each come as an outer and an inner one under separate keys.
  // Only the outer one of a pair receives the running X.
  core::RegisterSectionClass(
      SectionClass::KeiwellPOut,
      [](TSectionLineParam& line, const TGenerateConfig& config, const SectionElementArgs& args) {
        const TKeiwellPOutSection section(line, config, args.Element, args.Carrier,
                                          *args.RunningX);
      });
  core::RegisterSectionClass(
      SectionClass::KeiwellPInt,
      [](TSectionLineParam& line, const TGenerateConfig& config, const SectionElementArgs& args) {
        const TKeiwellPIntSection section(line, config, args.Element, args.Carrier);
      });
  core::RegisterSectionClass(
      SectionClass::KeiwellEOut,
      [](TSectionLineParam& line, const TGenerateConfig& config, const SectionElementArgs& args) {
        const TKeiwellEOutSection section(line, config, args.Element, args.Carrier,
                                          *args.RunningX);
      });
  core::RegisterSectionClass(
      SectionClass::KeiwellEInt,
      [](TSectionLineParam& line, const TGenerateConfig& config, const SectionElementArgs& args) {
        const TKeiwellEIntSection section(line, config, args.Element, args.Carrier);
      });
  core::RegisterSectionClass(
      SectionClass::KeiwellTOut,
      [](TSectionLineParam& line, const TGenerateConfig& config, const SectionElementArgs& args) {
        const TKeiwellTOutSection section(line, config, args.Element, args.Carrier,
                                          *args.RunningX);
      });
  core::RegisterSectionClass(
      SectionClass::KeiwellTInt,
      [](TSectionLineParam& line, const TGenerateConfig& config, const SectionElementArgs& args) {
        const TKeiwellTIntSection section(line, config, args.Element, args.Carrier);
      });
  core::RegisterSectionClass(
      SectionClass::SquareOut,
      [](TSectionLineParam& line, const TGenerateConfig& config, const SectionElementArgs& args) {
        // Compute and Finish run in the body of the final class's own constructor, so virtual
        // calls made from there already reach its DrawOutline and DrawHatch; moved into the base
        // constructor they would not. The step includes its end but not its start: from X1 = 100
        // to X2 = 130 a cut at 100 draws nothing here, while one at 130 does. The pulleys above
        // leave out both ends.
        const TSquareOutSection section(line, config, args.Element, *args.RunningX);
      });
  core::RegisterSectionClass(
      SectionClass::SquareInt,
      [](TSectionLineParam& line, const TGenerateConfig& config, const SectionElementArgs& args) {
        // The hole is drawn only while a section is open, so the outer figure of the same cut has
        // to come first. For S = 40 the sides lie at 20 from the centre and the material is
        // hatched again from the point (0, 20.01).
        const TSquareIntSection section(line, config, args.Element);
      });
  core::RegisterSectionClass(
      SectionClass::HexgranOut,
      [](TSectionLineParam& line, const TGenerateConfig& config, const SectionElementArgs& args) {
        // Word 1 is the size across the corners, not across the flats. A value of 50 gives R = 25
        // and a section size of 50, while the flats lie about 43.3 apart.
        const THexgranOutSection section(line, config, args.Element, *args.RunningX);
      });
  core::RegisterSectionClass(
      SectionClass::Liska,
      [](TSectionLineParam& line, const TGenerateConfig& config, const SectionElementArgs& args) {
        // Liska and the two ring slots after it have no inner class registered here. All three
        // take the carrier as well as the running X.
        const TLiskaSection section(line, config, args.Element, args.Carrier, *args.RunningX);
      });
  core::RegisterSectionClass(
      SectionClass::Ringslot01,
      [](TSectionLineParam& line, const TGenerateConfig& config, const SectionElementArgs& args) {
        const TRingslot01Section section(line, config, args.Element, args.Carrier,
                                         *args.RunningX);
      });
  core::RegisterSectionClass(
      SectionClass::Ringslot02,
      [](TSectionLineParam& line, const TGenerateConfig& config, const SectionElementArgs& args) {
        const TRingslot02Section section(line, config, args.Element, args.Carrier,
                                         *args.RunningX);
      });
  core::RegisterSectionClass(
      SectionClass::SponOut,
      [](TSectionLineParam& line, const TGenerateConfig& config, const SectionElementArgs& args) {
        // Element and carrier are pointers of the same type, so swapping them would compile
        // unnoticed. The keyway's own sizes belong to the element, while the diameters at the cut
        // come from the carrier.
        const TSponOutSection section(line, config, args.Element, args.Carrier, *args.RunningX);
      });
  core::RegisterSectionClass(
      SectionClass::SponInt,
      [](TSectionLineParam& line, const TGenerateConfig& config, const SectionElementArgs& args) {
        // The carrier here is the bore that holds the keyway, and its diameters select the table
        // row.
        const TSponIntSection section(line, config, args.Element, args.Carrier);
      });
  core::RegisterSectionClass(
      SectionClass::BlindHole,
      [](TSectionLineParam& line, const TGenerateConfig& config, const SectionElementArgs& args) {
        // The side flag takes the place of carrier and running X for both hole classes, so neither
        // can shift the sections that follow.
        const TBlindHoleSection section(line, config, args.Element, args.SideFlag);
      });
  core::RegisterSectionClass(
      SectionClass::CentHole,
      [](TSectionLineParam& line, const TGenerateConfig& config, const SectionElementArgs& args) {
        const TCentHoleSection section(line, config, args.Element, args.SideFlag);
      });
}

}  // namespace sections
