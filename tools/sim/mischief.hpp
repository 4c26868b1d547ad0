#pragma once

#include "tools/sim/handset.hpp"

namespace rumika::sim {

/// Does to the game whatever a finger, the advert services and the storage can do, with no regard to sense.
class Mischief {
 public:
  Mischief(Handset& phone, Random& random) : phone_(phone), random_(random) {}

  /// One gesture or event, and perhaps a pause. The finger is lifted by its end.
  void strike();

 private:
  Point somePlace();
  void tap();
  void tapTwice();
  void hold();
  void scribble();
  void wander();
  void endTouch();
  void reportSomething();
  void pause();

  Handset& phone_;
  Random& random_;
};

}  // namespace rumika::sim
