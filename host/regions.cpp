// Clearing and hatching by regions: objects cut by a prepared region, hatch lines by scanlines
// over the boundary loops. The pieces underneath: region_curves, region_arrangement, region_faces.
#include "host/regions.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "host/region_faces.h"

namespace host::regions {

using namespace detail;

namespace {

// ---------------------------------------------------------------------------------------------
// Cutting one object by the region.

// Signed distance of p from the edge's line or circle.
double Implicit(const Prim& e, Pt p) {
  return e.arc ? Dist(p, e.c) - e.r : Cross(e.b - e.a, p - e.a) / Len(e.b - e.a);
}

// A Bezier's cut parameter, refined on the true curve within the chord where it was found.
double RefineBezier(const Curve& obj, const Prim& chord, const Prim& edge, double s) {
  double a = chord.s0, b = chord.s1;
  double fa = Implicit(edge, CurvePoint(obj, a));
  const double fb = Implicit(edge, CurvePoint(obj, b));
  if (!(fa * fb < 0)) return s;
  for (int i = 0; i < 60; ++i) {
    const double m = (a + b) / 2, fm = Implicit(edge, CurvePoint(obj, m));
    if ((fa < 0) == (fm < 0)) {
      a = m;
      fa = fm;
    } else {
      b = m;
    }
  }
  return (a + b) / 2;
}

// Whether every point of the box lies farther than `band` from the circle: all of it inside the
// circle by more than that, or all of it outside.
bool ClearOfCircle(const Box& b, Pt c, double r, double band) {
  const double fx = std::max(std::fabs(b.x0 - c.x), std::fabs(b.x1 - c.x));
  const double fy = std::max(std::fabs(b.y0 - c.y), std::fabs(b.y1 - c.y));
  if (std::hypot(fx, fy) < r - band) return true;
  const double nx = std::max({b.x0 - c.x, 0.0, c.x - b.x1});
  const double ny = std::max({b.y0 - c.y, 0.0, c.y - b.y1});
  return std::hypot(nx, ny) > r + band;
}

// Whether two prims keep farther apart than `band`, found from their circles and boxes alone:
// an arc of a circle round the other's circle or box, or beside it; false where that cannot tell.
// Boxes only overlapping say little about an arc round a smaller figure.
bool ClearOf(const Prim& a, const Prim& b, double band) {
  if (a.arc && b.arc) {
    const double d = Dist(a.c, b.c);
    return d > a.r + b.r + band || d + std::min(a.r, b.r) < std::max(a.r, b.r) - band;
  }
  if (a.arc) return ClearOfCircle(b.box, a.c, a.r, band);
  if (b.arc) return ClearOfCircle(a.box, b.c, b.r, band);
  return false;
}

class Cutter {
 public:
  Cutter(const Region& region, ClearMode mode)
      : region_(region), cutInside_(mode == ClearMode::Inside) {}

  CutObject Cut(const Curve& obj) {
    if (!CurveFinite(obj)) return {};
    const Tol& tol = region_.tol();
    const double band = 6 * tol.chord + 2 * tol.join;
    // Most objects lie far from the region: their box settles them before they are decomposed.
    if (!Overlap(Expand(HullBox(obj), band), region_.box())) return Whole(false);
    // A circle or an arc round the whole region, or with the whole region beyond its circle, keeps
    // clear of every edge by more than the band: as for an object with no edge near it, one point
    // decides (a view's circles mostly enclose the smaller ones that clear them).
    const double dom = Domain(obj);
    if ((obj.kind == CurveKind::Circle || obj.kind == CurveKind::Arc) && obj.r > 0 &&
        ClearOfCircle(region_.box(), obj.c, obj.r, band))
      return Whole(region_.Contains(CurvePoint(obj, dom / 2)));
    prims_.clear();
    Decompose(obj, 0, tol.chord, prims_);
    if (prims_.empty()) return Whole(region_.Contains(geom::StartPoint(obj)));
    Box box;
    for (const Prim& p : prims_) box.Add(p.box);
    if (!Overlap(Expand(box, band), region_.box())) return Whole(false);

    near_.clear();
    edges_.clear();
    for (size_t k = 0; k < prims_.size(); ++k)
      region_.index().Query(Expand(prims_[k].box, band), [&](int e) {
        if (ClearOf(prims_[k], region_.edges()[static_cast<size_t>(e)], band)) return;
        near_.push_back({k, static_cast<size_t>(e)});
        edges_.push_back(static_cast<size_t>(e));
      });
    // Most objects are tested whole: with no edge of the region within the band (farther than
    // the chords stray from the arcs) the object lies wholly on one side, and one point of it
    // in the prepared region decides.
    if (near_.empty()) return Whole(region_.Contains(CurvePoint(obj, dom / 2)));
    std::sort(edges_.begin(), edges_.end());
    edges_.erase(std::unique(edges_.begin(), edges_.end()), edges_.end());

    std::vector<double> cuts;
    for (const auto& [k, e] : near_) {
      const Prim& p = prims_[k];
      const Prim& edge = region_.edges()[e];
      hits_.clear();
      Intersect(p, edge, tol.join, hits_);
      for (const Hit& h : hits_) {
        double s = p.s0 + h.ua * (p.s1 - p.s0);
        if (obj.kind == CurveKind::Bezier) s = RefineBezier(obj, p, edge, s);
        cuts.push_back(s);
      }
    }
    return Split(obj, std::move(cuts));
  }

