/*
 * Chooses the next touch in the menu for an errand, judging by the page that is showing now.
 * Nothing is remembered between calls: the page's control that leads on is tapped, and a page that
 * does not serve the errand is left again. A journey such as main page, chapter list, chapter and
 * episode is thus spread over several calls, and can be taken up from wherever something else left
 * the menu.
 */
#include "tools/sim/menu_routine.hpp"

namespace rumika::sim {
namespace {

using Kind = Errand::Kind;

void actOnMainPage(Handset& phone, MainPage& page, Errand errand) {
  if (GachaPanel& gacha = page.gachagamen; !gacha.isAt(1)) {
    // The tap reports whether it touched the control, so gatyaTAP is tried only when Ebtn could
    // not be reached.
    if (gacha.isPlaying() || phone.tap(gacha.Ebtn)) return;
    if (gacha.gatyaTAP.isAt(1)) phone.tap(gacha.gatyaTAP);
    return;
  }
  // A level gained in the gacha shows the shop's button only at the next visit to the page.
  if (errand.kind == Kind::shop && !page.Ebtn.isOn() && phone.tap(page.Dbtn)) return;
  // By `Errand::Kind`.
  const std::array<Clip*, 7> ways{nullptr,    &page.gtya[0], &page.Ebtn, &page.Cbtn,
                                  &page.Abtn, &page.Bbtn,    &page.Bbtn};
  // The order of the array must follow the enum, or errands would lead to the wrong pages without
  // a compile error. The null entry means that no touch is made.
  if (Clip* way = ways[numberOf(errand.kind)]) phone.tap(*way);
}

void startFreeBattle(Handset& phone, FreeBattlePage& page, int opponent) {
  // Storybtn is tapped only when the errand's opponent is already the chosen one. Until then the
  // touch goes to that opponent's own control, with jswindow[0] standing for opponent 1.
  if (numberOf(phone.root().taisenTEKI) == opponent) {
    phone.tap(page.Storybtn);
  } else {
    phone.tap(opponent == numberOf(OpponentId::bokujin) ? page.tutorialbtn : page.jswindow[opponent - 1]);
  }
}

void setSkills(Handset& phone, SkillSetupPage& page) {
  for (int slot = 0; slot < page.sb.size(); ++slot) {
    const int choice = skillToSet(phone.root(), slot);
    if (choice != phone.root().RUAALLskillselected[slot]) phone.tap(page.sb[slot].candidate(choice));
  }
}

/// The control of the page shown that serves the errand, or null.
Clip* controlFor(const GameRoot& root, MenuBasicPanel& menu, Errand errand) {
  const bool choosingChapter = menu.isAt(MenuPage::chapterSelect);
  if (errand.kind == Kind::movie && choosingChapter) return &menu.chapterSelectPage.s5btn;
  if (errand.kind == Kind::shop && menu.isAt(MenuPage::shop)) {
    return wareToBuy(root) == Ware::hitPoints ? &menu.shopPage.buy1btn : &menu.shopPage.buy2btn;
  }
  if (errand.kind != Kind::episode) return nullptr;
  const int chapter = texts::chapterOf(errand.number);
  if (choosingChapter) return &menu.chapterSelectPage.buttonOf(chapter);
  if (!menu.isAt(pageOfChapter(chapter))) return nullptr;
  return &menu.chapterPage.story[texts::episodeOf(errand.number) - 1];
}

void goBack(Handset& phone, MenuBasicPanel& menu) {
  for (ScrollPage* page : std::initializer_list<ScrollPage*>{
           &menu.freeBattlePage, &menu.chapterSelectPage, &menu.chapterPage, &menu.skillSetupPage,
           &menu.yakuHistoryPage, &menu.settingsPage, &menu.shopPage}) {
    // The tap refuses a button that is out of reach, so trying them in turn finds the page to
    // leave without asking which one is showing.
    if (phone.tap(page->Mbackbtn)) return;
  }
  phone.tap(menu.tileCollectionPage.BACKbtn);
}

}  // namespace

void actInMenu(Handset& phone, Errand errand) {
  MenuBasicPanel& menu = phone.screens().OP.menubasic;
  if (menu.isAt(MenuPage::main)) {
    actOnMainPage(phone, menu.mainPage, errand);
  } else if (errand.kind == Kind::freeBattle && menu.isAt(MenuPage::freeBattle)) {
    startFreeBattle(phone, menu.freeBattlePage, errand.number);
  } else if (errand.kind == Kind::setSkills && menu.isAt(MenuPage::skillSetup)) {
    setSkills(phone, menu.skillSetupPage);
  } else if (Clip* control = controlFor(phone.root(), menu, errand)) {
    phone.tap(*control);
  } else {
    goBack(phone, menu);
  }
}

}  // namespace rumika::sim
