/*
 * Lays out the page on which an opponent is chosen: a row of cards, and below it the tutorial
 * entry and a start button. Each card is a picture with named clips for its lock, name, numbers
 * and highlight, and it takes no touch itself; a separate pad over it does. The cards start out
 * locked, unmarked and with no name icon until their clips are moved to other frames.
 */
#include "content/timelines/common/motions.hpp"
#include "content/timelines/common/names.hpp"
#include "content/timelines/common/palette.hpp"
#include "content/timelines/common/widgets.hpp"
#include "content/timelines/menu/furniture.hpp"
#include "content/timelines/menu/pages.hpp"

namespace rumika::timelines {
namespace {

constexpr Rect cardArea = Rect::centred(200, 344);
constexpr Rect portraitArea{-100, -172, 200, 202};

/// The plate and the icon of opponent n are on frame n + 2.
Timeline nameWindow() {
  // Frames 1 and 2 carry no icon. Opponent 1 comes on frame 3, and the last one on the last frame.
  Timeline icons = Timeline::still(chapterCount + 2);
  for (int opponent = 1; opponent <= chapterCount; ++opponent) {
    icons.picture(portraitOf(opponent, "icon")).onFrame(opponent + 2);
  }
  Timeline t;
  t.fill(Rect::centred(190, 54), Colour::hex(0x8c2024));
  t.fill({-95, -28, 190, 2}, palette::gold);
  t.clip("gageicon", icons).at(-67, 0).scaled(0.56F);
  t.clip("nplate", Timeline::pictureSet("menu/names")).at(25, 0).scaled(0.94F, 1);
  return t;
}

Timeline lockPlate(int opponent) {
  Timeline t = Timeline::still(2);
  // Frame 2 is left empty, so moving the clip there uncovers the card.
  const Layer& plate = t.group().onFrame(1);
  t.fill({-95, -167, 190, 190}, palette::night).in(plate).faded(0.78F);
  t.picture("common/icons/lock").in(plate).at(0, -96).scaled(1.3F).sway(Channel::turn, -4, 4, 150);
  // An opponent is opened by the chapter before: the card of opponent 3 asks for chapter 2.
  const std::string chapter = std::to_string(opponent - 1);
  t.text("第" + chapter + "章をクリア\nCLEAR CH. " + chapter,
         {19, palette::paper, Align::centre, 1.25F, true})
      .in(plate)
      .at(0, -32);
  return t;
}

void addTally(Timeline& t, std::string_view name, std::string_view caption, float x, Colour colour) {
  const Layer& tally = t.group().at(x, 134);
  // Three slips 59 wide, placed 59 apart, touch each other and fill 177 of the card's 190.
  addSlip(t, Rect::centred(59, 54), colour).in(tally);
  t.text(caption, {18, palette::paper, Align::centre, 1, true}).in(tally).at(0, -13).scaled(0.86F, 1);
  t.clip(name, digits(3)).in(tally).at(0, 10).scaled(0.54F);
}

Timeline opponentCard(int opponent) {
  Timeline t;
  t.fill(Rect::centred(190, 334), palette::night);
  const Layer& window = addWindow(t, portraitArea);
  // `addHomeGround` uses its layer's position to centre the ground, so the move to the window's
  // centre at (0, -71) needs a group around it.
  const Layer& view = t.group().in(window).at(portraitArea.centre());
  addHomeGround(t, opponent, 290).in(view);
  t.picture(portraitOf(opponent, "bust")).in(window).at(0, 28).scaled(0.55F).with(breathe);
  t.clip("Lockdis", lockPlate(opponent));
  t.clip("jwindow", nameWindow()).at(0, 48);
  t.picture("common/icons/heart").at(-62, 91).scaled(0.5F);
  t.clip("tekimaxHPcountdis", digits(5)).at(16, 91).scaled(0.7F);
  addTally(t, "wincountdis", "勝 W", -59, Colour::hex(0xb42c28));
  addTally(t, "losecountdis", "敗 L", 0, Colour::hex(0x2f5fa8));
  addTally(t, "sencountdis", "戦 ALL", 59, Colour::hex(0x5a5468));
  addFrame(t, cardArea);
  // Added after the frame, so that the mark lies over it.
  t.clip("bb", highlight(cardArea));
  return t;
}

Timeline tutorialEntry() {
  constexpr Rect area = Rect::centred(300, 80);
  Timeline t = Timeline().sinkWhenHeld();
  const Layer& window = addWindow(t, area);
  // The ground is 290 high behind a window less than 80 high, so only a band across its middle is
  // seen.
  addHomeGround(t, 0, 290).in(window).tinted(Colour::hex(0xa8a0a0));
  t.picture(portraitOf(0, "bust")).in(window).at(-92, 84).scaled(0.4F).with(breathe);
  t.picture("menu/words/dummy").at(48, 0);
  addFrame(t, area);
  t.clip("bb", highlight(area));
  t.touchArea(area);
  return t;
}

}  // namespace

Timeline freeBattlePage() {
  Timeline t = scrollPage("freeBattle");
  for (int index = 0; index < chapterCount; ++index) {
    // Cards 200 wide stand 212 apart, at 162, 374 and so on. The group carries both card and pad,
    // so they arrive together.
    const Layer& card = t.group().at(162 + 212 * index, 280).with(arriving(index));
    // The letter is taken from "ABCD", so this loop can serve at most four chapters.
    t.clip(std::string("teki") + "ABCD"[index], opponentCard(index + 1)).in(card);
    t.clip(numbered("jswindow", index), touchPad(cardArea)).in(card);
  }
  t.clip("tutorialbtn", tutorialEntry()).at(212, 503);
  t.picture("common/effects/arrow").at(660, 503).sway(Channel::x, -8, 4, 44);
  t.clip("Storybtn", button(ButtonCaption::startBattle)).at(800, 503).scaled(1.24F).with(pulse(0.04F));
  return t;
}

}  // namespace rumika::timelines