 private:
  CutObject Whole(bool inside) const {
    CutObject out;
    out.fate = inside == cutInside_ ? CutFate::Deleted : CutFate::Unchanged;
    return out;
  }

  struct Span {
    double a, b;
    bool inside = false;
    bool tiny = false;
  };

  CutObject Split(const Curve& obj, std::vector<double> cuts) {
    const double dom = Domain(obj);
    const bool periodic = Periodic(obj);
    const double same = 1e-12 * dom;
    for (double& s : cuts) {
      s = std::clamp(s, 0.0, dom);
      if (periodic && s >= dom) s -= dom;
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(
        std::unique(cuts.begin(), cuts.end(), [&](double a, double b) { return b - a <= same; }),
        cuts.end());

    std::vector<Span> spans;
    if (periodic) {
      if (cuts.size() > 1 && cuts.back() - cuts.front() >= dom - same) cuts.pop_back();
      if (cuts.empty()) cuts.push_back(0);
      for (size_t i = 0; i < cuts.size(); ++i)
        spans.push_back({cuts[i], i + 1 < cuts.size() ? cuts[i + 1] : cuts[0] + dom});
    } else {
      std::vector<double> b{0};
      for (const double s : cuts)
        if (s - b.back() > same) b.push_back(s);
      if (dom - b.back() > same)
        b.push_back(dom);
      else
        b.back() = dom;
      if (b.size() < 2) b = {0, dom};
      for (size_t i = 0; i + 1 < b.size(); ++i) spans.push_back({b[i], b[i + 1]});
    }

    // Pieces shorter than the join tolerance take the side of their neighbour.
    const Tol& tol = region_.tol();
    size_t solid = spans.size();
    for (size_t i = 0; i < spans.size(); ++i) {
      Span& sp = spans[i];
      const Pt pa = Point(obj, sp.a), pm = Point(obj, (sp.a + sp.b) / 2), pb = Point(obj, sp.b);
      sp.tiny = Dist(pa, pm) + Dist(pm, pb) <= 4 * tol.join;
      if (!sp.tiny) {
        sp.inside = SpanInside(obj, sp);
        if (solid == spans.size()) solid = i;
      }
    }
    if (solid == spans.size()) {
      spans = {{spans.front().a, spans.back().b}};
      spans[0].inside = SpanInside(obj, spans[0]);
    } else {
      const size_t n = spans.size();
      for (size_t k = 1; k < n; ++k) {
        const size_t i = (solid + k) % n;
        if (!periodic && i < solid) break;
        if (spans[i].tiny) spans[i].inside = spans[(i + n - 1) % n].inside;
      }
      // Before the first solid piece of an open curve every piece is tiny.
      if (!periodic)
        for (size_t i = solid; i-- > 0;) spans[i].inside = spans[i + 1].inside;
    }

    // Consecutive kept pieces make one piece.
    std::vector<std::pair<double, double>> kept;
    bool all = true;
    for (size_t i = 0; i < spans.size(); ++i) {
      const bool keep = spans[i].inside != cutInside_;
      all = all && keep;
      if (!keep) continue;
      const bool joins = i > 0 && spans[i - 1].inside != cutInside_;
      if (joins)
        kept.back().second = spans[i].b;
      else
        kept.push_back({spans[i].a, spans[i].b});
    }
    CutObject out;
    if (all) return out;
    if (kept.empty()) {
      out.fate = CutFate::Deleted;
      return out;
    }
    if (periodic && kept.size() > 1 && spans.front().inside != cutInside_ &&
        spans.back().inside != cutInside_) {
      kept.back().second = kept.front().second + dom;
      kept.erase(kept.begin());
    }
    out.fate = CutFate::Replaced;
    for (const auto& [a, b] : kept)
      out.pieces.push_back(SubCurve(obj, a, b, region_.tol().chord / 10));
    return out;
  }

  Pt Point(const Curve& obj, double s) const {
    const double dom = Domain(obj);
    return CurvePoint(obj, Periodic(obj) && s > dom ? s - dom : s);
  }

  // Nearest candidate edge to q.
  double Nearest(Pt q, size_t* which) const {
    double best = kInf;
    for (const size_t e : edges_) {
      const double d = DistTo(region_.edges()[e], q);
      if (d < best) {
        best = d;
        *which = e;
      }
    }
    return best;
  }

  // A piece between two cut points lies wholly on one side of the boundary, or on it: its sample
  // farthest from the boundary decides.
  bool SpanInside(const Curve& obj, const Span& sp) const {
    const Tol& tol = region_.tol();
    double farD = -1;
    Pt far;
    size_t farE = 0;
    for (const double f : {0.5, 0.25, 0.75}) {
      const Pt q = Point(obj, sp.a + (sp.b - sp.a) * f);
      size_t e = 0;
      const double d = Nearest(q, &e);
      if (d > farD) {
        farD = d;
        far = q;
        farE = e;
      }
    }
    if (farD <= tol.join) return true;
    // Near an arc of the region the chords of the polygon may pass on the wrong side of q: ask
    // at a point farther out on the same side of that arc.
    const double safe = 3 * tol.chord + tol.join;
    const Prim& edge = region_.edges()[farE];
    if (farD >= safe || !edge.arc) return region_.Contains(far);
    Pt foot;
    DistTo(edge, far, nullptr, &foot);
    const Pt q = foot + (far - foot) * (safe / farD);
    size_t e = 0;
    if (Nearest(q, &e) >= 2 * tol.chord) return region_.Contains(q);
    return region_.Contains(far);
  }

  const Region& region_;
  const bool cutInside_;
  std::vector<Prim> prims_;
  std::vector<std::pair<size_t, size_t>> near_;
  std::vector<size_t> edges_;
  std::vector<Hit> hits_;
};

// ---------------------------------------------------------------------------------------------
// Hatching: the boundary in a frame where the lines run along u, cut into pieces monotone in v.

struct Mono {
  double vlo = 0, vhi = 0;
  int wind = 0;  // +1 where the boundary runs towards -v: a ccw loop counts +1 inside
  bool arc = false;
  double u0 = 0, v0 = 0, u1 = 0, v1 = 0;   // line
  double cu = 0, cv = 0, r = 0, side = 1;  // arc: centre, radius, +1 on the half with u > cu
};

double CrossU(const Mono& m, double v) {
  if (!m.arc) return m.u0 + (m.u1 - m.u0) * (v - m.v0) / (m.v1 - m.v0);
  const double x = std::clamp((v - m.cv) / m.r, -1.0, 1.0);
  return m.cu + m.side * m.r * std::sqrt(1 - x * x);
}

class MonoBuilder {
 public:
  MonoBuilder(double angleRad, double chordTol)
      : ca_(std::cos(angleRad)), sa_(std::sin(angleRad)), angle_(angleRad), chord_(chordTol) {}

