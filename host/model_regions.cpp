// Enclosed contours, hatches and region clearing: the document side of the region functions.
// Curves are handed to them in the current view's own system and the results stored there.
#include <cmath>
#include <deque>
#include <utility>

#include "host/document.h"
#include "host/model.h"
#include "host/regions.h"

namespace host {

using model::Doc;
using model::Find;
using model::Kind;

namespace {

// The map from an object's view system into the current view's, or nothing when they agree.
bool ToCurrent(const model::Object& o, geom::Affine& m) {
  const ViewNumber cur = Doc().current;
  if (o.view == cur) return false;
  m = model::ViewMap(cur).Inverse() * model::ViewMap(o.view);
  return true;
}

geom::Curve InCurrent(const model::Object& o, const geom::Curve& c) {
  geom::Affine m;
  return ToCurrent(o, m) ? geom::Transform(c, m) : c;
}

// Every curve the reference stands for that takes part in regions, in the current view's system:
// the objects' own curves where they are in that system already, the others converted and kept
// here. Valid while the objects are unchanged.
class RegionCurves {
 public:
  explicit RegionCurves(HostRef ref) {
    const std::vector<HostRef> leaves = model::Leaves(ref, /*withMacros=*/false);
    curves_.reserve(leaves.size());
    for (HostRef leaf : leaves) {
      const model::Object* o = Find(leaf);
      if (o == nullptr) continue;
      geom::Affine m;
      const bool convert = ToCurrent(*o, m);
      if (model::IsCurveKind(o->kind) && o->kind != Kind::PointMark) {
        curves_.push_back(convert ? &Keep(geom::Transform(o->curve, m)) : &o->curve);
      } else if (o->kind == Kind::Contour) {
        for (const geom::Curve& c : o->pieces) {
          geom::Curve whole = geom::SpanPolyline(c);
          curves_.push_back(&Keep(convert ? geom::Transform(whole, m) : std::move(whole)));
        }
      }
    }
  }

  const std::vector<const geom::Curve*>& held() const { return curves_; }
  std::vector<geom::Curve> Copies() const {
    std::vector<geom::Curve> out;
    out.reserve(curves_.size());
    for (const geom::Curve* c : curves_) out.push_back(*c);
    return out;
  }

 private:
  const geom::Curve& Keep(geom::Curve c) { return kept_.emplace_back(std::move(c)); }

