#pragma once
// The placement table of ordinary ground platforms: one rule per kind, in the order they are
// tried. A rule applies when the drawn spawn tag is its own (or any tag, for the lightning wave)
// and its conditions on what the platform already holds are met; it then sets the instance up
// as its kind, where it stands and what it raises for the rest of the platform.

#include <cstdint>
#include <span>
#include <string_view>

namespace dusk {

class Game;
class Clip;
struct EnemyRecord;
struct PlatformSegment;
struct BackgroundPiece;
struct MountainAccessory;

// The ground platform being filled, as the rules read it.
struct GroundSlot {
  uint32_t index;  // 0 to 2
  PlatformSegment& segment;
  BackgroundPiece* piece;                    // the background with the same index, if any
  std::span<MountainAccessory> accessories;  // its five standing points
  double x, y, w;                            // the platform's position and width
  double shiftY;                             // 7 on grass, else 0
};

// Conditions on the platform's flags: each set bit must hold.
enum PlacementNeed : uint32_t {
  kNoLeper = 1u << 0,
  kNoStraightArrow = 1u << 1,
  kNoArcher = 1u << 2,
  kNoFallingStone = 1u << 3,
  kNoHuman = 1u << 4,  // no mercenary, archer, peasant or flying knight
  kBigPlatform = 1u << 5,
};

struct PlacementRule {
  std::string_view answer;                            // the spawn tag it places; "" for any answer
  uint32_t needs;                                     // PlacementNeed bits
  bool (*alsoNeeds)(const Game&, const GroundSlot&);  // the kind's own further condition
  // Sets the instance up; false when the kind cannot stand after all (no free ledge).
  bool (*place)(Game&, EnemyRecord&, GroundSlot&);
};

std::span<const PlacementRule> groundPlacementRules();

}  // namespace dusk
