#pragma once
// The pieces of the kill score: the shard beside a kill's points, the banner for a double,
// triple or critical kill that plays under the score, and the pop-up's motion.

#include <vector>

#include "platform/geometry.h"
#include "platform/symbol.h"

namespace dusk::art {

// Frames of the kill pop-up: it springs up on frame 2, floats, fades and is gone by frame 60.
inline constexpr int kKillPopupFrames = 60;
// Frames of the multi-kill banner: shown from frame 2, gone at frame 93.
inline constexpr int kMultiKillFrames = 93;

// "scoreDisplayLIB": a lifeless shard, shown beside a kill's points.
const Symbol& defineScoreShard(Library& lib);
// "multipleKillShow" with its box "multipleScoreAnimationBox" (double, triple, critical).
const Symbol& defineMultiKillShow(Library& lib);
// A placement that springs in past full size (frames 2 to springEnd) from `from` off its place
// `at`, drifts by `drift` over its stay, fades from fadeStart, and is gone on its last frame; it
// grows about `middle`, in its own space.
struct SpringMotion {
  int frames = 0, springEnd = 8, fadeStart = 0;
  Vec2 middle{0, 0}, from{0, 0}, drift{0, 0}, at{0, 0};
};
std::vector<PlacementPose> springTrack(const SpringMotion& motion);

}  // namespace dusk::art
