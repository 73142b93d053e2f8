/*
 * Turns contours into a triangle mesh and, when asked, the outline of the filled region, by
 * sweeping down through horizontal slabs with y growing downwards. tessellateFill makes sloped or
 * upright sides into directed edges, and Sweep::run cuts the height wherever an edge starts or
 * ends and where neighbouring edges are found to cross. Each slab opens, continues or closes
 * spans, the inside runs between two edges, and likewise pieces of boundary. Triangles are made
 * only after the last slab, because a span must carry corners that its neighbours may add later.
 * PointPool then merges equal positions, and joinBoundary links the directed segments into loops.
 */
#include "art/tessellate.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_map>

namespace dusk::art {
namespace {

// Edges closer than this (in x, at both ends of a slab) are one edge: coincident sides of
// shapes that touch must not leave a seam or a boundary between them.
constexpr double kCoincident = 1e-4;

// A non-horizontal side stored top to bottom whichever way it was drawn; wind keeps the direction.
// Since y0 < y1 strictly, xAt never divides by zero.
struct Edge {
  double x0, y0, x1, y1;  // y0 < y1
  int wind;               // +1 drawn downwards, -1 upwards
  double xAt(double y) const {
    // Clamping returns the stored end itself, with no rounding from the interpolation, so sides
    // that meet at a vertex agree on its position.
    if (y <= y0) return x0;
    if (y >= y1) return x1;
    return x0 + (y - y0) / (y1 - y0) * (x1 - x0);
  }
};

// Packs the bits of both floats, x in the high half, so only bit-identical positions match. There
// is no tolerance here, and -0 and +0 give different keys.
uint64_t keyOf(Vec2 p) {
  uint32_t a = 0, b = 0;
  std::memcpy(&a, &p.x, 4);
  std::memcpy(&b, &p.y, 4);
  return (uint64_t(a) << 32) | b;
}

// Shares vertices at identical positions, so neighbouring pieces are joined in the mesh.
class PointPool {
 public:
  explicit PointPool(Triangles& out) : out_(out) {}
  int add(Vec2 p) {
    if (p.x == 0) p.x = 0;  // -0 and +0 are one point
    if (p.y == 0) p.y = 0;
    // The index offered is the size before the push, so a fresh point must be appended at once for
    // its index to be right.
    auto [it, fresh] = index_.try_emplace(keyOf(p), static_cast<int>(out_.points.size()));
    if (fresh) out_.points.push_back(p);
    return it->second;
  }
  // Chains that meet in an apex give the same index twice; such a triangle has no area and is
  // dropped.
  void triangle(int a, int b, int c) {
    if (a == b || b == c || a == c) return;
    out_.indices.insert(out_.indices.end(), {a, b, c});
  }

 private:
  Triangles& out_;
  std::unordered_map<uint64_t, int> index_;
};

Vec2 toVec(double x, double y) { return Vec2{static_cast<float>(x), static_cast<float>(y)}; }

// Names its sides by edge index instead of by x, so one span can run through many slabs for as
// long as the same two edges bound it, and becomes one strip of triangles instead of one per slab.
struct Span {  // an inside run between two edges, open from yStart
  int left, right;
  double yStart;
};

// Made only where the fill changes between inside and outside, whereas spans are also split at
// edges that lie within the fill.
struct Piece {  // a boundary run along one edge, open from yStart
  int edge;
  bool insideRight;
  double yStart;
};

struct Interval {
  double xl, xr;
};

// Good for one run: run sorts edges_ and fills the other lists without clearing them. Edge indices
// are positions after that sort.
class Sweep {
 public:
  Sweep(std::vector<Edge> edges, FillRule rule, bool wantBoundary)
      : edges_(std::move(edges)), rule_(rule), wantBoundary_(wantBoundary),
        breaks_(edges_.size()) {}

  FillResult run();

 private:
  // The parity test holds for negative windings too: -1 & 1 is 1, so a region of winding -1 is
  // inside under both rules.
  bool inside(int w) const { return rule_ == FillRule::NonZero ? w != 0 : (w & 1) != 0; }
  void slab(const std::vector<int>& active, double top, double bottom);
  void closeSpan(const Span& s, double y);
  void closePiece(const Piece& p, double y);
  void horizontal(const std::vector<Interval>& above, const std::vector<Interval>& below,
                  double y);
  std::vector<Vec2> chain(int edge, double y0, double y1) const;
  // The row's corners strictly between a and b (same height), in order from a.
  std::vector<Vec2> rowBetween(Vec2 a, Vec2 b) const;
  std::vector<Polyline> joinBoundary();