  Pt ToUV(Pt p) const { return {p.x * ca_ + p.y * sa_, -p.x * sa_ + p.y * ca_}; }
  Pt FromUV(double u, double v) const { return {u * ca_ - v * sa_, u * sa_ + v * ca_}; }

  void Add(const Curve& c) {
    switch (c.kind) {
      case CurveKind::Segment:
        Line(c.p0, c.p1);
        break;
      case CurveKind::Circle:
        Arc(c.c, c.r, 0, kTwoPi);
        break;
      case CurveKind::Arc:
        Arc(c.c, c.r, c.a0 * kDeg, SweepRad(c));
        break;
      case CurveKind::Polyline: {
        const size_t segs = PolySegments(c);
        for (size_t i = 0; i < segs; ++i) Line(c.pts[i], c.pts[(i + 1) % c.pts.size()]);
        break;
      }
      case CurveKind::Bezier:
      case CurveKind::BezierSpan: {
        const std::vector<Pt> pts = geom::Tessellate(c, chord_);
        for (size_t i = 0; i + 1 < pts.size(); ++i) Line(pts[i], pts[i + 1]);
        break;
      }
    }
  }

  // Both pieces at a junction take the v of the junction point itself, so that a line through it
  // finds it on exactly one of them.
  void Add(const Curve& c, double vStart, double vEnd) {
    const size_t first = monos_.size();
    Add(c);
    if (monos_.size() == first) return;
    SetEnd(monos_[first], vStart, /*start=*/true);
    SetEnd(monos_.back(), vEnd, /*start=*/false);
    monos_.erase(std::remove_if(monos_.begin() + static_cast<std::ptrdiff_t>(first), monos_.end(),
                                [](const Mono& m) { return !(m.vlo < m.vhi); }),
                 monos_.end());
  }

