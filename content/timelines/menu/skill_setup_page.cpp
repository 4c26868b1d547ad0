/*
 * Builds the page on which moves are chosen: four slots, each a row with a gauge lamp for the cost
 * and four candidate cards. A card is a stack of small still clips for its mark, effect, charges,
 * icon, name and owned count. Their frame numbers carry the values, so a card changes by moving
 * its children to other frames. The legend reuses the card's badge and beads, so the two stay
 * alike.
 */
#include "content/text/menu_texts.hpp"
#include "content/timelines/common/motions.hpp"
#include "content/timelines/common/names.hpp"
#include "content/timelines/common/palette.hpp"
#include "content/timelines/menu/furniture.hpp"
#include "content/timelines/menu/pages.hpp"

namespace rumika::timelines {
namespace {

// Sets the slip, the touch area and the spacing: cards are 193 apart in a row and rows 111 apart,
// which leaves gaps of 5 and 3.
constexpr Rect candidateArea = Rect::centred(188, 108);
/// A card has the move's name on a coloured band, and what the move does on the paper beneath.
constexpr Rect nameBand{-94, -54, 188, 56};
constexpr float effectY = 24;
constexpr Colour noteColour = Colour::hex(0x6e4a2a);
// Sets both the number of frames and the number of beads.
constexpr int mostCharges = 5;

/// On frame n + 1, the n flames of a gauge that holds n × 2000 points.
Timeline gaugeLamp() {
  // Five frames for none to four flames; frame 1 stays empty.
  Timeline t = Timeline::still(5);
  for (int flames = 1; flames <= 4; ++flames) {
    const Layer& lamp = t.group().onFrame(flames + 1);
    for (int flame = 0; flame < 4; ++flame) {
      // Flames fill the lower pair first, from left to right, because row 0 lies at y -2 and row 1
      // at -30.
      const int row = flame / 2;
      Layer& light =
          t.picture("common/icons/skill").in(lamp).at(-15 + 30 * (flame % 2), -2 - 28 * row).scaled(0.5F);
      // All four flames are drawn each time, and those not reached are darkened. With three
      // flames, 0 to 2 flicker, the upper right one is dark and the text reads 6000.
      if (flame < flames) {
        light.sway(Channel::stretchY, 0.94F, 1.08F, 50, 13 * flame);
      } else {
        light.tinted(palette::ink).faded(0.6F);
      }
    }
    t.text(std::to_string(2000 * flames), {22, palette::paper, Align::centre}).in(lamp).at(0, 30);
  }
  return t;
}

/// The card under a candidate: chosen on frame 2, and not on frame 3.
Timeline choiceMark() {
  Timeline t = Timeline::still(3);
  addSlip(t, candidateArea, Colour::hex(0xfffaec)).onFrame(3);
  addSlip(t, nameBand, Colour::hex(0x1f5f56)).onFrame(3);
  // The entry clock replays this small settling each time the card becomes chosen; the clip itself
  // stands still on its frame.
  const Layer& chosen = t.group().onFrame(2).zoom({{1, 1.08}, {10, 1, Ease::out}}, Clock::entry);
  addHalo(t, Rect::centred(190, 110)).in(chosen);
  addSlip(t, candidateArea, Colour::hex(0xffe49a)).in(chosen);
  addSlip(t, nameBand, palette::lacquer).in(chosen);
  t.picture("common/icons/check").in(chosen).at(86, -48).scaled(0.46F).with(popIn(1, 10, Clock::entry));
  return t;
}

Timeline effectTexts() {
  Timeline t = Timeline::still(static_cast<int>(texts::skillEffects.size()));
  int frame = 0;
  for (const auto& [japanese, english] : texts::skillEffects) {
    // The increment here starts the frames at 1, and the English line below reuses the same
    // number, so the two lines have to stay in this order.
    t.text(japanese, {18, palette::ink, Align::centre}).onFrame(++frame).at(0, -9);
    t.text(english, {18, noteColour, Align::centre}).onFrame(frame).at(0, 10).scaled(0.92F, 1);
  }
  return t;
}

// Returns the layer so that the caller places it; the cards and the legend share this one bead.
Layer& addCharge(Timeline& t) {
  return t.picture("menu/frames/charge");
}

/// Frame n shows n beads, in a column.
Timeline chargeBeads() {
  Timeline t = Timeline::still(mostCharges);
  // Beads hang down at steps of 7, so the column moves up by half a step for each further one.
  // Frame 3 has beads at 0, 7 and 14 and a shift of -7, which centres them on -7, 0 and 7.
  const Layer& column = t.group().shiftY({{1, 0}, {mostCharges, -3.5F * (mostCharges - 1)}});
  for (int bead = 0; bead < mostCharges; ++bead) addCharge(t).in(column).from(bead + 1).at(0, 7 * bead);
  return t;
}

/// Frame 10 stands for nine or more.
Timeline ownedUses() {
  Timeline t = Timeline::still(10);
  t.text("0", {20, Colour::hex(0x9a96a8), Align::centre}).onFrame(1);
  for (int uses = 1; uses <= 9; ++uses) {
    t.text(std::to_string(uses) + (uses == 9 ? "+" : ""), {20, palette::gold, Align::centre})
        .onFrame(uses + 1);
  }
  return t;
}

Layer& addOwnedBadge(Timeline& t) {
  return addSlip(t, Rect::centred(30, 26), palette::night);
}

// The mark comes first as the card's paper, and the rest is written on it. The badge is added
// right before the count that it backs.
Timeline candidate() {
  constexpr Point badge{-76, -4};
  Timeline t = Timeline().sinkWhenHeld();
  t.clip("ssw", choiceMark());
  t.clip("effect", effectTexts()).at(0, effectY);
  t.clip("charges", chargeBeads()).at(80, effectY);
  t.clip("skillicon", Timeline::pictureSet("common/skills")).at(-62, -29).scaled(0.72F);
  t.clip("skillname", Timeline::pictureSet("common/skill-names")).at(24, -29).scaled(0.76F, 0.94F);
  addOwnedBadge(t).at(badge);
  t.clip("skillcount", ownedUses()).at(badge);
  t.touchArea(candidateArea);
  return t;
}

/// A row of four candidates, with their cost at its head.
Timeline slot() {
  Timeline t;
  addSlip(t, {54, -54, 82, 108}, Colour::hex(0x232e58));
  t.clip("skilllamp", gaugeLamp()).at(95, 2);
  // Cards centre on x 234, 427, 620 and 813. The first begins at 140, just past the cost panel,
  // which ends at 136.
  for (int index = 0; index < 4; ++index) {
    t.clip(numbered("ruakill", index), candidate()).at(234 + 193 * index, 0);
  }
  return t;
}

void addLegend(Timeline& t) {
  constexpr Point owned{706, headingY - 13};
  constexpr Point charge{owned.x, headingY + 15};
  addOwnedBadge(t).at(owned);
  t.text("1", {20, palette::gold, Align::centre}).at(owned);
  t.text("所持数 OWNED", {18, noteColour}).at(owned + Point{22, 0});
  t.picture("common/capsules/2").at(owned + Point{178, 0}).scaled(0.36F);
  // The same spacing as three centred beads on a card.
  for (const float y : {-7.0F, 0.0F, 7.0F}) addCharge(t).at(charge + Point{0, y});
  t.text("効果回数 CHARGES", {18, noteColour}).at(charge + Point{22, 0});
}

}  // namespace

Timeline skillSetupPage() {
  Timeline t = scrollPage("skills");
  addLegend(t);
  for (int index = 0; index < 4; ++index) {
    t.clip(numbered("sb", index), slot()).at(0, 159 + 111 * index).with(arriving(index));
  }
  return t;
}

}  // namespace rumika::timelines
