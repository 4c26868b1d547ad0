/*
 * Assembles the tutorial's overlay, one still timeline of 53 frames on which each page has its
 * own. tutorialOverlay labels the lessons' first frames, then fills a shared group with each
 * page's spotlight, card and diagram and with buttons that span runs of pages. The hands and the
 * discard hint lie outside that group. Clip names such as NEXTbtn1 come from counters, so the
 * order of the pages and runs decides them.
 */
#include "content/timelines/story/tutorial_overlay.hpp"

#include "content/text/tutorial.hpp"
#include "content/timelines/battle_layout.hpp"
#include "content/timelines/common/motions.hpp"
#include "content/timelines/common/widgets.hpp"
#include "content/timelines/story/tutorial_hand.hpp"
#include "content/timelines/story/tutorial_page.hpp"

namespace rumika::timelines {
namespace {

/// The frames of the labels "s1" to "s13".
constexpr std::array lessonStarts{2, 8, 14, 19, 20, 23, 25, 27, 34, 39, 48, 49, 53};
constexpr int discardHintFrame = 13;

/// Frame 2 shows it. It lies where the tips do, darkens nothing and takes no touches.
Timeline discardHint() {
  const Rect& tip = layout::tip;
  const float middle = tip.centre().y;
  Timeline note;
  note.panel("tutorial/marks/rim", {layout::handTray.x - 4, layout::handTray.y - 5,
                                    layout::handTray.width + 8, layout::handTray.height + 9})
      .sway(Channel::alpha, 0.3F, 1, 60);
  // Drawn double and halved, so the paper reaches 10 past the tip at the sides and 4 above and
  // below.
  note.panel("common/panels/paper", Rect::centred(2 * tip.width + 40, 2 * tip.height + 16))
      .at(tip.centre())
      .scaled(0.5F);
  note.picture("common/skills/8").at(tip.right() - 26, middle).scaled(0.8F);
  addStressedText(note, texts::tutorial::chooseDiscard, {tip.x + 68, middle}, 22);
  note.clip(demonstration({{}}, 180)).at(layout::handSlot(5).x + 6, layout::handTray.y + 6).scaled(0.7F);

  // Frame 1 stays empty, so the hint is out of sight until its clip goes to frame 2.
  Timeline t = Timeline::still(2);
  t.clip(note).onFrame(2).with(fadeIn(1, 10, Clock::entry));
  return t;
}

/// For a `WaitDiagram`.
Timeline waitDiagram(const TutorialPage& page) {
  Timeline t = Timeline::still(2);
  t.clip(lessonDiagram(page, page.diagram)).onFrame(1);
  t.clip(lessonDiagram(page, page.diagramAfterMove)).onFrame(2);
  return t;
}

void addPages(Timeline& t, Layer& lesson) {
  int waitDiagrams = 0;
  for (const TutorialPage& page : tutorialPages()) {
    // Adds this frame to those of the group; on frames without a page, such as 7, the group shows
    // nothing.
    lesson.onFrame(page.frame);
    t.clip(spotlight(page)).in(lesson).onFrame(page.frame);
    t.clip(lessonCard(page)).in(lesson).onFrame(page.frame);
    // The counter rises only on pages with a second diagram, so 27, 31 and 32 get waitDiagram1 to
    // waitDiagram3.
    Layer& diagram = page.diagramAfterMove.empty()
                         ? t.clip(lessonDiagram(page, page.diagram))
                         : t.clip("waitDiagram" + std::to_string(++waitDiagrams), waitDiagram(page));
    diagram.in(lesson).onFrame(page.frame);
  }
}

const TutorialCard& cardOn(int frame) {
  const auto& pages = tutorialPages();
  // Dereferenced unchecked, so the frame must belong to a page; those in closingPages do not.
  return std::find_if(pages.begin(), pages.end(), [&](const auto& page) { return page.frame == frame; })
      ->card;
}

/// The pages of a run share one card, so its buttons stay under the thumb.
template <std::size_t count>
void addButtons(Timeline& t, const Layer& lesson, const std::string& prefix, const Timeline& looks,
                const std::array<PageRun, count>& runs, Point (TutorialCard::*place)() const) {
  int number = 0;
  for (const auto [first, last] : runs) {
    // `place` picks the corner, and the run's first page supplies the card. On `wide`, NEXT stands
    // at {725, 450} and BACK at {251, 450}.
    t.clip(prefix + std::to_string(++number), looks)
        .in(lesson)
        .during(first, last)
        .at((cardOn(first).*place)())
        .scaled(TutorialCard::buttonScale);
  }
}

/// Each page points at one thing to touch: its NEXT, once it has left time to read, or else what it waits
/// for. The overlay hidden shows no hand.
void addHands(Timeline& t) {
  t.clip("guide", guideHand()).during(2, t.length());
  const Timeline tap = demonstration({{}}, 14);
  for (const TutorialPage& page : tutorialPages()) {
    // On these pages the guide hand does the pointing.
    if (page.asks != Gesture::none) continue;
    t.clip(tap)
        .onFrame(page.frame)
        .at(page.card.nextButton() + Point{40, 3})
        .scaled(0.7F)
        .with(fadeIn(70, 12, Clock::entry));
  }
}

}  // namespace

Timeline tutorialOverlay() {
  // 53 is the last page's frame; a page added after it needs a longer timeline.
  Timeline t = Timeline::still(53);
  t.label("none", 1).label("SUTE", discardHintFrame);
  int number = 0;
  for (const int frame : lessonStarts) t.label("s" + std::to_string(++number), frame);

  Layer& lesson = t.group().with(fadeIn(1, 10, Clock::entry));
  addPages(t, lesson);
  addButtons(t, lesson, "NEXTbtn", button(ButtonCaption::next), nextButtonRuns, &TutorialCard::nextButton);
  addButtons(t, lesson, "BACKbtn", button(ButtonCaption::back, ButtonColour::back), backButtonRuns,
             &TutorialCard::backButton);
  // Page 19 lies in no run of NEXT, so its OK can take that button's place.
  t.clip("endbtn", button(ButtonCaption::ok))
      .in(lesson)
      .onFrame(reminderPage)
      .at(cardOn(reminderPage).nextButton())
      .scaled(TutorialCard::buttonScale);
  addHands(t);
  t.clip("discardHint", discardHint()).onFrame(discardHintFrame);
  return t;
}

}  // namespace rumika::timelines