  // Must stay declared before breaks_, whose size is taken from this member once the constructor
  // has filled it.
  std::vector<Edge> edges_;
  FillRule rule_;
  bool wantBoundary_;
  std::vector<std::vector<double>> breaks_;  // per edge: heights where a vertex sits on it
  std::vector<Span> spans_;                   // open spans
  std::vector<Piece> pieces_;                 // open boundary pieces
  std::vector<Interval> lastBottom_;          // inside intervals at the previous slab's bottom
  std::vector<Span> closedSpans_;
  // Runs parallel to closedSpans_, as closedPieceEnds_ does to closedPieces_: entry k is the
  // height where item k ended.
  std::vector<double> closedSpanEnds_;
  std::vector<std::vector<Vec2>> segments_;   // directed boundary polylines
  std::vector<Piece> closedPieces_;
  std::vector<double> closedPieceEnds_;
  // Keyed by the height after rounding to float, the same rounding the vertices get, so rowBetween
  // can look a row up by a point's own y.
  std::unordered_map<float, std::vector<float>> rows_;  // height -> corner xs
};

std::vector<Vec2> Sweep::rowBetween(Vec2 a, Vec2 b) const {
  std::vector<Vec2> out;
  const auto it = rows_.find(a.y);
  if (it == rows_.end()) return out;
  const float lo = std::min(a.x, b.x), hi = std::max(a.x, b.x);
  for (auto x = std::upper_bound(it->second.begin(), it->second.end(), lo);
       x != it->second.end() && *x < hi; ++x) {
    out.push_back({*x, a.y});
  }
  if (a.x > b.x) std::reverse(out.begin(), out.end());
  return out;
}

// The end height is noted on both edges so that a span on the other side of either edge gets a
// vertex there too, leaving no gap along the shared side.
void Sweep::closeSpan(const Span& s, double y) {
  breaks_[s.left].push_back(y);
  breaks_[s.right].push_back(y);
  closedSpans_.push_back(s);
  closedSpanEnds_.push_back(y);
}

// Does not touch breaks_; slab records the height on the edge before calling this.
void Sweep::closePiece(const Piece& p, double y) {
  closedPieces_.push_back(p);
  closedPieceEnds_.push_back(y);
}

void Sweep::horizontal(const std::vector<Interval>& above, const std::vector<Interval>& below,
                       double y) {
  if (!wantBoundary_) return;
  // Symmetric difference of the two interval sets: where only one side is inside, the line y
  // is boundary.
  struct Mark {
    double x;
    int side;  // 0 above, 1 below
  };
  std::vector<Mark> marks;
  for (const Interval& i : above) marks.insert(marks.end(), {{i.xl, 0}, {i.xr, 0}});
  for (const Interval& i : below) marks.insert(marks.end(), {{i.xl, 1}, {i.xr, 1}});
  std::sort(marks.begin(), marks.end(), [](const Mark& a, const Mark& b) { return a.x < b.x; });
  bool in[2] = {false, false};
  // Each mark flips its own side's state. With 0 to 10 inside above and 4 to 6 inside below, the
  // marks 0, 4, 6, 10 give boundary from 0 to 4 and from 6 to 10, both run leftwards; 4 to 6 is
  // inside on both sides and gives none.
  for (size_t k = 0; k + 1 < marks.size(); ++k) {
    in[marks[k].side] = !in[marks[k].side];
    const double x0 = marks[k].x, x1 = marks[k + 1].x;
    if (in[0] == in[1] || !(x1 > x0)) continue;
    const Vec2 a = toVec(x0, y), b = toVec(x1, y);
    // Distinct doubles can round to one float, which would leave a segment of no length.
    if (a.x == b.x) continue;
    // Inside above: outward is down, so run leftwards; inside below: rightwards.
    if (in[0]) {
      segments_.push_back({b, a});
    } else {
      segments_.push_back({a, b});
    }
  }
}

// The points of an edge from y0 down to y1, with a vertex at each break between them. Points that
// round to the same position are merged, so a very short stretch may come back as a single point.
std::vector<Vec2> Sweep::chain(int edge, double y0, double y1) const {
  const Edge& e = edges_[edge];
  std::vector<Vec2> pts{toVec(e.xAt(y0), y0)};
  const std::vector<double>& br = breaks_[edge];
  // The binary search needs the breaks in rising order. They are, because slab records only its
  // own top and the tops never go back up.
  auto it = std::upper_bound(br.begin(), br.end(), y0);
  for (; it != br.end() && *it < y1; ++it) {
    const Vec2 p = toVec(e.xAt(*it), *it);
    if (p.x != pts.back().x || p.y != pts.back().y) pts.push_back(p);
  }
  const Vec2 last = toVec(e.xAt(y1), y1);
  if (last.x != pts.back().x || last.y != pts.back().y) pts.push_back(last);
  return pts;
}

// Expects active ordered by x at the slab's middle. Works out the spans and pieces of this slab,
// then matches them with the open ones by edge. An empty list closes everything that is open.
void Sweep::slab(const std::vector<int>& active, double top, double bottom) {
  // Group coincident edges; each group acts as one edge with the sum of their windings.
  struct Group {
    int rep;
    int wind;
  };
  std::vector<Group> groups;
  for (int id : active) {
    const Edge& e = edges_[id];
    if (!groups.empty()) {
      const Edge& g = edges_[groups.back().rep];
      // Compared with the group's first edge, not its latest, so a row of close edges cannot drift
      // into one group. Two clockwise boxes sharing a side bring +1 and -1 there: the group's sum
      // is 0, the fill stays inside across it and no boundary appears.
      if (std::abs(g.xAt(top) - e.xAt(top)) <= kCoincident &&
          std::abs(g.xAt(bottom) - e.xAt(bottom)) <= kCoincident) {
        groups.back().wind += e.wind;
        continue;
      }
    }
    groups.push_back({id, e.wind});
  }

  std::vector<Span> spans;
  std::vector<Piece> pieces;
  std::vector<Interval> topIntervals, bottomIntervals;
  int w = 0;
  bool runOpen = false;
  for (size_t g = 0; g < groups.size(); ++g) {
    const bool before = inside(w);
    w += groups[g].wind;
    const bool after = inside(w);
    if (before != after) pieces.push_back({groups[g].rep, after, top});
    if (after && g + 1 < groups.size()) spans.push_back({groups[g].rep, groups[g + 1].rep, top});
    // Inside intervals at the slab's top and bottom, for the horizontal boundary.
    if (wantBoundary_ && before != after) {
      const Edge& e = edges_[groups[g].rep];
      if (after) {
        topIntervals.push_back({e.xAt(top), 0});
        bottomIntervals.push_back({e.xAt(bottom), 0});
        runOpen = true;
      } else if (runOpen) {
        topIntervals.back().xr = e.xAt(top);
        bottomIntervals.back().xr = e.xAt(bottom);
        runOpen = false;
      }
    }
  }
  if (runOpen) {  // only with unbalanced input; close the run on the last edge
    const Edge& e = edges_[groups.back().rep];
    topIntervals.back().xr = e.xAt(top);
    bottomIntervals.back().xr = e.xAt(bottom);
    pieces.pop_back();
  }

  // Continue the spans that go on; close the others at `top`, open the new ones.
  std::unordered_map<uint64_t, size_t> openSpans;
  for (size_t k = 0; k < spans_.size(); ++k) {
    openSpans.emplace((uint64_t(spans_[k].left) << 32) | uint32_t(spans_[k].right), k);
  }
  std::vector<Span> next;
  std::vector<char> kept(spans_.size(), 0);
  for (const Span& s : spans) {
    auto it = openSpans.find((uint64_t(s.left) << 32) | uint32_t(s.right));
    if (it != openSpans.end() && !kept[it->second]) {
      kept[it->second] = 1;
      // Takes the open span with its earlier yStart, not the new one that starts at this slab's
      // top.
      next.push_back(spans_[it->second]);
    } else {
      breaks_[s.left].push_back(top);
      breaks_[s.right].push_back(top);
      next.push_back(s);
    }
  }
  for (size_t k = 0; k < spans_.size(); ++k) {
    if (!kept[k]) closeSpan(spans_[k], top);
  }
  spans_ = std::move(next);

  if (wantBoundary_) {
    std::unordered_map<uint64_t, size_t> openPieces;
    for (size_t k = 0; k < pieces_.size(); ++k) {
      openPieces.emplace(uint64_t(pieces_[k].edge) * 2 + pieces_[k].insideRight, k);
    }
    std::vector<Piece> nextPieces;
    std::vector<char> keptPiece(pieces_.size(), 0);
    for (const Piece& p : pieces) {
      auto it = openPieces.find(uint64_t(p.edge) * 2 + p.insideRight);
      if (it != openPieces.end() && !keptPiece[it->second]) {
        keptPiece[it->second] = 1;
        nextPieces.push_back(pieces_[it->second]);
      } else {
        breaks_[p.edge].push_back(top);
        nextPieces.push_back(p);
      }
    }
    for (size_t k = 0; k < pieces_.size(); ++k) {
      if (!keptPiece[k]) {
        breaks_[pieces_[k].edge].push_back(top);
        closePiece(pieces_[k], top);
      }
    }
    pieces_ = std::move(nextPieces);
    // Compares the previous slab's bottom with this one's top, so it has to run before lastBottom_
    // is replaced. This is where the horizontal sides, left out of the edges, come back as
    // boundary.
    horizontal(lastBottom_, topIntervals, top);
    lastBottom_ = std::move(bottomIntervals);
  }
}

FillResult Sweep::run() {
  FillResult result;
  if (edges_.empty()) return result;
  // The order lets nextEdge admit edges in a single pass as the sweep descends.
  std::sort(edges_.begin(), edges_.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });
  std::vector<double> ys;
  ys.reserve(edges_.size() * 2);
  for (const Edge& e : edges_) ys.insert(ys.end(), {e.y0, e.y1});
  std::sort(ys.begin(), ys.end());
  ys.erase(std::unique(ys.begin(), ys.end()), ys.end());

