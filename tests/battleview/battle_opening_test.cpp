/*
 * Follows a battle's opening and the round banner after it frame by frame, then skips each of them
 * on every frame that allows it. The opening starts the banner, and the banner opens the hand for
 * the first draw. A skip jumps over frames that carry callbacks, so the tests count what happened
 * between the opening and the first draw and require that nothing is lost or run twice.
 */
#include <gmock/gmock.h>

#include "content/timelines/battleview/battle_opening.hpp"
#include "content/timelines/battleview/round_banner.hpp"
#include "tools/play/win_steps.hpp"

namespace rumika {
namespace {

using namespace timelines;
using testing::ElementsAre;

/// A game on the first frame of a battle's opening.
struct Opening : Table {
  // The sounds of the menu are cleared last, so that what a test hears begins with the opening.
  explicit Opening(OpponentId opponent = OpponentId::yumcha) : Table({.save = saveWith(atProgress(50, 16))}) {
    play::toMainPage(*this);
    play::startFreeBattle(*this, opponent);
    platform.speaker.sounds.clear();
  }

  /// Leaves the battle, and enters the next.
  void again() {
    // Needs the hand to be open, since it waits until the back button can be tapped. Clearing the
    // sounds lets each skipped frame count its cues from zero.
    tapWhenReady(screens.battleview.backbtn);
    play::startFreeBattle(*this, OpponentId::yumcha);
    platform.speaker.sounds.clear();
  }

