#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "content/timelines/story/tutorial_figures.hpp"
#include "content/timelines/story/tutorial_hand.hpp"

namespace rumika::timelines {

/// The sheet of paper that a page is written on. It is the only part of a page that stops a touch.
struct TutorialCard {
  Rect area;
  float textSize = 25;
  bool hasButtons = true;

  static constexpr float margin = 24;
  static constexpr float buttonScale = 0.84F;

  constexpr Point nextButton() const { return {area.right() - 79, area.bottom() - 44}; }
  constexpr Point backButton() const { return {area.x + 79, area.bottom() - 44}; }
};

struct TutorialPage {
  int frame;
  TutorialCard card;
  /// A picture of content/art/tutorial/topics.svg.
  std::string_view topic;
  std::string_view words;
  /// The parts of the screen that stay lit.
  std::vector<Rect> spots;
  std::vector<figures::Figure> diagram;
  /// What a page that has no NEXT waits for in the battle, where its hand points. Any other page's hand taps
  /// its NEXT, or its OK, even where the battle may go on beneath it.
  Gesture asks = Gesture::none;
  /// Stands in for `diagram` once the special-move lesson has changed the hand. Most pages need none.
  std::vector<figures::Figure> diagramAfterMove;
};

/// The tile that the tutorial's hand waits for: as it is picked, and as the special-move lesson leaves it.
inline constexpr std::array tutorialWaits{21, 23};

/// Every page, in the order of their frames.
const std::vector<TutorialPage>& tutorialPages();
/// What the page on this frame of the overlay waits for, if anything.
Gesture askedOn(int frame);

/// The shade with the page's spots cut out of it, and the rims round them.
Timeline spotlight(const TutorialPage& page);
/// The card, with the teacher's face and the words.
Timeline lessonCard(const TutorialPage& page);
/// A row of figures, in the room that the page's words and buttons leave on its card.
Timeline lessonDiagram(const TutorialPage& page, const std::vector<figures::Figure>& row);

/// Running text with its stressed words in red; `start` is the middle of the first line's left end.
void addStressedText(Timeline& t, std::string_view words, Point start, float size);

}  // namespace rumika::timelines
