// Registers the view classes with the core's dispatch table: each creator constructs its class
// with the arguments of its kind row, which does all the work, and frees it at once.
#include "views/register.h"

#include "core/kinds.h"
#include "views/bevel_gear.h"
#include "views/blind_hole.h"
#include "views/cone.h"
#include "views/cylinder.h"
#include "views/gear.h"
#include "views/polygon.h"
#include "views/pulley.h"
#include "views/ring_slot.h"
#include "views/sphere.h"
#include "views/worm.h"

namespace views {

namespace {

// A creator for a class whose row takes the element alone.
template <class View>
core::ViewHandler ElementCreator() {
  return [](TViewContext& context, const TGenerateConfig& config,
            const core::ViewElementArgs& args) { View view(context, config, *args.Element); };
}

// A creator for a class whose row takes the element and its tree index (toothed elements: the
// index names the calculation data file).
template <class View>
core::ViewHandler TreeIndexCreator() {
  return
      [](TViewContext& context, const TGenerateConfig& config, const core::ViewElementArgs& args) {
        View view(context, config, *args.Element, args.TreeIndex);
      };
}

}  // namespace

void RegisterAll() {
  using core::ViewClass;
  core::RegisterViewClass(ViewClass::CylinderOut, ElementCreator<TCylinderOutView>());
  core::RegisterViewClass(ViewClass::CylinderInt, ElementCreator<TCylinderIntView>());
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
  core::RegisterViewClass(ViewClass::BlindHole, ElementCreator<TBlindHoleView>());
  core::RegisterViewClass(ViewClass::RingsLot01, ElementCreator<TRingsLot01View>());
  core::RegisterViewClass(ViewClass::RingsLot02, ElementCreator<TRingsLot02View>());
  core::RegisterViewClass(ViewClass::GearExc, TreeIndexCreator<TGearExcView>());
  core::RegisterViewClass(ViewClass::GearInc, TreeIndexCreator<TGearIncView>());
  core::RegisterViewClass(ViewClass::ConeGearSPB, TreeIndexCreator<TConeGearSPBView>());
  core::RegisterViewClass(ViewClass::ConeGearSTB, TreeIndexCreator<TConeGearSTBView>());
  core::RegisterViewClass(ViewClass::WormCyl, TreeIndexCreator<TWormCylView>());
  core::RegisterViewClass(ViewClass::WormCylWheel, TreeIndexCreator<TWormCylWheelView>());
}

}  // namespace views
