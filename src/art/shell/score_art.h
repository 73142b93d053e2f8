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
// The pop-up's track over its frames, for a wrapper resting at (x, y): a spring up out of the
// rider, a slow rise, a fade; it grows about `middle`, in the wrapper's own space.
std::vector<PlacementPose> killPopupTrack(float x, float y, Vec2 middle);

}  // namespace dusk::art