  std::vector<int> active;
  size_t nextEdge = 0;
  double y = ys.front();
  size_t yi = 0;
  int guard = 0;
  // An upper bound on the number of crossing cuts, not of slabs: 10 edges allow 100 + 64 = 164.
  const int guardLimit = static_cast<int>(std::min<size_t>(edges_.size() * edges_.size(), 1u << 22)) + 64;
  while (yi + 1 < ys.size()) {
    double bottom = ys[yi + 1];
    while (nextEdge < edges_.size() && edges_[nextEdge].y0 <= y) active.push_back(static_cast<int>(nextEdge++));
    // With edges admitted by y0 and dropped by y1, and each end a height in ys, those left span
    // the whole slab.
    std::erase_if(active, [&](int id) { return edges_[id].y1 <= y; });

    const double mid = 0.5 * (y + bottom);
    auto byMid = [&](int a, int b) {
      const double xa = edges_[a].xAt(mid), xb = edges_[b].xAt(mid);
      return xa != xb ? xa < xb : a < b;
    };
    std::sort(active.begin(), active.end(), byMid);
    // Two neighbours out of order at the top or bottom cross inside the slab: cut it there.
    const double minStep = 1e-9 * (1 + std::abs(y) + std::abs(bottom));
    if (guard < guardLimit) {
      double cut = bottom;
      for (size_t k = 0; k + 1 < active.size(); ++k) {
        const Edge &a = edges_[active[k]], &b = edges_[active[k + 1]];
        const double dTop = b.xAt(y) - a.xAt(y), dBottom = b.xAt(bottom) - a.xAt(bottom);
        if (dTop >= -1e-9 && dBottom >= -1e-9) continue;
        if ((dTop < 0) == (dBottom < 0)) continue;  // out of order throughout: ties at mid
        // Where the gap between the two edges, linear in y, reaches zero. For a slab from 0 to 10
        // with gaps -2 and 6, yc is 10 * -2 / -8 = 2.5.
        const double yc = y + (bottom - y) * dTop / (dTop - dBottom);
        // Crossings almost on the slab's top or bottom are ignored, so a cut always moves the
        // sweep on by more than minStep.
        if (yc > y + minStep && yc < bottom - minStep) cut = std::min(cut, yc);
      }
      if (cut < bottom) {
        ++guard;
        bottom = cut;
        const double m2 = 0.5 * (y + bottom);
        // The order at the old middle may be wrong above the cut. In the case of gaps -2 and 6 the
        // old middle lies below the crossing at 2.5, so the pair has to swap for the slab from 0
        // to 2.5.
        std::sort(active.begin(), active.end(), [&](int a, int b) {
          const double xa = edges_[a].xAt(m2), xb = edges_[b].xAt(m2);
          return xa != xb ? xa < xb : a < b;
        });
      }
    }
    slab(active, y, bottom);
    y = bottom;
    // After a cut yi stays put, and the next pass takes the rest of the same stretch from the cut
    // down.
    if (y >= ys[yi + 1]) ++yi;
  }
  // Close whatever is still open at the last height.
  slab({}, y, y);

