#include "battleview/puppets/sd_rua.hpp"

namespace rumika {

RuaBodyAnime::RuaBodyAnime(Clip& model)
    : PuppetBody(model, "SDrua", puppet::rumikaDesign().body, puppet::rumikaDesign().rig.mouthRest) {
  endOn(112, AnimEndCode::stance);
  soundOn(113, SoundCue::powerUp);
  endOn(147, AnimEndCode::powerUp);
  on(286, [this] {  // The V sign goes up; only her second drawing does it with a flourish.
    if (drawing.isAt(2)) root().soundplayerfunction(SoundCue::flourish);
  });
  on(492, [this] { root().ruaSKILLP = 0; });
  endOn(540, AnimEndCode::attack);
}

RuaAttackAnime::RuaAttackAnime(Clip& model, Clip& hitEffect)
    : PuppetBody(model, "attackBody", puppet::rumikaAttack(), puppet::rumikaDesign().rig.mouthRest) {
  blowsFrom(11);
  on(11, [this, &hitEffect] {
    hitEffect.playFrom(2);
    root().battleANIMEfunc(AnimStepCode::heroineBlowLands);
    root().damagesetfunc(Attacker::heroine);
  });
  endOn(40, AnimEndCode::attack);
}

KoutyakuEffectAnime::KoutyakuEffectAnime(Clip& model) : GameClip(model, "koutyakueff") {
  stopOn({1});
  soundOn(11, SoundCue::flourish);
  on(50, [this] { root().BattleAnimeEndfunc(AnimEndCode::stalemate); });
}

SD_rua::SD_rua(Clip& parent, std::string_view name)
    : PoseModel(parent, name),
      readyCaption(*this, "readyCaption", 2, SoundCue::caption,
                   [this] { root().BattleAnimeEndfunc(AnimEndCode::readyCaption); }),
      attackCaption(*this, "attackCaption", 2, SoundCue::caption,
                    [this] { root().battleANIMEfunc(AnimStepCode::attack); }),
      penaltyCaption(*this, "penaltyCaption", 2, SoundCue::caption) {
  bindPoses(puppet::rumikaDesign(), SDrua);
  on("kurau", [this] { attackeff.playFrom(2); });
  on("koutyaku", [this] { koutyakueff.playFrom(2); });
}

}  // namespace rumika
