#include "boards/stage_grid_holder_anime.hpp"

namespace rumika {

namespace {

constexpr int forward = 1;
constexpr int drawnBack = 10;
constexpr int leaving = 26;
constexpr int aside = 31;

struct Hint {
  TutorialStep step;
  const char* page;
};

constexpr Hint tutorialHints[] = {
    {TutorialStep::firstPick, "s2"}, {TutorialStep::pickPair, "s6"}, {TutorialStep::pickSingle, "s7"}};

}  // namespace

StageGridHolderAnime::StageGridHolderAnime(Clip& parent) : GameClip(parent, "ps") {
  stopOn({forward, drawnBack, "s2", aside, "none"});
  on("p1", [this] { pais.cancelbtn.plaque.stopAt(1); });
  on("p2", [this] { pais.cancelbtn.plaque.stopAt(2); });
  on("s2", [this] {
    pais.cancelbtn.plaque.stopAt(1);
    pais.cancelbtn.reminder.reset();
    pais.guide.reset();
  });
  on(24, [this] {
    root().doraacthanteifunc();
    showTutorialHint();
    stopAt(forward);
  });
}

void StageGridHolderAnime::toggle() {
  if (isAt(forward) || isAt(drawnBack)) {
    playFrom("p3");
  } else if (isAt(aside)) {
    playFrom("p2");
  }
}

bool StageGridHolderAnime::isPutAside() const {
  return currentFrame() >= leaving && currentFrame() <= aside;
}

void StageGridHolderAnime::showTutorialHint() {
  for (const Hint& hint : tutorialHints) {
    if (root().atTutorialStep(hint.step)) root().tutorialdis.stopAt(hint.page);
  }
}

}  // namespace rumika