  // Every corner on each row, so a trapezoid's top and bottom carry the corners of the
  // neighbours that start or end along them.
  for (size_t k = 0; k < closedSpans_.size(); ++k) {
    const Span& s = closedSpans_[k];
    const double y1 = closedSpanEnds_[k];
    if (!(y1 > s.yStart)) continue;
    for (double yy : {s.yStart, y1}) {
      std::vector<float>& row = rows_[toVec(0, yy).y];
      row.push_back(toVec(edges_[s.left].xAt(yy), yy).x);
      row.push_back(toVec(edges_[s.right].xAt(yy), yy).x);
    }
  }
  for (auto& [y, row] : rows_) {
    // rowBetween searches by halves and expects sorted xs; equal corners from neighbouring spans
    // are reduced to one.
    std::sort(row.begin(), row.end());
    row.erase(std::unique(row.begin(), row.end()), row.end());
  }

  PointPool pool(result.triangles);
  for (size_t k = 0; k < closedSpans_.size(); ++k) {
    const Span& s = closedSpans_[k];
    const double y1 = closedSpanEnds_[k];
    if (!(y1 > s.yStart)) continue;
    const std::vector<Vec2> left = chain(s.left, s.yStart, y1);
    const std::vector<Vec2> right = chain(s.right, s.yStart, y1);
    const std::vector<Vec2> top = rowBetween(left.front(), right.front());
    const std::vector<Vec2> bottom = rowBetween(left.back(), right.back());
    if (!top.empty() || !bottom.empty()) {
      // Corners along the top or bottom: fan the convex outline from its centre instead.
      std::vector<Vec2> outline(left.rbegin(), left.rend());
      // The outline goes up the left side, across the top, down the right side and back along the
      // bottom. Where the sides meet in a point it is listed twice, which PointPool::triangle
      // tolerates.
      outline.insert(outline.end(), top.begin(), top.end());
      outline.insert(outline.end(), right.begin(), right.end());
      outline.insert(outline.end(), bottom.rbegin(), bottom.rend());
      double cx = 0, cy = 0;
      for (Vec2 p : outline) cx += p.x, cy += p.y;
      const int centre = pool.add(toVec(cx / outline.size(), cy / outline.size()));
      std::vector<int> ids;
      for (Vec2 p : outline) ids.push_back(pool.add(p));
      for (size_t i = 0; i < ids.size(); ++i) pool.triangle(centre, ids[i], ids[(i + 1) % ids.size()]);
      continue;
    }
    std::vector<int> li, ri;
    for (Vec2 p : left) li.push_back(pool.add(p));
    for (Vec2 p : right) ri.push_back(pool.add(p));
    // Zip the two monotone chains together, always advancing the one whose next point is higher.
    size_t i = 0, j = 0;
    while (i + 1 < li.size() || j + 1 < ri.size()) {
      // Ties step on the left, and a finished side leaves the other to advance. With left heights
      // 0, 10 and right heights 0, 4, 10 the steps are right, left, right: three triangles, one
      // per step.
      const bool stepLeft =
          j + 1 >= ri.size() || (i + 1 < li.size() && left[i + 1].y <= right[j + 1].y);
      if (stepLeft) {
        pool.triangle(li[i], ri[j], li[i + 1]);
        ++i;
      } else {
        pool.triangle(li[i], ri[j], ri[j + 1]);
        ++j;
      }
    }
  }
  if (wantBoundary_) result.boundary = joinBoundary();
  return result;
}

// Turns the closed pieces into segments beside the horizontal ones, then follows them end to
// start. All of them keep the inside on their right hand, so outer loops turn clockwise on screen
// and holes the other way.
std::vector<Polyline> Sweep::joinBoundary() {
  for (size_t k = 0; k < closedPieces_.size(); ++k) {
    const Piece& p = closedPieces_[k];
    const double y1 = closedPieceEnds_[k];
    if (!(y1 > p.yStart)) continue;
    std::vector<Vec2> pts = chain(p.edge, p.yStart, y1);
    if (pts.size() < 2) continue;
    // Inside on the right: outward is left, so run upwards.
    if (p.insideRight) std::reverse(pts.begin(), pts.end());
    segments_.push_back(std::move(pts));
  }
  for (std::vector<Vec2>& seg : segments_) {
    if (seg.size() != 2 || seg[0].y != seg[1].y) continue;
    // Gives horizontal boundary the same corners the mesh has along that row. It must precede the
    // table of starts only in that the segments' ends stay as they are; just inner points are
    // added.
    const std::vector<Vec2> mid = rowBetween(seg[0], seg[1]);
    seg.insert(seg.begin() + 1, mid.begin(), mid.end());
  }
  std::unordered_multimap<uint64_t, size_t> starts;
  for (size_t k = 0; k < segments_.size(); ++k) starts.emplace(keyOf(segments_[k].front()), k);
  std::vector<char> used(segments_.size(), 0);
  std::vector<Polyline> loops;
  for (size_t k = 0; k < segments_.size(); ++k) {
    if (used[k]) continue;
    Polyline loop;
    size_t cur = k;
    const uint64_t origin = keyOf(segments_[k].front());
    while (true) {
      used[cur] = 1;
      const std::vector<Vec2>& seg = segments_[cur];
      // The last point is left off because the next segment begins with it, or because it is the
      // loop's own first point.
      loop.points.insert(loop.points.end(), seg.begin(), seg.end() - 1);
      const uint64_t end = keyOf(seg.back());
      if (end == origin) {
        loop.closed = true;
        break;
      }
      size_t found = SIZE_MAX;
      auto [lo, hi] = starts.equal_range(end);
      for (auto it = lo; it != hi; ++it) {
        // Several segments can start at one point where shapes touch at a corner; the first unused
        // one is taken, and each segment goes into one loop only.
        if (!used[it->second]) {
          found = it->second;
          break;
        }
      }
      // Nothing continues from here, so the line is kept with its last point and is not marked
      // closed.
      if (found == SIZE_MAX) {
        loop.points.push_back(seg.back());
        break;
      }
      cur = found;
    }
    if (loop.points.size() >= 2) loops.push_back(std::move(loop));
  }
  return loops;
}

}  // namespace

