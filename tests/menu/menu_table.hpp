#pragma once

#include <gmock/gmock.h>

#include "tools/play/menu_steps.hpp"

namespace rumika::play {

/// A game that has been started with these saved values and played to its main page.
struct MenuTable : Table {
  explicit MenuTable(const std::string& saved = "") : Table({.save = saveWith(saved)}) { toMainPage(*this); }

  /// Taps a control, and returns the effects that sounded at once.
  std::vector<SoundCue> soundsOfTap(Clip& control) {
    platform.speaker.sounds.clear();
    tap(control);
    std::vector<SoundCue> cues;
    for (const int sound : platform.speaker.sounds) cues.push_back(static_cast<SoundCue>(sound));
    return cues;
  }

  MenuBasicPanel& menu = root.OP.menubasic;
  MainPage& main = menu.mainPage;
};

/// From the main page, opens the first capsule and stays on what it held.
inline void openCapsule(Table& game) {
  MainPage& page = game.root.OP.menubasic.mainPage;
  GachaPanel& gacha = page.gachagamen;
  game.tapWhenReady(page.gtya[0]);
  game.tickUntil([&] { return gacha.gatyaTAP.isAt(1); });
  game.tap(gacha.gatyaTAP);
  game.tickUntil([&] { return game.canTouch(gacha.Ebtn); });
}

}  // namespace rumika::play
