#pragma once

#include "boards/last_tumo_board.hpp"

namespace rumika {

/// Whirls the candidates up and shuffles them, in the intro.
class LastTumoIntroPartAnime : public Clip {
 public:
  explicit LastTumoIntroPartAnime(Clip& parent);

  Clip m{*this, "m"};
};

/// Builds the suspense before the last draw, and then moves its scene on to the board.
class LastTumoIntroAnime : public GameClip {
 public:
  explicit LastTumoIntroAnime(Clip& scene);

  Clip skbtn{*this, "skbtn"};
  LastTumoIntroPartAnime whirl{*this};
};

/// The last draw of a ready hand: nothing on frame 1, the intro on "s2" and the board on frame 3.
class LastTumoScene : public GameClip {
 public:
  explicit LastTumoScene(Clip& parent);

  LastTumoIntroAnime intro{*this};
  LastTumoBoard lasttumo3{*this};

 private:
  void openBoard();
};

}  // namespace rumika
