#pragma once
// The dragon Death becomes: a jointed rig with a long neck, a whip of a tail and two great bat
// wings, each an arm and a hand of finger bones, with Death riding between them. Its motions are
// placed into the horse clip's frames, in the horse's space (origin 77 px above the hooves,
// facing right, Death's lance hand at (57, 41.5)).
//
// The wings beat by folding through the edge-on pose rather than by swinging back: a side view
// of a beat whose span stays within the horse's width (x -12 to 108), so the clip's box keeps its
// width in every frame, and grows only up and a little down.

#include <vector>

#include "art/pose.h"
#include "art/rider/figure_effects.h"
#include "platform/symbol.h"

namespace dusk::art {

class DragonFigure {
 public:
  explicit DragonFigure(Library& library);

  // Wing beats of the given lengths one after another over frames first.., ending on the pose
  // they start from (one more frame than the beats), so a jump back to `first` loops smoothly.
  void flight(Symbol& s, int first, const std::vector<int>& beats) const;
  // Out of nothing into the flight's first pose: the wings unfurl as it grows and darkens in.
  void unfold(Symbol& s, int first, int frames) const;
  // Back into nothing: the wings fold and it fades and shrinks as the horse takes its place.
  void fold(Symbol& s, int first, int frames) const;
  // Struck down in the air, and thrown back against a platform's side.
  void banish(Symbol& s, int first, int frames) const;
  void strike(Symbol& s, int first, int frames) const;

 private:
  void place(Symbol& s, const Motion& m, int first) const;

  Library& library_;
  figure_fx::Outlines outlines_;
  Rig rig_;
  std::vector<const Mesh*> meshes_;
};

}  // namespace dusk::art
