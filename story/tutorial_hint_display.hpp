#pragma once

#include "content/timelines/story/tutorial_hand.hpp"
#include "core/game_root.hpp"
#include "core/widgets/button.hpp"

namespace rumika {

/// The hand of a page that waits on the battle. It shows what the page asks for, while that can be done.
class TutorialGuide : public GameClip {
 public:
  explicit TutorialGuide(Clip& parent);

  timelines::Gesture gesture() const { return static_cast<timelines::Gesture>(currentFrame()); }

 private:
  void follow();
  bool canBeDone(timelines::Gesture gesture) const;
};

/// Asks for the tile of the discard move, but only while one can be chosen.
class DiscardHint : public GameClip {
 public:
  explicit DiscardHint(Clip& parent);

  bool isShown() const { return isVisible() && isAt(2); }

 private:
  bool canDiscard() const;
};

/// A diagram of the tile that the hand will wait for, which the special-move lesson changes.
class WaitDiagram : public GameClip {
 public:
  WaitDiagram(Clip& parent, std::string_view name);
};

/// The tutorial's pages. The battle moves it to the first page of a lesson, and the player reads on from
/// there. Only a page's card stops touches, so the battle can be played, or left, at any page.
class TutorialHintDisplay : public GameClip {
 public:
  explicit TutorialHintDisplay(Clip& parent);

  Children<Button, 10> NEXTbtn{*this, "NEXTbtn"};
  Children<Button, 6> BACKbtn{*this, "BACKbtn"};
  Button endbtn{*this, "endbtn"};
  Children<WaitDiagram, 3> waitDiagram{*this, "waitDiagram"};
  TutorialGuide guide{*this};
  DiscardHint discardHint{*this};

 private:
  void wire(int frame, Button& button, Action turn);
  void fillGauge();
};

}  // namespace rumika
