// The interface over a run. Everything here sits above the dusk world, so it is drawn in bone
// and ink like the shell, but lighter: the touch buttons are translucent so the ground shows
// through, and the veil of the pause screen only dims the world beneath.

#include "art/shell/run_interface_art.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art/pose.h"
#include "art/rig_symbol.h"
#include "art/shell/shell_kit.h"

namespace dusk::art {

namespace {

namespace pal = palette;
using shell::pen;
using shell::kInk;
using shell::ButtonLook;


// ---- pause ------------------------------------------------------------------------------

void buildPause(Library& lib) {
  // Frame 1 while the run goes on (two bars: pause), frame 2 while paused (a play mark, and
  // the button sunk as if held).
  constexpr float kSide = 40;
  Symbol& button = lib.define("pauseGameButton", 2);
  {
    Picture pic;
    shell::drawButton(pic, kSide, kSide, ButtonLook::Normal, 8);
    pic.fill(Path().roundedRect(13, 11, 5, 18, 1.5f), pal::nearHills);
    pic.fill(Path().roundedRect(22, 11, 5, 18, 1.5f), pal::nearHills);
    placeShape(button, pic.addTo(lib), 1, 1);
  }
  {
    Picture pic;
    shell::drawButton(pic, kSide, kSide, ButtonLook::Pressed, 8);
    Path play;
    play.moveTo(15, 11).lineTo(29, 21).lineTo(15, 31).close();
    pic.fill(play, shade(pal::knightRed, 0.85f));
    placeShape(button, pic.addTo(lib), 2, 2);
  }
  button.addStop(1);
  button.addStop(2);

  // The caption: the word in the title face, a shadow under it and a small rule beneath.
  Symbol& caption = lib.define("pauseText", 1);
  {
    Picture pic;
    const float y = 52;
    pic.stroke(Path().moveTo(46, y).lineTo(88, y).moveTo(112, y).lineTo(154, y), pen(1.4f),
               withAlpha(pal::bone, 0.75f));
    pic.fill(Path().polygon({{100, y - 4.5f}, {104.5f, y}, {100, y + 4.5f}, {95.5f, y}}), pal::amber);
    placeShape(caption, pic.addTo(lib), 1, 1);
  }
  shell::placeText(caption, "", "paused", shell::textStyle(FontFace::Title, 40, withAlpha(pal::night, 0.8f)),
                   Rect::of(2, 3, 200, 50), 1, 1);
  shell::placeText(caption, "", "paused", shell::textStyle(FontFace::Title, 40, pal::bone),
                   Rect::of(0, 0, 200, 50), 1, 1);
  caption.addStop(1);

  // The veil: the world dimmed to night, darker towards the edges.
  Symbol& veil = lib.define("pauseBackground", 1);
  {
    PictureOptions o;
    o.feather = 0;
    Picture pic(o);
    pic.fill(Path().rect(0, 0, 800, 480),
             Paint::radial({400, 240}, 520, 360, {{0, withAlpha(pal::night, 0.5f)},
                                                  {0.6f, withAlpha(pal::night, 0.66f)},
                                                  {1, withAlpha(pal::night, 0.86f)}}));
    placeShape(veil, pic.addTo(lib), 1, 1);
  }
  veil.addStop(1);
}

}  // namespace

void buildRunInterfaceArt(Library& library) {
  buildPause(library);
  buildTouchButtons(library);
  buildTutorials(library);
}

}  // namespace dusk::art
