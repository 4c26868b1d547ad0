#include <utility>

#include "battle/battle_screen.hpp"
#include "battle/tutorial_script.hpp"
#include "boards/last_tumo_scene.hpp"  // IWYU pragma: keep
#include "content/text/story/script.hpp"
#include "menu/opening_holder.hpp"

namespace rumika {
namespace {

/// By opponent, the quota level from which that of the second hand is drawn.
constexpr std::array startLevels{1, 1, 2, 2, 3};

constexpr int finalBattleStage = 15;

void suujisetfunc(GameRoot& root) {
  const int episode = root.storyselected % texts::episodesPerChapter;
  root.tekimaxHP = GameRoot::tekiHParray[numberOf(root.taisenTEKI) * texts::episodesPerChapter + episode];
  root.tekiHP = root.tekimaxHP;
  root.ruaHP = root.ruamaxHP;
  root.ruaSKILLP = root.ruastartSKILLP;
  root.tekiSKILLP = GameRoot::opponentStartGauge;
  root.RUAskillset = {};
  root.yakumandoneflug = false;
}

/// The quotas come first, because their level depends on how the last hand ended.
void battlesuujisetteifunc(GameRoot& root) {
  root.syokinormasetfunc();
  root.tempaiflag = root.agattaflug = root.chomboflug = false;
  root.overkillcount = 0;
  root.ruairekaeablecount = GameRoot::exchangesPerHand;
  root.jaipaifunc();
}

void dealFirstHand(GameRoot& root) {
  root.battleview.textpannel.stopAt("none");
  root.paistage.normadisw.stopAt("none");
  root.TEKIskill = {};
  root.skillboarddisplayfunc();

  // The start level is set after the deal, so the first quotas follow from the battle before.
  battlesuujisetteifunc(root);
  root.normalevel = startLevels[numberOf(root.taisenTEKI)];
  root.ba_kaze = root.tonnnannba = root.honbanum = 0;
  root.taikyokukeikacount = root.skilldonecount = root.DOUGAdonecount = 0;
  root.firstBATTLEflug = false;
  root.mekakushiLINE = root.random.index(GameRoot::stageSide);
}

bool dealerRepeats(const GameRoot& root) {
  return root.isDealer() && (root.agattaflug || root.tempaiflag);
}

void dealNextHand(GameRoot& root) {
  if (dealerRepeats(root)) {
    ++root.honbanum;
  } else {
    if (root.isDealer()) root.tonnnannba = 1;
    root.ba_kaze = root.isDealer() ? 0 : root.ba_kaze + 1;
    root.honbanum = 0;
  }
  ++root.taikyokukeikacount;
  battlesuujisetteifunc(root);
}

void emptyHand(GameRoot& root) {
  root.allmochihaiarray = {};
  root.mochihaiarray.fill(tile::emptySlot);
  root.tlimitcount = root.kanncount = 0;
  root.furostarray = {};
  for (auto* tiles : {&root.kannablepai, &root.kannasitapai, &root.ponasitapai, &root.chieasitapai}) {
    tiles->fill(tile::none);
  }
  root.menzenable = true;
  root.reachkaketa = root.ippatuflug = root.haiteiflug = false;
  root.swait = root.ATARItumoflag = root.dougamitakaflug = false;
  root.var_init();
}

void clearDiscards(GameRoot& root) {
  root.tekisutepaipai.assign(GameRoot::fullHand, tile::none);
  root.battleview.sutepais.stopAt("normal");
  for (Clip& slot : root.battleview.sutepais.SUTEPAI) slot.stopAt(DiscardLook::empty);
}

void endBattle(GameRoot& root, BattleOutcome outcome) {
  root.syoubukekka = outcome;
  root.BATTLEhousyuufunc();
  start(root.battleview.syoubuaridis);
  root.OP.menubasic.expect({MenuPage::main});  // Where the result board leads.
}

/// The battle moves on only from the frames of its presentations, so with all of them made afresh nothing
/// of it is left to act, sound or show.
void resetBattleScreen(GameRoot& root) {
  for (Clip* element : std::initializer_list<Clip*>{
           &root.paistage, &root.battleview, &root.lasttumodis, &root.ronactdis, &root.shutterensyutu,
           &root.YAKUMANENSYUTU, &root.tutorialdis, &root.battleOPset}) {
    element->reset();
  }
  root.allbtnnonefunc();
  root.swait = false;
  root.videoWait = VideoWait::none;
}

}  // namespace

void GameRoot::battlesettingfunc() {
  resetBattleScreen(*this);
  suujisetfunc(*this);
  start(battleOPset);
  rest(tutorialdis);
  if (inTutorial()) tutorialdis.expect({2});

  const int opponent = numberOf(taisenTEKI);
  backdrop.stopAt(opponent + 1);
  battleview.windows.jwindow2.gageicon.stopAt(opponent + 2);
  battleview.windows.jwindow2.nplate.stopAt(opponent + 2);
  battleview.SDensyutu.stopAt(opponent + 1);
  battleANIMEfunc(AnimStepCode::standAtEase);
}

void GameRoot::battleinitfunc(HandSetup setup) {
  storypart.stopAt("nothing");
  OP.menubasic.stopAt(MenuPage::hidden);
  rest(lasttumodis);
  // The ways that a hand can end, so that none keeps the picture waiting.
  for (Clip* presentation : {&ronactdis, &shutterensyutu, &YAKUMANENSYUTU}) presentation->expect({2});
  lasttumodis.expect({"s2"});
  battleview.skillANIME.jinbutucutin.expect({2});
  battleview.mojiensyutu.expect({2});
  battleview.backbtn.turnOn(ButtonCaption::leave);
  turnOffPlayButtons(*this);
  // Drawn before the skills end, so that one which has made this hand's quotas harder is still on show.
  skillboarddisplayfunc();
  OUGIboarddisplayfunc();
  paistage.ps.stopAt("s2");
  rest(paistage.kanpaidis);
  clearDiscards(*this);

  if (setup == HandSetup::firstHand) {
    dealFirstHand(*this);
  } else {
    dealNextHand(*this);
  }
  TEKIskill = {};
  emptyHand(*this);

  for (int cell = 0; cell < stageCells; ++cell) stagepaiwritefunc(cell);
  turnStageFaceUp(*this);
  stageGrid(*this).mekakushifunc(0);
  mtihaidisplayfunc();
  battlewindowhyoujifunc();
}

void GameRoot::battleinit2func() {
  paistage.mochipais.playFrom("set");
}

void GameRoot::gamestartfunc() {
  start(battleview.textpannel);
  tutorial::onHandStart(*this);
  battleview.tumobtn.turnOn(ButtonCaption::draw);
  battleview.nextnormadis.popUp();
  bgmplayerfunction(BgmCue::battle);
}

void GameRoot::nextturnset() {
  if (tekiHP <= 0) {
    overkillcount = -std::exchange(tekiHP, 0);
    poseHeroine(*this, "Vsign");
    poseOpponent(*this, storyselected == finalBattleStage ? "naki2" : "naki");
    endBattle(*this, BattleOutcome::won);
  } else if (ruaHP <= 0) {
    ruaHP = 0;
    poseHeroine(*this, "make");
    poseOpponent(*this, "Bstart");
    endBattle(*this, BattleOutcome::lost);
  } else if (roundWind() == tile::south && isDealer() && !dealerRepeats(*this)) {
    endBattle(*this, BattleOutcome::drawn);
  } else {
    battleinitfunc(HandSetup::nextHand);
    start(battleview.mojiensyutu);
    battleinit2func();
  }
}

void GameRoot::gamechudanfunc() {
  bgmplayerfunction(BgmCue::silence);
  resetBattleScreen(*this);
  storypart.stopAt("nothing");  // So that a chapter's close can be opened afresh.
  // Before the main page is built, which shows the level and may raise it.
  if (ruaLV == 0) {
    ruaLV = 1;
    savefunc();
  } else {
    calliAd();
  }
  OP.menubasic.stopAt(MenuPage::hidden);
  OP.menubasic.stopAt(MenuPage::main);
}

void GameRoot::battlewindowhyoujifunc() {
  battleview.windows.naiyou.naiyoudisplayfunc();
}

}  // namespace rumika
