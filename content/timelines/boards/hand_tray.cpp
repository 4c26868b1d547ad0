/*
 * Builds the player's hand: a wooden tray with a row of thirteen tiles, and a separate panel of
 * four melds meant to lie on the same point. Tiles are nested, with a row holding slots, a slot
 * holding a tile and a tile holding its face, so that each level has its own frames and motion.
 * Meld frames share one numbering, from closed kan on 2 to chi on 5, which the slot and its tiles
 * must keep in common.
 */
#include "content/timelines/boards/hand_tray.hpp"

#include "content/timelines/battle_layout.hpp"
#include "content/timelines/boards/board_pieces.hpp"
#include "content/timelines/common/motions.hpp"
#include "content/timelines/common/names.hpp"
#include "content/timelines/common/palette.hpp"
#include "content/timelines/common/widgets.hpp"

namespace rumika::timelines {
namespace {

constexpr Rect trayArea = Rect::centred(layout::handTray.width, layout::handTray.height);

Timeline slotTile(int slot) {
  // A redraw shows each face anew, which sends a ripple along the row.
  const int hops = 1 + slot / 2;
  // A still of two frames, the back and the face. The hop runs on the entry clock, so it plays
  // afresh whenever the face is entered, starting on frame 1 for slot 0 and on frame 7 for slot
  // 12.
  Timeline t = Timeline::still(2);
  t.label("huse", 1).label("omote", 2);
  t.picture("common/tiles/back").onFrame(1).tinted({0.62F, 0.66F, 0.66F});
  t.clip("p5", tileFace())
      .hiddenDuring(1, 1)
      .shiftY({{hops, 0}, {hops + 3, -9, Ease::out}, {hops + 12, 0, Ease::bounce}}, Clock::entry);
  return t;
}

Timeline handSlot(int slot) {
  constexpr int laidOut = 52;
  // Tiles drop two frames apart. Slot 12 starts on 28 and lands on 46, which still fits before the
  // stop on 52; more slots or a slower fall would need a longer timeline.
  const int falls = 4 + 2 * slot;
  Timeline t(laidOut);
  t.label("kettei", 1).label("doradis", 2).label("none", 3).label("taoreru", 4).stopOn({1, 2, 3, laidOut});
  t.clip("pai", slotTile(slot))
      .hiddenDuring(3, 3)
      .shiftY({{3, 0}, {4, -44}, {falls, -44}, {falls + 18, 0, Ease::bounce}})
      .fade({{3, 1}, {4, 0}, {falls, 0}, {falls + 4, 1}});
  // Frame 2 shows the tile as well, since the tile is hidden on frame 3 alone.
  addDoraGlow(t).onFrame(2);
  return t;
}

Timeline handRow() {
  Timeline t;
  for (int slot = 0; slot < handSlots; ++slot) {
    t.clip(numbered("mpai", slot), handSlot(slot))
        .at(layout::handSlot(slot) - layout::handTray.centre())
        .scaled(handTileScale);
  }
  return t;
}

Timeline meldTile() {
  Timeline glow = Timeline::still(2);
  addDoraGlow(glow).onFrame(2);

  Timeline t;
  t.clip("p5", tileFace());
  t.clip("doradis", glow);
  return t;
}

// The frames of a meld.
constexpr int closedKan = 2;
constexpr int openKan = 3;
constexpr int pon = 4;
constexpr int chi = 5;

/// A closed kan is four tiles wide, with its outer tiles face down; an open kan stands as two piles of two,
/// each showing its face on top. The called tile of a pon or a chi lies on its side.
Timeline meldTiles() {
  struct View {
    int last;
    float xInClosedKan;
    float xInOpenKan;
    Point inSet;
    float degreesInSet;
  };
  constexpr float pileRise = 16;
  // Indexed by the tile's place in the meld. The inner tiles of a closed kan stand at -31 and 31,
  // and with the backs at -93 and 93 that gives four tiles 62 apart.
  constexpr View views[] = {
      {chi, -31, -38, {-69, 0}, 0}, {chi, 31, 38, {0, 6}, -90}, {chi, 0, 0, {69, 0}, 0}};
  Timeline t = Timeline::still(chi);
  const Layer& meld = t.group().zoom({{closedKan, 0.575}, {openKan, 0.68}});
  for (const float x : {-93.0F, 93.0F}) t.picture("common/tiles/back").in(meld).onFrame(closedKan).at(x, 0);
  // These blanks are the lower tiles of the two piles, 8 below the middle, while the faces lie 8
  // above it. They are added first so that the faces cover them.
  for (const int index : {1, 0}) {
    t.picture("common/tiles/blank").in(meld).onFrame(openKan).at(views[index].xInOpenKan, pileRise / 2);
  }
  // From right to left, so that no tile covers the star of its neighbour.
  for (const int index : {2, 1, 0}) {
    const View& view = views[index];
    // A kan shows two faces, so the third tile joins from the pon frame on.
    const int first = index < 2 ? closedKan : pon;
    t.clip(numbered("kannpai", index), meldTile())
        .in(meld)
        .during(first, view.last)
        .shift({{closedKan, {view.xInClosedKan, 0}},
                {openKan, {view.xInOpenKan, -pileRise / 2}},
                {pon, view.inSet}})
        .turn({{openKan, 0}, {pon, view.degreesInSet}});
  }
  return t;
}

Timeline meldSlot() {
  Timeline t = Timeline::still(chi);
  // Frame 1 is the empty slot. The stamp runs on the entry clock, so it starts when a meld
  // appears.
  const Layer& meld = t.group().from(closedKan).with(stampIn(1, 6, Clock::entry));
  t.panel("common/panels/pill", Rect::centred(298, 124)).in(meld).scaled(0.5F).faded(0.7F);
  t.clip("pais", meldTiles()).in(meld);
  return t;
}

}  // namespace

Timeline handTray() {
  Timeline t(22);
  t.label("set", 2).label("in", handTraySet + 1);
  // Two bobs in a row: down 5 by frame 4 and back on 9, then down 2 by frame 12 and back on 15.
  // Both rests are at 0, so the tray can stop on either without a jump.
  const Layer& tray = t.group().shiftY(
      {{1, 0}, {4, 5, Ease::out}, {handTraySet, 0}, {handTraySet + 3, 2, Ease::out}, {handTrayIn, 0}});
  addFramedPanel(t, "common/panels/wood", trayArea, 0.55F).in(tray);
  t.picture("common/effects/swirl")
      .in(tray)
      .at(trayArea.right() - 40, 0)
      .scaled(0.3F)
      .tinted(palette::gold)
      .faded(0.18F);
  t.clip("mpai", handRow()).in(tray);
  return t;
}

Timeline furoPanel() {
  constexpr float pitch = 151;
  Timeline t = Timeline::still(5);
  for (int slot = 0; slot < 4; ++slot) {
    // Melds are counted leftwards from the tray's right end. A pill is 149 wide after scaling, so
    // a pitch of 151 leaves 2 between neighbours; slot 0 is centred 83.5 in from the end.
    t.clip(numbered("kann", slot), meldSlot()).at(trayArea.right() - 8 - pitch * (slot + 0.5F), 0);
  }
  return t;
}

}  // namespace rumika::timelines
