/*
 * Builds the menu's hub from the player's progress in the root and wires its buttons. Most lead to
 * another MenuPage; the others start the tutorial, a video, a web link or the gacha panel, which
 * lies over this page.
 */
#include "menu/main_page.hpp"

#include "core/settings.hpp"

namespace rumika {

LevelPlateDisplay::LevelPlateDisplay(Clip& parent) : GameClip(parent, "levelPlate") {
  on(1, [this] {
    // Level 1 and levels from 4 up are left alone here.
    if (root().ruaLV == 2 || root().ruaLV == 3) stopAt(2);
  });
}

void CapsuleSlot::show(CapsuleGrade grade) {
  stopAt(grade == 0 ? 1 : 2);
  naka.stopAt(grade);
}

void MainPage::build() {
  SDrua.stopAt("kaiwa2");
  chooseLooks();
  // GachaPanel's exit comes back to this call through gachaSETfunk(), as opening a capsule shifts
  // the slots.
  showCapsules();
  menu().expect({MenuPage::freeBattle, MenuPage::chapterSelect, MenuPage::skillSetup, MenuPage::yakuHistory,
                 MenuPage::settings, MenuPage::shop});
  Abtn.onPress(clicking([this] { Abtnclick(); }));
  linkTo(Bbtn, MenuPage::chapterSelect);
  linkTo(Cbtn, MenuPage::skillSetup);
  linkTo(Hbtn, MenuPage::yakuHistory);
  linkTo(Dbtn, MenuPage::settings);
  linkTo(Ebtn, MenuPage::shop);
  Fbtn.onPress(clicking([this] { Fbtnclick(); }));
  HPbtn.onPress([this] { HPbtnfunc(); });
  // Only the first slot takes a touch, because the panel always opens haveGACHAarray[0].
  gtya[0].onRelease([this] { gtya1click(); });
  sharebtn.arm();
}

void MainPage::showCapsules() {
  for (int slot = 0; slot < gtya.size(); ++slot) gtya[slot].show(root().haveGACHAarray[slot]);
}

// The status board entered first, so the level is the one after its check.
void MainPage::chooseLooks() {
  const bool seasoned = root().ruaLV >= 2;
  Abtn.showOpen(root().ruaLV > 0);
  Bbtn.showOpen(seasoned);
  Cbtn.showOpen(root().storyclearcount > 0);
  Hbtn.showOpen(seasoned);
  if (!seasoned) Ebtn.turnOff();
  // The video needs both level 2 and rewardadok; the shop needs the level alone.
  if (!seasoned || !root().rewardadok) Fbtn.turnOff();
}

void MainPage::Abtnclick() {
  if (root().ruaLV > 0) return menu().stopAt(MenuPage::freeBattle);
  // At level 0 the opponent is fixed here, since the page that would choose one is skipped.
  root().taisenTEKI = OpponentId::bokujin;
  root().battlesettingfunc();
}

void MainPage::Fbtnclick() {
  // Off before the request, so that one press asks for one video.
  Fbtn.turnOff();
  root().rewardAdfunc();
}

void MainPage::HPbtnfunc() {
  root().openLink(settings::productPage);
}

void MainPage::gtya1click() {
  gachagamen.playFrom(2);
}

}  // namespace rumika
