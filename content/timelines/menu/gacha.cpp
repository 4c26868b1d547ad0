/*
 * Builds the capsule machine's screen, which slides in while the machine rattles and drops a
 * capsule, then offers a hint and a back button. The capsule holds two passages on one timeline:
 * frames 2 to 35 open it, and frames 36 to 96 drop it, although the drop is seen first. Its shell,
 * the full board and the empty board share the frame numbers of gacha.hpp, so they stay in step
 * only if they are played together. The machine runs on the entry clock instead, and matches the
 * drop when that starts as the screen enters.
 */
#include "content/timelines/menu/gacha.hpp"

#include "content/timelines/common/effects.hpp"
#include "content/timelines/common/motions.hpp"
#include "content/timelines/common/palette.hpp"
#include "content/timelines/common/widgets.hpp"
#include "content/timelines/menu/furniture.hpp"

namespace rumika::timelines {
namespace {

// The capsule's own frames.
constexpr int drop = 36;
// The capsule spends frames 36 to 59 inside the machine, comes out at 60 and lies at rest by 96.
constexpr int leavesChute = drop + 24;
constexpr int dropEnds = drop + 60;

constexpr Point machinePlace{196, 548};
// Seen from here the chute lies at (-399, 122), from 196 + 55 - 650 and 548 - 76 - 350.
constexpr Point capsulePlace{650, 350};
/// From the capsule's place of rest.
constexpr Point chute = machinePlace + Point{55, -76} - capsulePlace;
constexpr Point prizePlace{0, -72};

/// It rattles, and its crank turns, until the capsule comes out.
void addMachine(Timeline& t, const Layer& scene) {
  // This is 24 ticks, the time the capsule needs to reach the chute. Changing `leavesChute`
  // therefore changes the shaking and the crank with it.
  constexpr int rattle = leavesChute - drop;
  const Layer& machine = t.group().in(scene).at(machinePlace).with(shake(4, 5, rattle + 6, Clock::entry));
  t.picture("common/effects/shadow").in(machine).scaled(2.1F, 1.2F);
  t.picture("gacha/machine/globe").in(machine);
  constexpr Point heap[]{{-38, -326}, {34, -322},  {-76, -276}, {78, -280},
                         {0, -282},   {-42, -228}, {42, -230}};
  int index = 0;
  for (const Point place : heap) {
    // The fifth capsule alone uses picture 3; the others alternate between 1 and 2. The angle is
    // worked out from the index and stays between -40 and 39, so the heap looks mixed but is the
    // same each time. Start and phase differ too, so the capsules do not move as one.
    t.picture("common/capsules/" + std::to_string(index == 4 ? 3 : 1 + index % 2))
        .in(machine)
        .at(place)
        .scaled(0.88F)
        .turned(static_cast<float>(index * 47 % 80 - 40))
        .with(shake(2 + index, 12, rattle, Clock::entry))
        .sway(Channel::turn, -3, 3, 140, 23 * index);
    ++index;
  }
  t.picture("gacha/machine/body").in(machine);
  // Makes one full turn and stops at tick 24, just as the capsule comes out.
  t.picture("gacha/machine/crank")
      .in(machine)
      .at(-48, -100)
      .turn({{3, 0}, {rattle, 360, Ease::inOut}}, Clock::entry);
}

/// Shows the grade at frame grade + 1, and falls in two at `cracks`.
void addShell(Timeline& t) {
  // Opening: the ball squashes and swells up to frame 11, bursts at 12 and has faded out by 22. It
  // stays hidden from 23 to 59, which covers its move from the middle to the chute, its shrinking
  // and its turn to -360. Dropping: it appears at 60 at a fifth of its size, leaves the chute
  // after 63, rises to -150 at 73 and bounces to rest at 96, while x is reached at 92. A key moved
  // out of the hidden span would let the jump to the chute be seen.
  const Layer& ball =
      t.group()
          .hiddenDuring(gachaPrizeShows + 4, leavesChute - 1)
          .shiftX(
              {{gachaOpened, 0}, {drop, chute.x}, {leavesChute + 3, chute.x}, {dropEnds - 4, 0, Ease::out}})
          .shiftY({{gachaOpened, 0},
                   {drop, chute.y},
                   {leavesChute + 3, chute.y},
                   {leavesChute + 13, -150, Ease::out},
                   {dropEnds, 0, Ease::bounce}})
          .zoom({{2, 1},
                 {gachaCracks - 1, 1.16, Ease::in},
                 {gachaCracks + 2, 1},
                 {gachaOpened, 1},
                 {leavesChute, 0.2},
                 {leavesChute + 3, 0.3},
                 {leavesChute + 20, 1, Ease::out}})
          .turn({{gachaOpened, 0}, {leavesChute, -360}, {dropEnds, 0, Ease::out}})
          .stretchY({{2, 1}, {gachaCracks - 2, 0.8, Ease::in}, {gachaCracks + 1, 1, Ease::back}})
          .fade({{gachaPrizeShows - 2, 1}, {gachaPrizeShows + 3, 0}, {gachaOpened, 0}, {drop, 1}})
          .with(shake(2, 9, gachaCracks - 2))
          .sway(Channel::turn, -3, 3, 70);
  const auto flung = [](Point to, float degrees) {
    return [=](Layer& half) {
      // The halves fly apart from frame 11 to 22 and come together again by 35, while the ball is
      // hidden, so a whole capsule leaves the chute.
      half.shift({{gachaCracks - 1, {}}, {gachaPrizeShows + 3, to, Ease::out}, {gachaOpened, {}}})
          .turn({{gachaCracks - 1, 0}, {gachaPrizeShows + 3, degrees, Ease::out}, {gachaOpened, 0}});
    };
  };
  t.clip("lid", Timeline::pictureSet("gacha/lids")).in(ball).with(flung({-150, -210}, -60));
  t.clip("bowl", Timeline::pictureSet("gacha/bowls")).in(ball).with(flung({90, 70}, 30));
}

Timeline skillPrize() {
  Timeline t = Timeline::still(2);
  // Frame 1 stays empty for a capsule without a skill, and frame 2 shows the row.
  const Layer& row = t.group().onFrame(2);
  t.panel("common/panels/pill", Rect::centred(420, 76)).in(row);
  t.clip("skillicon", Timeline::pictureSet("common/skills")).in(row).at(-164, 0);
  t.clip("skillname", Timeline::pictureSet("common/skill-names")).in(row).at(-10, 0).scaled(1.15F);
  t.text("×", {30, palette::paper, Align::centre}).in(row).at(134, 2);
  // This is a single digit, so the count shown cannot pass 9, and frame 1 of the clip means 0.
  t.clip("skillcount", digit()).in(row).at(168, 0).scaled(1.15F).tinted(palette::gold);
  return t;
}

void addGain(Timeline& t, const Layer& board, std::string_view name, std::string_view icon, float x,
             int frame) {
  // Pills 204 wide at -108 and 108 leave a gap of 12 between them. Each pops up at its own
  // `frame`, so the gains appear one after the other.
  const Layer& gain = t.group().in(board).at(x, 142).with(popIn(frame, 8));
  t.panel("common/panels/pill", Rect::centred(204, 60)).in(gain);
  t.picture(icon).in(gain).at(-70, 0).scaled(0.8F);
  t.text("+", {26, palette::paper, Align::centre}).in(gain).at(-33, 0);
  t.clip(name, digits(4)).in(gain).at(34, 0).scaled(0.92F);
}

/// Stars and paper burst from the prize.
void addPopper(Timeline& t, const Layer& prize) {
  constexpr Colour colours[]{palette::gold, Colour::hex(0xff6a5a), palette::sky, Colour::hex(0x5fd6a4)};
  for (int index = 0; index < 24; ++index) {
    // The spokes stand 15 degrees apart with up to 8 added to break the pattern: number 1 points
    // to 15 + 7 = 22. Each piece then needs to move only along the x axis of its spoke.
    const Layer& spoke =
        t.group().in(prize).at(0, -40).turned(static_cast<float>(index * 15 + index * 7 % 9));
    // Lies between 250 and 419; number 1 flies 250 + 53 = 303 far.
    const int reach = 250 + index * 53 % 170;
    t.picture(index % 3 == 0 ? "common/effects/star" : "common/effects/confetti")
        .in(spoke)
        .tinted(index % 3 == 0 ? palette::white : colours[index % 4])
        .shiftX({{1, 30}, {40, reach, Ease::out}}, Clock::entry)
        .spin(50 + index)
        .with(fadeOut(30, 16, Clock::entry));
  }
}

/// Down to behind the back button, and over the stand, whether the capsule was full or empty.
constexpr Rect prizePanel{-240, -198, 480, 496};

/// What a full capsule gives; it rests unseen on frame 1, and is played from `cracks`.
Timeline prizeBoard() {
  Timeline t(gachaOpened);
  // The board uses the capsule's own frame numbers and has nothing to show before `gachaCracks`.
  // Played from there beside the capsule, it stops on 35, where the capsule rests open.
  t.stopOn({1, gachaOpened});
  const Layer& prize = t.group().from(gachaCracks);
  addRays(t, palette::gold, 900).in(prize).at(0, -60).scaled(2.6F).faded(0.7F).with(popIn(gachaCracks, 8));
  const Layer& board = t.group().in(prize).at(prizePlace).with(popIn(gachaPrizeShows, 8));
  t.panel("common/panels/lacquer", prizePanel).in(board);
  addRays(t, palette::gold, -700).in(board).at(0, -66).scaled(0.62F);
  t.picture("menu/scroll/plaque").in(board).at(0, -192).scaled(0.8F, 1.16F);
  t.picture("gacha/words/prize").in(board).at(0, -191).scaled(0.88F).with(pulse(0.04F));
  t.clip("ruaskill", skillPrize()).in(board).at(0, 66).with(popIn(gachaPrizeShows + 3, 8));
  addGain(t, board, "EXPdis", "common/icons/exp", -108, gachaPrizeShows + 6);
  addGain(t, board, "ZUKdis", "common/icons/coin", 108, gachaPrizeShows + 8);
  // The tile hangs from `prize` and not from `board`, so it is there from the burst, before the
  // board pops in. Its shift of 138 cancels its place at -138: it starts in the middle of the
  // capsule and has risen into position by frame 23.
  t.clip("p5", tileFace())
      .in(prize)
      .at(0, -138)
      .scaled(1.7F)
      .shiftY({{gachaCracks, 138}, {gachaPrizeShows + 4, 0, Ease::back}})
      .turn({{gachaCracks, -200}, {gachaPrizeShows + 4, 0, Ease::out}})
      .with(popIn(gachaCracks, 8))
      .with(bob(4));
  addPopper(t, prize);
  return t;
}

/// The same for an empty one.
Timeline emptyBoard() {
  Timeline t(gachaOpened);
  t.stopOn({1, gachaOpened});
  // Keeps the same frames and stops as `prizeBoard`, so the capsule can play either one from
  // `gachaCracks`.
  const Layer& nothing = t.group().from(gachaCracks);
  const Layer& board = t.group().in(nothing).at(prizePlace).with(popIn(gachaPrizeShows, 8));
  // The night panel lets a little through, and the stand behind it should not show.
  t.fill(prizePanel.grown(-8), palette::night).in(board);
  t.panel("common/panels/night", prizePanel).in(board);
  t.picture("gacha/words/empty").in(board).at(0, -136);
  t.picture("portraits/rumika/bustDeadpan").in(board).at(0, 112).scaled(0.58F).with(breathe);
  t.fill({-200, 110, 400, 3}, palette::gold).in(board);
  t.text("カプセルはバトルで手に入るよ\nBATTLES EARN CAPSULES", {20, palette::paper, Align::centre})
      .in(board)
      .at(0, 136);
  t.picture("common/effects/puff").in(nothing).with(ripple(gachaCracks, 4, 16));
  return t;
}

Timeline capsule() {
  Timeline t(dropEnds);
  t.label("drop", drop);
  // Swells to six times its size at the crack and shrinks to nothing as the prize shows.
  t.picture("common/effects/glow")
      .during(2, gachaPrizeShows)
      .additive()
      .zoom({{2, 1}, {gachaCracks, 6, Ease::in}, {gachaPrizeShows, 0}});
  addShell(t);
  // Both boards rest unseen on frame 1, so what appears depends on which one is played.
  t.clip("prize", prizeBoard());
  t.clip("nothing", emptyBoard());
  addShockWave(t, gachaCracks, 8).during(gachaCracks, gachaOpened);
  // Belongs to the capsule's timeline and not to the ball, so it stays at the place of rest while
  // the ball drops or is hidden.
  t.touchArea(Rect::centred(280, 280));
  return t;
}

/// Asks for a touch once the capsule has come to rest.
Timeline teaser() {
  // The drop takes 60 frames and the screen's arrival uses up 9 of them, which leaves 51. That
  // holds when the teaser is started on `gachaArrived`.
  constexpr int landed = dropEnds - drop - gachaArrived;
  Timeline t(landed + 12);
  t.stopOn({1, landed + 12});
  const Layer& urge = t.group().from(landed).with(fadeIn(landed));
  t.picture("gacha/words/tap").in(urge).at(0, -196).with(popIn(landed)).with(pulse());
  int phase = 0;
  for (const Point place : {Point{-140, -70}, {132, -104}, {-112, 50}, {158, 10}}) {
    // The phases are 16, 32, 48 and 64 of a period of 64, so the sparks light up a quarter of a
    // cycle apart.
    t.picture("common/effects/spark")
        .in(urge)
        .at(place)
        .tinted(palette::gold)
        .sway(Channel::zoom, 0, 1.1F, 64, phase += 16);
  }
  addPointer(t).in(urge).at(70, 30).scaled(1.2F);
  return t;
}

}  // namespace

Timeline gachaScreen() {
  Timeline t(gachaArrived);
  // Frame 1 holds nothing, neither picture nor touch area, and so serves as the closed state. From
  // frame 2 this area lies under the whole scene and takes the touches that no control above it
  // wants.
  t.touchArea(gameArea).from(2);
  // The slide starts at frame 1 and lasts 8 ticks, so it ends exactly on frame 9, `gachaArrived`.
  const Layer& scene = t.group().from(2).with(slideIn(1, {0, -gameArea.height}, gachaArrived - 1));
  t.picture("gacha/stall").in(scene).opaque();
  addRays(t, palette::white, 2400).in(scene).at(capsulePlace).scaled(1.5F).faded(0.2F);
  for (const float x : {390.0F, 910.0F}) {
    // The phase comes from x: 390 and 910 leave 30 and 10 of the period of 180, so the two
    // lanterns swing out of step.
    t.picture("teahouse/props/lantern")
        .in(scene)
        .at(x, 54)
        .scaled(1.3F)
        .sway(Channel::turn, -4, 4, 180, static_cast<int>(x));
  }
  t.picture("gacha/machine/cushion").in(scene).at(capsulePlace + Point{0, 112});
  addMachine(t, scene);
  t.clip("gatyaTAP", capsule()).in(scene).at(capsulePlace);
  t.clip("aori", teaser()).in(scene).at(capsulePlace);
  // Stands outside the sliding scene and exists on the last frame only, so it cannot be pressed
  // while the screen is still arriving.
  t.clip("Ebtn", button(ButtonCaption::back)).onFrame(gachaArrived).at(capsulePlace.x, 512).scaled(1.15F);
  return t;
}

}  // namespace rumika::timelines
