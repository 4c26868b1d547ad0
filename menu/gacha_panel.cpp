/*
 * Opens the capsule of the first slot, driven by frames of two timelines. The panel drops the
 * capsule in and, once arrived, lets it be touched; the touch plays it through cracking, where the
 * prize is granted, to showing it. The last frame turns on the exit, which redraws the menu behind
 * and puts the panel back on frame 1. The prize passes between those steps in the root's get...
 * fields.
 */
#include "menu/gacha_panel.hpp"

#include "content/timelines/menu/gacha.hpp"
#include "menu/capsule_draw.hpp"
#include "menu/opening_holder.hpp"

namespace rumika {

using namespace timelines;

GachaCapsuleAnime::GachaCapsuleAnime(Clip& parent, Button& exit) : GameClip(parent, "gatyaTAP") {
  stopOn({1, gachaOpened});
  // A video's reward may fill the slot while the capsule waits, so its look is chosen again as it opens.
  on("drop", [this] { showGrade(); });
  on(2, [this] {
    showGrade();
    root().bgmplayerfunction(BgmCue::silence);
    root().soundplayerfunction(SoundCue::whoosh);
  });
  // A rule of the game: the prize is drawn, and the capsule leaves its slot, as it cracks.
  on(gachaCracks, [this] { crack(); });
  on(gachaPrizeShows, [this] { showPrize(); });
  on(gachaOpened, [&exit] { exit.turnOn(); });
}

void GachaCapsuleAnime::showGrade() {
  // Frame 1 is the look of an empty slot, and grades 1 to 3 take frames 2 to 4.
  for (Clip* half : {&lid, &bowl}) half->stopAt(root().haveGACHAarray[0] + 1);
}

void GachaCapsuleAnime::crack() {
  const CapsuleGrade grade = root().haveGACHAarray[0];
  // Either clip joins at the capsule's own frame, so it plays in step. With no capsule, prize is
  // not played and nothing is granted.
  if (grade == 0) return nothing.playFrom(currentFrame());
  prize.playFrom(currentFrame());
  DOgachajudge(grade);
}

void GachaCapsuleAnime::DOgachajudge(CapsuleGrade grade) {
  GameRoot& game = root();
  auto& slots = game.haveGACHAarray;
  // The other capsules move up one slot and the last becomes empty: {2, 1, 3, 0} turns into {1, 3,
  // 0, 2}, then {1, 3, 0, 0}. The grade had to be read before this.
  std::rotate(slots.begin(), slots.begin() + 1, slots.end());
  slots.back() = 0;

  const CapsulePrize won = drawPrize(grade, game.experienceNeeded(), game.random);
  // Kept in the root because showPrize() reads them on a later frame.
  game.getSYURUIskill = won.skill;
  game.getskillcount = won.uses;
  game.getEXP = won.experience;
  game.getZUK = won.currency;
  addCapped(game.PAIcomparray[won.tile - 1]);
  addCapped(game.RUAALLskillcount[won.skill], won.uses);
  addCapped(game.EXPcount, won.experience);
  addCapped(game.ZUKcount, won.currency);
  prize.showTile(won.tile);
}

void GachaCapsuleAnime::showPrize() {
  GameRoot& game = root();
  // A prize still on frame 1 means that crack() played nothing instead.
  if (prize.isAt(1)) return game.soundplayerfunction(SoundCue::vanish);
  game.soundplayerfunction(SoundCue::fanfare);
  prize.EXPdis.show(game.getEXP);
  prize.ZUKdis.show(game.getZUK);
  prize.ruaskill.stopAt(2);
  prize.ruaskill.showSkill(game.getSYURUIskill, game.getskillcount);
}

GachaPanel::GachaPanel(Clip& parent) : GameClip(parent, "gachagamen") {
  stopOn({1, gachaArrived});
  on(2, [this] {
    root().soundplayerfunction(SoundCue::flourish);
    root().bgmplayerfunction(BgmCue::gacha);
    gatyaTAP.playFrom("drop");
  });
  on(gachaArrived, [this] {
    aori.playFrom(2);
    // Stays off until the capsule reaches gachaOpened.
    Ebtn.turnOff();
    Ebtn.onRelease([this] { Ebtnclick(); });
    gatyaTAP.onLeave([this] { gatyaTAPclick(); });
  });
}

void GachaPanel::gatyaTAPclick() {
  // Touches count only while the capsule waits, so one that is dropping, opening or already open
  // is not started again.
  if (!gatyaTAP.isAt(1)) return;
  aori.stopAt(1);
  gatyaTAP.playFrom(2);
}

void GachaPanel::Ebtnclick() {
  MenuBasicPanel& menu = root().OP.menubasic;
  menu.gachaSETfunk();
  menu.mainPage.statesboard.STATESdisfunc();
  stopAt(1);
}

}  // namespace rumika
