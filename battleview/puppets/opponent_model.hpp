#pragma once

#include <list>
#include <optional>

#include "battleview/puppets/puppet.hpp"

namespace rumika {

/// An opponent's body, whose attack deals the heroine's damage and ends the hand.
class OpponentBodyAnime : public PuppetBody {
 public:
  OpponentBodyAnime(Clip& model, OpponentId opponent);
};

/// Any of the five opponents, on the timeline `timelines::opponentModel()` of the same number.
class OpponentModel : public PoseModel {
 public:
  OpponentModel(Clip& parent, std::string_view name, OpponentId opponent);

  OpponentBodyAnime body;
  CaptionAnime notenCaption;
  /// One for each pose that shows a crying picture or the wind sprite in the body's place.
  std::list<TextWaitAnime> mouths;

 private:
  /// ヤムチ's glint or ラモウ's last words; neither calls back.
  std::optional<CaptionAnime> flourish_;
};

}  // namespace rumika
