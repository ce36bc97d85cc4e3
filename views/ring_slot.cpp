// The ring-slot views: words of both end faces and the slot's circles, drawn only on the end
// face that faces the viewer.
#include "views/ring_slot.h"

#include "views/cylinder.h"

namespace views {

using namespace host;

namespace {

constexpr int32_t kSlotPresent = 1;

// `first` is the face's first word: 0 for the left end face, 10 for the right one.
TRingSlot01Face ReadSlot01Face(const core::TParamValues& params, int first) {
  TRingSlot01Face face;
  face.OuterDiameter = params[first].AsReal();
  face.InnerDiameter = params[first + 1].AsReal();
  face.OuterChamferLength = params[first + 5].AsReal();
  face.OuterChamferAngle = params[first + 6].AsReal();
  face.InnerChamferLength = params[first + 7].AsReal();
  face.InnerChamferAngle = params[first + 8].AsReal();
  face.Present = params[first + 9].AsInteger() == kSlotPresent;
  return face;
}

// `first` is 0 for the left end face, 8 for the right one.
TRingSlot02Face ReadSlot02Face(const core::TParamValues& params, int first) {
  TRingSlot02Face face;
  face.FirstDiameter = params[first].AsReal();
  face.SecondDiameter = params[first + 1].AsReal();
  face.Present = params[first + 7].AsInteger() == kSlotPresent;
  return face;
}

}  // namespace

TRingsLot01View::TRingsLot01View(TViewContext& context, TGenerateConfig config,
                                 const TShaftElement& element)
    : TViewFrame(context, config, element),
      Left(ReadSlot01Face(Params, 0)),
      Right(ReadSlot01Face(Params, 10)) {
  RunRingSlot(Facing().Present, [this] { return DrawEndFigure(); });
  CopyBack();
}

HostRef TRingsLot01View::DrawEndFigure() {
  MakeDetail();
  const TRingSlot01Face& face = Facing();
  AddDetail(Circle(0, 0, face.OuterDiameter / 2, linestyle::kMain));
  AddDetail(Circle(0, 0, face.InnerDiameter / 2, linestyle::kMain));
  AddChamferCircle(*this, face.OuterDiameter, face.OuterChamferLength, face.OuterChamferAngle,
                   kOutward);
  AddChamferCircle(*this, face.InnerDiameter, face.InnerChamferLength, face.InnerChamferAngle,
                   kInward);
  return 0;  // a slot has no outline
}

TRingsLot02View::TRingsLot02View(TViewContext& context, TGenerateConfig config,
                                 const TShaftElement& element)
    : TViewFrame(context, config, element),
      Left(ReadSlot02Face(Params, 0)),
      Right(ReadSlot02Face(Params, 8)) {
  RunRingSlot(Facing().Present, [this] { return DrawEndFigure(); });
  CopyBack();
}

HostRef TRingsLot02View::DrawEndFigure() {
  MakeDetail();
  const TRingSlot02Face& face = Facing();
  AddDetail(Circle(0, 0, face.FirstDiameter / 2, linestyle::kMain));
  AddDetail(Circle(0, 0, face.SecondDiameter / 2, linestyle::kMain));
  return 0;  // a slot has no outline
}

}  // namespace views
