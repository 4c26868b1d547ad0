/*
 * Builds the two rows of story dialogue, and the bubble that pops up for one speaker or the other.
 * Each row is a stack of text fields that imitate an outline and a shadow, which works only while
 * they hold the same text. The bubble's timeline is an empty frame followed by a stretch for each
 * speaker, chosen by label.
 */
#include "content/timelines/story/dialogue_box.hpp"

#include "content/timelines/common/cast.hpp"
#include "content/timelines/common/motions.hpp"
#include "content/timelines/common/palette.hpp"

namespace rumika::timelines {
namespace {

constexpr float bubbleTop = -68;
constexpr int poppingTicks = 12;

void addRow(Timeline& t, const std::string& name, float y) {
  const Layer& row = t.group().at(-dialogueRowWidth / 2 + 4, y);
  t.field(name + 'e', {dialogueTextSize, Colour::hex(0xe3d0a4)}).in(row).at(2, 3);
  // The outline's copies end in 'a' to 'd', as in "maintext1a"; a fifth offset would take the name
  // of the shadow, which ends in 'e'.
  char copy = 'a';
  for (const Point offset : {Point{-1, -1}, Point{1, -1}, Point{-1, 1}, Point{1, 1}}) {
    t.field(name + copy++, {dialogueTextSize, palette::white}).in(row).at(offset);
  }
  t.field(name, {dialogueTextSize, palette::ink}).in(row);
  t.field(name + "red", {dialogueTextSize, Colour::hex(0xb8241f)}).in(row);
}

/// `facing` is 1 for the speaker on the left and -1 for the one on the right.
void addSpeaker(Timeline& t, std::string_view label, int first, std::string_view name, float facing) {
  const int last = first + poppingTicks;
  const float tailX = 40 - facing * 110;
  t.label(label, first).stopOn({last});
  const Layer& bubble = t.group().during(first, last).zoom({{first, 0.96}, {last, 1, Ease::back}});
  t.picture("story/props/bubble").in(bubble);
  t.picture("story/props/tail")
      .in(bubble)
      .at(tailX, bubbleTop)
      .scaled(facing, 1)
      .stretchY({{first, 0.5}, {last, 1, Ease::back}});
  t.picture("story/names/" + std::string(name))
      .in(bubble)
      .at(-facing * 272, bubbleTop - 4)
      .with(slideIn(first, {-facing * 30, 0}, 8));
}

}  // namespace

Timeline dialogueBox() {
  Timeline t;
  addRow(t, "maintext1", -22);
  addRow(t, "maintext2", 26);
  return t;
}

Timeline speechBubble(int chapter) {
  // One empty frame and 13 for each speaker make 27: "rua" runs from 2 to 14 and "aite" from 15 to
  // 27.
  Timeline t(1 + 2 * (poppingTicks + 1));
  t.label("none", 1).stopOn({1});
  addSpeaker(t, "rua", 2, "rumika", 1);
  addSpeaker(t, "aite", 3 + poppingTicks, opponentNames.at(chapter), -1);
  return t;
}

}  // namespace rumika::timelines
