#include "boards/stage_grid_holder_anime.hpp"

namespace rumika {

namespace {

constexpr int forward = 1;
constexpr int drawnBack = 10;
constexpr int aside = 31;

struct Hint {
  int step;
  const char* page;
};

constexpr Hint tutorialHints[] = {{1, "s2"}, {5, "s6"}, {6, "s7"}};

}  // namespace

StageGridHolderAnime::StageGridHolderAnime(Clip& parent) : GameClip(parent, "ps") {
  stopOn({forward, drawnBack, "s2", aside, "none"});
  on("s2", [this] {
    pais.cancelbtn.stopAt(StageGridBoard::CancelLook::normal);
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

void StageGridHolderAnime::showTutorialHint() {
  if (!root().inTutorial()) return;
  for (const Hint& hint : tutorialHints) {
    if (hint.step == root().tutorialstorynum) root().tutorialdis.stopAt(hint.page);
  }
}

}  // namespace rumika
