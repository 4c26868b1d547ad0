#include "battleview/puppets/opponent_model.hpp"

#include "content/timelines/puppets/effects.hpp"
#include "content/timelines/puppets/segments.hpp"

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

  const puppet::Body& design = designOf(opponent).body;
  const puppet::Segment& attack = segmentOf(design, "kougeki");
  // A rule of the game: the opponent deals the damage as the first blow lands.
  on(attack.first + puppet::firstBlow, [this] { root().battleANIMEfunc(AnimStepCode::opponentBlowLands); });
  blowsFrom(attack.first + puppet::firstBlow);
  endOn(attack.last, AnimEndCode::attack);
  if (opponent == OpponentId::syumai) {
    // The last frame of the entrance moves the whole model, not just the body, to its "normal"
    // pose.
    const int arrived = segmentOf(design, "fadein").last;
    soundOn(arrived, SoundCue::appear);
    on(arrived, [&model] { model.stopAt("normal"); });
  }
  if (opponent == OpponentId::ramow) {
    soundOn(segmentOf(design, "fadeout").first + puppet::ramowRisingTick, SoundCue::vanish);
  }
}

OpponentModel::OpponentModel(Clip& parent, std::string_view name, OpponentId opponent)
    : PoseModel(parent, name),
      body(*this, opponent),
      notenCaption(*this, "notenCaption", 2, SoundCue::caption,
                   [this] { root().BattleAnimeEndfunc(AnimEndCode::notReadyCaption); }) {
  // The handlers keep references to the design and to `body`, so both must stay in place as long
  // as this model can play.
  bindPoses(designOf(opponent), body);
  if (opponent == OpponentId::yumcha) {
    flourish_.emplace(*this, "chime", puppet::chimeWidest, SoundCue::sparkle);
  }
  if (opponent == OpponentId::ramow) {
    flourish_.emplace(*this, "shrinkCaption", puppet::shrinkCaptionHeard, SoundCue::caption);
  }
  for (const puppet::Pose& pose : designOf(opponent).poses) {
    const bool standIn = pose.segment == puppet::bodiless && pose.label != "none";
    // A pose without a body has no `kuchi` of its own to move, so it gets one here; "none" shows
    // nobody and needs none. The mouths' handlers hold their own address, which a list leaves
    // unchanged as it grows.
    if (standIn) mouths.emplace_back(*this, "kuchi", designOf(opponent).rig.mouthRest);
  }
}

}  // namespace rumika
