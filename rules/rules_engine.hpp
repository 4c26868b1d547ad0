#pragma once

#include "platform/random.hpp"
#include "rules/meld.hpp"
#include "rules/records.hpp"

namespace rumika {

enum class JudgeLevel {
  shape = 0,  ///< Only whether the hand is complete.
  full = 1,   ///< Scores every reading and keeps the best as the win result.
};

/// Judges and scores the hand that the battle keeps in the inherited records.
class RulesEngine : public TableRecord,
                    public HandRecord,
                    public MeldSlots,
                    public WaitsRecord,
                    public ReadingRecord,
                    public WinResult {
 public:
  explicit RulesEngine(Random& source) : random(source) {}

  Random& random;

  /// Forgets the last hand's judgement; the last step of a hand's set-up.
  void var_init();

  /// Rebuilds `jsmochihaiarray`: the whole hand less the tiles of its melds.
  void copymochipaiwojsfunc();

  /// Evaluates the whole hand, which already holds the winning tile `lasttumo`.
  void agari_hanteifunc(JudgeLevel level);

  /// Evaluates `all_te34_mochi_haiarray` as it stands, beside the melds.
  void agari_judgefunc(JudgeLevel level);

  /// Whether `discard` completes the hand, with or without a yaku; a marker never does. Clears the waits.
  bool ronpai_judgefunc(TileCode discard);

  /// Marks every tile that completes the hand, even one of which it holds all four. Overwrites `lasttumo`.
  void agaripai_judgefunc();

  /// Estimates how far from ready the hand is that `agaripai_judgefunc` last looked at.
  void syantensuu_judgefunc();
  /// That estimate for four sets and a pair.
  void tempai_hoka_judgefunc();

  /// The dora of the whole hand, with the ura-dora when it is closed and in riichi.
  int doracountfunc() const;
  /// Whether the tile is one of the dora that count so far.
  bool isDora(TileCode code) const;
  /// The same for the ura-dora, which count only for a closed hand in riichi.
  bool isUraDora(TileCode code) const;

  /// The han shown beside `yaku` in the yaku list.
  int hansuukeisann(Yaku yaku) const;

  // The steps of a full evaluation, in its order. Each judges the complete readings that it finds.

  void Agari_chietoi_judgefunc();  ///< Seven pairs.
  void Agari_kokushi_judgefunc();  ///< Thirteen orphans.
  void Agari_jk_judgefunc();       ///< For each pair, one scan upwards that takes runs before triplets.
  void Agari_kj_judgefunc();       ///< The same with triplets before runs.
  void judgeRemainingReadings();   ///< Four sets and a pair in the ways that neither scan finds.

  /// Flags the yaku of the current reading, scores it, and keeps it if it is the best so far.
  void yaku_judgefunc();

  /// The same for seven pairs, which roll for their own ippatsu.
  void yaku_chietoi_judgefunc();

  /// The points of the flagged reading. Sets `han_count`, `hu_count` and `readingTitle`.
  int tensuukeisannfunc();

 private:
  void loadConcealedPart();
  void clearWaits();
  void scoreAndKeep();
  void clearCoveredYaku();
};

}  // namespace rumika
