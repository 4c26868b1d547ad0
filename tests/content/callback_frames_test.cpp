/*
 * Pins the frames on which the battle, the fighters and the screens around them hand control back,
 * make a sound or wait. Each test gathers such frames from constants, labels, segments and clip
 * lengths into a list of bounds, and moved reports those that lie outside. The expected numbers
 * are written out here rather than derived, so that a retimed animation fails even when its own
 * constants still agree with each other. Anyone who changes a number here has to check the code
 * that waits for that frame as well.
 */
#include <gmock/gmock.h>

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>

#include "battleview/puppets/puppet.hpp"
#include "content/timelines/battleview/advice_window.hpp"
#include "content/timelines/battleview/battle_opening.hpp"
#include "content/timelines/battleview/discards.hpp"
#include "content/timelines/battleview/result_board.hpp"
#include "content/timelines/battleview/round_banner.hpp"
#include "content/timelines/battleview/skill_cutin.hpp"
#include "content/timelines/battleview/win_presentation.hpp"
#include "content/timelines/battleview/yakuman/cutin.hpp"
#include "content/timelines/boards/hand_tray.hpp"
#include "content/timelines/boards/last_draw_endings.hpp"
#include "content/timelines/boards/last_draw_intro.hpp"
#include "content/timelines/boards/last_draw_scene.hpp"
#include "content/timelines/boards/quota_board.hpp"
#include "content/timelines/boards/stage.hpp"
#include "content/timelines/boards/stage_effects.hpp"
#include "content/timelines/boards/win_cutins.hpp"
#include "content/timelines/common/widgets.hpp"
#include "content/timelines/menu/gacha.hpp"
#include "content/timelines/menu/main_menu.hpp"
#include "content/timelines/menu/title.hpp"
#include "content/timelines/puppets/effects.hpp"
#include "content/timelines/puppets/models.hpp"
#include "content/timelines/puppets/segments.hpp"
#include "content/timelines/story/intro.hpp"
#include "content/timelines/story/movie/movie.hpp"
#include "content/timelines/story/story_scene.hpp"

