#pragma once

#include "core/progress_record.hpp"

namespace rumika::sim {

/// What a player is in the menu for.
struct Errand {
  enum class Kind { mainPage, openCapsule, shop, setSkills, freeBattle, episode, movie };

  Kind kind = Kind::mainPage;
  int number = 0;  ///< The opponent of a free battle, or the story stage of an episode.
};

/// What a player who wants to finish the story does next.
Errand nextErrand(const ProgressRecord& progress);

/// Whether the player may play this story stage.
bool isOpen(const ProgressRecord& progress, int stage);
/// The strongest opponent whose card in the free battles is unlocked.
int newestOpponent(const ProgressRecord& progress);

enum class Ware { none, hitPoints, skillPoints };
Ware wareToBuy(const ProgressRecord& progress);

/// The candidate to set in a slot: the most useful of those that are owned.
int skillToSet(const ProgressRecord& progress, int slot);

}  // namespace rumika::sim
