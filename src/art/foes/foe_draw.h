#pragma once
// The foes' drawing kit: their inks and accents, one frame of a figure as a near-black
// silhouette lit along its top edges with small accents over it, poses eased between keys and
// placed frame by frame, picture symbols labelled from the catalogue, and hidden hit areas.

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "art/foes/foe_kinds.h"
#include "art/palette.h"
#include "art/paint.h"
#include "art/path.h"
#include "art/pose.h"
#include "art/rig_symbol.h"
#include "art/shell/shell_kit.h"
#include "platform/symbol.h"

namespace dusk::art::foes {

namespace pal = palette;

inline constexpr Color kInk = pal::playPlane;
// Far limbs a little lighter, so a stride's two legs read apart.
inline constexpr Color kFarInk = mix(pal::playPlane, pal::violet, 0.55f);
inline constexpr Color kStoneGrey = mix(pal::farHills, Color::hex(0x8a8990), 0.65f);
inline constexpr Color kStoneDark = shade(kStoneGrey, 0.55f);
inline constexpr Color kRags = shade(pal::bone, 0.82f);
inline constexpr Color kSteel = mix(pal::snow, pal::deathGlow, 0.25f);
inline constexpr float kDeg = 3.14159265f / 180;

// A point `length` away from `from` at `degrees` from straight down, positive towards +x.
inline Vec2 along(Vec2 from, float degrees, float length) {
  return {from.x + std::sin(degrees * kDeg) * length, from.y + std::cos(degrees * kDeg) * length};
}

StrokeStyle taper(float from, float to);

// One frame's picture: ink pieces filled together and lit along the top of their union, far
// pieces behind them unlit, and accents over everything.
class Frame {
 public:
  shell::Silhouette ink;
  shell::Silhouette far;
  Frame& accent(const Path& p, const Paint& paint);
  Frame& accent(const Path& p, Color c) { return accent(p, Paint::solid(c)); }
  Frame& accentStroke(const Path& p, const StrokeStyle& style, Color c);
  // Pieces under the far ink: shadows and glows behind the figure.
  Frame& under(const Path& p, const Paint& paint);
  Color inkColor = kInk;
  Color farColor = kFarInk;
  bool rim = true;

  Mesh build() const;
  const Mesh* addTo(Library& lib) const;

 private:
  struct Layer {
    Path path;
    Paint paint;
    bool stroked = false;
    StrokeStyle style;
  };
  std::vector<Layer> under_, accents_;
};

// Keys of a pose type P that has lerp(P, P, t); frames are 1-based within a span.
template <class P>
struct Key {
  int frame = 1;
  P pose;
  Ease ease = Ease::InOutSine;
};

template <class P>
P sample(const std::vector<Key<P>>& keys, int f, int frames, bool loop) {
  size_t a = 0;
  while (a + 1 < keys.size() && keys[a + 1].frame <= f) ++a;
  const Key<P>& from = keys[a];
  const bool wraps = a + 1 == keys.size();
  if (wraps && !loop) return from.pose;
  const Key<P>& to = wraps ? keys.front() : keys[a + 1];
  const int end = wraps ? to.frame + frames : to.frame;
  if (f < from.frame) return from.pose;
  const float t = ease(from.ease, float(f - from.frame) / float(std::max(1, end - from.frame)));
  return lerp(from.pose, to.pose, t);
}

// Where a frame's mesh is placed: a shift, a turn about the mesh's origin, a scale, a fade.
struct Root {
  float dx = 0, dy = 0, angle = 0, scale = 1, alpha = 1;
};
Root lerp(const Root& a, const Root& b, float t);
PlacementPose poseOf(const Root& r);

// Meshes made once per distinct pose: `key` quantises a pose, `draw` makes its frame.
template <class P>
class Poser {
 public:
  Poser(Library& lib, std::function<std::vector<int>(const P&)> key,
        std::function<Frame(const P&)> draw)
      : lib_(lib), key_(std::move(key)), draw_(std::move(draw)) {}
  const Mesh* at(const P& p) {
    std::vector<int> k = key_(p);
    auto found = cache_.find(k);
    if (found != cache_.end()) return found->second;
    const Mesh* m = draw_(p).addTo(lib_);
    cache_.emplace(std::move(k), m);
    return m;
  }
  // The pose keyed over frames first..first + frames - 1, the whole figure placed by `roots`
  // (sampled the same way; empty: in place).
  void place(Symbol& s, int first, int frames, const std::vector<Key<P>>& keys, bool loop,
             const std::vector<Key<Root>>& roots = {}) {
    for (int f = 1; f <= frames; ++f) {
      const P pose = sample(keys, f, frames, loop);
      const Root root = roots.empty() ? Root{} : sample(roots, f, frames, loop);
      if (root.alpha < 0.01f) continue;
      placeShape(s, at(pose), first + f - 1, first + f - 1, {poseOf(root)});
    }
  }

 private:
  Library& lib_;
  std::function<std::vector<int>(const P&)> key_;
  std::function<Frame(const P&)> draw_;
  std::map<std::vector<int>, const Mesh*> cache_;
};

// Values rounded to a twentieth, as a cache key.
std::vector<int> quantise(std::initializer_list<float> values);

// The kind's picture symbol with its catalogue labels (and its frame count).
Symbol& definePicture(Library& lib, FoeKind kind);

// A mesh shown over frames first..last, fixed or along a track.
void show(Symbol& s, const Mesh* mesh, int first, int last, std::vector<PlacementPose> track = {});

// Eased track of placement poses over `frames` frames.
std::vector<PlacementPose> track(int frames, const std::vector<Key<Root>>& keys);

// A hidden hit area's symbol: a plain box without a fringe, so its bounds are the box.
void hitBoxSymbol(Library& lib, const std::string& name, Rect box);

// A named child clip over frames first..last, stopped on its frame 1 unless `playing`.
Placement& placeChild(Symbol& s, const Library& lib, std::string name, const std::string& symbol,
                      float x, float y, int first, int last, bool visible = true,
                      bool playing = false);

// Breaking stone: `pieces` shards of `shard` flung from the centre over frames first..last.
void shatter(Symbol& s, Library& lib, int first, int last, uint32_t seed, float radius,
             Color color, Vec2 centre = {0, 0});

// A puff of dust about its centre, for landings and falls.
const Mesh* dustPuff(Library& lib, uint32_t seed, float r, Color c);

}  // namespace dusk::art::foes
