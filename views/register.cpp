// Registers the view classes with the core's dispatch table: each creator constructs its class
// with the arguments of its kind row, which does all the work, and frees it at once.
#include "views/register.h"

#include "core/kinds.h"
#include "views/bevel_gear.h"
#include "views/blind_hole.h"
#include "views/centre_hole.h"
#include "views/cone.h"
#include "views/cylinder.h"
#include "views/flat.h"
#include "views/gear.h"
#include "views/hub_keyway.h"
#include "views/involute_spline.h"
#include "views/polygon.h"
#include "views/pulley.h"
#include "views/ring_slot.h"
#include "views/serrated_spline.h"
#include "views/sphere.h"
#include "views/sprocket.h"
#include "views/straight_spline.h"
#include "views/thread.h"
#include "views/toothed_pulley.h"
#include "views/view_frame.h"
#include "views/worm.h"

namespace views {

namespace {

// A creator for a class whose row takes the element alone.
template <class View>
core::ViewHandler ElementCreator() {
  // The view is a local of this one call: its constructor does the run and the closing brace
  // destroys it, so nothing may keep a pointer to it. Element is dereferenced here and must not be
  // null.
  return [](TViewContext& context, const TGenerateConfig& config,
            const core::ViewElementArgs& args) { View view(context, config, *args.Element); };
}

// A creator for a class whose row takes the element and its tree index (toothed elements: the
// index names the calculation data file).
template <class View>
core::ViewHandler TreeIndexCreator() {
  return
      [](TViewContext& context, const TGenerateConfig& config, const core::ViewElementArgs& args) {
        // Needs a constructor whose fourth parameter accepts the index; a class that expects a
        // carrier pointer there does not compile.
        View view(context, config, *args.Element, args.TreeIndex);
      };
}

// A creator for a feature class whose row takes the element and its carrier element.
template <class View>
core::ViewHandler CarrierCreator() {
  return
      [](TViewContext& context, const TGenerateConfig& config, const core::ViewElementArgs& args) {
        // Carrier goes on as a pointer, while Element is dereferenced: a null carrier is left to
        // the view's constructor.
        View view(context, config, *args.Element, args.Carrier);
      };
}

}  // namespace

// The compiler checks that a class fits its creator, since each template passes a different
// argument list, but not that it fits its ViewClass value: TSquareIntView under SquareOut would
// compile and run as a bore view. A new class needs its own call here, with the template that
// matches its constructor.
void RegisterAll() {
  using core::ViewClass;
  core::RegisterViewClass(ViewClass::CylinderOut, ElementCreator<TCylinderOutView>());
  core::RegisterViewClass(ViewClass::CylinderInt, ElementCreator<TCylinderIntView>());
  // The outer cone takes the elements on both sides of it, which none of the three templates
  // passes, so it has its own lambda.
  core::RegisterViewClass(
      ViewClass::ConeOut,
      [](TViewContext& context, const TGenerateConfig& config, const core::ViewElementArgs& args) {
        TConeOutView view(context, config, *args.Element, args.PrevNeighbour, args.NextNeighbour);
      });
  core::RegisterViewClass(ViewClass::ConeInt, ElementCreator<TConeIntView>());
  core::RegisterViewClass(ViewClass::SpheraOut, ElementCreator<TSpheraOutView>());
  core::RegisterViewClass(ViewClass::HexgranOut, ElementCreator<THexgranOutView>());
  core::RegisterViewClass(ViewClass::SquareOut, ElementCreator<TSquareOutView>());
  core::RegisterViewClass(ViewClass::SquareInt, ElementCreator<TSquareIntView>());
  core::RegisterViewClass(ViewClass::BeltVee, ElementCreator<TBeltVeeView>());
  core::RegisterViewClass(ViewClass::ChaiRol, TreeIndexCreator<TChaiRolView>());
  core::RegisterViewClass(ViewClass::ToothedBelt, TreeIndexCreator<TToothedBeltView>());
  core::RegisterViewClass(ViewClass::BlindHole, ElementCreator<TBlindHoleView>());
  // A ring slot's own words give its diameters for both end faces, so it needs no carrier although
  // it lies on one.
  core::RegisterViewClass(ViewClass::RingsLot01, ElementCreator<TRingsLot01View>());
  core::RegisterViewClass(ViewClass::RingsLot02, ElementCreator<TRingsLot02View>());
  // The index only leads to the calculation data; which gear of the pair is drawn comes from word
  // 12 of the element.
  core::RegisterViewClass(ViewClass::GearExc, TreeIndexCreator<TGearExcView>());
  core::RegisterViewClass(ViewClass::GearInc, TreeIndexCreator<TGearIncView>());
  core::RegisterViewClass(ViewClass::ConeGearSPB, TreeIndexCreator<TConeGearSPBView>());
  core::RegisterViewClass(ViewClass::ConeGearSTB, TreeIndexCreator<TConeGearSTBView>());
  core::RegisterViewClass(ViewClass::WormCyl, TreeIndexCreator<TWormCylView>());
  core::RegisterViewClass(ViewClass::WormCylWheel, TreeIndexCreator<TWormCylWheelView>());
  core::RegisterViewClass(ViewClass::ThreadMetrOut, CarrierCreator<TThreadMetrOutView>());
  core::RegisterViewClass(ViewClass::ThreadPipeOut, CarrierCreator<TThreadPipeOutView>());
  core::RegisterViewClass(ViewClass::ThreadTrapOut, CarrierCreator<TThreadTrapOutView>());
  core::RegisterViewClass(ViewClass::ThreadRoundOut, CarrierCreator<TThreadRoundOutView>());
  core::RegisterViewClass(ViewClass::ThreadMetrInt, CarrierCreator<TThreadMetrIntView>());
  core::RegisterViewClass(ViewClass::ThreadPipeInt, CarrierCreator<TThreadPipeIntView>());
  core::RegisterViewClass(ViewClass::ThreadTrapInt, CarrierCreator<TThreadTrapIntView>());
  core::RegisterViewClass(ViewClass::ThreadRoundInt, CarrierCreator<TThreadRoundIntView>());
  core::RegisterViewClass(ViewClass::CentHole, ElementCreator<TCentHoleView>());
  // The keyway's own word gives only the width. The bore diameter comes from the carrier, and both
  // the wall height and the notch's far face are measured from it.
  core::RegisterViewClass(ViewClass::SponInt, CarrierCreator<TSponIntView>());
  core::RegisterViewClass(ViewClass::KeiwellPOut, CarrierCreator<TKeiwellPOutView>());
  core::RegisterViewClass(ViewClass::KeiwellPInt, CarrierCreator<TKeiwellPIntView>());
  core::RegisterViewClass(ViewClass::KeiwellEOut, CarrierCreator<TKeiwellEOutView>());
  core::RegisterViewClass(ViewClass::KeiwellEInt, CarrierCreator<TKeiwellEIntView>());
  core::RegisterViewClass(ViewClass::KeiwellTOut, CarrierCreator<TKeiwellTOutView>());
  // This view reads its data from the carrier's words alone, so the carrier passed here decides
  // which table row it draws.
  core::RegisterViewClass(ViewClass::KeiwellTInt, CarrierCreator<TKeiwellTIntView>());
  // The flat is made from its tree node, which the walk passes with every element.
  core::RegisterViewClass(ViewClass::Liska, [](TViewContext& context, const TGenerateConfig& config,
                                               const core::ViewElementArgs& args) {
    // TLiskaView takes a node where the other carrier features take an element, so CarrierCreator
    // does not fit. Node is dereferenced and must not be null.
    TLiskaView view(context, config, *args.Node, args.Carrier);
  });
  // Not a view class: EndViewWalks is handed to the core by a call of its own, apart from the
  // classes above.
  core::RegisterViewWalkEnd(EndViewWalks);
}

}  // namespace views
