#pragma once
// The figures of the opening cinematic, as silhouette outlines in their own coordinates: feet
// (or hooves) on y = 0, facing right, about life size for a stage where a horse stands 100 px
// at the withers. Mirror or scale them with Path::transformed.

#include <cstdint>

#include "art/path.h"

namespace dusk::art::figures {

// Leg angles in degrees from straight down, positive towards the front: upper bone, lower bone.
struct HorseLegs {
  float foreNear[2] = {0, 0};
  float foreFar[2] = {6, 4};
  float hindNear[2] = {-12, 10};
  float hindFar[2] = {-4, 12};
  float neck = 0;  // turn of the neck and head about the withers, degrees (positive: lower)
  bool flowing = false;  // mane and tail streaming back in the wind
  float wind = 0;        // the phase of the wind's flutter in a flowing mane and tail, radians
};

HorseLegs standingHorse();
HorseLegs gallopingHorse();

Path horse(const HorseLegs& legs);
// The horse apart from its two far legs, and the far legs alone: drawn in two inks, the far
// legs behind, they read apart in a gallop. These are the figure's pieces unmerged, each turned
// counter-clockwise, for the non-zero fill rule: a figure posed anew every frame is filled and
// lit piece by piece.
Path horseNearPieces(const HorseLegs& legs);
Path horseFarLegPieces(const HorseLegs& legs);
// The eye of the horse, for a pale horse that shows one.
Vec2 horseEye(const HorseLegs& legs);

// Death on foot: the hooded robe with its sleeve held forward; the lance is drawn apart.
Path deathStanding();
Vec2 deathStandingEyes();   // between the two eyes, in the hood
Vec2 deathStandingHand();   // where the lance is held
// Death in the saddle, leaning into the gallop, cloak streaming back; seat at (0, -100).
Path deathRiding();
// Its pieces, the lance arm reaching to `hand` and the cloak's tatters fluttering at phase `wind`.
Path deathRidingPieces(Vec2 hand, float wind);
Vec2 deathRidingEyes();
Vec2 deathRidingHand();

// A lance from `from` to `to`, with its leaf-shaped head at `to`.
Path lanceShaft(Vec2 from, Vec2 to, float width);
Path lanceHead(Vec2 from, Vec2 to, float length, float width);

// A hunched leper with a staff, walking right; `seed` varies the rags.
Path leperBody(uint32_t seed);
Path leperRags(uint32_t seed);  // the pale wrappings over the body

// A knight in the saddle with a great helm and an upright lance; accents apart.
Path knightRider();
Path knightPlume();
Path knightPennant();
Path knightCaparison();  // the cloth over the horse

// A crow with its wings at `phase` (0 up, 1 down).
Path crow(float phase);

// A bare tree of a few forks, roots at the origin.
Path bareTree(uint32_t seed, float height);

Path tombstone(float w, float h);
Path graveCross(float w, float h, float lean);

}  // namespace dusk::art::figures
