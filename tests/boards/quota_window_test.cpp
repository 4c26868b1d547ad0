/*
 * Checks the window that shows the queue of quotas, and its one button, which either declares
 * riichi or moves the stage out of the way. draw opens the window and pick takes the tiles, so
 * whatever a test sets on the root has to be in place before draw. The riichi tests start from
 * eleven tiles, which a pick of two brings to thirteen.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "content/timelines/boards/stage_effects.hpp"
#include "tools/play/battle_steps.hpp"

namespace rumika {
namespace {

using namespace play;

using Note = NormaReachWindow::Note;

constexpr std::string_view elevenTiles = "123m456p789s11z";

TEST(QuotaWindow, OpensOnTheQueueThatWasDrawnWhileItWasShut) {
  auto game = waitingToDraw({.hand = "123m456p78s", .quotas = {2, 3}});
  const NormaQueueDisplay& queue = game.board.normadisw.win.windows;
  EXPECT_FALSE(queue.isVisible());
  draw(game);
  EXPECT_TRUE(queue.isVisible());
  // A quota of n stands on frame n + 1, so 2 and 3 show as frames 3 and 4. The queue has no third
  // quota, and frame 21 stands for that.
  EXPECT_EQ(queue.mainn.norma1.currentFrame(), 3);
  EXPECT_EQ(queue.norma2.currentFrame(), 4);
  EXPECT_EQ(queue.norma3.currentFrame(), 21);
  EXPECT_EQ(queue.nLVdis.currentFrame(), game.root.normalevel + 1);
}

TEST(QuotaWindow, OffersRiichiOnlyForTheLastPickOfAClosedHandThatCanPay) {
  struct Case {
    std::vector<int> quotas;
    int skillPoints;
    bool closed;
    bool offered;
  };
  // One case meets all the conditions, and each of the others breaks a single one: a point short
  // of 2000, an open hand, or a second pick still to come after this one.
  for (const Case& given : {Case{{2}, 2000, true, true}, Case{{2}, 1999, true, false},
                            Case{{2}, 2000, false, false}, Case{{1, 1}, 8000, true, false}}) {
    auto game = waitingToDraw({.hand = elevenTiles, .quotas = given.quotas});
    const NormaReachWindow& window = game.board.normadisw;
    game.root.ruaSKILLP = given.skillPoints;
    game.root.menzenable = given.closed;
    draw(game);
    EXPECT_TRUE(window.reachbtn.bname.isAt(given.offered ? ButtonCaption::riichi : ButtonCaption::back));
    EXPECT_TRUE(window.toggleNote.isAt(given.offered ? Note::none : Note::hidesStage));
    game.tap(window.reachbtn);
    EXPECT_EQ(game.root.reachkaketa, given.offered);
    EXPECT_EQ(window.reachsitadis.isAt(2), given.offered);
    // Without the offer the same tap moves the stage instead.
    EXPECT_EQ(game.board.ps.isPlaying(), !given.offered);
  }
}

TEST(QuotaWindow, PutsTheStageAsideAndBringsItBack) {
  auto game = waitingToDraw();
  draw(game);
  game.tap(game.board.normadisw.reachbtn);
  game.tick();
  game.tap(game.board.normadisw.reachbtn);  // Ignored while the stage moves.
  // With the tick above this makes 31, the frame on which the holder stands aside.
  game.tick(30);
  EXPECT_FALSE(game.canTouch(game.board.ps.pais.push[0]));
  EXPECT_TRUE(game.board.normadisw.toggleNote.isAt(Note::showsStage));
  game.tap(game.board.normadisw.reachbtn);
  EXPECT_TRUE(game.board.normadisw.toggleNote.isAt(Note::hidesStage));
  pick(game);
  // A pick must work again once the stage has been called back.
  EXPECT_EQ(game.root.tlimitcount, 2);
}

TEST(QuotaWindow, ThePickGoesOnThroughTheRiichiAnnouncement) {
  auto game = waitingToDraw({.hand = elevenTiles});
  draw(game);
  game.tap(game.board.normadisw.reachbtn);
  pick(game);
  EXPECT_EQ(game.root.tlimitcount, 13);
  const ReachDeclareAnime& announcement = game.board.reachaction;
  game.tickUntil([&] { return game.timesHeard(SoundCue::riichi) > 0; });
  // The wait has to stop on this very frame, so the pick may not have outlasted the stick's
  // landing.
  EXPECT_EQ(announcement.currentFrame(), timelines::riichiStickLands);
  const std::vector<int>& voices = game.platform.speaker.voices;
  game.tickUntil([&] { return std::count(voices.begin(), voices.end(), numberOf(VoiceCue::riichi)) > 0; });
  EXPECT_EQ(announcement.currentFrame(), timelines::riichiShout);
  game.tickUntil([&] { return announcement.isAt(1); });
  EXPECT_EQ(game.timesHeard(SoundCue::riichi), 1);
}

}  // namespace
}  // namespace rumika
