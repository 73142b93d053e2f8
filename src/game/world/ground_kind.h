#pragma once
// A platform segment's frame is its size and its ground: rock on frames 1 to 20, grass on 21 to
// 40, snow on 41 to 60, and the last frame of each twenty is a jousting platform.

#include <optional>

namespace dusk {

enum class GroundKind { Rock, Grass, Snow };

constexpr std::optional<GroundKind> groundKindOfFrame(int frame) {
  if (frame < 1 || frame > 60) return std::nullopt;
  if (frame <= 20) return GroundKind::Rock;
  if (frame <= 40) return GroundKind::Grass;
  return GroundKind::Snow;
}

constexpr bool isJoustingFrame(int frame) {
  return frame == 20 || frame == 40 || frame == 60;
}

}  // namespace dusk
