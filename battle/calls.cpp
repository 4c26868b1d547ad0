/*
 * Works out which calls the player may make and carries out the one chosen. kanablejudge() turns
 * on the buttons that the hand allows, and stores the possible chi forms and closed kans for
 * later. ponkannfunc() acts on a pressed button. Where a choice is needed it only opens a panel:
 * the answer for a chi comes back to ponkannfunc(), that for a closed kan to kanablejudge(). Every
 * completed call ends in finishCall(), which redraws and then hands the turn on.
 */
#include <algorithm>
#include <utility>

#include "battle/battle_screen.hpp"
#include "battle/pending_pick.hpp"
#include "battle/tile_pool.hpp"
#include "battle/tutorial_script.hpp"

namespace rumika {
namespace {

// A code that is no tile counts as 0 and is not used as an index, so callers may pass the content
// of any meld slot or a discard already called.
int concealedCopies(const GameRoot& root, TileCode code) {
  return isTile(code) ? root.jsmochihaiarray[code] : 0;
}

/// The first pon whose fourth tile is concealed, and so not part of a chi; or `meldSlotCount`.
int ponToAddTo(const GameRoot& root) {
  const auto hasFourth = [&](TileCode pon) { return concealedCopies(root, pon) > 0; };
  const auto& pons = root.ponasitapai;
  return static_cast<int>(std::find_if(pons.begin(), pons.end(), hasFourth) - pons.begin());
}

// `place` is where the discard stands in the run, from 0 for lowest to 2 for highest. With discard
// 5 and place 1 the run is 4, 5, 6, and the hand must hold 4 and 6.
bool fitsRun(const GameRoot& root, TileCode discard, int place) {
  const TileCode lowest = discard - place;
  for (TileCode code = lowest; code < lowest + 3; ++code) {
    // isSuited() is tested first, so a run that reaches past the suited tiles is refused before
    // the array is read.
    if (!isSuited(code) || (code != discard && root.jsmochihaiarray[code] == 0)) return false;
  }
  return true;
}

void offer(GameRoot& root, Button& button, ButtonCaption caption, ButtonColour colour) {
  button.turnOn(caption, colour);
  // kanablejudge() clears this before it makes its offers, so afterwards it tells whether any pon,
  // chi or kan was offered. The special move does not count.
  root.furoableflag = true;
}

void offerSpecialMove(GameRoot& root) {
  // Needs the points for the last skill slot, the level, and the tutorial's consent. Otherwise the
  // button is turned off, as it may still be on from an earlier check.
  if (root.ruaSKILLP >= skillSlots.back().cost && root.ruaLV >= specialMoveLevel &&
      tutorial::admitsSpecialMove(root)) {
    root.battleview.OUGIbtn.turnOn(ButtonCaption::specialMove, ButtonColour::jade);
  } else {
    root.battleview.OUGIbtn.turnOff();
  }
}

void offerPonAndChi(GameRoot& root) {
  const TileCode discard = root.tekisutepaipai.front();
  // Two in the hand and the discard make the three.
  if (concealedCopies(root, discard) >= 2) {
    offer(root, root.battleview.ponbtn, ButtonCaption::pon, ButtonColour::pon);
  }
  for (int place = 0; place < 3; ++place) {
    // Stored for chooseChi(), and written even when false, so that no form is left over from an
    // earlier discard.
    root.chieahouhocase[place] = fitsRun(root, discard, place);
    if (root.chieahouhocase[place]) {
      offer(root, root.battleview.chiebtn, ButtonCaption::chi, ButtonColour::jade);
    }
  }
}

void offerKans(GameRoot& root) {
  BattleControlPanel& view = root.battleview;
  // Unused places hold `tile::none`, which makeClosedKan() turns away. The kinds found are stored
  // from the lowest up, and that is the order in which the player's choice counts them.
  root.kannablepai.fill(tile::none);
  auto candidate = root.kannablepai.begin();
  for (TileCode kind = 1; kind <= tile::kinds; ++kind) {
    if (root.jsmochihaiarray[kind] != copiesOfEachKind) continue;
    *candidate++ = kind;
    offer(root, view.kannbtn, ButtonCaption::closedKan, ButtonColour::kan);
  }
  // One button serves both kinds of kan, and adding to a pon goes first. callOpenKan() tests in
  // the same order, so that it does what the caption says; change the two together.
  if (ponToAddTo(root) < meldSlotCount) {
    offer(root, view.minkannbtn, ButtonCaption::addedKan, ButtonColour::kan);
  } else if (concealedCopies(root, root.tekisutepaipai.front()) == 3) {
    offer(root, view.minkannbtn, ButtonCaption::openKan, ButtonColour::kan);
  }
}

// `slot` is a new one, except when a fourth tile is added to a pon: then the kan takes over the
// pon's slot and its mark.
void layMeld(GameRoot& root, int slot, MeldKind kind, TileCode code) {
  if (kind == MeldKind::pon) {
    root.ponasitapai[slot] = code;
    root.voiceplayerfunction(VoiceCue::pon);
  } else if (kind == MeldKind::chi) {
    root.chieasitapai[slot] = code;
    root.voiceplayerfunction(VoiceCue::chi);
  } else {
    root.kannasitapai[slot] = code;
    ++root.kanncount;
    root.voiceplayerfunction(VoiceCue::kan);
  }
  root.furostarray[slot] = kind;
  // A chi does not hide the mark of a pon on the same tile.
  MeldKind& mark = root.furo_done_haiarray[code];
  if (kind != MeldKind::chi || mark == MeldKind::none) mark = kind;
  // Only a closed kan leaves the hand concealed.
  if (kind != MeldKind::closedKan) root.menzenable = false;
}

void meldDiscard(GameRoot& root, MeldKind kind) {
  // Takes the discard and leaves `tile::called` in its place, so that the same tile is not called
  // twice.
  const TileCode discard = std::exchange(root.tekisutepaipai.front(), tile::called);
  root.battleview.sutepais.SUTEPAI[0].stopAt(DiscardLook::called);
  ++root.allmochihaiarray[discard];
  // The slot is the count before it goes up: the first meld takes slot 0 and leaves `furocount` at
  // 1.
  layMeld(root, root.furocount++, kind, discard);
}

void finishCall(GameRoot& root) {
  root.mtihaidisplayfunc();
  root.battlewindowhyoujifunc();
  // Comes last, since it hands control to the turn logic, and the hand and windows should be up to
  // date by then.
  root.TUMOgonexttaikifunc(TurnStepCode::afterCall);
}

/// A pon or a chi: the discard stands in for one tile of the pending pick.
void callSet(GameRoot& root, MeldKind kind) {
  meldDiscard(root, kind);
  shortenPendingPick(root);
  root.mochihaiseirtifunc();
  finishCall(root);
}

void callChi(GameRoot& root, ChiPlace place) {
  // Written before callSet() raises `furocount`, so it lands in the slot that the meld is about to
  // take.
  root.chieastatespai[root.furocount] = place;
  callSet(root, MeldKind::chi);
}

void chooseChi(GameRoot& root) {
  const auto& forms = root.chieahouhocase;
  // A single possible form is called without asking. With forms {0, 1, 0} the position found is 1,
  // which is ChiPlace::middle, so ChiPlace must keep the numbering that fitsRun() uses for
  // `place`.
  if (std::count(forms.begin(), forms.end(), 1) == 1) {
    callChi(root, static_cast<ChiPlace>(std::find(forms.begin(), forms.end(), 1) - forms.begin()));
  } else {
    // The player's answer returns through ponkannfunc() as chiLowest, chiMiddle or chiHighest.
    root.battleview.textpannel.stopAt("chieattention");
  }
}

void callOpenKan(GameRoot& root) {
  if (const int slot = ponToAddTo(root); slot < meldSlotCount) {
    // Emptying the pon's slot keeps the tile from counting as both pon and kan. `furocount` stays
    // as it is, because no new meld is laid.
    layMeld(root, slot, MeldKind::openKan, std::exchange(root.ponasitapai[slot], tile::none));
    queueReplacementPick(root);
  } else {
    // Made with the discard. This way neither queues a replacement nor shortens the pending pick,
    // as callSet() does.
    meldDiscard(root, MeldKind::openKan);
  }
  finishCall(root);
}

void makeClosedKan(GameRoot& root, TileCode code) {
  // An empty place in `kannablepai` ends here, before anything has changed.
  if (!isTile(code)) return;
  layMeld(root, root.furocount++, MeldKind::closedKan, code);
  queueReplacementPick(root);
  // layMeld() has already raised the count, so the first kan shows frame 2.
  root.paistage.kanpaidis.stopAt(root.kanncount + 1);
  finishCall(root);
}

}  // namespace

// Serves both to make the offers and to take the answers from the kan and chi panels. The flag is
// cleared and the hand copied before the switch, as the offers build on both.
void GameRoot::kanablejudge(CallCheck check) {
  furoableflag = false;
  offerSpecialMove(*this);
  copymochipaiwojsfunc();
  switch (check) {
    case CallCheck::allCalls:
      // Once `tlimitcount` reaches `fullHand` there is no pon or chi, but a kan may still be
      // offered.
      if (tlimitcount < fullHand) offerPonAndChi(*this);
      return offerKans(*this);
    case CallCheck::kansOnly:
      return offerKans(*this);
    case CallCheck::firstKanChosen:
    case CallCheck::secondKanChosen:
    case CallCheck::thirdKanChosen:
      // The three choices must be numbered in a row: the second less the first gives 1, and so
      // `kannablepai[1]`.
      return makeClosedKan(*this, kannablepai[numberOf(check) - numberOf(CallCheck::firstKanChosen)]);
    case CallCheck::kanCancelled:
      return battleview.kannbtn.turnOn(ButtonCaption::closedKan, ButtonColour::kan);
    case CallCheck::chiCancelled:
      return battleview.chiebtn.turnOn(ButtonCaption::chi, ButtonColour::jade);
  }
}

void GameRoot::ponkannfunc(Call call) {
  // Runs on every press, so a chi that needs a choice passes here twice, first as `chi` and then
  // with its form.
  tutorial::onCall(*this);
  switch (call) {
    case Call::closedKan:
      // Nothing is laid yet, even with a single candidate. The kan is made when kanablejudge()
      // receives the choice.
      return battleview.textpannel.stopAt("kannattention");
    case Call::openKan:
      return callOpenKan(*this);
    case Call::pon:
      return callSet(*this, MeldKind::pon);
    case Call::chi:
      return chooseChi(*this);
    case Call::chiLowest:
      return callChi(*this, ChiPlace::lowest);
    case Call::chiMiddle:
      return callChi(*this, ChiPlace::middle);
    case Call::chiHighest:
      return callChi(*this, ChiPlace::highest);
  }
}

void GameRoot::allbtnnonefunc() {
  turnOffPlayButtons(*this);
  // The button that leaves is the one that turnOffPlayButtons() spares.
  battleview.backbtn.turnOff();
}

// Expects `ruaSKILLP` to cover the cost already. The button goes off so that riichi is not
// declared a second time.
void GameRoot::REACHkakerufunc() {
  ruaSKILLP -= riichiCost;
  reachkaketa = true;
  paistage.normadisw.reachbtn.turnOff();
  start(paistage.reachaction);
}

}  // namespace rumika
