#pragma once

#include "core/game_root.hpp"

namespace rumika {

/// A candidate of the last draw: face down on frame 1, and turned on any other.
class LastPickPaiDisplay : public GameClip {
 public:
  /// The frames of `hintdis`.
  enum class Hint { none = 1, honour = 2, odd = 3, even = 4, characters = 5, bamboo = 6, circles = 7 };

  LastPickPaiDisplay(Clip& parent, std::string_view name);

  bool isFaceDown() const { return isAt(1); }

  Clip p5{*this, "p5"};
  Clip pai{*this, "pai"};  ///< Marks the face as a miss from "bf", and as a hit from "wf".
  Clip hintdis{*this, "hintdis"};
};

/// The eight candidates, of which the player turns one at a time.
class LastPickBoard : public GameClip {
 public:
  explicit LastPickBoard(Clip& parent);

  /// Lets a release turn a candidate.
  void arm();
  /// Gives some of the candidates, by chance, a mark that tells the class of their tile.
  void hintdisfunc();
  bool anyFaceDown() const;

  Children<LastPickPaiDisplay, LastDrawRecord::candidateCount> p{*this, "p"};

 private:
  void numoutfunc(int position);
};

}  // namespace rumika
