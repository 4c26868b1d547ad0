/*
 * Turns broken rules of the game into a thrown Failure. checkState looks at one moment of a table
 * and keeps nothing, while SaveWatch and StallWatch compare the present with what they remember
 * from earlier calls. SaveWatch therefore has to see the table after every step, and StallWatch
 * adds up the ticks that its caller reports.
 */
#include "tools/sim/checks.hpp"

#include <algorithm>
#include <numeric>

#include "app/screens.hpp"
#include "rules/tile_set.hpp"

namespace rumika::sim {
namespace {

/// Longer than the movie, and than the last draw's wait for a video.
constexpr int stallTicks = 90 * ticksPerSecond;

// A blow on the last hit point leaves at least -899, so -900 or less means that she was hit again
// at 0 or below.
constexpr int heaviestBlow = 900;
/// The opponent's gauge is cut back to full only on the turn after a gain.
constexpr int largestOpponentGain = 1200;

constexpr bool within(int value, int lowest, int highest) {
  return value >= lowest && value <= highest;
}

template <typename Values>
bool allWithin(const Values& values, int lowest, int highest = std::numeric_limits<int>::max()) {
  return std::all_of(values.begin(), values.end(), [=](int value) { return within(value, lowest, highest); });
}

void checkStage(const GameRoot& root) {
  require(allWithin(root.allhaiarray, 0, 4), "a pool count is outside 0 to 4");
  for (const TileCode code : root.stagehaiarray) {
    require(isTile(code) || code == tile::emptyCell, "a stage cell holds no tile");
  }
  require(root.selecnowcount <= root.selectablecount, "a chain is longer than its quota");
}

void checkHand(const GameRoot& root) {
  // The quotas still to come stand before the first filler, and the range up to it is used only
  // once a filler is known to exist.
  const auto lastQuota = std::find(root.tumonorma.begin(), root.tumonorma.end(), GameRoot::noQuota);
  require(lastQuota != root.tumonorma.end(), "the quota queue has lost its filler");
  require(std::all_of(root.tumonorma.begin(), lastQuota, [](int quota) { return within(quota, 1, 4); }),
          "a quota is outside 1 to 4");
  // The sum starts from the tiles already in hand: 4 held and quotas of 3, 3 and 3 make 13.
  require(std::accumulate(root.tumonorma.begin(), lastQuota, root.tlimitcount) == GameRoot::fullHand,
          "the hand and the quotas do not add up to thirteen");

  // A kan holds four tiles but counts as three, so one tile is taken off for each. With one kan
  // and a count of 13 the hand may hold 14 tiles, or 15 with the winning tile; below 13 there is
  // no room for an extra one.
  const int tiles = std::accumulate(root.allmochihaiarray.begin(), root.allmochihaiarray.end(), 0);
  const int winningTiles = root.tlimitcount == GameRoot::fullHand ? 1 : 0;
  require(within(tiles - root.kanncount - root.tlimitcount, 0, winningTiles),
          "the hand's tiles do not match its count");
}

// Takes the tiles of each meld out of a copy of the hand, which counts melded tiles too, so a
// count below 0 shows a meld without its tiles.
void checkMelds(const GameRoot& root) {
  TileCounts concealed = root.allmochihaiarray;
  int kans = 0;
  bool closed = true;
  for (int slot = 0; slot < meldSlotCount; ++slot) {
    const MeldKind kind = root.furostarray[slot];
    require((kind != MeldKind::none) == (slot < root.furocount), "the meld slots do not match their count");
    if (kind == MeldKind::none) continue;
    const TileCode first = root.meldTile(slot);
    // This has to come before the loop, which uses the code, and for a chi the two after it, as
    // indexes.
    require(kind == MeldKind::chi ? tile::runStarts.has(first) : isTile(first), "a meld is no set");
    for (int link = 0; link < (isKan(kind) ? 4 : 3); ++link) {
      --concealed[kind == MeldKind::chi ? first + link : first];
    }
    kans += isKan(kind);
    closed = closed && kind == MeldKind::closedKan;
  }
  require(allWithin(concealed, 0), "a meld has tiles that the hand lacks");
  require(kans == root.kanncount, "the kans do not match their count");
  require(closed == root.menzenable, "the hand is taken for open or closed against its melds");
}

void checkGauges(const GameRoot& root) {
  require(within(root.ruaSKILLP, 0, maxSkillPoints) && within(root.ruaSKILLdis, 0, maxSkillPoints),
          "the heroine's skill gauge is out of bounds");
  require(within(root.tekiSKILLP, 0, maxSkillPoints + largestOpponentGain),
          "the opponent's skill gauge is out of bounds");
  // Recovery may carry her above the maximum, and a last blow below 0.
  require(root.ruaHP > -heaviestBlow, "the heroine has been hit after her defeat");
  require(root.tekiHP <= root.tekimaxHP, "the opponent's hit points are above the maximum");
  require(allWithin(root.RUAskillset, 0) && allWithin(root.TEKIskill, 0) && root.ruairekaeablecount >= 0,
          "a skill has fewer than no charges");
  require(root.tumochancecount >= 0, "the last draw has fewer than no chances");
}

void checkProgress(const ProgressRecord& progress) {
  require(within(progress.ruaLV, 0, maxLevel), "the level is out of bounds");
  require(within(progress.storyclearcount, 0, storyStageCount), "the story's progress is out of bounds");
  require(within(progress.ruamaxHP, hitPointUpgrade.start, hitPointUpgrade.cap) &&
              within(progress.ruastartSKILLP, skillPointUpgrade.start, skillPointUpgrade.cap),
          "an upgrade is out of bounds");
  require(progress.ZUKcount >= 0 && progress.EXPcount >= 0 && allWithin(progress.RUAALLskillcount, 0) &&
              allWithin(progress.yakuflag_rirekiarray, 0) && allWithin(progress.PAIcomparray, 0) &&
              allWithin(progress.wincountarray, 0) && allWithin(progress.losecountarray, 0) &&
              allWithin(progress.BATTLEcountarray, 0),
          "a saved count is below 0");
  require(allWithin(progress.RUAALLskillselected, 0, 3), "a slot holds no special move");
  const auto& capsules = progress.haveGACHAarray;
  require(allWithin(capsules, 0, 3), "a capsule has no grade");
  // Capsules fill the array from the front: 3, 1, 0 passes and 3, 0, 1 does not. nextErrand looks
  // only at the first slot and relies on this.
  require(std::is_partitioned(capsules.begin(), capsules.end(), [](int grade) { return grade > 0; }),
          "a capsule lies behind an empty slot");
}

/// Whether all that is never spent is at least what it was.
bool keepsEarnings(const ProgressRecord& now, const ProgressRecord& before) {
  const auto kept = [&](auto counts) {
    return std::equal((now.*counts).begin(), (now.*counts).end(), (before.*counts).begin(),
                      std::greater_equal());
  };
  using Record = ProgressRecord;
  return now.ruaLV >= before.ruaLV && now.storyclearcount >= before.storyclearcount &&
         now.ruamaxHP >= before.ruamaxHP && now.ruastartSKILLP >= before.ruastartSKILLP &&
         kept(&Record::yakuflag_rirekiarray) && kept(&Record::PAIcomparray) && kept(&Record::wincountarray) &&
         kept(&Record::losecountarray) && kept(&Record::BATTLEcountarray);
}

}  // namespace

void checkState(const GameRoot& root) {
  // A 0 in front marks a table that was never dealt. checkHand would reject it, so only an empty,
  // unplayed hand is asked for.
  const bool everDealt = root.tumonorma.empty() || root.tumonorma.front() != 0;
  if (!everDealt) {
    return require(!root.swait && root.tlimitcount == 0, "a hand is played that was never dealt");
  }
  checkStage(root);
  checkHand(root);
  checkMelds(root);
  checkGauges(root);
}

SaveWatch::SaveWatch(const Table& started)
    : seen_(started.root), saved_(started.root), text_(started.platform.storage.text) {
  checkProgress(seen_);
}

void SaveWatch::check(const Table& table) {
  const ProgressRecord& progress = table.root;
  if (progress != seen_) {
    checkProgress(progress);
    // seen_ moves on only after this test, so each change is measured against the progress that
    // was seen just before it.
    require(keepsEarnings(progress, seen_), "something earned has been lost");
    seen_ = progress;
  }

  const headless::MemoryStorage& storage = table.platform.storage;
  // A changed text is taken to hold the present progress. That is true only if check runs before
  // the progress can change again after a write.
  if (storage.text != text_) {
    text_ = storage.text;
    saved_ = progress;
    writesMayHaveFailed_ = false;
  }
  // This follows the write test, so storage that is still full sets the flag again at once. The
  // flag then excuses unsaved progress until the next write that changes the text.
  writesMayHaveFailed_ = writesMayHaveFailed_ || storage.full;

  // From the level at which the main page's level check stops saving, what a capsule gives waits for the next
  // save: a battle's end, a purchase or a chapter's close.
  const MenuBasicPanel& menu = table.screens.OP.menubasic;
  const bool pageSaves = table.root.ruaLV < masteryLevel;
  if (pageSaves && menu.isAt(MenuPage::main) && menu.mainPage.gachagamen.isAt(1) && !writesMayHaveFailed_) {
    require(progress == saved_, "the main page shows progress that has not been saved");
  }
}

// Must run on the new table before check does, which would take the loss of unsaved progress for a
// failure. The new watch then also forgets earlier failed writes.
void SaveWatch::checkRestart(const Table& started) {
  const ProgressRecord& loaded = started.root;
  require(loaded == saved_, "a restart has not brought back what was saved");
  *this = SaveWatch(started);
}

bool StallWatch::check(const Table& table, int ticks) {
  const GameRoot& root = table.root;
  const Screens& screens = table.screens;
  const decltype(landmarks_) landmarks{screens.OP.menubasic.currentFrame(),
                                       screens.storypart.currentFrame(),
                                       screens.tutorialdis.currentFrame(),
                                       screens.lasttumodis.currentFrame(),
                                       root.gachakazoerufunc(),
                                       root.ZUKcount,
                                       root.taikyokukeikacount,
                                       root.tlimitcount,
                                       root.tumochancecount,
                                       root.skilldonecount,
                                       root.ruaHP,
                                       root.tekiHP};
  // Stores the new landmarks and compares the old ones with them. Any difference counts, even a
  // value that falls.
  const bool movedOn = std::exchange(landmarks_, landmarks) != landmarks;
  // With stretches of one second, the ninetieth still one in a row throws.
  ticksStill_ = movedOn ? 0 : ticksStill_ + ticks;
  require(ticksStill_ < stallTicks, "stall: sensible play has moved nothing on for 90 seconds");
  return movedOn;
}

}  // namespace rumika::sim
