#include "battleview/puppets/sd_rua.hpp"

#include "content/timelines/puppets/effects.hpp"

namespace rumika {

RuaBodyAnime::RuaBodyAnime(Clip& model)
    : PuppetBody(model, "SDrua", puppet::rumikaDesign().body, puppet::rumikaDesign().rig.mouthRest) {
  const puppet::Body& body = puppet::rumikaDesign().body;
  endOn(segmentOf(body, "kamae").last, AnimEndCode::stance);
  soundOn("pup", SoundCue::powerUp);
  endOn(segmentOf(body, "pup").last, AnimEndCode::powerUp);
  on(puppet::rumikaVsignUp, [this] {  // Only her second drawing does it with a flourish.
    if (drawing.isAt(2)) root().soundplayerfunction(SoundCue::flourish);
  });
  // A rule of the game: a penalty takes all of the heroine's skill points, as she sinks into gloom.
  on(puppet::rumikaGloom, [this] { root().ruaSKILLP = 0; });
  endOn(segmentOf(body, "gennari").last, AnimEndCode::attack);
}

RuaAttackAnime::RuaAttackAnime(Clip& model, Clip& hitEffect)
    : PuppetBody(model, "attackBody", puppet::rumikaAttack(), puppet::rumikaDesign().rig.mouthRest) {
  const puppet::Segment& attack = segmentOf(puppet::rumikaAttack(), "kougeki");
  const int blow = attack.first + puppet::rumikaFirstBlow;
  blowsFrom(blow);
  // A rule of the game: the heroine deals her damage as her first blow lands.
  on(blow, [this, &hitEffect] {
    hitEffect.playFrom(2);
    root().battleANIMEfunc(AnimStepCode::heroineBlowLands);
    root().damagesetfunc(Attacker::heroine);
  });
  endOn(attack.last, AnimEndCode::attack);
}

KoutyakuEffectAnime::KoutyakuEffectAnime(Clip& model) : GameClip(model, "koutyakueff") {
  stopOn({1});
  soundOn(puppet::stalemateCaptionHeard, SoundCue::flourish);
  on(puppet::stalemateGone, [this] { root().BattleAnimeEndfunc(AnimEndCode::stalemate); });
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
