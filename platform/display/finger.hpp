#pragma once

#include <vector>

#include "platform/display/geometry.hpp"

namespace rumika {

class Clip;
enum class Touch;

/// A touch area as it lies on the screen: upright, and cut to what can be seen of it.
struct PlacedArea {
  Clip* owner;
  Rect area;
};

/// The one finger that counts. A back end passes on only the first that goes down.
class Finger {
 public:
  explicit Finger(Clip& root) : root_(root) {}

  /// Gives enter, then press.
  void down(Point place);
  /// Gives leave and enter for every area that the straight way to `place` crosses.
  void moveTo(Point place);
  /// Gives release where the finger is, then leave and roll-out.
  void up(Point place);
  /// The system has taken the touch away: gives roll-out alone, on which no control acts.
  void cancel();

  /// The visible touch areas, the topmost first; good until the next call on the finger.
  const std::vector<PlacedArea>& survey();

  /// The clip whose area is topmost at `place` in the last survey, or null.
  Clip* ownerAt(Point place) const;

 private:
  /// True when the finger is now over something else.
  bool passOver(Clip* owner);
  Clip* lift();
  static void send(Clip* owner, Touch touch);

  Clip& root_;
  std::vector<PlacedArea> areas_;
  Clip* over_ = nullptr;
  Point place_;
  bool down_ = false;
};

}  // namespace rumika
