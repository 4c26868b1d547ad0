/*
 * Writes out the tutorial's pages as tables: for each frame its card, topic, words, lit spots,
 * diagram and, on some, the gesture that the player must make. Constants place the cards and spots
 * on the battle screen, and small helpers compose the recurring figures. tutorialPages joins the
 * four lessons into the list that the overlay draws and askedOn searches. The frame numbers are
 * repeated in the overlay's button runs, lesson starts and closing pages, so a page added or moved
 * here must be renumbered there too.
 */
#include "content/text/tutorial.hpp"
#include "content/timelines/battle_layout.hpp"
#include "content/timelines/common/names.hpp"
#include "content/timelines/story/tutorial_overlay.hpp"
#include "content/timelines/story/tutorial_page.hpp"

namespace rumika::timelines {
namespace {

using namespace figures;
namespace say = texts::tutorial;
using Pages = std::vector<TutorialPage>;

// Each card lies clear of the leave button, and of whatever its pages light.
constexpr TutorialCard wide{{172, 170, 632, 324}};
// Only 236 wide between its margins, hence the smaller text: its lines are about 26.5 apart,
// against 34 on the other cards.
constexpr TutorialCard besideStage{{672, 102, 284, 320}, 19.5F};
// Fits between the lit parts of the win screen: yakuList ends at x 436, left of this card's 446,
// and winPoints begins at y 374, below its bottom at 360.
constexpr TutorialCard besideYaku{{446, 24, 502, 336}};
// Without buttons the diagram may reach to 24 above the lower edge instead of 74, which wins back
// 50 of the 74 that this card is lower than `wide`.
constexpr TutorialCard underMove{{172, 262, 632, 250}, 25, false};
constexpr TutorialCard aboveHand{{232, 170, 632, 324}};
constexpr TutorialCard overStage{{232, 240, 632, 254}, 25, false};

constexpr Rect around(Point middle, float width, float height) {
  return {middle.x - width / 2, middle.y - height / 2, width, height};
}

// `first` counts from 0. Slots are given by their middles, so half a pitch leads to the tile's
// left edge and 4 more to a margin; the 8 in the width keeps that margin on the right too.
// handTiles(3, 4) covers slots 3 to 6.
constexpr Rect handTiles(int first, int count) {
  return {layout::handSlot(first).x - layout::handPitch / 2 - 4, layout::handTray.y + 3,
          static_cast<float>(count) * layout::handPitch + 8, layout::handTray.height - 6};
}

// The enemy's life is lit by mirroring this.
constexpr Rect ownLife{4, 4, 380, 40};
constexpr Rect ownGauge{84, 44, 212, 48};
// Grown by 6 at the sides and the bottom and by 4 at the top; the height adds 10 because the top
// moves up by 4.
constexpr Rect stage{layout::stage.x - 6, layout::stage.y - 4, layout::stage.width + 12,
                     layout::stage.height + 10};
constexpr Rect meld{528, layout::handTray.y + 3, 150, layout::handTray.height - 6};
// Starts at x 804, just where `wide` ends. Both take in y 488 to 494, so a wider card would cover
// part of the button.
constexpr Rect drawButton{804, 488, 152, 88};
// Must hold the point that the guide hand taps, here {10, -18} from the middle, well within 68 and
// 33.
constexpr Rect ponButton = around(layout::ponButton, 136, 66);
constexpr Rect moveButton = around(layout::specialMoveButton, 152, 70);
constexpr Rect cancelControl = around(layout::cancelControl, 88, 82);
constexpr Rect newestDiscard = around(layout::newestDiscard, 60, 68);
constexpr Rect enemySkill = around(layout::enemySkillBoard(0) + Point{-8, 2}, 72, 76);
// Reaches 274 left and 294 right of the slot's middle. The guide hand lands 200 to the right,
// still inside.
constexpr Rect moveSlot = around(layout::specialMoveSlot(0) + Point{10, 0}, 568, 72);
constexpr Rect winningHand{4, 500, 732, 76};
constexpr Rect yakuList{14, 12, 422, 410};
constexpr Rect winPoints{456, 374, 488, 116};

constexpr int white = 10;
constexpr std::string_view heroine = "portraits/rumika/icon";
constexpr std::string_view dummy = "portraits/bokujin/icon";

Figure whites(int count) {
  // Keep the round brackets: in braces, whites(3) would become the two tiles 3 and 10.
  return tiles(std::vector<int>(count, white));
}

Figure lamps(int lit) {
  return picture(numbered("battle/lamps/", lit), 130, 1.5F);
}

Figure specialMove(int kind) {
  return picture(numbered("common/skills/", kind), 76, 1.3F);
}

Figure enemySkillMark(int kind) {
  return picture(numbered("common/enemy-skills/", kind), 110, 1.3F);
}

// Four sets of three and the lone `wait` make 13 tiles, the number that the quota page adds up to;
// the blinking one is the fourteenth.
std::vector<Figure> readyHand(int wait) {
  return {tiles({1, 1, 1}).good(),    whites(3).good(), tiles({24, 25, 26}).good(),
          tiles({17, 18, 19}).good(), tiles({wait}),    awaited(wait).captioned("当たり")};
}

std::vector<Figure> winOnDiscard(int wait) {
  return {tiles({wait}).captioned("手牌"), plus(), awaited(wait).captioned("捨て牌"), arrow(),
          picture("cutins/shouts/ron", 160, 0.34F)};
}

std::vector<Figure> candidates(int wait) {
  return {backs(7), awaited(wait).tapped()};
}

/// A page whose diagram shows the very tile that the player's hand will wait for.
TutorialPage aboutTheWait(TutorialPage page, std::vector<Figure> (*diagram)(int wait)) {
  // Replaces whatever diagram the page came with, so the callers pass an empty one. With 21 the
  // ready hand ends in a lone 21 and a blinking 21.
  page.diagram = diagram(tutorialWaits[0]);
  // Filling this is what makes the overlay give the page a named clip of two frames, the second
  // for a wait of 23.
  page.diagramAfterMove = diagram(tutorialWaits[1]);
  return page;
}

// A page on which the player must act shows no likeness of the control, which might be tapped in its stead.
// The stage is lit only on a lesson's last page, where the pick is asked for.
// clang-format off
Pages firstTurn() {
  return {
      {2, wide, "welcome", say::welcome, {},
       {picture(heroine, 84), plus(), tiles({21, 22, 23}), arrow(), struck(dummy)}},
      {3, wide, "damage", say::life, {ownLife, layout::mirrored(ownLife)},
       {struck(dummy), arrow(), picture("common/icons/heart", 70, 1.4F), number(0), arrow(),
        picture("common/icons/crown", 80, 1.5F)}},
      {4, wide, "shape", say::shape, {},
       {tiles({5, 5, 5}).captioned("同じ牌"), tiles({30, 30, 30}).captioned("同じ牌"),
        tiles({12, 13, 14}).captioned("連番"), tiles({26, 27, 28}).captioned("連番"),
        tiles({31, 31}).captioned("２枚")}},
      {5, wide, "quota", say::quotas, {layout::quotaBoard, layout::handTray},
       {backs(2).captioned("２"), backs(3).captioned("３"), backs(1).captioned("１"), backs(4).captioned("４"),
        backs(3).captioned("３"), arrow(), number(13)}},
      {6, wide, "draw", say::firstDraw, {drawButton}, {number(2), arrow(), whites(2)}},

      {8, besideStage, "chain", say::chain, {}, {chain({white, white}).good(), diagonal(white).bad()}},
      {9, besideStage, "holdOn", say::holdOn, {layout::quotaWindow}, {number(2), arrow(), chain({white, white})}},
      {10, besideStage, "free", say::freeStart, {cancelControl}, {picture("battle/stage/cancelLit", 84).tapped()}},
      {11, besideStage, "chain", say::firstPick, {stage}, {whites(2).good()}},
  };
}

// Frames 18, 22 and 24 are skipped as closing pages. Page 19 stands in no run of NEXT, and its
// gesture keeps the hand that taps NEXT off it.
Pages calls() {
  return {
      {14, wide, "discards", say::discards, {layout::discards}, {picture(dummy, 84), arrow(), whites(1)}},
      {15, wide, "pon", say::pon, {handTiles(0, 2), newestDiscard},
       {whites(2).captioned("手牌"), plus(), whites(1).captioned("捨て牌"), arrow(), whites(3).good()}},
      {16, wide, "calls", say::otherCalls, {},
       {control(ButtonCaption::chi, ButtonColour::jade), tiles({3, 4, 5}),
        control(ButtonCaption::openKan, ButtonColour::kan), tiles({27, 27, 27, 27})}},
      {17, wide, "pon", say::callPon, {ponButton, newestDiscard},
       {whites(2), plus(), awaited(white)}},
      {19, wide, "pon", say::ponFirst, {ponButton},
       {control(ButtonCaption::draw).bad(), arrow(), whites(3).good()}, Gesture::pon},
      {20, wide, "shorterQuota", say::shorterQuota, {meld, layout::quotaBoard},
       {backs(3).captioned("３"), arrow(), backs(2).captioned("２")}},
      {21, wide, "drawTwice", say::drawOn, {drawButton},
       {whites(3), arrow(), control(ButtonCaption::riichi).bad()}},

      {23, besideStage, "chain", say::pickPair, {stage}, {tiles({1, 1}).good()}},
      {25, besideStage, "tap", say::pickSingle, {stage}, {tiles({1, 1}), plus(), awaited(1)}},
  };
}

// A page that shows the awaited tile has to go through aboutTheWait, or its diagram would still
// show 21 once the hand waits for 23.
Pages winning() {
  return {
      aboutTheWait({27, wide, "ready", say::ready, {layout::handTray}, {}}, readyHand),
      {28, wide, "notReady", say::notReady, {ownLife},
       {tiles({2, 9, 14, 27, 33}).bad().captioned("バラバラ"), arrow(), struck(heroine)}},
      {29, wide, "yaku", say::yaku, {meld},
       {whites(3).good().captioned("白"), tiles({20, 20, 20}).good().captioned("發"),
        tiles({30, 30, 30}).good().captioned("中")}},
      {30, wide, "penalty", say::penalty, {ownGauge},
       {picture("tutorial/marks/yaku", 84).bad(), arrow(), gauge(1, 0)}},
      aboutTheWait({31, wide, "ron", say::ron, {layout::discards}, {}}, winOnDiscard),
      aboutTheWait({32, wide, "lastDraw", say::lastDraw, {}, {}}, candidates),

      {34, besideYaku, "win", say::won, {winningHand},
       {backs(3).captioned("×４"), plus(), backs(2).captioned("×１"), picture("tutorial/marks/good", 60, 1.7F)}},
      {35, besideYaku, "han", say::han, {yakuList},
       {whites(3), arrow(), picture("tutorial/marks/yaku", 84).good()}},
      {36, besideYaku, "damage", say::points, {winPoints}, {picture(heroine, 84), arrow(), struck(dummy)}},
      {37, besideYaku, "farewell", say::farewell, {},
       {picture(heroine, 84), picture("common/icons/crown", 80, 1.5F), picture(dummy, 84)}},
  };
}

// Leads up to the swap of 21 for 23. A lone 21 can only be paired by another 21. With 23 24 25 26,
// a second 23 makes a pair beside 24 25 26, and a second 26 a pair beside 23 24 25, so page 51
// shows both blinking. Pages 47, 48, 52 and 53 name a gesture and have no NEXT.
Pages specialMoves() {
  const Figure discardMove = specialMove(7);
  return {
      {39, wide, "skills", say::enemySkill, {enemySkill}, {picture(dummy, 84), arrow(), enemySkillMark(4)}},
      {40, wide, "skills", say::skillSigns, {layout::discards}, {tiles({13, 12, 11}), arrow(), enemySkillMark(4)}},
      {41, wide, "skills", say::skillKinds, {enemySkill},
       {enemySkillMark(1).captioned("ノルマ増加"), enemySkillMark(2).captioned("目隠し"),
        enemySkillMark(4).captioned("ダメージ半減")}},
      {42, wide, "gauge", say::gauge, {ownGauge},
       {gauge(0, 1), arrow(), control(ButtonCaption::specialMove, ButtonColour::jade)}},
      {43, wide, "gauge", say::gains, {ownGauge}, {backs(1), gauge(0, 0.05F), backs(4), gauge(0, 0.75F)}},
      {44, wide, "gauge", say::costs, {ownGauge}, {lamps(1), specialMove(3), lamps(4), discardMove}},
      {45, wide, "special", say::uses, {},
       {picture("common/capsules/1", 80), arrow(), specialMove(0), specialMove(2), specialMove(9)}},
      {giftPage, wide, "gauge", say::gift, {ownGauge}, {picture(dummy, 84), arrow(), gauge(0, 1), lamps(4)}},
      {47, wide, "special", say::openMoves, {moveButton}, {lamps(4), arrow(), discardMove}, Gesture::openMoves},
      {48, underMove, "special", say::takeMove, {moveSlot}, {discardMove, arrow(), tiles({21}).bad()}, Gesture::takeMove},

      {49, aboveHand, "discardMove", say::armed, {layout::handTray},
       {discardMove, backs(1).bad(), arrow(), backs(1).good()}},
      {50, aboveHand, "discardMove", say::oddTile, {handTiles(0, 7)},
       {tiles({1, 1, 1}).good(), tiles({21}).bad(), tiles({24, 25, 26}).good()}},
      {51, aboveHand, "discardMove", say::betterTile, {handTiles(3, 4)},
       {tiles({23, 24, 25, 26}), arrow(), awaited(23).captioned("当たり"), awaited(26).captioned("当たり")}},
      {52, aboveHand, "discardMove", say::discardIt, {handTiles(3, 1)},
       {tiles({21}).bad(), arrow(), tiles({23}).good()}, Gesture::discard},
      {53, overStage, "discardMove", say::wrongTile, {handTiles(3, 1)},
       {tiles({1, 1, 1}), awaited(21), tiles({24, 25, 26})}, Gesture::discard},
  };
}
// clang-format on

}  // namespace

// Built on the first call and then kept, so a reference to a page or its card stays valid
// afterwards.
const Pages& tutorialPages() {
  static const Pages all = [] {
    Pages pages;
    // The order of this list gives the order of the frames: 2 to 11, 14 to 25, 27 to 37, 39 to 53.
    for (const Pages& part : {firstTurn(), calls(), winning(), specialMoves()}) {
      pages.insert(pages.end(), part.begin(), part.end());
    }
    return pages;
  }();
  return all;
}

// Gives pon on 19, openMoves on 47, takeMove on 48 and discard on 52 and 53. Frames without a
// page, such as 1, 7 or 13, give `none`, as do pages that ask nothing.
Gesture askedOn(int frame) {
  const Pages& pages = tutorialPages();
  const auto page =
      std::find_if(pages.begin(), pages.end(), [&](const auto& page) { return page.frame == frame; });
  return page == pages.end() ? Gesture::none : page->asks;
}

}  // namespace rumika::timelines