namespace rumika {
namespace {

using namespace timelines;

/// A frame that a look gives and the battle's chain of callbacks counts on, with the frames that it may lie
/// on: a retimed look may move it only within them.
struct Bound {
  // Written to be the start of the message \"... is on 12\".
  std::string name;
  int frame;
  // Both ends belong to the range. When they are equal, the frame may not move at all.
  int earliest;
  int latest;
};

// Puts the same number at both ends, so that a single frame of difference is reported.
Bound fixed(std::string name, int frame, int at) {
  return {std::move(name), frame, at, at};
}

/// The timeline of the child at the end of `path`.
const Timeline& childAt(const Timeline& timeline, std::initializer_list<std::string_view> path) {
  // Walks down one level for each name, so an empty path gives back the timeline itself.
  const Timeline* found = &timeline;
  for (const std::string_view name : path) {
    // Emptied before the search, so that a level without the name ends in the exception below
    // instead of going on with the parent.
    const Timeline* parent = std::exchange(found, nullptr);
    for (const Layer& layer : parent->layers()) {
      // Null for a layer that holds something other than a child.
      const auto* child = std::get_if<Layer::Child>(&layer.content());
      // The loop does not stop at a match, so if two layers of one level carry the same name, the
      // later one is taken.
      if (child != nullptr && child->name == name) found = child->timeline.get();
    }
    // A renamed child fails loudly here, with the part of the path that was not found.
    if (found == nullptr) throw std::invalid_argument("no child " + std::string(name));
  }
  // The result belongs to the timeline that was passed in. Callers that pass a temporary read the
  // length within the same expression, because the reference must not be kept beyond it.
  return *found;
}

/// The names of the frames that have left their bounds, each with where it now lies.
std::vector<std::string> moved(const std::vector<Bound>& bounds) {
  std::vector<std::string> names;
  for (const Bound& bound : bounds) {
    // Gathers all the strays instead of stopping at the first, so one run shows everything that a
    // retiming has moved.
    if (bound.frame >= bound.earliest && bound.frame <= bound.latest) continue;
    names.push_back(bound.name + " is on " + std::to_string(bound.frame));
  }
  return names;
}

TEST(CallbackFrames, ThePresentationsOfABattleKeepTheFramesThatTheBattleWaitsFor) {
  const Timeline banner = roundBanner();
  // Kept in a variable because two of its labels are read below.
  const Timeline win = winPresentation();
  const Timeline opening = battleOpening();
  // Most entries are exact, but five labels have room to move. The opening's may lie from 27, the
  // frame after openingSkippable, to 156, where the tray is set. Both of the win's lie from 30 to
  // 109, after the scoring and no later than the title's landing. The last draw intro's lies from
  // 31 to 190, so that a skip never falls before the title. The waiting frames of the ron and
  // tsumo cut-ins stand directly before their labels: 40 and 41, 49 and 50.
  const std::vector<Bound> bounds{
      fixed("openingSlam", openingSlam, 9),
      fixed("openingSetUp", openingSetUp, 19),
      fixed("openingSkippable", openingSkippable, 26),
      fixed("openingVersus", openingVersus, 45),
      fixed("openingShout", openingShout, 64),
      fixed("openingGong", openingGong, 140),
      fixed("openingTraySet", openingTraySet, 156),
      fixed("openingBannerStarts", openingBannerStarts, 165),
      {"the opening's \"stoppoint\"", opening.frameOf("stoppoint"), openingSkippable + 1, 156},
      fixed("the stamp's first beat", openingStampBeats[0], 2),
      fixed("the stamp's second beat", openingStampBeats[1], 6),
      fixed("the stamp's third beat", openingStampBeats[2], 10),
      fixed("the stamp's fourth beat", openingStampBeats[3], 14),
      fixed("openingStampLength", openingStampLength, 19),

      fixed("roundBannerStance", roundBannerStance, 31),
      fixed("roundBannerRestamp", roundBannerRestamp, 60),
      // A skip may pass the stance, but never the hand's opening.
      {"the round banner's \"stoppoint\"", banner.frameOf("stoppoint"), 3, 115},
      fixed("roundBannerHandOpens", roundBannerHandOpens, 115),

      fixed("winSlam", winSlam, 9),
      fixed("winScored", winScored, 29),
      fixed("winSuspense", winSuspense, 30),
      fixed("winTitleLands", winTitleLands, 109),
      fixed("winTitleCalled", winTitleCalled, 112),
      fixed("winHandShown", winHandShown, 138),
      fixed("winShareable", winShareable, 151),
      fixed("winTileShown", winTileShown, 152),
      fixed("winLength", winLength, 210),
      // The title's cue and voice are for a win that has reached them.
      {"the win's \"skippoint\"", win.frameOf("skippoint"), winScored + 1, winTitleLands},
      {"the win's \"YAKUpoint\"", win.frameOf("YAKUpoint"), winScored + 1, winTitleLands},
      fixed("yakumanCall", yakumanCall, 45),
      fixed("yakumanHandBack", yakumanHandBack, 900),

      fixed("ronImpact", ronImpact, 7),
      fixed("ronSkippable", ronSkippable, 20),
      fixed("ronWaiting", ronWaiting, 40),
      fixed("the ron cut-in's \"stoppoint\"", ronCutin().frameOf("stoppoint"), 41),
      fixed("tsumoFanfare", tsumoFanfare, 4),
      fixed("tsumoWaiting", tsumoWaiting, 49),
      fixed("the tsumo cut-in's \"stoppoint\"", tsumoCutin().frameOf("stoppoint"), 50),
      fixed("the failed last draw's \"stoppoint\"", lastDrawFailure().frameOf("stoppoint"), 83),
      fixed("lastDrawTitleLands", lastDrawTitleLands, 30),
      fixed("lastDrawDoorsShut", lastDrawDoorsShut, 117),
      fixed("the last draw's intro ends", lastDrawIntro().length(), 190),
      {"the last draw intro's \"stoppoint\"", lastDrawIntro().frameOf("stoppoint"), lastDrawTitleLands + 1,
       190},
      fixed("whirlRingSpins", whirlRingSpins, 10),
      fixed("the whirl ends", childAt(lastDrawIntro(), {"whirl"}).length(), 68),
      fixed("candidateShown", candidateShown, 15),
      fixed("candidateWins", candidateWins, 79),
      fixed("a candidate ends", childAt(lastDrawScene(), {"lasttumo3", "pais", "p1"}).length(), 80),

      fixed("riichiStickLands", riichiStickLands, 8),
      fixed("riichiShout", riichiShout, 35),
      fixed("riichiHandsBack", riichiHandsBack, 80),
      fixed("skillCutinSweep", skillCutinSweep, 5),
      fixed("skillCutinHandsBack", skillCutinHandsBack, 105),
      fixed("activationBannerHandsBack", activationBannerHandsBack, 46),
  };
  // An empty list is the pass. A failure prints lines such as \"winSlam is on 10\".
  EXPECT_THAT(moved(bounds), testing::IsEmpty());
}

TEST(CallbackFrames, TheFightersKeepTheFramesThatTheBattleWaitsFor) {
  const puppet::Body& heroine = puppet::rumikaDesign().body;
  const puppet::Segment& heroineAttack = segmentOf(puppet::rumikaAttack(), "kougeki");
  // The blow is counted from the start of the attack's segment, while the bound is a frame of the
  // whole body, hence the sum.
  const int heroineBlow = heroineAttack.first + puppet::rumikaFirstBlow;
  // The qualifier is needed: the variable is already in scope in its own initialiser and would
  // otherwise hide the function.
  const Timeline heroineModel = timelines::heroineModel();
  // Not const, because the loop below adds the opponents. The heroine's segments share one run of
  // frames, so they depend on each other: her stance ends on 112 and her power-up begins on 113,
  // which means that lengthening the stance by one frame shifts the power-up too. rumikaGloom, on
  // 492, has to stay inside the penalty that runs from 462 to 540.
  std::vector<Bound> bounds{
      fixed("the heroine's stance ends", segmentOf(heroine, "kamae").last, 112),
      fixed("the heroine's power-up begins", segmentOf(heroine, "pup").first, 113),
      fixed("the heroine's power-up ends", segmentOf(heroine, "pup").last, 147),
      fixed("the heroine's penalty begins", segmentOf(heroine, "gennari").first, 462),
      fixed("rumikaGloom", puppet::rumikaGloom, 492),
      fixed("rumikaVsignUp", puppet::rumikaVsignUp, 286),
      fixed("the heroine's penalty ends", segmentOf(heroine, "gennari").last, 540),
      fixed("the heroine's first blow", heroineBlow, 11),
      fixed("the heroine's attack ends", heroineAttack.last, 40),
      fixed("blowGap, between the blows of every attack", puppet::blowGap, 2),
      fixed("the ready caption ends", childAt(heroineModel, {"readyCaption"}).length(), 60),
      fixed("the attack caption ends", childAt(heroineModel, {"attackCaption"}).length(), 80),
      fixed("stalemateCaptionHeard", puppet::stalemateCaptionHeard, 11),
      fixed("stalemateGone", puppet::stalemateGone, 50),
      fixed("chimeWidest", puppet::chimeWidest, 5),
      fixed("the chime ends", puppet::chime().length(), 16),
      fixed("shrinkCaptionHeard", puppet::shrinkCaptionHeard, 36),
      fixed("the shrinking caption ends", puppet::shrinkCaption().length(), 60),
      fixed("the third opponent's fade-in ends", segmentOf(puppet::syumaiDesign().body, "fadein").last, 330),
      fixed("the storm lord is heard to vanish",
            segmentOf(puppet::ramowDesign().body, "fadeout").first + puppet::ramowRisingTick, 252),
  };
  // Counts from 1 up to and including ramow, so the opponents' numbers must run without gaps and
  // ramow's must be the highest for the loop to reach them all.
  for (int opponent = 1; opponent <= numberOf(OpponentId::ramow); ++opponent) {
    // Says whose frame has moved, since all opponents are held to the same three numbers.
    const std::string who = "opponent " + std::to_string(opponent) + "'s ";
    const puppet::Segment& attack = segmentOf(puppet::opponentDesign(opponent).body, "kougeki");
    // Wherever an opponent's attack segment begins, the first blow must come out on frame 180 and
    // the end on 205, 25 frames later. A body with a longer stance has to make up for it before
    // the blow.
    bounds.push_back(fixed(who + "first blow", attack.first + puppet::firstBlow, 180));
    bounds.push_back(fixed(who + "attack ends", attack.last, 205));
    bounds.push_back(fixed(who + "not-ready caption ends",
                           childAt(opponentModel(opponent), {"notenCaption"}).length(), 60));
  }
  EXPECT_THAT(moved(bounds), testing::IsEmpty());
}

TEST(CallbackFrames, TheBoardsAndScreensAroundTheBattleKeepTheFramesThatTheirCallbacksNeed) {
  const Timeline advice = adviceWindow();
  const Timeline holder = stageHolder();
  const Timeline tray = handTray();
  // Named apart from title(), which a variable called title would hide.
  const Timeline titleScreen = title();
  const Timeline gacha = gachaScreen();
  // Nothing here has room to move. Some pairs matter for their distance: a tile flies from 3 to
  // 14, the 11 ticks for each tile that the stage's tests count on, and the quota window is open
  // on 13, directly before its label on 14. The last stamp of the title is worked out from the
  // first, the number of stamps and their interval, so changing any of the three must still give
  // 37. The kan and chi choosers are neighbouring frames, 80 and 81, so a frame inserted before
  // them moves both.
  const std::vector<Bound> bounds{
      fixed("the flight's \"rego\"", tileFlight().frameOf("rego"), 3),
      fixed("flightStart", flightStart, 3),
      fixed("flightEnd", flightEnd, 14),
      fixed("the tile change's \"stoppoint\"", tileChange().frameOf("stoppoint"), 66),
      fixed("the refill's pass ends", childAt(holder, {"pais", "fallact"}).length(), 20),
      fixed("holderDrawnBack", holderDrawnBack, 10),
      fixed("holderReturned", holderReturned, 24),
      fixed("holderAside", holderAside, 31),
      fixed("handTraySet", handTraySet, 9),
      fixed("handTrayIn", handTrayIn, 15),
      fixed("the hand tray ends", tray.length(), 22),
      fixed("discardLanded", discardLanded, 19),
      fixed("discardSettled", discardSettled, 24),
      fixed("the discards' \"none\"", discardPanel().frameOf("none"), 25),
      fixed("quotaWindowOpen", quotaWindowOpen, 13),
      fixed("the quota window's \"p2\"", quotaWindow().frameOf("p2"), 14),
      fixed("adviceTipWritten", adviceTipWritten, 50),
      fixed("adviceTipShown", adviceTipShown, 57),
      fixed("adviceTipClosed", adviceTipClosed, 62),
      fixed("adviceTipHeldBack", adviceTipHeldBack, 5),
      fixed("the kan chooser", advice.frameOf("kannattention"), 80),
      fixed("the chi chooser", advice.frameOf("chieattention"), 81),
      fixed("resultCall", resultCall, 10),
      fixed("resultVerdict", resultVerdict, 100),
      fixed("resultStageCleared", resultStageCleared, 165),
      fixed("resultLines", resultLines, 186),
      fixed("resultGains", resultGains, 196),
      fixed("shareTaken", shareTaken, 5),

      fixed("the first stamp of the title", titleFirstStamp, 4),
      fixed("the last stamp of the title", titleFirstStamp + (titleStamps - 1) * titleStampInterval, 37),
      fixed("titleChime", titleChime, 52),
      fixed("titleWaiting", titleWaiting, 81),
      fixed("titleLeaving", titleLeaving, 82),
      fixed("the title ends", titleScreen.length(), 102),
      fixed("backBegins", backBegins, 100),
      fixed("backEnds", backEnds, 120),
      fixed("gachaArrived", gachaArrived, 9),
      fixed("gachaCracks", gachaCracks, 12),
      fixed("gachaPrizeShows", gachaPrizeShows, 19),
      fixed("gachaOpened", gachaOpened, 35),
      fixed("paperFanLands", paperFanLands, 13),
      fixed("the paper fan ends", childAt(storyScene(1), {"hit"}).length(), 20),
      fixed("introGale", introGale, 177),
      fixed("the intro's \"stoppoint\"", intro().frameOf("stoppoint"), 275),
      fixed("movieDoorsOpen", movieDoorsOpen, 8),
      fixed("movieDelivery", movieDelivery, 63),
      fixed("movieGaleStrikes", movieGaleStrikes, 153),
      fixed("movieLaugh", movieLaugh, 181),
      fixed("movieShout", movieShout, 397),
      fixed("movieMusic", movieMusic, 416),
      fixed("movieUphill", movieUphill, 440),
      fixed("movieWinningTile", movieWinningTile, 861),
      fixed("movieDisbelief", movieDisbelief, 893),
      fixed("movieServed", movieServed, 941),
      fixed("movieTitle", movieTitle, 1052),
      fixed("movieLength", movieLength, 1150),
  };
  EXPECT_THAT(moved(bounds), testing::IsEmpty());
}

}  // namespace
}  // namespace rumika