  BattleOpeningAnime& opening = screens.battleOPset;
  RoundStartAnime& banner = screens.battleview.mojiensyutu;
};

/// Plays from the opening to the first draw, with a tap on `frame` of `skipped`. Returns how often the hand
/// was dealt, the tray was set, the banner was started, the stance was taken and the hand was opened.
std::array<int, 5> callbacksAfterSkip(Opening& game, const Clip& skipped, const Clip& control, int frame) {
  // Watches five conditions and counts how often each turns from false to true, so a state that
  // lasts many frames counts once. An event that ran twice without a check in between would also
  // count once.
  BattleControlPanel& view = game.screens.battleview;
  std::array<int, 5> counts{};
  std::array<bool, 5> before{};
  auto stage = game.root.stagehaiarray;
  const auto watch = [&] {
    // `exchange` stores the current stage and returns the one seen at the last check, so this is
    // true only on a check that finds new tiles.
    const std::array<bool, 5> now{std::exchange(stage, game.root.stagehaiarray) != game.root.stagehaiarray,
                                  game.screens.paistage.mochipais.isAt("set"), game.banner.isAt(2),
                                  view.SDensyutu.SDrua.isAt("Bstart"), view.tumobtn.isOn()};
    for (std::size_t event = 0; event < now.size(); ++event) counts[event] += now[event] && !before[event];
    before = now;
  };
  // The watch runs within the condition, so it sees every check up to the tapped frame. What the
  // tap itself sets off is caught by the first check of the later wait, as `before` still holds
  // the state from before the tap.
  game.tickUntil([&] { return watch(), skipped.isAt(frame); });
  game.tap(control);
  // No tick lies between the tap and these checks, so the skip must take effect at once and
  // withdraw its own control.
  EXPECT_TRUE(skipped.isAt("stoppoint"));
  EXPECT_FALSE(control.isPresent());
  // Both clips must be back on their first frame. The hand has opened by then, so all five events
  // had their chance.
  game.tickUntil([&] { return watch(), game.opening.isAt(1) && game.banner.isAt(1); });
  return counts;
}

TEST(BattleOpening, RunsEachCueOnItsFrame) {
  Opening game(OpponentId::saru);
  std::vector<std::pair<int, int>> cues;
  // Sounds are cleared before each tick, so whatever is heard after it belongs to the frame just
  // reached.
  while (!game.opening.isAt(openingBannerStarts)) {
    game.platform.speaker.sounds.clear();
    game.tick();
    const int frame = game.opening.currentFrame();
    for (const int sound : game.platform.speaker.sounds) cues.emplace_back(frame, sound);
    EXPECT_EQ(game.root.OP.menubasic.isAt(MenuPage::hidden), frame >= openingSetUp) << frame;
    EXPECT_EQ(game.platform.speaker.voices.size(), frame >= openingShout ? 1U : 0U) << frame;
    // The tray shows "set" on a single frame, unlike the menu and the shout, which keep their
    // state from their frame on.
    EXPECT_EQ(game.screens.paistage.mochipais.isAt("set"), frame == openingTraySet) << frame;
  }
  decltype(cues) expected{{openingSlam, 7}, {openingVersus, 19}};
  // The stamp's clip enters on `openingStamp`, and its beats count from there.
  for (const int beat : openingStampBeats) expected.emplace_back(openingStamp + beat - 1, 9);
  // The list is compared in order, so the stamp's beats must fall between the versus cue and the
  // gong.
  expected.insert(expected.end(), {{openingGong, 26}, {openingBannerStarts, 8}});
  EXPECT_EQ(cues, expected);
  EXPECT_TRUE(game.opening.opponent.tekij.isAt(4));
  // The banner enters on its frame 2 as the loop ends, hence two ticks fewer than the number of
  // the frame that opens the hand.
  EXPECT_EQ(game.tickUntil([&] { return game.screens.battleview.tumobtn.isOn(); }), roundBannerHandOpens - 2);
}

TEST(BattleOpening, TakesNoTouchBeforeItsSkipIsOffered) {
  Opening game;
  while (!game.opening.isAt(openingSkippable)) {
    const int frame = game.opening.currentFrame();
    EXPECT_FALSE(game.canTouch(game.root.OP.menubasic.freeBattlePage.Storybtn));
    // The tap must neither skip the opening nor reach the menu page beneath it. An unchanged frame
    // shows the first, the untouchable menu button the second.
    game.tap(gameArea.centre());
    ASSERT_TRUE(game.opening.isAt(frame));
    game.tick();
  }
}

TEST(BattleOpening, ASkipOnAnyFrameRunsEachCallbackOnce) {
  Opening game;
  for (int frame = openingSkippable; frame < game.opening.timeline().frameOf("stoppoint"); ++frame) {
    EXPECT_THAT(callbacksAfterSkip(game, game.opening, game.opening.skipbtn, frame),
                ElementsAre(1, 1, 1, 1, 1))
        << frame;
    // Holds on both sides of the gong's frame: a skip before it must still sound it, and one after
    // it must not sound it again.
    EXPECT_EQ(game.timesHeard(SoundCue::gong), 1) << frame;
    game.again();
  }
}

TEST(RoundBanner, ASkipOnAnyFrameOpensTheHandOnceAndPassesByAStanceNotYetTaken) {
  Opening game;
  // On its first frames the banner of a first hand still lies beneath the opening.
  const int uncovered = 2 + openingLength - openingBannerStarts + 1;
  for (int frame = uncovered; frame < game.banner.timeline().frameOf("stoppoint"); ++frame) {
    // The stance is the one event a skip may drop: passed over before its frame, it is not made up
    // for, and the fighter stays "normal".
    EXPECT_THAT(callbacksAfterSkip(game, game.banner, game.banner.skbtn, frame),
                ElementsAre(1, 1, 1, frame >= roundBannerStance ? 1 : 0, 1))
        << frame;
    EXPECT_TRUE(frame >= roundBannerStance || game.screens.battleview.SDensyutu.SDrua.isAt("normal"))
        << frame;
    game.again();
  }
}

TEST(RoundBanner, NamesEachLaterHandAndCanBeSkippedFromItsFirstFrameWithoutAStance) {
  auto game = play::waitingToDraw();
  // Enough hit points to outlast the eight wins below. In the dealer's seat each win repeats the
  // hand, so wind and hand number stay the same while the repeats climb.
  game.root.tekiHP = 96000;
  game.root.tonnnannba = 1;
  game.root.ba_kaze = GameRoot::dealerSeat;
  RoundStartAnime& banner = game.view.mojiensyutu;
  // `frame` serves twice: as the banner frame to tap on, and as the picture of the repeat count,
  // which is one above the count. The first win gives one repeat and picture 2, the eighth gives
  // picture 9.
  for (int frame = 2; frame <= 9; ++frame) {
    play::declareRon(game, play::ronFor(WinTitle::plain));
    play::playOnUntil(game, [&] { return banner.isAt(frame); });
    game.tap(banner.skbtn);
    const RoundTitle& name = banner.moji.mj.kyokudis;
    EXPECT_TRUE(name.kazedis.isAt(2) && name.kyokucount.isAt(4));
    EXPECT_EQ(name.honbacount.currentFrame(), frame);
    EXPECT_EQ(game.tickUntil([&] { return game.view.tumobtn.isOn(); }), 14);
    // Both still stand as the last hand left them.
    EXPECT_TRUE(game.view.SDensyutu.SDrua.isAt("Fpose"));
    EXPECT_TRUE(game.view.SDensyutu.SDteki().isAt("Fpose"));
    play::toDraw(game);
  }
}

}  // namespace
}  // namespace rumika
