#pragma once
// The measures of a cave segment, shared by its pictures and the stage layout's plain stand-in:
// three wall tiles side by side, three floor pieces below them and the marker box in which the
// standing point, bats and ore are placed. Segment space: x from 0, y 0 at the top of the stage.

#include <span>
#include <string_view>

namespace dusk::art::cave {

constexpr float kWidth = 800;   // narrower than 980, so a parked segment counts as gone
constexpr float kHeight = 480;  // the stage's height: the segment stands at y 0
// Wall tiles: the first and the end tile hold the mouth and the way out.
constexpr float kFirstTileW = 240, kMiddleTileW = 320, kEndTileW = 240;
constexpr float kMiddleTileX = kFirstTileW, kEndTileX = kFirstTileW + kMiddleTileW;
// Floor pieces and their deadly boxes. The pieces overlap a little, so no seam shows between
// them: each is kFloorW wide and the next begins kFloorStep further on.
constexpr float kFloorW = 270;
constexpr float kFloorStep = (kWidth - kFloorW) / 2;
constexpr float kFloorY = 392;      // where the floor's rock begins
constexpr float kFloorBoxY = 398;   // the deadly box's top, a little below the drawn rock
// The marker box: lower-left and upper-right corners.
constexpr float kMarkerLeft = 90, kMarkerBottom = 320, kMarkerRight = 710, kMarkerTop = 90;

// Frames of the tiles and floor pieces (the labels the rules read are on them).
constexpr int kFirstTileFrames = 3, kMiddleTileFrames = 4, kEndTileFrames = 3;
constexpr int kFloorFrames = 7;
struct FrameLabel {
  std::string_view label;
  int frame;
};
// Frames without a wall are "noCaveWall"; the transitions of the middle tile carry labels of
// their own, so they never read as open.
constexpr FrameLabel kFirstTileLabels[] = {{"caveMouth", 1}, {"caveWall", 2}, {"noCaveWall", 3}};
constexpr FrameLabel kMiddleTileLabels[] = {
    {"caveWall", 1}, {"caveWallOpens", 2}, {"noCaveWall", 3}, {"caveWallCloses", 4}};
constexpr FrameLabel kEndTileLabels[] = {{"caveWayOut", 1}, {"caveWall", 2}, {"noCaveWall", 3}};
// Rocks (start, middle, end), river (the same), and empty space.
constexpr FrameLabel kFloorLabels[] = {{"caveRocks", 1}, {"caveRiver", 4}, {"noCaveGround", 7}};

}  // namespace dusk::art::cave
