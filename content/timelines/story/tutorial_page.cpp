/*
 * Draws the layers of one tutorial page: the darkened screen with its lit spots, the card with
 * face, topic and words, and the row of figures beneath the words. lessonCard and lessonDiagram
 * pass no measurements to each other. Both work from the same card, heading height and leading, so
 * a change to the text layout must hold for both.
 */
#include "content/timelines/story/tutorial_page.hpp"

#include <algorithm>
#include <string>

#include "content/timelines/common/motions.hpp"
#include "content/timelines/common/palette.hpp"

namespace rumika::timelines {
namespace {

constexpr Colour shade = Colour::hex(0x0e1128);
constexpr float darkness = 0.62F;
constexpr float leading = 1.36F;
constexpr float headingHeight = 78;
constexpr float buttonsHeight = 74;

/// What is left of `pieces` without `hole`.
std::vector<Rect> without(const std::vector<Rect>& pieces, Rect hole) {
  std::vector<Rect> left;
  for (const Rect& piece : pieces) {
    const Rect cut = piece.intersection(hole);
    if (cut.width <= 0 || cut.height <= 0) {
      left.push_back(piece);
      continue;
    }
    // Above and below take the full width, left and right only the height of the cut, so the
    // pieces never overlap; the translucent shade would be darker where they did. A hole of 20 by
    // 20 at {40, 40} in a square of 100 leaves two strips of 100 by 40 and two of 40 by 20.
    left.insert(left.end(), {{piece.x, piece.y, piece.width, cut.y - piece.y},
                             {piece.x, cut.bottom(), piece.width, piece.bottom() - cut.bottom()},
                             {piece.x, cut.y, cut.x - piece.x, cut.height},
                             {cut.right(), cut.y, piece.right() - cut.right(), cut.height}});
  }
  return left;
}

/// He nods along as each page begins.
void addTeacher(Timeline& t, Point place) {
  t.picture("portraits/bokujin/icon")
      .at(place)
      .scaled(1.05F)
      .turn({{1, 0}, {8, -9, Ease::out}, {18, 7, Ease::inOut}, {28, -4, Ease::inOut}, {40, 0, Ease::inOut}},
            Clock::entry)
      .with(bob(1.5F));
}

}  // namespace

Timeline spotlight(const TutorialPage& page) {
  Timeline t;
  std::vector<Rect> dark{gameArea};
  // Each spot is cut from what the earlier ones left, so spots may overlap.
  for (const Rect& spot : page.spots) dark = without(dark, spot);
  for (const Rect& piece : dark) t.fill(piece, shade).faded(darkness);
  for (const Rect& spot : page.spots) {
    t.panel("tutorial/marks/corners", spot).tinted(shade).faded(darkness);
    t.panel("tutorial/marks/rim", spot.grown(6))
        .with(fadeIn(1, 10, Clock::entry))
        .sway(Channel::alpha, 0.55F, 1, 60);
  }
  return t;
}

Timeline lessonCard(const TutorialPage& page) {
  const TutorialCard& card = page.card;
  const Rect& area = card.area;
  Timeline t;
  t.touchArea(area);
  t.panel("common/panels/paper", area);
  addTeacher(t, {area.x + 44, area.y + 34});
  t.picture("tutorial/topics/" + std::string(page.topic))
      .at(area.x + 96, area.y + 40)
      .with(slideIn(1, {14, 0}, 10, Clock::entry));

  const Point firstLine{area.x + TutorialCard::margin, area.y + headingHeight + card.textSize * leading / 2};
  Timeline words;
  addStressedText(words, page.words, firstLine, card.textSize);
  t.clip(words).with(fadeIn(1, 8, Clock::entry));
  return t;
}

Timeline lessonDiagram(const TutorialPage& page, const std::vector<figures::Figure>& row) {
  const TutorialCard& card = page.card;
  const Rect& area = card.area;
  // Words are broken only at '\n', never wrapped, so counting those gives their height.
  const auto lines = static_cast<float>(std::count(page.words.begin(), page.words.end(), '\n') + 1);
  // Three lines on `wide` give 170 + 78 + 102 + 6 = 356; with the bottom at 420 the figures get
  // 64. Each further line takes 34, and some height must remain, as addRow scales by it.
  const float top = area.y + headingHeight + lines * card.textSize * leading + 6;
  const float bottom = area.bottom() - (card.hasButtons ? buttonsHeight : TutorialCard::margin);
  Timeline t;
  figures::addRow(t, row,
                  {area.x + TutorialCard::margin, top, area.width - 2 * TutorialCard::margin, bottom - top});
  return t;
}

void addStressedText(Timeline& t, std::string_view words, Point start, float size) {
  constexpr Colour stress = Colour::hex(0xc0231d);
  // An asterisk switches the stress and is not drawn. The state outlasts a line break, so a
  // stressed passage may span lines.
  bool stressed = false;
  for (Point pen = start; !words.empty();) {
    // With no mark left, find_first_of gives npos and the run is all that remains.
    const std::string_view run = words.substr(0, words.find_first_of("*\n"));
    t.text(run, {size, stressed ? stress : palette::ink}).at(pen);
    pen.x += textWidth(run) * size;
    words.remove_prefix(run.size());
    // The text ended without a mark, and front() needs a character to read.
    if (words.empty()) break;
    if (words.front() == '*') {
      stressed = !stressed;
    } else {
      pen = {start.x, pen.y + size * leading};
    }
    words.remove_prefix(1);
  }
}

}  // namespace rumika::timelines
