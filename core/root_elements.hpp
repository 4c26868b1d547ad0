#pragma once

namespace rumika {

class BattleControlPanel;
class Clip;
class LastTumoScene;
class OpeningHolder;
class PaiStageBoard;

/// The screens that stand on the root, bottom first. One that others only move to a frame is a plain clip.
struct RootElements {
  Clip& backdrop;  ///< The opponent's home ground, at frame `taisenTEKI` + 1.
  PaiStageBoard& paistage;
  BattleControlPanel& battleview;
  LastTumoScene& lasttumodis;
  Clip& ronactdis;
  Clip& shutterensyutu;
  Clip& YAKUMANENSYUTU;
  Clip& tutorialdis;
  Clip& storypart;
  OpeningHolder& OP;
  Clip& battleOPset;
};

}  // namespace rumika