  std::vector<Mono>& monos() { return monos_; }

 private:
  void Line(Pt a, Pt b) {
    const Pt p = ToUV(a), q = ToUV(b);
    if (p.y == q.y) return;
    Mono m;
    m.u0 = p.x;
    m.v0 = p.y;
    m.u1 = q.x;
    m.v1 = q.y;
    m.wind = q.y > p.y ? -1 : 1;
    m.vlo = std::min(p.y, q.y);
    m.vhi = std::max(p.y, q.y);
    monos_.push_back(m);
  }

  // Split where v turns (angles pi/2 + k pi in the frame).
  void Arc(Pt c, double r, double t0, double sw) {
    if (!(r > 0)) return;
    const Pt cuv = ToUV(c);
    const double from = t0 - angle_, to = from + sw;
    const double lo = std::min(from, to), hi = std::max(from, to);
    std::vector<double> cuts{from};
    std::vector<double> turns;
    for (double k = std::ceil((lo - M_PI / 2) / M_PI); M_PI / 2 + k * M_PI < hi; k += 1.0) {
      const double t = M_PI / 2 + k * M_PI;
      if (t > lo) turns.push_back(t);
    }
    if (sw < 0) std::reverse(turns.begin(), turns.end());
    cuts.insert(cuts.end(), turns.begin(), turns.end());
    cuts.push_back(to);
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
      const double a = cuts[i], b = cuts[i + 1];
      const double va = cuv.y + r * std::sin(a), vb = cuv.y + r * std::sin(b);
      if (va == vb) continue;
      Mono m;
      m.arc = true;
      m.cu = cuv.x;
      m.cv = cuv.y;
      m.r = r;
      m.side = std::cos((a + b) / 2) >= 0 ? 1.0 : -1.0;
      m.wind = vb > va ? -1 : 1;
      m.vlo = std::min(va, vb);
      m.vhi = std::max(va, vb);
      monos_.push_back(m);
    }
  }

  static void SetEnd(Mono& m, double v, bool start) {
    if (start)
      m.v0 = v;
    else
      m.v1 = v;
    ((m.wind < 0) == start ? m.vlo : m.vhi) = v;
  }

