/*
 * Refreshes the whole board from the root whenever its first frame runs: the level check comes
 * first, and the numbers and the gauge are then read from its result.
 */
#include "menu/states_board.hpp"

#include "content/text/story/script.hpp"
#include "content/timelines/menu/status_board.hpp"

namespace rumika {

StatesBoard::StatesBoard(Clip& parent) : GameClip(parent, "statesboard") {
  on(1, [this] { STATESdisfunc(); });
}

void StatesBoard::STATESdisfunc() {
  // Must be read before LVhantei, which may raise ruaLV: only a rise plays levelUp.
  const int levelBefore = root().ruaLV;
  root().LVhantei();
  if (root().ruaLV > levelBefore) levelUp.playFrom(2);
  LVdis.show(root().ruaLV);
  ZUKdis.show(root().ZUKcount);
  showNextStage();
  showExperience();
}

void StatesBoard::showNextStage() {
  const int cleared = root().storyclearcount;
  const bool finished = cleared >= storyStageCount;
  const int chapter = finished ? 0 : texts::chapterOf(cleared + 1);
  const int episode = finished ? 0 : texts::episodeOf(cleared + 1);
  // Frames run one ahead of the numbers, so a finished story, with 0 for both, lands on frame 1.
  storydis10.stopAt(chapter + 1);
  storydis1.stopAt(episode + 1);
}

// From level 100 on experience outgrows the need, and the top level needs none: both show a full gauge.
void StatesBoard::showExperience() {
  const int need = root().experienceNeeded();
  const float share =
      root().EXPcount < need ? static_cast<float>(root().EXPcount) / static_cast<float>(need) : 1;
  // The bar slides rather than shrinks: a share of 0.25 puts it three quarters of its length to
  // the left, a full one at 0.
  expgage.lbow.setX(timelines::experienceGaugeLength * (share - 1));
}

}  // namespace rumika
