/*
 * Builds the root's elements on the clip it is given, and lists them for GameRoot.
 */
#pragma once

#include "battleview/agari_shutter_scene.hpp"
#include "battleview/battle_control_panel.hpp"
#include "battleview/battle_opening_anime.hpp"
#include "battleview/yakuman_cutin_anime.hpp"
#include "boards/last_tumo_scene.hpp"
#include "boards/pai_stage_board.hpp"
#include "boards/ron_cutin_anime.hpp"
#include "menu/opening_holder.hpp"
#include "story/story_box.hpp"
#include "story/tutorial_hint_display.hpp"

namespace rumika {

/// The elements that stand on the root, each as its own class.
struct Screens {
  explicit Screens(Clip& parent) : root(parent) {}

  RootElements elements() {
    // Matched by position, so the order has to follow that of RootElements.
    return {backdrop,       paistage,    battleview, lasttumodis, ronactdis,  shutterensyutu,
            YAKUMANENSYUTU, tutorialdis, storypart,  OP,          battleOPset};
  }

  // Declared first, since the initialisers below use it.
  Clip& root;
  Clip backdrop{root, "backdrop"};
  PaiStageBoard paistage{root};
  BattleControlPanel battleview{root};
  LastTumoScene lasttumodis{root};
  RonCutinAnime ronactdis{root};
  AgariShutterScene shutterensyutu{root};
  YakumanCutinAnime YAKUMANENSYUTU{root};
  TutorialHintDisplay tutorialdis{root};
  // `OP` is built after this, so the callback may run only once construction is over. It holds
  // `this`, so a Screens must stay where it was built; Game keeps it behind a pointer.
  StoryBox storypart{root, [this] { OP.startTitle(); }};
  OpeningHolder OP{root};
  BattleOpeningAnime battleOPset{root};
};

}  // namespace rumika