// Each contour is treated as closed, its last point joined to its first whatever its closed flag
// says. Points that are not finite are dropped and their neighbours joined directly.
FillResult tessellateFill(const std::vector<Polyline>& contours, FillRule rule, bool wantBoundary) {
  std::vector<Edge> edges;
  for (const Polyline& c : contours) {
    std::vector<Vec2> pts;
    pts.reserve(c.points.size());
    for (Vec2 p : c.points) {
      if (std::isfinite(p.x) && std::isfinite(p.y)) pts.push_back(p);
    }
    if (pts.size() < 2) continue;
    for (size_t i = 0; i < pts.size(); ++i) {
      const Vec2 a = pts[i], b = pts[(i + 1) % pts.size()];
      if (a.y == b.y) continue;  // horizontal edges never cross a slab
      if (a.y < b.y) {
        edges.push_back({a.x, a.y, b.x, b.y, +1});
      } else {
        edges.push_back({b.x, b.y, a.x, a.y, -1});
      }
    }
  }
  Sweep sweep(std::move(edges), rule, wantBoundary);
  return sweep.run();
}

// Shoelace sum, widened to double before multiplying. Clockwise on screen is positive: (0,0),
// (1,0), (1,1), (0,1) gives +1. An empty polygon gives 0.
double signedArea(const std::vector<Vec2>& polygon) {
  double sum = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    sum += double(a.x) * b.y - double(b.x) * a.y;
  }
  return sum / 2;
}

// Adds the size of each triangle whatever its turn, so overlapping triangles count twice instead
// of cancelling.
double area(const Triangles& t) {
  double sum = 0;
  for (size_t i = 0; i + 2 < t.indices.size(); i += 3) {
    const Vec2 a = t.points[t.indices[i]], b = t.points[t.indices[i + 1]],
               c = t.points[t.indices[i + 2]];
    sum += std::abs((double(b.x) - a.x) * (double(c.y) - a.y) -
                    (double(c.x) - a.x) * (double(b.y) - a.y)) /
           2;
  }
  return sum;
}

}  // namespace dusk::art