  std::deque<geom::Curve> kept_;  // stays in place as it grows
  std::vector<const geom::Curve*> curves_;
};

GroupRef ClosedGroup() {
  const GroupRef g = NewGroup(/*temporary=*/0);
  Doc().openGroups.pop_back();
  return g;
}

// The right view clears each farther figure by a clip outline that mostly stays as it was: the
// region of unchanged curves is built once.
std::shared_ptr<const regions::PreparedRegion> PreparedFor(const RegionCurves& curves) {
  regions::RegionCache& cache = Doc().regionCache;
  if (!Settings().regionCache) {
    cache.Clear();
    return std::make_shared<const regions::PreparedRegion>(curves.Copies());
  }
  return cache.Get(curves.held());
}

Kind KindOf(geom::CurveKind k) {
  switch (k) {
    case geom::CurveKind::Segment:
      return Kind::Segment;
    case geom::CurveKind::Circle:
      return Kind::Circle;
    case geom::CurveKind::Arc:
      return Kind::Arc;
    case geom::CurveKind::Bezier:
      return Kind::Bezier;
    case geom::CurveKind::Polyline:
    case geom::CurveKind::BezierSpan:  // only contours hold spans; cut pieces are never spans
      return Kind::Polygon;
  }
  return Kind::Segment;
}

}  // namespace

GroupRef tvMakeEncloseContours(GroupRef group, double x, double y) {
  model::RequireFinite("tvMakeEncloseContours", {x, y});
  if (model::FindGroup(group) == nullptr) return 0;
  const std::vector<geom::Curve> curves = RegionCurves(group).Copies();
  const geom::Pt p = model::Local()({x, y});
  model::RequireFinite("tvMakeEncloseContours", p);
  const std::vector<regions::Loop> loops = regions::MakeEncloseContours(curves, p);
  for (const regions::Loop& loop : loops)
    for (const geom::Curve& c : loop.pieces) model::RequireFinite("tvMakeEncloseContours", c);
  const GroupRef out = ClosedGroup();
  model::Group* g = model::FindGroup(out);
  for (const regions::Loop& loop : loops) {
    model::Object& c = model::Create(Kind::Contour);
    c.pieces = loop.pieces;
    c.hole = loop.hole;
    if (g->memberSet.insert(c.ref).second) {
      g->members.push_back(c.ref);
      c.groups.insert(out);
    }
  }
  return out;
}

HostRef tvHatch(const HatchBlock* block) {
  if (block == nullptr) return 0;
  model::RequireFinite("tvHatch", {block->angle, block->step, block->width, block->x, block->y});
  const geom::Affine toView = model::Local();
  std::vector<regions::Loop> loops;
  if (model::FindGroup(block->boundary) != nullptr) {
    for (HostRef leaf : model::Leaves(block->boundary, /*withMacros=*/false)) {
      const model::Object* o = Find(leaf);
      if (o == nullptr) continue;
      if (o->kind == Kind::Contour) {
        regions::Loop loop;
        // A span's chords are rebuilt where they were found and then moved, as the face was.
        for (const geom::Curve& c : o->pieces)
          loop.pieces.push_back(InCurrent(*o, geom::SpanPolyline(c)));
        loop.hole = o->hole;
        loops.push_back(std::move(loop));
      } else if (o->kind == Kind::Circle || o->kind == Kind::Polygon) {
        loops.push_back({{InCurrent(*o, o->curve)}, false});
      }
    }
  }
  const double angle = block->angle + toView.RotationDeg();
  const double step = block->step * toView.ScaleFactor();
  const geom::Pt origin = toView({block->x, block->y});
  model::RequireFinite("tvHatch", {angle, step});
  model::RequireFinite("tvHatch", origin);
  // Whole turns taken off exactly: the lines of a finite angle of any size are finite.
  std::optional<std::vector<geom::Curve>> lines =
      regions::HatchLines(loops, std::fmod(angle, 360.0), step, origin);
  if (!lines) return 0;  // no step, or more lines than a hatch can have
  model::Object made;
  made.hatch.style = block->style;
  made.hatch.angle = angle;
  made.hatch.step = step;
  made.hatch.width = block->width;
  made.hatch.origin = origin;
  made.hatch.boundary = block->boundary;
  made.hatch.lines = std::move(*lines);
  for (geom::Curve& l : made.hatch.lines) l.style = linestyle::kThin;
  model::RequireFinite("tvHatch", made);
  model::Object& h = model::Create(Kind::Hatch);
  h.hatch = std::move(made.hatch);
  return h.ref;
}

int32_t tvClearRegion(GroupRef group, GroupRef region, int32_t mode) {
  if (model::FindGroup(group) == nullptr || model::FindGroup(region) == nullptr) return 0;
  std::vector<HostRef> refs;
  std::vector<geom::Curve> curves;
  for (HostRef leaf : model::Leaves(group, /*withMacros=*/false)) {
    const model::Object* o = Find(leaf);
    if (o == nullptr || !model::IsCurveKind(o->kind) || o->kind == Kind::PointMark) continue;
    refs.push_back(leaf);
    curves.push_back(InCurrent(*o, o->curve));
  }
  const std::shared_ptr<const regions::PreparedRegion> shape = PreparedFor(RegionCurves(region));
  const regions::ClearResult result = regions::ClearRegion(
      curves, *shape, mode == 1 ? regions::ClearMode::Inside : regions::ClearMode::Outside);
  if (result.regionEmpty) return 1;
  // Pieces go back into their objects' own views; none may leave the finite numbers there.
  for (size_t i = 0; i < refs.size() && i < result.objects.size(); ++i) {
    if (result.objects[i].fate != regions::CutFate::Replaced) continue;
    geom::Affine back;
    const bool convert = ToCurrent(*Find(refs[i]), back);
    if (convert) back = back.Inverse();
    for (const geom::Curve& piece : result.objects[i].pieces)
      model::RequireFinite("tvClearRegion", convert ? geom::Transform(piece, back) : piece);
  }
  model::Document& d = Doc();
  std::vector<HostRef> deleted;
  for (size_t i = 0; i < refs.size() && i < result.objects.size(); ++i) {
    const regions::CutObject& cut = result.objects[i];
    switch (cut.fate) {
      case regions::CutFate::Unchanged:
        break;
      case regions::CutFate::Deleted:
        deleted.push_back(refs[i]);
        break;
      case regions::CutFate::Replaced: {
        model::Object* o = Find(refs[i]);
        if (o == nullptr || cut.pieces.empty()) break;
        geom::Affine back;
        const bool convert = ToCurrent(*o, back);
        if (convert) back = back.Inverse();
        // The object keeps its reference as the first piece; the other pieces are new objects
        // in the same view, groups and macro.
        for (size_t k = 0; k < cut.pieces.size(); ++k) {
          const geom::Curve piece = convert ? geom::Transform(cut.pieces[k], back) : cut.pieces[k];
          if (k == 0) {
            o->curve = piece;
            o->kind = KindOf(piece.kind);
            continue;
          }
          model::Object extra;
          extra.ref = model::NewRef();
          extra.kind = KindOf(piece.kind);
          extra.view = o->view;
          extra.macro = o->macro;
          extra.curve = piece;
          extra.groups = o->groups;
          const HostRef ref = extra.ref;
          model::Object& placed = d.objects.emplace(ref, std::move(extra)).first->second;
          o = Find(refs[i]);
          for (GroupRef g : placed.groups) {
            model::Group* grp = model::FindGroup(g);
            if (grp != nullptr && grp->memberSet.insert(ref).second) grp->members.push_back(ref);
          }
          if (placed.macro != 0) {
            if (model::Object* m = Find(placed.macro)) m->members.push_back(ref);
          }
        }
        break;
      }
    }
  }
  model::EraseMany(deleted);
  return 1;
}

}  // namespace host
