#include "battleview/puppets/opponent_model.hpp"

namespace rumika {
namespace {

const puppet::Design& designOf(OpponentId opponent) {
  return puppet::opponentDesign(numberOf(opponent));
}

}  // namespace

OpponentBodyAnime::OpponentBodyAnime(Clip& model, OpponentId opponent)
    : PuppetBody(model, designOf(opponent).bodyName, designOf(opponent).body,
                 designOf(opponent).rig.mouthRest) {
  if (opponent == OpponentId::bokujin) return;  // A training dummy never hits back.

  on(180, [this] { root().battleANIMEfunc(AnimStepCode::opponentBlowLands); });
  blowsFrom(180);
  endOn(205, AnimEndCode::attack);
  if (opponent == OpponentId::syumai) {
    soundOn(330, SoundCue::appear);
    on(330, [&model] { model.stopAt("normal"); });
  }
  if (opponent == OpponentId::ramow) soundOn(252, SoundCue::vanish);
}

OpponentModel::OpponentModel(Clip& parent, std::string_view name, OpponentId opponent)
    : PoseModel(parent, name),
      body(*this, opponent),
      notenCaption(*this, "notenCaption", 2, SoundCue::caption,
                   [this] { root().BattleAnimeEndfunc(AnimEndCode::notReadyCaption); }) {
  bindPoses(designOf(opponent), body);
  if (opponent == OpponentId::yumcha) flourish_.emplace(*this, "chime", 5, SoundCue::sparkle);
  if (opponent == OpponentId::ramow) flourish_.emplace(*this, "shrinkCaption", 36, SoundCue::caption);
  for (const puppet::Pose& pose : designOf(opponent).poses) {
    const bool standIn = pose.segment == puppet::bodiless && pose.label != "none";
    if (standIn) mouths.emplace_back(*this, "kuchi", designOf(opponent).rig.mouthRest);
  }
}

}  // namespace rumika
