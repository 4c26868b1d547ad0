/*
 * Moves the stage between its resting places and keeps the cancel control in step with it. On
 * arrival at holderReturned it refreshes the dora, shows any tutorial hint that is due, and
 * settles on the forward frame.
 */
#include "boards/stage_grid_holder_anime.hpp"

#include "content/timelines/boards/stage.hpp"

namespace rumika {

namespace {

using timelines::holderAside;
using timelines::holderDrawnBack;

constexpr int forward = 1;

struct Hint {
  TutorialStep step;
  const char* page;
};

constexpr Hint tutorialHints[] = {
    {TutorialStep::firstPick, "s2"}, {TutorialStep::pickPair, "s6"}, {TutorialStep::pickSingle, "s7"}};

}  // namespace

StageGridHolderAnime::StageGridHolderAnime(Clip& parent) : GameClip(parent, "ps") {
  stopOn({forward, holderDrawnBack, "s2", holderAside, "none"});
  on("p1", [this] { pais.cancelbtn.plaque.stopAt(1); });
  on("p2", [this] { pais.cancelbtn.plaque.stopAt(2); });
  on("s2", [this] {
    pais.cancelbtn.plaque.stopAt(1);
    pais.cancelbtn.reminder.reset();
    pais.guide.reset();
  });
  on(timelines::holderReturned, [this] {
    root().doraacthanteifunc();
    showTutorialHint();
    stopAt(forward);
  });
}

void StageGridHolderAnime::toggle() {
  // A stage that was drawn back can be put aside too, but the way back is the same "p2", which
  // brings it forward.
  if (isAt(forward) || isAt(holderDrawnBack)) {
    playFrom("p3");
  } else if (isAt(holderAside)) {
    playFrom("p2");
  }
}

bool StageGridHolderAnime::isPutAside() const {
  // Starting the range at "p3" makes this true right after toggle() sends the stage off, before it
  // comes to rest.
  return currentFrame() >= timeline().frameOf("p3") && currentFrame() <= holderAside;
}

void StageGridHolderAnime::showTutorialHint() {
  for (const Hint& hint : tutorialHints) {
    if (root().atTutorialStep(hint.step)) root().tutorialdis.stopAt(hint.page);
  }
}

}  // namespace rumika
