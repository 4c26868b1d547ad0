/*
 * Builds the window in which a special move is chosen: a board zooms open over a shaded screen,
 * then offers four slots, a ledger of costs and stock, a count of swaps and a back button. The
 * board and its empty sockets belong to the opening zoom, whereas everything that can be pressed
 * or counted appears on the last frame, when the board has reached full size. The live parts are
 * clips that start on a blank frame and fade or slide in once sent to frame 2.
 */
#include "content/timelines/battleview/special_move_window.hpp"

#include "content/text/battle_help.hpp"
#include "content/timelines/battle_layout.hpp"
#include "content/timelines/battleview/status_gauges.hpp"
#include "content/timelines/common/motions.hpp"
#include "content/timelines/common/names.hpp"
#include "content/timelines/common/palette.hpp"
#include "content/timelines/common/widgets.hpp"

namespace rumika::timelines {
namespace {

constexpr int slots = 4;
// The slot reaches from -270 to 290, so the charges at 248 lie inside it. The cost at -330 and the
// stock at 340 lie outside, and are drawn by the ledger.
constexpr Rect slotArea{-270, -33, 560, 66};

// The columns, from the middle of a row.
constexpr float costColumn = -330;
constexpr float chargesColumn = 248;
constexpr float ownedColumn = 340;
constexpr float headings = 135;

Timeline moveDescription() {
  // Frame n pairs the pictures numbered n with help entry n - 1, so the table and the picture sets
  // must keep the same order.
  Timeline t = Timeline::still(texts::specialMoveHelp.size());
  for (int frame = 1; frame <= t.length(); ++frame) {
    const Layer& move = t.group().onFrame(frame);
    t.picture("common/skills/" + std::to_string(frame)).in(move).at(-234, -1);
    t.picture("common/skill-names/" + std::to_string(frame)).in(move).at(-116, -2);
    const auto& [japanese, english] = texts::specialMoveHelp[frame - 1];
    t.text(japanese, {18, palette::paper, Align::left, 1, true}).in(move).at(-24, -13);
    t.text(english, {18, Colour::hex(0xffe49a), Align::left, 1, true}).in(move).at(-24, 10);
  }
  return t;
}

Timeline usability() {
  // Frame 1 shimmers, frame 2 adds nothing, and frame 3 darkens the card and puts a lock on it.
  // The slot lays this clip last so that it covers the description.
  Timeline t = Timeline::still(3);
  t.panel("choices/parts/card", slotArea).onFrame(1).additive().sway(Channel::alpha, 0, 0.16F, 70);
  t.panel("choices/parts/card", slotArea).onFrame(3).tinted(Colour::hex(0x241a26)).faded(0.62F);
  t.picture("common/icons/lock").onFrame(3).at(-216, 14).scaled(0.6F);
  return t;
}

Timeline slot(int index) {
  Timeline t = Timeline::still(2).sinkWhenHeld();
  const Layer& row = t.group()
                         .onFrame(2)
                         .with(slideIn(1 + 2 * index, {40, 0}, 8, Clock::entry))
                         .with(fadeIn(1 + 2 * index, 5, Clock::entry));
  t.panel("choices/parts/card", slotArea).in(row);
  t.picture("choices/parts/times").in(row).at(chargesColumn - 12, 0);
  t.clip("skillcount", counter(9)).in(row).at(chargesColumn + 10, -2).scaled(0.8F);
  t.clip("skillname", moveDescription()).in(row);
  t.clip("ssw", usability()).in(row);
  // The touch area is missing on frame 1, so a blank slot cannot be pressed.
  t.touchArea(slotArea).onFrame(2);
  return t;
}

Timeline ledger() {
  Timeline t = Timeline::still(2);
  const Layer& shown = t.group().hiddenDuring(1, 1).with(fadeIn(1, 8, Clock::entry));
  // The headings take their x from the first slot while each row uses its own, so the columns line
  // up as long as the slots share one x.
  const float middle = layout::specialMoveSlot(0).x;
  t.picture("choices/parts/cost").in(shown).at(middle + costColumn, headings);
  t.picture("choices/parts/charges").in(shown).at(middle + chargesColumn, headings);
  t.picture("choices/parts/owned").in(shown).at(middle + ownedColumn, headings);
  for (int index = 0; index < slots; ++index) {
    const Layer& row = t.group().in(shown).at(layout::specialMoveSlot(index));
    const std::string number = std::to_string(index + 1);
    t.panel("common/panels/pill", Rect::centred(104, 52)).in(row).at(costColumn, 0);
    t.panel("common/panels/pill", Rect::centred(84, 52)).in(row).at(ownedColumn, 0);
    t.clip("skilllamp" + number, skillLamp()).in(row).at(costColumn, 1).scaled(1.14F);
    t.clip("skillcount" + number, counter(99)).in(row).at(ownedColumn, 0).scaled(0.8F);
  }
  return t;
}

Timeline swapCount() {
  Timeline t = Timeline::still(2);
  const Layer& shown = t.group().onFrame(2).with(fadeIn(1, 8, Clock::entry));
  t.picture("choices/parts/swaps").in(shown);
  t.clip("kaecount", counter(9)).in(shown).at(118, 0).scaled(0.8F);
  return t;
}

}  // namespace

// The slots act on a release, so they lie clear of the button that opens the window. The back button acts
// on a press, so it lies clear of the hand.
Timeline specialMoveWindow() {
  constexpr Point middle{480, 290};
  constexpr float foot = 456;
  Timeline t(specialMoveOpened);
  addShade(t, 2, specialMoveOpened, 0.5F).with(fadeIn(1, 6));
  const Layer& window =
      t.group().from(2).at(middle).zoom({{1, 0.6}, {specialMoveOpened, 1, Ease::back}}).with(fadeIn(1, 4));
  t.clip(woodenBoard({-406, -190, 812, 400})).in(window);
  for (int index = 0; index < slots; ++index) {
    // The socket is smaller than the card by 2 at each side and by 3 above and below, so a card
    // laid on it hides its rim.
    const Rect socket{slotArea.x + 2, slotArea.y + 3, slotArea.width - 4, slotArea.height - 6};
    // The window group already stands at the middle, which is therefore taken off again. At full
    // zoom each socket lies exactly where its slot will appear.
    t.panel("common/panels/pill", socket).in(window).at(layout::specialMoveSlot(index) - middle).faded(0.6F);
  }
  t.picture("choices/parts/moveTitle").in(window).at(0, -180);

  t.clip("ledger", ledger()).onFrame(specialMoveOpened);
  for (int index = 0; index < slots; ++index) {
    t.clip(numbered("ruakill", index), slot(index))
        .onFrame(specialMoveOpened)
        .at(layout::specialMoveSlot(index));
  }
  t.clip("attdis", swapCount()).onFrame(specialMoveOpened).at(696, foot - 2);
  t.clip("backbtn", button(ButtonCaption::back, ButtonColour::back))
      .onFrame(specialMoveOpened)
      .at(middle.x, foot)
      .scaled(0.9F);
  return t;
}

}  // namespace rumika::timelines