  double ca_, sa_, angle_, chord_;
  std::vector<Mono> monos_;
};

// Signed area by chords: positive for a loop that runs counter-clockwise.
double LoopArea(const Loop& loop, double tol) {
  double a = 0;
  for (const Curve& c : loop.pieces) {
    const std::vector<Pt> pts = geom::Tessellate(c, tol);
    for (size_t i = 0; i + 1 < pts.size(); ++i) a += Cross(pts[i], pts[i + 1]);
  }
  return a / 2;
}

bool LoopClosed(const Loop& loop, double tol) {
  const size_t n = loop.pieces.size();
  if (n == 0) return false;
  for (size_t k = 0; k < n; ++k) {
    if (!CurveFinite(loop.pieces[k])) return false;
    if (Dist(geom::EndPoint(loop.pieces[k]), geom::StartPoint(loop.pieces[(k + 1) % n])) > tol)
      return false;
  }
  return true;
}

}  // namespace

// -----------------------------------------------------------------------------------------------

std::optional<std::vector<Curve>> HatchLines(const std::vector<Loop>& boundary, double angleDeg,
                                             double step, Pt origin) {
  if (!std::isfinite(angleDeg) || !std::isfinite(step) || !(step > 0) || !Finite(origin))
    return std::nullopt;
  Box box;
  for (const Loop& loop : boundary)
    for (const Curve& c : loop.pieces)
      if (CurveFinite(c)) box.Add(CurveBox(c));
  const Tol tol = TolFor(box);
  MonoBuilder mb(angleDeg * kDeg, tol.chord);
  for (const Loop& loop : boundary) {
    if (!LoopClosed(loop, tol.join)) continue;
    // An outer loop counts +1 and a hole -1 whichever way its pieces run (a mirrored copy runs
    // the other way, a circle has no direction of its own).
    const double area = LoopArea(loop, tol.chord);
    if (area == 0) continue;
    const int sign = (area > 0) == !loop.hole ? 1 : -1;
    const size_t n = loop.pieces.size(), first = mb.monos().size();
    for (size_t k = 0; k < n; ++k)
      mb.Add(loop.pieces[k], mb.ToUV(geom::StartPoint(loop.pieces[k])).y,
             mb.ToUV(geom::StartPoint(loop.pieces[(k + 1) % n])).y);
    for (size_t i = first; i < mb.monos().size(); ++i) mb.monos()[i].wind *= sign;
  }
  std::vector<Mono>& monos = mb.monos();
  std::vector<Curve> out;
  if (monos.empty()) return out;
  double vmin = kInf, vmax = -kInf;
  for (const Mono& m : monos) {
    vmin = std::min(vmin, m.vlo);
    vmax = std::max(vmax, m.vhi);
  }
  const double v0 = mb.ToUV(origin).y;
  const double kFirst = std::ceil((vmin - v0) / step), kLast = std::floor((vmax - v0) / step);
  if (!std::isfinite(kFirst) || !std::isfinite(kLast) ||
      kLast - kFirst > static_cast<double>(kMaxHatchLines))
    return std::nullopt;

  // Scanlines in rising v over the pieces sorted by their lower end; a piece counts on
  // [vlo, vhi), so that a line through a vertex meets the chain once.
  std::sort(monos.begin(), monos.end(), [](const Mono& a, const Mono& b) { return a.vlo < b.vlo; });
  std::vector<size_t> active;
  std::vector<std::pair<double, int>> xs;
  size_t next = 0;
  for (double k = kFirst; k <= kLast; k += 1.0) {
    const double v = v0 + k * step;
    while (next < monos.size() && monos[next].vlo <= v) active.push_back(next++);
    xs.clear();
    for (size_t i = 0; i < active.size();) {
      const Mono& m = monos[active[i]];
      if (m.vhi <= v) {
        active[i] = active.back();
        active.pop_back();
        continue;
      }
      xs.push_back({CrossU(m, v), m.wind});
      ++i;
    }
    std::sort(xs.begin(), xs.end());
    int wind = 0;
    double start = 0;
    for (const auto& [u, w] : xs) {
      const int before = wind;
      wind += w;
      if (before <= 0 && wind > 0) {
        start = u;
      } else if (before > 0 && wind <= 0 && u - start > tol.join) {
        Curve line;
        line.kind = CurveKind::Segment;
        line.p0 = mb.FromUV(start, v);
        line.p1 = mb.FromUV(u, v);
        out.push_back(line);
      }
    }
  }
  return out;
}

namespace {

ClearResult ClearBy(const std::vector<Curve>& objects, const Region& shape, ClearMode mode) {
  ClearResult result;
  result.objects.resize(objects.size());
  if (shape.empty()) return result;
  result.regionEmpty = false;
  Cutter cutter(shape, mode);
  for (size_t i = 0; i < objects.size(); ++i) result.objects[i] = cutter.Cut(objects[i]);
  return result;
}

}  // namespace

struct PreparedRegion::Shape {
  explicit Shape(const std::vector<Curve>& curves) : region(curves) {}
  Region region;
};

PreparedRegion::PreparedRegion(const std::vector<Curve>& region)
    : shape_(std::make_unique<const Shape>(region)) {}

PreparedRegion::~PreparedRegion() = default;

ClearResult ClearRegion(const std::vector<Curve>& objects, const std::vector<Curve>& region,
                        ClearMode mode) {
  return ClearBy(objects, Region(region), mode);
}

ClearResult ClearRegion(const std::vector<Curve>& objects, const PreparedRegion& region,
                        ClearMode mode) {
  return ClearBy(objects, region.shape().region, mode);
}

}  // namespace host::regions
