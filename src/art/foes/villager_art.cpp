// The leper, hunched in pale rags with a staff and bell, fleeing to the right; and the peasants,
// women in kerchief and long dress, men in tunic and hat or hood, each part a clip of variants.

#include "art/foes/foe_human.h"
#include "art/foes/foe_pictures.h"
#include "art/noise.h"
#include "art/picture.h"

namespace dusk::art::foes {
namespace {

// ---- the leper ---------------------------------------------------------------------------

std::array<Frame, 7> leperParts() {
  std::array<Frame, 7> p;
  auto& body = p[size_t(Limb::Body)];
  // A robe from the shoulders to the shins, ragged at the hem, and a deep hood.
  Path robe;
  robe.moveTo(-6, -44).cubicTo(-8, -36, -9, -22, -10, -9);
  for (int i = 0; i < 5; ++i) robe.lineTo(-8 + i * 4.2f, -7 - float(i % 2) * 3).lineTo(-6 + i * 4.2f, -10.5f);
  robe.cubicTo(10, -22, 8, -36, 6, -44).quadTo(0, -47, -6, -44).close();
  body.ink.fill(roughen(robe, 0.8f, 5, 31));
  // A deep cowl with its peak hanging down the back and a ragged mantle over the shoulders. The
  // cowl's crown is the figure's top: the pieces added to it stay inside the figure's box.
  Path hood;
  hood.moveTo(-7.5f, -50).cubicTo(-8, -58, 1, -61, 5, -56).cubicTo(7, -52, 6, -46, 4, -43)
      .lineTo(-5, -43).close();
  body.ink.fill(hood);
  Path peak;
  peak.moveTo(2, -57.5f).cubicTo(5, -57.2f, 7.5f, -55.5f, 9, -52.5f)
      .cubicTo(7.8f, -52.7f, 6.6f, -52.3f, 5.5f, -51).lineTo(4, -55).close();
  body.ink.fill(peak);
  Path mantle;
  mantle.moveTo(-7, -47.5f).cubicTo(-3, -48.5f, 4, -48.5f, 7.5f, -47).lineTo(9.5f, -43.5f)
      .lineTo(7.5f, -41).lineTo(5.5f, -42.5f).lineTo(3, -40).lineTo(0.5f, -42.2f).lineTo(-2, -39.5f)
      .lineTo(-4.5f, -42).lineTo(-7, -40.5f).lineTo(-9, -43.5f).close();
  body.ink.fill(mantle);
  // A faint sheen on the cloth over the crown.
  Path crown;
  crown.moveTo(-7.5f, -50).cubicTo(-8, -58, 1, -61, 5, -56).cubicTo(2, -57, -3, -56, -5.5f, -50)
      .cubicTo(-5, -47, -2, -45, 3, -44).lineTo(5.5f, -40).lineTo(1, -38).lineTo(-2, -41)
      .lineTo(-6, -38).cubicTo(-7.5f, -42, -8, -46, -7.5f, -50).close();
  body.accent(roughen(crown, 0.5f, 4, 7), mix(kInk, kRags, 0.08f));
  // Pale wrappings: the brim round the face, the mantle's frayed hem, a strip at the waist.
  Path brim;
  brim.moveTo(-7.3f, -50).cubicTo(-7.6f, -53.5f, -6.6f, -56.4f, -4.6f, -57.6f)
      .cubicTo(-5.6f, -55.8f, -6.1f, -53.5f, -5.9f, -50.5f).lineTo(-4.4f, -43.6f)
      .lineTo(-5.2f, -43.4f).close();
  body.accent(brim, kRags);
  Path hem;
  hem.moveTo(9.5f, -43.5f).lineTo(7.5f, -41).lineTo(5.5f, -42.5f).lineTo(3, -40).lineTo(0.5f, -42.2f)
      .lineTo(-2, -39.5f).lineTo(-4.5f, -42).lineTo(-7, -40.5f).lineTo(-9, -43.5f)
      .lineTo(-8.2f, -44.6f).lineTo(-6.8f, -42.4f).lineTo(-4.5f, -43.9f).lineTo(-2, -41.5f)
      .lineTo(0.5f, -44).lineTo(3, -42).lineTo(5.5f, -44.2f).lineTo(7.3f, -43).lineTo(8.8f, -45)
      .close();
  body.accent(hem, shade(kRags, 0.9f));
  // Folds falling from the crown, a shade off the cloth.
  const Color fold = mix(kInk, kRags, 0.28f);
  body.accentStroke(Path().moveTo(-1, -57.5f).cubicTo(0.2f, -54.5f, 0.6f, -51, 0.2f, -46.5f),
                    taper(0.9f, 0.3f), fold);
  body.accentStroke(Path().moveTo(3, -56.8f).cubicTo(3, -54, 3.6f, -50.5f, 5.2f, -46.5f),
                    taper(0.8f, 0.3f), fold);
  body.accentStroke(Path().moveTo(-3.8f, -56.5f).cubicTo(-3.6f, -53.5f, -3.2f, -50.5f, -2.6f, -47.5f),
                    taper(0.7f, 0.2f), withAlpha(fold, 0.7f));
  body.accent(Path().polygon({{2, -30}, {4.5f, -30}, {3.5f, -16}, {1, -18}}), shade(kRags, 0.85f));
  // A glint of the face's sores in the hood's shadow.
  body.accent(Path().circle(-5.4f, -51.5f, 0.8f), withAlpha(pal::bone, 0.7f));
  for (Limb l : {Limb::BackThigh, Limb::FrontThigh}) p[size_t(l)].ink.fill(thighShape(3.2f));
  for (Limb l : {Limb::BackLeg, Limb::FrontLeg}) {
    p[size_t(l)].ink.fill(shinShape(2.4f));
    p[size_t(l)].accent(Path().rect(-2.6f, -10, 4.6f, 1.4f).rect(-2.4f, -6.5f, 4.4f, 1.4f), withAlpha(kRags, 0.8f));
  }
  p[size_t(Limb::BackArm)].ink.fill(armShape(2.2f));
  p[size_t(Limb::BackArm)].accent(Path().rect(-1.8f, -31, 4, 1.5f), withAlpha(kRags, 0.8f));
  // The staff, held forward, with the bell that warns of the leper.
  auto& arm = p[size_t(Limb::FrontArm)];
  arm.ink.fill(armShape(2.3f));
  arm.ink.line({{-5.5f, -52}, {1.5f, -4}}, 2, 1.6f);
  arm.ink.fill(Path().polygon({{-6.5f, -47}, {-3.5f, -47}, {-2.5f, -42}, {-7.5f, -42}}));
  arm.accent(Path().polygon({{-6.2f, -46.5f}, {-3.8f, -46.5f}, {-3, -42.4f}, {-7, -42.4f}}),
             shade(pal::knightGold, 0.7f));
  return p;
}

void buildLeper(Library& lib) {
  Symbol& s = definePicture(lib, FoeKind::Leper);
  const Human leper(lib, leperParts(), true);
  // The run: a hunched, hurried limp, 8 frames looping.
  leper.place(s, 1, 8, walkCycle(8, 34, 26, 2.4f), true);
  // Off the edge: arms thrown up, legs kicking, stopped here by the rules.
  Stance fall;
  fall.lean = -10, fall.armF = 160, fall.armB = 130, fall.thighF = 30, fall.kneeF = 50;
  fall.thighB = -20, fall.kneeB = 30;
  Stance fall2 = fall;
  fall2.armF = 140, fall2.armB = 165, fall2.thighF = -10, fall2.thighB = 25;
  leper.place(s, 9, 3, {{1, fall}, {2, fall2}, {3, fall}}, false);
  // Struck: it jerks upright, then pitches forward onto its face and the rags settle.
  Stance hit;
  hit.lean = -15, hit.armF = -40, hit.armB = -60, hit.thighF = 10, hit.thighB = -10, hit.kneeB = 20;
  Stance down;
  down.lean = 10, down.turn = -82, down.dy = 21, down.dx = 8, down.armF = 70, down.armB = 100;
  down.thighF = -5, down.thighB = 10, down.kneeF = 10, down.kneeB = 30;
  leper.place(s, 12, 13, {{1, walkCycle(8, 34, 26)[0].pose, Ease::OutCubic}, {3, hit, Ease::InCubic},
                          {8, down, Ease::OutCubic}, {13, down}}, false);
  s.addStop(24);
}

// ---- the peasants ------------------------------------------------------------------------

// Part frames: 1 and 4 are the women's, 5 and 8 the men's (the frames between repeat them).
enum Look { WomanA, WomanB, ManA, ManB };
constexpr int kLookFrames[4][2] = {{1, 3}, {4, 4}, {5, 7}, {8, 8}};

const Color kKerchief = mix(pal::crimson, pal::playPlane, 0.45f);
const Color kStraw = shade(pal::amber, 0.62f);

Frame peasantPart(Limb limb, Look look) {
  Frame f;
  const bool woman = look == WomanA || look == WomanB;
  // Homespun a breath lighter than the night's ink, so a villager reads against dark ground.
  f.inkColor = woman ? mix(kInk, kKerchief, 0.22f) : mix(kInk, shade(pal::amber, 0.45f), 0.18f);
  switch (limb) {
    case Limb::Body: {
      Path torso = torsoShape(woman ? 5 : 6.5f, woman ? 4.5f : 6);
      if (woman) {
        // A long dress to the ankles, a kerchief over the head.
        torso.moveTo(-5, -27).cubicTo(-8, -18, -10, -10, -11, -6).lineTo(9, -6)
            .cubicTo(8, -12, 6, -20, 5, -27).close();
        f.ink.fill(torso);
        Path scarf;
        scarf.moveTo(-6.5f, -51).cubicTo(-6.5f, -58, 3.5f, -59, 3.6f, -51).lineTo(6, -46)
            .lineTo(2.5f, -47).cubicTo(1, -50, -3, -52, -6.5f, -51).close();
        if (look == WomanA) {
          f.accent(scarf, kKerchief);
          f.accent(Path().moveTo(-10.4f, -9).lineTo(8.8f, -9).lineTo(9, -6).lineTo(-11, -6).close(), kKerchief);
        } else {
          // Hair in a bun, a shawl over the shoulders.
          f.ink.fill(Path().circle(3.5f, -54, 2.8f));
          f.accent(Path().moveTo(-6, -45).quadTo(0, -48, 6.5f, -45).lineTo(5, -36).lineTo(-1, -39)
                       .lineTo(-5.5f, -36).close(),
                   kKerchief);
        }
      } else {
        // A belted tunic to the thighs.
        torso.moveTo(-6.5f, -28).lineTo(-7.5f, -19).lineTo(7, -19).lineTo(6.5f, -28).close();
        f.ink.fill(torso);
        f.accent(Path().rect(-6.6f, -27.5f, 13, 1.6f), shade(pal::amber, 0.45f));
        if (look == ManA) {
          // A wide straw hat.
          Path hat;
          hat.moveTo(-10, -53).quadTo(-1.5f, -56, 7, -53).lineTo(3.5f, -55).quadTo(-1.5f, -61, -6, -55)
              .close();
          f.ink.fill(hat);
          f.accent(Path().moveTo(-9.5f, -53.3f).quadTo(-1.5f, -55.8f, 6.5f, -53.3f).lineTo(3, -54.6f)
                       .quadTo(-1.5f, -60, -5.5f, -54.6f).close(),
                   kStraw);
        } else {
          // A hood and a beard.
          f.ink.fill(Path().moveTo(-6, -52).cubicTo(-6, -60, 5, -60, 6, -52).lineTo(6, -45).lineTo(-3, -47).close());
          f.ink.fill(Path().polygon({{-6.5f, -50}, {-3, -47}, {-5, -44}}));
        }
      }
      break;
    }
    case Limb::FrontThigh:
    case Limb::BackThigh:
      if (woman) {
        // The dress's front fold swings with the leg.
        if (limb == Limb::FrontThigh)
          f.ink.fill(Path().moveTo(-4, -26).lineTo(3, -26).lineTo(4, -6).lineTo(-7, -6).close());
      } else {
        f.ink.fill(thighShape(look == ManA ? 3.4f : 3.8f));
      }
      break;
    case Limb::FrontLeg:
    case Limb::BackLeg:
      f.ink.fill(shinShape(woman ? 2.2f : 2.7f));
      if (look == ManB) f.ink.fill(Path().rect(-3.2f, -8, 6.2f, 6));  // boots
      break;
    case Limb::FrontArm:
    case Limb::BackArm:
      f.ink.fill(armShape(woman ? 2.1f : 2.5f));
      if (limb == Limb::FrontArm && look == ManB) {
        // A pitchfork over the shoulder line, tines up.
        f.ink.line({{-1.5f, -27}, {-4, -64}}, 1.8f);
        for (float dx : {-2.6f, 0.0f, 2.6f})
          f.ink.line({{-4.1f + dx, -62}, {-4.4f + dx, -70}}, 1.2f, 0.7f);
        f.ink.line({{-7, -62}, {-1.3f, -62.3f}}, 1.3f);
      }
      if (limb == Limb::FrontArm && look == WomanB) {
        // A basket on the arm.
        f.ink.fill(Path().moveTo(-6, -29).lineTo(3, -29).lineTo(1.5f, -22).lineTo(-4.5f, -22).close());
        f.accentStroke(Path().moveTo(-5, -27).lineTo(2, -27).moveTo(-4.5f, -24.5f).lineTo(1.5f, -24.5f),
                       {.width = 0.7f}, withAlpha(kStraw, 0.8f));
      }
      break;
  }
  return f;
}

void buildPeasant(Library& lib) {
  const FoeKindRow& row = foeKindRow(FoeKind::Peasant);
  // One clip per part with its eight frames of looks, each drawn about the part's joint.
  std::array<Frame, 7> rest;
  for (size_t i = 0; i < 7; ++i) rest[i] = peasantPart(static_cast<Limb>(i), WomanA);
  const Human body(lib, rest);
  for (std::string_view part : row.pictureChildren) {
    size_t i = 0;
    while (i < 7 && kLimbNames[i] != part) ++i;
    const Limb limb = static_cast<Limb>(i);
    Symbol& clip = lib.define("peasant_" + std::string(part), 8);
    const Vec2 pivot = body.pivot(limb);
    for (int look = 0; look < 4; ++look) {
      Frame part = peasantPart(limb, static_cast<Look>(look));
      part.rim = limb == Limb::Body;  // as every figure's: the limbs' rims would break into specks
      Mesh m = part.build();
      for (MeshVertex& v : m.vertices) v.x -= pivot.x, v.y -= pivot.y;
      m.bounds = {};
      const Mesh* mesh = lib.addMesh(std::move(m));
      show(clip, mesh, kLookFrames[look][0], kLookFrames[look][1]);
    }
    for (int f = 1; f <= 8; ++f) clip.addStop(f);
  }

  // The picture's timeline: one stance track per part over all 48 frames.
  std::vector<Key<Stance>> keys;
  auto span = [&](int first, std::vector<Key<Stance>> local) {
    for (Key<Stance>& k : local) keys.push_back({first + k.frame - 1, k.pose, k.ease});
  };
  Stance stand;
  stand.armF = 4, stand.armB = -4, stand.thighF = 4, stand.thighB = -3;
  Stance breathe = stand;
  breathe.dy = 0.4f, breathe.lean = 1.5f;
  span(1, {{1, stand}, {3, breathe}, {4, stand}});
  {
    std::vector<Key<Stance>> walk = walkCycle(8, 22, 4, 1.2f);
    span(5, walk);
    span(12, {{1, walk.back().pose}});
  }
  Stance duck;
  duck.lean = 22, duck.dy = 6, duck.thighF = 45, duck.kneeF = 80, duck.thighB = 5, duck.kneeB = 70;
  duck.armF = 160, duck.armB = 150;
  span(13, {{1, stand, Ease::OutCubic}, {3, duck}, {4, duck}});
  // Four deaths, each played once to its end: thrown back, pitched forward, buckling to the
  // knees, spun off the feet.
  Stance struck = stand;
  struck.lean = -20, struck.armF = -50, struck.armB = -70;
  Stance back;
  back.turn = 88, back.dy = 22, back.dx = -10, back.armF = -120, back.armB = -90, back.thighF = 20, back.kneeF = 30;
  span(17, {{1, struck, Ease::OutCubic}, {4, back, Ease::InCubic}, {6, back}, {8, back}});
  Stance front;
  front.turn = -86, front.dy = 22, front.dx = 6, front.armF = 100, front.armB = 70, front.thighB = -15, front.kneeB = 40;
  span(25, {{1, struck, Ease::InCubic}, {5, front, Ease::OutCubic}, {8, front}});
  Stance kneel;
  kneel.lean = 20, kneel.dy = 11, kneel.thighF = 85, kneel.kneeF = 95, kneel.thighB = 5, kneel.kneeB = 100;
  kneel.armF = 20, kneel.armB = 10;
  Stance slump = kneel;
  slump.turn = -60, slump.dy = 15, slump.lean = 30, slump.armF = 60;
  span(33, {{1, struck}, {3, kneel, Ease::InCubic}, {7, slump}, {8, slump}});
  Stance flung = struck;
  flung.dy = -14, flung.dx = -10, flung.turn = 120, flung.thighF = 40, flung.thighB = -30;
  Stance landed = back;
  landed.turn = 92, landed.dy = 23, landed.dx = -18;
  span(41, {{1, struck, Ease::OutCubic}, {4, flung, Ease::InSine}, {7, landed}, {8, landed}});

  Symbol& s = definePicture(lib, FoeKind::Peasant);
  const auto tracks = body.tracks(row.pictureFrames, keys, false);
  for (size_t i = 0; i < 7; ++i) {
    Placement& p = placeChild(s, lib, kLimbNames[i], "peasant_" + std::string(kLimbNames[i]), 0, 0, 1,
                              row.pictureFrames);
    p.track = tracks[i];
  }
  for (int f : {16, 24, 32, 40, 48}) s.addStop(f);
}

}  // namespace

void buildVillagers(Library& lib) {
  buildLeper(lib);
  buildPeasant(lib);
}

}  // namespace dusk::art::foes
