#include <algorithm>

#include "battle/battle_screen.hpp"
#include "battle/charges.hpp"
#include "battle/pending_pick.hpp"
#include "battle/tile_pool.hpp"
#include "battle/tutorial_script.hpp"

namespace rumika {
namespace {

/// Skill points for a quota of 1 to 4.
using Gains = std::array<int, 4>;

constexpr Gains heroineGains{100, 300, 700, 1500};

/// By opponent.
constexpr std::array<Gains, 5> opponentGains{{
    {1200, 1200, 1200, 1200},
    {300, 200, 100, 100},
    {300, 300, 100, 100},
    {400, 300, 200, 100},
    {600, 400, 300, 100},
}};

int gainFor(const Gains& gains, int quota) {
  return gains[std::min(quota, 4) - 1];
}

/// Replaces the stage from the pool; should that run dry, the remaining cells stay.
void irekaePAIfunc(GameRoot& root) {
  spendCharge(root, PlayerSkillKind::tileExchange);
  --root.ruairekaeablecount;
  for (TileCode& cell : root.stagehaiarray) {
    const TileCode drawn = takeFromPool(root.allhaiarray, tile::kinds, root.random);
    if (isTile(drawn)) cell = drawn;
  }
  showChangedStage(root);
}

/// Makes every remaining pick of the hand a single tile.
void totyuunorma1changefunc(GameRoot& root) {
  root.tumonorma.assign(GameRoot::fullHand - root.tlimitcount, 1);
  closeQuotaQueue(root);
}

/// The banner's end gives the turn back, and until then no other action is taken. The tutorial's lesson keeps
/// the turn closed past its banner, until its discard, and leaves AUTO as the turn before set it.
void announceMove(GameRoot& root) {
  root.inTutorial() ? closeTurn(root) : turnOffPlayButtons(root);
  rest(root.battleview.nextnormadis);
  start(root.battleview.ougihatudoudis);
}

void grantMove(GameRoot& root, int slot) {
  const auto [kind, charges] = root.chosenSkill(slot);
  if (root.RUAALLskillcount[kind] == 0) return;
  if (kind == PlayerSkillKind::tileExchange && root.ruairekaeablecount == 0) return;

  --root.RUAALLskillcount[kind];
  root.RUAskillset[kind] += charges;
  root.ruaSKILLP = slot == 0 ? 0 : root.ruaSKILLP - skillSlots[slot].cost;
  root.soundplayerfunction(SoundCue::accept);
  if (kind == PlayerSkillKind::discardMove) root.tutorialdis.stopAt("SUTE");
  if (kind == PlayerSkillKind::quotaOne) totyuunorma1changefunc(root);
  if (kind == PlayerSkillKind::tileExchange) irekaePAIfunc(root);
  announceMove(root);
  root.OUGIboarddisplayfunc();
}

/// The tile that the hand row shows in a slot, or `tile::none`. The row leaves out a fresh kan's tiles.
TileCode tileShownAt(const GameRoot& root, int handSlot) {
  for (const TileCode code : root.mochihaiarray) {
    const bool inKan = std::count(root.kannasitapai.begin(), root.kannasitapai.end(), code) > 0;
    if (isTile(code) && !inKan && handSlot-- == 0) return code;
  }
  return tile::none;
}

}  // namespace

void GameRoot::OUGIselect() {
  battleview.OUGIbtn.turnOff();
  start(battleview.OUGIswindow);
  if (inTutorial()) tutorialdis.stopAt("s11");
}

void GameRoot::OUGIhatudoufunc(int slot) {
  ++skilldonecount;
  if (inTutorial() && slot != 0) return;
  tutorialdis.stopAt("none");
  if (inTutorial()) {
    tutorial::grantDiscardMove(*this);
    announceMove(*this);
    return;
  }
  grantMove(*this, slot);
  if (RUAskillset[PlayerSkillKind::seal] > 0) {
    TEKIskill = {};
    liftBlinds(*this);
  }
}

void GameRoot::SUTEPAIfunc(int handSlot) {
  // The hand takes touches at all times, so the draw button tells whether it is the heroine's turn. The
  // tutorial's lesson keeps the turn closed, and takes the tile itself.
  if (RUAskillset[PlayerSkillKind::discardMove] == 0) return;
  if (inTutorial() ? !tutorial::admitsDiscard(*this, handSlot) : !battleview.tumobtn.isOn()) return;
  const TileCode discard = tileShownAt(*this, handSlot);
  if (!isTile(discard)) return;

  tutorialdis.stopAt("none");
  --RUAskillset[PlayerSkillKind::discardMove];
  --allmochihaiarray[discard];
  queueReplacementPick(*this);
  mochihaiseirtifunc();
  mtihaidisplayfunc();
  battlewindowhyoujifunc();
  TUMOgonexttaikifunc(TurnStepCode::afterCall);
  // The tutorial's lesson opens the turn only here, so the pick to come pops up with the draw button.
  if (inTutorial()) battleview.nextnormadis.popUp();
}

// The heroine gains by the pick that she has made, the opponent by the one that she must make next.
void GameRoot::OUGIkeikafunc() {
  ruaSKILLP = std::min(ruaSKILLP + gainFor(heroineGains, selectablecount), maxSkillPoints);
  tekiSKILLP += gainFor(opponentGains[numberOf(taisenTEKI)], tumonorma.front());
}

void GameRoot::OUGIboarddisplayfunc() {
  showOnBoards(battleview.ruakill, RUAskillset);
}

void GameRoot::OUGInonefunc() {
  for (SkillBoard& board : battleview.ruakill) board.hide();
  for (SkillBoard& board : battleview.tekiskill) board.hide();
  liftBlinds(*this);
}

}  // namespace rumika
