/*
 * Turns a line of words into the state of a rules engine, so that a test can write a hand as text.
 * Words without a colon set a flag or add held tiles; the others carry tiles for a meld, the win
 * or the dora. Every tile of the hand, melds and winning tile included, ends up in one array of
 * counts by tile code.
 */
#pragma once

#include <sstream>
#include <string>
#include <string_view>

#include "platform/headless/scripted_random.hpp"
#include "rules/rules_engine.hpp"
#include "tools/play/tiles.hpp"

namespace rumika {

/// An engine that holds a hand written as words: tiles; melds such as "pon:5z", "chi:213m" (the called
/// tile first), "kan:1p" and "closedkan:1p"; the win, "ron:3m" or "tsumo:3m"; "dora:1m2m" and "ura:4s"; and
/// "riichi", "ippatsu", "haitei", "dealer" or "south". The seat is West and the round East unless it says so.
struct Hand {
  // Declared before the engine, which is built from it.
  ScriptedRandom random;
  RulesEngine engine{random};

  explicit Hand(const std::string& description) {
    engine.var_init();
    engine.ba_kaze = 1;
    std::istringstream words(description);
    for (std::string word; words >> word;) {
      const auto colon = word.find(':');
      if (colon == std::string::npos) {
        read(word);
      } else {
        read(word.substr(0, colon), parseTiles(word.substr(colon + 1)));
      }
    }
  }

  // The result refers to the engine in this hand, so the hand must outlive it.
  const RulesEngine& scored() {
    engine.agari_hanteifunc(JudgeLevel::full);
    return engine;
  }

 private:
  void read(std::string_view word) {
    if (word == "riichi") {
      engine.reachkaketa = true;
    } else if (word == "ippatsu") {
      engine.ippatuflug = true;
    } else if (word == "haitei") {
      engine.haiteiflug = true;
    } else if (word == "dealer") {
      engine.ba_kaze = RulesEngine::dealerSeat;
    } else if (word == "south") {
      engine.tonnnannba = 1;
    } else {
      for (const TileCode code : parseTiles(word)) ++engine.allmochihaiarray[code];
    }
  }

  void read(std::string_view key, const std::vector<TileCode>& tiles) {
    if (key == "ron" || key == "tsumo") {
      engine.tumoronflug = key == "tsumo";
      engine.lasttumo = tiles[0];
      ++engine.allmochihaiarray[tiles[0]];
    } else if (key == "dora" || key == "ura") {
      // The first four places are for dora and the next four for ura dora, so a hand can name four
      // of each at most.
      std::copy(tiles.begin(), tiles.end(), engine.doranum.begin() + (key == "ura" ? 4 : 0));
    } else if (key == "chi") {
      addChi(tiles);
    } else {
      addAlike(key == "pon"   ? MeldKind::pon
               : key == "kan" ? MeldKind::openKan
                              : MeldKind::closedKan,
               tiles[0]);
    }
  }

  int openSlot(MeldKind kind, TileCode called) {
    // The kind is kept by slot and also by called tile, where a later meld called on the same tile
    // replaces it.
    engine.furostarray.at(engine.furocount) = engine.furo_done_haiarray[called] = kind;
    if (kind != MeldKind::closedKan) engine.menzenable = false;
    return engine.furocount++;
  }

  void addChi(const std::vector<TileCode>& run) {
    const int slot = openSlot(MeldKind::chi, run[0]);
    engine.chieasitapai[slot] = run[0];
    // Counts the tiles of the run that are lower than the called one: 0 for "123m", 1 for "213m"
    // and 2 for "312m".
    engine.chieastatespai[slot] = static_cast<ChiPlace>((run[1] < run[0]) + (run[2] < run[0]));
    for (const TileCode code : run) ++engine.allmochihaiarray[code];
  }

  void addAlike(MeldKind kind, TileCode code) {
    (isKan(kind) ? engine.kannasitapai : engine.ponasitapai)[openSlot(kind, code)] = code;
    engine.allmochihaiarray[code] += isKan(kind) ? 4 : 3;
    engine.kanncount += isKan(kind);
  }
};

}  // namespace rumika
