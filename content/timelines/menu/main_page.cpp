/*
 * Builds the menu's main page as layers stacked from back to front: a dim veil, the heroine, four
 * entries, the counter and its buttons, the capsule shelf, the status board and the gacha screen.
 * The entries are still clips of two frames, and on three of them frame 1 is a locked look that
 * finishEntry lays over the finished art. Places used twice are constants, which keeps a button on
 * its socket and the level plate on the story entry. The numbers passed to arriving stagger the
 * entrances.
 */
#include "content/timelines/common/effects.hpp"
#include "content/timelines/common/motions.hpp"
#include "content/timelines/common/names.hpp"
#include "content/timelines/common/palette.hpp"
#include "content/timelines/common/widgets.hpp"
#include "content/timelines/menu/furniture.hpp"
#include "content/timelines/menu/gacha.hpp"
#include "content/timelines/menu/pages.hpp"
#include "content/timelines/menu/status_board.hpp"
#include "content/timelines/puppets/models.hpp"

namespace rumika::timelines {
namespace {

// Entries are drawn around their own origin, so the point given to a clip is its centre. At 530
// and 812 the columns leave 282 - 272 = 10 between them.
constexpr Rect largeEntry = Rect::centred(272, 226);
constexpr Rect smallEntry = Rect::centred(272, 128);
// Shared by the story entry and the level plate, whose halo has to fit around that entry.
constexpr Point storyPlace{812, 222};
constexpr float counterY = 532;
// This and shopPlace each serve a button and the socket beneath it, so both move together.
constexpr Point videoPlace{552, counterY};
constexpr Point shopPlace{876, counterY};

/// Frames an entry's picture. Its locked look, on frame 1, says what opens it.
void finishEntry(Timeline& t, Rect area, std::string_view condition) {
  // The veil covers only what was added before it, so callers finish their art first. The frame
  // comes afterwards and stays bright, and the touch area is outside this group, so a locked entry
  // takes touches too.
  const Layer& locked = t.group().onFrame(1);
  t.fill(area, palette::night).in(locked).scaled(0.97F).faded(0.62F);
  // Measured from the top edge, so the note fits both sizes: y is -113 + 28 = -85 on a large entry
  // and -64 + 28 = -36 on a small one.
  const Layer& note = t.group().in(locked).at(0, area.y + 28);
  t.panel("common/panels/pill", Rect::centred(214, 34)).in(note);
  t.picture("common/icons/lock").in(note).at(-88, -2).scaled(0.62F);
  t.text(condition, {18, palette::paper, Align::centre}).in(note).at(16, 0);
  addFrame(t, area);
  t.touchArea(area);
}

/// Frame 1 leads to the tutorial, and frame 2 to the free battles.
Timeline battleEntry() {
  Timeline t = Timeline::still(2).sinkWhenHeld();
  const Layer& window = addWindow(t, largeEntry);
  t.fill(largeEntry, palette::lacquer).in(window);
  addPaintedRays(t, palette::gold, 1500).in(window).at(0, -20);
  // The opponent's bob is offset by 45, half of its period of 90, so the two fighters rise in
  // turn.
  t.picture(portraitOf(0, "bust")).in(window).onFrame(1).at(78, 60).scaled(0.48F).with(bob(2, 90, 45));
  t.picture(portraitOf(1, "bust")).in(window).onFrame(2).at(76, 58).scaled(0.47F).with(bob(2, 90, 45));
  t.picture("portraits/rumika/bustShout").in(window).at(-76, 60).scaled(0.47F).with(bob(2, 90));
  t.picture("menu/words/versus").in(window).at(4, -72).turned(-8).with(pulse(0.12F, 45));
  // The band ends at y 116, just past the entry's lower edge at 113, so no strip of art shows
  // beneath the words.
  t.fill({largeEntry.x, 36, largeEntry.width, 80}, Colour::hex(0x6e1a1e)).in(window);
  t.fill({largeEntry.x, 34, largeEntry.width, 3}, palette::gold).in(window);
  addFrame(t, largeEntry);
  t.picture("menu/words/training").onFrame(1).at(0, 73).scaled(0.94F);
  t.picture("menu/words/battle").onFrame(2).at(0, 73).scaled(0.94F);
  // The halo and pointer belong to the tutorial's frame alone and vanish once the entry leads to
  // free battles.
  addHalo(t, largeEntry).onFrame(1);
  addPointer(t).onFrame(1).at(84, 50);
  t.touchArea(largeEntry);
  return t;
}

// The art is the same on both frames; finishEntry alone makes frame 1 look locked.
Timeline storyEntry() {
  Timeline t = Timeline::still(2).sinkWhenHeld();
  const Layer& window = addWindow(t, largeEntry);
  t.picture("harbour/ground-small").in(window).at(-338, -114).scaled(0.5F);
  t.picture(portraitOf(4, "bust")).in(window).at(-64, 52).scaled(0.45F).with(bob(4, 150));
  t.picture("common/effects/cloud").in(window).at(-74, 36).scaled(0.8F).sway(Channel::x, -6, 6, 240);
  t.picture("common/tiles/31").in(window).at(38, -62).scaled(0.42F).turned(18).with(bob(6, 110));
  t.picture("common/tiles/30").in(window).at(92, -2).scaled(0.5F).turned(-14).with(bob(6, 130, 50));
  t.fill({largeEntry.x, 36, largeEntry.width, 80}, palette::night).in(window);
  t.fill({largeEntry.x, 34, largeEntry.width, 3}, palette::gold).in(window);
  t.picture("menu/words/story").at(0, 73).scaled(0.96F);
  finishEntry(t, largeEntry, "レベル2から Lv 2");
  return t;
}

// The three skill icons share a period of 110 with offsets of 70, 35 and 0, so they bob one after
// another. The large middle one is added last and overlaps its neighbours.
Timeline skillEntry() {
  Timeline t = Timeline::still(2).sinkWhenHeld();
  const Layer& window = addWindow(t, smallEntry);
  t.fill(smallEntry, Colour::hex(0x4a2a78)).in(window);
  t.picture("common/effects/swirl").in(window).at(-62, 0).scaled(1.5F).faded(0.22F).spin(-700);
  t.picture("common/skills/10").in(window).at(-98, 22).scaled(0.85F).with(bob(3, 110, 70));
  t.picture("common/skills/5").in(window).at(-22, 24).scaled(0.85F).with(bob(3, 110, 35));
  t.picture("common/skills/1").in(window).at(-60, -14).scaled(1.2F).with(bob(3, 110));
  t.picture("menu/words/skills").at(68, 10);
  finishEntry(t, smallEntry, "1-1に勝つ WIN 1-1");
  return t;
}

Timeline recordsEntry() {
  Timeline t = Timeline::still(2).sinkWhenHeld();
  const Layer& window = addWindow(t, smallEntry);
  t.fill(smallEntry, palette::jade).in(window);
  addPaintedRays(t, palette::white, 2000).in(window).at(-60, 10).scaled(0.6F).faded(0.3F);
  float fan = -24;
  for (const char* tile : {"common/tiles/11", "common/tiles/20", "common/tiles/30"}) {
    // The pivot lies 94 below the tile's centre, so turning it by -24, 0 and 24 degrees spreads
    // the tiles like a hand of cards. The sway is a tenth of that angle: the outer tiles move by
    // 2.4 in opposite directions and the middle one stays still.
    const Layer& pivot = t.group().in(window).at(-60, 110).turned(fan).sway(Channel::turn, 0, fan / 10, 160);
    t.picture(tile).in(pivot).at(0, -94).scaled(0.8F);
    fan += 24;
  }
  t.picture("common/icons/crown").in(window).at(-60, -32).scaled(0.8F).with(bob(2));
  t.picture("menu/words/records").at(68, 10);
  finishEntry(t, smallEntry, "レベル2から Lv 2");
  return t;
}

/// Its second look tells a player of level 2 or 3 that the story has opened.
Timeline levelPlate() {
  Timeline t = Timeline::still(2);
  // Nothing is drawn on frame 1, so the plate can stay in place unseen until it is put on frame 2.
  addHalo(t, largeEntry).onFrame(2);
  t.picture("common/icons/new").onFrame(2).at(104, -88).scaled(1.15F).with(pulse(0.12F, 50));
  return t;
}

/// Only the first slot can be opened, so only it stirs and takes touches.
Timeline capsuleSlot(bool first) {
  Timeline t = Timeline::still(2);
  t.panel("common/panels/pill", Rect::centred(80, 80));
  t.picture("common/effects/ring").onFrame(1).scaled(0.5F).faded(0.18F);
  if (first) addRays(t, palette::gold, 600).onFrame(2).scaled(0.36F);
  // A clip of its own, so which capsule it shows is independent of whether the slot is filled.
  Layer& capsule = t.clip("naka", Timeline::pictureSet("common/capsules")).onFrame(2).scaled(0.92F);
  // The slot stands still on frame 2, so the pop has to run on the time since the capsule
  // appeared, not on the slot's frame.
  capsule.with(popIn(1, 14, Clock::entry));
  if (first) {
    // It wobbles for 28 frames and then rests; the last key, at 90, only sets how long the rest
    // lasts before the loop repeats.
    capsule.turn({{0, 0}, {5, -12}, {13, 12}, {21, -7}, {28, 0}, {90, 0}}, Clock::loop);
    addPointer(t).onFrame(2).at(22, 8).scaled(0.55F);
    t.touchArea(Rect::centred(88, 88));
  }
  return t.sinkWhenHeld();
}

Timeline siteLink() {
  Timeline t = Timeline().sinkWhenHeld();
  // The path ends in the colour's enum value, so the numbering of the button pictures has to
  // follow the order of ButtonColour.
  t.picture("common/button/" + std::to_string(static_cast<int>(ButtonColour::autoOff)));
  t.picture("common/captions/site");
  t.touchArea(buttonArea);
  return t;
}

void addHeroine(Timeline& t) {
  for (const Point place : {Point{108, 24}, {262, 50}}) {
    // The glows are outside the heroine's group, so they neither fade in nor slide with her.
    t.picture("common/effects/glow").at(place.x, place.y + 44).faded(0.2F).additive().with(pulse(0.2F, 110));
  }
  const Layer& heroine = t.group().at(210, 468).with(fadeIn(1, 8, Clock::entry));
  t.picture("common/effects/shadow").in(heroine).at(0, -4).scaled(1.4F, 1);
  addBacklight(t, heroine, 1.2F);
  // Only the model slides, while the fade covers the whole group, so the shadow and backlight
  // appear where she will stop.
  t.clip("SDrua", heroineModel()).in(heroine).scaled(1.42F).with(slideIn(1, {-60, 0}, 14, Clock::entry));
}

/// The tea-house counter along the foot of the page. A button that is off leaves its socket in view.
void addCounter(Timeline& t) {
  const Layer& counter = t.group().with(slideIn(1, {0, 110}, 12, Clock::entry));
  // The panel is 40 wider than the game area on both sides, which keeps its ends out of view.
  t.panel("common/panels/wood", {-40, 474, gameArea.width + 80, 150}).in(counter);
  t.fill({456, 494, 2, 74}, palette::gold).in(counter).faded(0.35F);
  // The sockets slide in with the counter, but the buttons are separate clips. They have to be
  // added after addCounter or the sockets would cover them.
  for (const auto& [place, icon] :
       {std::pair{videoPlace, "common/icons/video"}, {shopPlace, "common/icons/lock"}}) {
    t.panel("common/panels/pill", Rect::centred(140, 60)).in(counter).at(place).faded(0.7F);
    t.picture(icon).in(counter).at(place).scaled(0.7F).faded(0.35F);
  }
}

/// The first slot acts on release, so the shelf arrives last, in a corner where no button leads here.
void addCapsuleShelf(Timeline& t) {
  const Layer& shelf = t.group().at(0, counterY).with(arriving(7));
  t.picture("menu/words/gacha").in(shelf).at(58, 0);
  // Counting down adds the first slot last, so its rays and pointer lie above its neighbours.
  for (int slot = 3; slot >= 0; --slot) {
    Layer& icon = t.clip(numbered("gtya", slot), capsuleSlot(slot == 0)).in(shelf);
    if (slot == 0) {
      icon.at(156, 0);
    } else {
      // The smaller slots stand at 242, 314 and 386. At 0.8 a pill is 64 wide, which leaves 8
      // between them.
      icon.at(170 + 72 * slot, 0).scaled(0.8F);
    }
  }
}

}  // namespace

Timeline mainPage() {
  Timeline t;
  t.fill(gameArea, palette::ink).faded(0.25F).with(fadeIn(1, 12, Clock::entry));
  addHeroine(t);
  t.clip("Cbtn", skillEntry()).at(530, 406).with(arriving(2));
  t.clip("Hbtn", recordsEntry()).at(812, 406).with(arriving(3));
  t.clip("Bbtn", storyEntry()).at(storyPlace).with(arriving(1));
  t.clip("Abtn", battleEntry()).at(530, 222).with(arriving(0));
  addCounter(t);
  addCapsuleShelf(t);
  t.clip("Fbtn", button(ButtonCaption::watchVideo, ButtonColour::pon)).at(videoPlace).with(arriving(4));
  t.clip("HPbtn", siteLink()).at(714, counterY).with(arriving(5));
  t.clip("Ebtn", button(ButtonCaption::upgrade, ButtonColour::jade)).at(shopPlace).with(arriving(6));
  t.clip("Dbtn", button(ButtonCaption::settings, ButtonColour::back)).at(794, 56).with(arriving(1));
  t.clip("sharebtn", shareButton()).at(912, 56).with(arriving(2));
  t.clip("statesboard", statusBoard()).with(slideIn(1, {0, -110}, 14, Clock::entry));
  // It enters after the status board, whose check may raise the level that it looks at.
  t.clip("levelPlate", levelPlate()).at(storyPlace).with(arriving(1));
  // Added last, so that it lies above the rest of the page when it shows.
  t.clip("gachagamen", gachaScreen());
  return t;
}

}  // namespace rumika::timelines
