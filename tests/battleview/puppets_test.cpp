/*
 * Plays battles and story scenes through the step helpers and checks when the models change pose,
 * sound, strike and speak, and what they draw. Stopwatch does most of the timing: it plays on to a
 * pose, takes the conditions to watch, and then counts ticks until the pose gives way. Many
 * expected ticks are computed from the puppets' own segments and constants, so a retimed design
 * moves the expectations with it. Tests that chain several watches rely on each run stopping on
 * the tick when the next pose takes over.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "content/timelines/puppets/effects.hpp"
#include "content/timelines/puppets/segments.hpp"
#include "tools/play/battle_steps.hpp"
#include "tools/play/story_steps.hpp"
#include "tools/play/win_steps.hpp"

namespace rumika {
namespace {

using namespace play;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;
using testing::Pair;

/// The ticks from the first frame of a segment to its last.
int span(const puppet::Body& body, puppet::Label segment) {
  // A segment on frames 10 to 25 would give 15, not 16, since the body already stands on its first
  // frame when counting starts.
  return segmentOf(body, segment).last - segmentOf(body, segment).first;
}

const puppet::Body& heroineBody = puppet::rumikaDesign().body;

// The opponents whose attack is timed below; the training dummy bokujin is not among them.
constexpr OpponentId attackers[] = {OpponentId::yumcha, OpponentId::saru, OpponentId::syumai,
                                    OpponentId::ramow};

/// Waits for a pose, and then notes on which tick after it each thing first happens.
class Stopwatch {
 public:
  // Keeps references to the game and the model and a view of the pose's name, so all three must
  // outlive the watch.
  Stopwatch(Table& game, Clip& model, std::string_view pose) : game_(game), model_(model), pose_(pose) {
    playOnUntil(
        game, [&] { return model.isAt(pose); }, Luck::miss);
  }

  Stopwatch& note(std::string name, std::function<bool()> happened) {
    // A name that is already taken keeps its first condition, so names must differ, and "end" is
    // reserved for run.
    awaited_.emplace(std::move(name), std::move(happened));
    return *this;
  }

  Stopwatch& noteSound(std::string name, SoundCue cue) {
    // The count is read when the note is made, so sounds heard earlier in the battle do not count.
    return note(std::move(name),
                [this, cue, before = game_.timesHeard(cue)] { return game_.timesHeard(cue) > before; });
  }

  Stopwatch& noteChange(std::string name, const int& value) {
    // Watches the caller's variable itself but remembers its present value, so a value that a test
    // sets up must be set before this call. A change in either direction counts.
    return note(std::move(name), [&value, before = value] { return value != before; });
  }

  Stopwatch& noteBlows() {
    return noteSound("blow 1", SoundCue::blow1)
        .noteSound("blow 2", SoundCue::blow2)
        .noteSound("blow 3", SoundCue::blow3);
  }

  /// Runs until another pose takes over, which is noted as "end".
  std::map<std::string, int> run() {
    note("end", [this] { return !model_.isAt(pose_); });
    std::map<std::string, int> times;
    // Gives up after 199 ticks. The result then lacks "end", so a pose that never gives way fails
    // the comparison instead of hanging the test.
    for (int tick = 1; tick < 200 && !times.contains("end"); ++tick) {
      game_.tick();
      for (const auto& [name, happened] : awaited_) {
        // The first tick is kept, because emplace ignores a name already present. On the tick that
        // ends the pose the other conditions are asked too, so something that happens on that very
        // tick is still noted. The map sorts by name, which is why the expected pairs are in
        // alphabetical order.
        if (happened()) times.emplace(name, tick);
      }
    }
    return times;
  }

 private:
  Table& game_;
  Clip& model_;
  std::string_view pose_;
  std::map<std::string, std::function<bool()>> awaited_;
};

SD_rua& heroine(BattleTable& game) {
  return game.view.SDensyutu.SDrua;
}

OpponentModel& opponent(BattleTable& game) {
  return game.view.SDensyutu.SDteki();
}

/// Completes a hand that waits on 5s, after which the opponent discards `discard`.
void becomeReady(BattleTable& game, std::string_view discard) {
  // The twelve tiles make four finished sets, and the 5s picked next is half of a pair, so another
  // 5s completes the hand. Discarding "5s" therefore offers the win, and "1z" does not.
  rig(game, {.hand = "234m567m234p678p"});
  pickAgainst(game, "5s", discard);
}

/// How high above the middle of her shadow the middle of each of the heroine's pictures of `part` lies.
std::vector<float> heightsOf(BattleTable& game, std::string_view part) {
  DrawList quads;
  drawTree(heroine(game), quads);
  const auto middles = [&](std::string_view name) {
    // The picture's name must exist, as the pointer is used unchecked.
    const Sprite& sprite = atlas::findPicture("rumika/parts/" + std::string(name))->sprite;
    std::vector<float> found;
    for (const Quad& quad : quads) {
      const Point source = quad.corners[0].source;
      // A quad counts as this picture when its page and the source point of its first corner match
      // the sprite's.
      if (quad.page != sprite.page || source.x != sprite.source.x || source.y != sprite.source.y) continue;
      // Corners 0 and 2 lie opposite each other, so halfway between them is the middle even of a
      // turned picture.
      found.push_back((quad.corners[0].position.y + quad.corners[2].position.y) / 2);
    }
    return found;
  };
  const float ground = middles("shadow").at(0);
  std::vector<float> heights;
  // Screen positions grow downwards: with the shadow at 300, a shoe at 280 is 20 high.
  for (const float middle : middles(part)) heights.push_back(ground - middle);
  return heights;
}

TEST(Puppets, TheBeatenHeroineSitsOnTheGroundOnBothLegs) {
  auto game = waitingToDraw();
  // Measured before the defeat, as the scale for her seated pose.
  const std::vector<float> standing = heightsOf(game, "shoe");
  ASSERT_EQ(standing.size(), 2);
  endBattle(game, BattleOutcome::lost);
  game.tickUntil([&] { return heroine(game).SDrua.frontparts.isAt("make"); });
  // Just down, leaning back, and rocking forward in her loop.
  for (const int ticks : {1, 30, 35}) {
    // The waits add up, so she is examined 1, 31 and 66 ticks after the overlay appears.
    game.tick(ticks);
    // Her feet strips show nothing in this pose; the overlay of her defeat draws her legs.
    EXPECT_TRUE(heroine(game).SDrua.Lfoot.shows("none"));
    EXPECT_EQ(heightsOf(game, "thigh").size(), 2);
    const std::vector<float> seated = heightsOf(game, "shoe");
    ASSERT_EQ(seated.size(), 2);
    // As she rocks, her shoes stay on the ground: never lower than as she stands, and never a shoe's length
    // higher, where they would hang from her hips.
    EXPECT_THAT(seated, Each(AllOf(Ge(standing[0]), Le(standing[0] + 20))));
  }
}

TEST(Puppets, EveryPickPowersTheHeroineUpAfresh) {
  auto game = waitingToDraw({.hand = "19m", .quotas = {3, 4, 4}});
  for (int picks = 1; picks <= 2; ++picks) {
    pick(game);
    Stopwatch watch(game, heroine(game), "kibari");
    EXPECT_EQ(game.timesHeard(SoundCue::powerUp), picks);

    // The pose must last the whole "pup" segment on the second pick as well; if the body went on
    // from where the first had left it, the end would come early.
    EXPECT_THAT(watch.run(), ElementsAre(Pair("end", span(heroineBody, "pup"))));
    toDraw(game);
  }
}

TEST(Puppets, AWinIsAnnouncedAndStruckOnItsFrames) {
  auto game = waitingToDraw();
  // With a single point left, the first blow is enough to end the battle.
  game.root.tekiHP = 1;
  becomeReady(game, "5s");

  playOnUntil(game, [&] { return heroine(game).isAt("tempai"); });
  EXPECT_EQ(game.tickUntil([&] { return game.root.ronactdis.isPlaying(); }),
            heroine(game).readyCaption.lastFrame() - 1);
  EXPECT_THAT(Stopwatch(game, heroine(game), "kougeki1").noteSound("caption", SoundCue::caption).run(),
              ElementsAre(Pair("caption", 1), Pair("end", heroine(game).attackCaption.lastFrame() - 1)));
  constexpr int blow = puppet::rumikaFirstBlow;
  // The previous watch stopped as "kougeki1" gave way, so this one starts on the attack's first
  // tick. Damage and recoil must fall on the first of the three blows, not the last.
  EXPECT_THAT(Stopwatch(game, heroine(game), "kougeki2")
                  .noteBlows()
                  .noteChange("damage", game.root.tekiHP)
                  .note("reels", [&] { return opponent(game).isAt("kurau"); })
                  .run(),
              ElementsAre(Pair("blow 1", blow), Pair("blow 2", blow + puppet::blowGap),
                          Pair("blow 3", blow + 2 * puppet::blowGap), Pair("damage", blow),
                          Pair("end", span(puppet::rumikaAttack(), "kougeki")), Pair("reels", blow)));

  // The attack's own last frame sent "Fpose" and then the victory, which must stand and go on moving.
  EXPECT_TRUE(heroine(game).isAt("Vsign"));
  EXPECT_TRUE(opponent(game).isAt("naki"));
  // Her table gives the arms their victory look only on body frame 286, so the arm is checked long
  // after the pose began.
  game.tick(400);
  EXPECT_TRUE(heroine(game).SDrua.isPlaying());
  EXPECT_TRUE(heroine(game).SDrua.Larm.shows("Vsign"));
}

/// What a pose without a body segment must leave as it was.
std::vector<int> stanceOf(const SD_rua& model) {
  const RuaBodyAnime& body = model.SDrua;
  return {body.currentFrame(),
          body.isPlaying(),
          body.drawing.currentFrame(),
          body.mayu.currentFrame(),
          body.frontparts.currentFrame(),
          body.Larm.currentFrame(),
          body.Rarm.currentFrame(),
          body.Lfoot.currentFrame(),
          body.Rfoot.currentFrame()};
}

TEST(Puppets, TheReadyStanceHoldsThroughTheAnnouncementOfABlowOrAStalemate) {
  for (const auto& [pose, discard, luck] :
       {std::tuple{"kougeki1", "5s", Luck::hit}, {"koutyaku", "1z", Luck::miss}}) {
    SCOPED_TRACE(pose);
    auto game = waitingToDraw();
    becomeReady(game, discard);
    std::vector<int> before;
    playOnUntil(
        game,
        [&] {
          // Returns before the stance is read again, so "before" keeps the stance from the last
          // check ahead of the pose.
          if (heroine(game).isAt(pose)) return true;
          before = stanceOf(heroine(game));
          return false;
        },
        luck);
    EXPECT_TRUE(heroine(game).SDrua.isAt("lp2"));
    EXPECT_EQ(stanceOf(heroine(game)), before);
  }
}

TEST(Puppets, EachOpponentPunishesAHandThatIsNotReady) {
  for (const OpponentId id : attackers) {
    SCOPED_TRACE(numberOf(id));
    auto game = waitingToDraw({.hand = "147m258p369s123z", .opponent = id, .level = 50});
    pick(game, "5m");

    EXPECT_THAT(Stopwatch(game, opponent(game), "noten").noteSound("caption", SoundCue::caption).run(),
                ElementsAre(Pair("caption", 1), Pair("end", opponent(game).notenCaption.lastFrame() - 1)));
    // The damage, the flash and the heroine's recoil are all expected on this same tick.
    constexpr int blow = puppet::firstBlow;
    EXPECT_THAT(
        Stopwatch(game, opponent(game), "kougeki")
            .noteBlows()
            .noteChange("damage", game.root.ruaHP)
            .note("flash", [&] { return heroine(game).attackeff.isPlaying(); })
            .note("idle", [&] { return heroine(game).isAt("kurau") && heroine(game).SDrua.isAt("ud"); })
            .run(),
        ElementsAre(Pair("blow 1", blow), Pair("blow 2", blow + puppet::blowGap),
                    Pair("blow 3", blow + 2 * puppet::blowGap), Pair("damage", blow),
                    Pair("end", span(puppet::opponentDesign(numberOf(id)).body, "kougeki")),
                    Pair("flash", blow), Pair("idle", blow)));
  }
}

TEST(Puppets, AGuardedBlowRaisesTheShieldAndStillEndsTheHand) {
  auto game = waitingToDraw({.hand = "147m258p369s123z"});
  // The guard has to be in force before the pick, which is what brings on the opponent's attack.
  useSpecialMove(game, PlayerSkillKind::fullGuard);
  pick(game, "5m");

  Stopwatch watch(game, heroine(game), "guard");
  EXPECT_TRUE(heroine(game).SDrua.isAt("ud"));
  EXPECT_TRUE(heroine(game).SDrua.frontparts.isAt("guard"));
  EXPECT_FALSE(heroine(game).attackeff.isVisible());
  const DigitDisplay& damage = game.view.SDensyutu.ruadamagedis.ruadamagecountdis;
  EXPECT_TRUE(damage.isVisible());
  EXPECT_EQ(damage.shown(), 0);
  // She raises the guard on the first blow, so what is left of the attack is its whole span less
  // the ticks before that blow.
  EXPECT_THAT(watch.run(),
              ElementsAre(Pair("end", span(puppet::yumchaDesign().body, "kougeki") - puppet::firstBlow)));
  EXPECT_TRUE(heroine(game).SDrua.frontparts.isAt("none"));
  EXPECT_EQ(game.root.ruaHP, game.root.ruamaxHP);
}

TEST(Puppets, AFailedLastDrawEndsInAStalemateAndANewStance) {
  auto game = waitingToDraw();
  becomeReady(game, "1z");
  // Both frames of the effect become ticks by the same offset of 2, so the time from the gust to
  // the end is exactly the distance between the two constants.
  EXPECT_THAT(
      Stopwatch(game, heroine(game), "koutyaku").noteSound("gust", SoundCue::flourish).run(),
      ElementsAre(Pair("end", puppet::stalemateGone - 2), Pair("gust", puppet::stalemateCaptionHeard - 2)));
  EXPECT_THAT(Stopwatch(game, heroine(game), "Bstart").run(),
              ElementsAre(Pair("end", span(heroineBody, "kamae"))));
  EXPECT_TRUE(opponent(game).isAt("Fpose"));
  EXPECT_FALSE(heroine(game).koutyakueff.isPlaying());
}

TEST(Puppets, ThePenaltyEmptiesTheGaugeAndDealsNoDamage) {
  auto game = waitingToDraw({.hand = "123m567m234p789p"});
  pickAgainst(game, "9s", "9s");
  Stopwatch watch(game, heroine(game), "chombo");
  // Set once the penalty pose stands and before the gauge is noted, so the watch starts from 50
  // and has a drop to see.
  game.root.ruaSKILLP = 50;
  // Damage is noted in order to be missing: any change of the opponent's health would add a third
  // pair and fail the match.
  EXPECT_THAT(watch.noteChange("gauge", game.root.ruaSKILLP).noteChange("damage", game.root.tekiHP).run(),
              ElementsAre(Pair("end", span(heroineBody, "gennari")),
                          Pair("gauge", puppet::rumikaGloom - segmentOf(heroineBody, "gennari").first)));
  EXPECT_EQ(game.root.ruaSKILLP, 0);
}

TEST(Puppets, TheCookSettlesAfterEdgingInUnlessTheStoryHasMovedOn) {
  for (const bool hurried : {false, true}) {
    Table game(storyCleared());
    StoryScene& scene = openScene(game, 9);
    game.tapWhenReady(scene.NEXTbtn);
    ASSERT_TRUE(scene.SDteki.isAt("fadein"));
    // Stops one tick short of the segment's end, so the single tick below is the one that settles
    // him or, if the story has moved on, must do nothing.
    game.tick(span(puppet::syumaiDesign().body, "fadein") - 1);
    if (hurried) scene.SDteki.stopAt("skaiwa");
    EXPECT_EQ(game.timesHeard(SoundCue::appear), 0);
    game.tick();
    EXPECT_EQ(game.timesHeard(SoundCue::appear), hurried ? 0 : 1);
    EXPECT_EQ(scene.SDteki.isAt("normal"), !hurried);
  }
}

TEST(Puppets, EveryMouthMovesWhileALineIsTypedAndThenRestsOnItsOwnFrame) {
  Table game(storyCleared());
  StoryScene& scene = openScene(game, 1);
  const TextWaitAnime& hers = scene.SDrua.SDrua.kuchi;
  const TextWaitAnime& his = scene.SDteki.body.kuchi;
  const std::pair<const TextWaitAnime&, int> rests[] = {{hers, puppet::rumikaDesign().rig.mouthRest},
                                                        {his, puppet::yumchaDesign().rig.mouthRest}};
  int listenerTalked = 0;
  for (int line = 0; line < 6; ++line) {
    game.tapWhenReady(scene.NEXTbtn);
    game.tick(2 * puppet::syllableFrames);
    // If the line were already typed out, the mouths would be at rest and the next check would
    // mean nothing.
    ASSERT_FALSE(game.root.textwaitflag);
    const bool herLine = game.root.textcolor1 == numberOf(texts::Speaker::heroine);
    EXPECT_TRUE((herLine ? hers : his).isPlaying()) << line;
    // The listener need not move on each line, so this is counted and must be above zero only
    // after all six.
    listenerTalked += (herLine ? his : hers).isPlaying();

    game.tickUntil([&] { return game.root.textwaitflag; });
    game.tick(puppet::syllableFrames);
    for (const auto& [mouth, rest] : rests) {
      EXPECT_FALSE(mouth.isPlaying()) << line;
      // Reduces the frame to its place within a syllable, counted from 1. Were a syllable 8 frames
      // long, frame 16 would give 8 and frame 17 would give 1.
      EXPECT_EQ((mouth.currentFrame() - 1) % puppet::syllableFrames + 1, rest) << line;
    }
  }
  EXPECT_GT(listenerTalked, 0);
}

TEST(Puppets, AnOpponentWhoHasSatDownToCryStillMouthsTheLine) {
  Table game(storyCleared());
  StoryScene& scene = openScene(game, 12);
  const auto talking = [&] {
    // A mouth must be visible as well as playing, so one that runs on a hidden picture does not
    // count as talking.
    return std::any_of(scene.SDteki.mouths.begin(), scene.SDteki.mouths.end(),
                       [](const Clip& mouth) { return mouth.isVisible() && mouth.isPlaying(); });
  };
  game.tapWhenReady(scene.NEXTbtn);
  game.tick(2 * puppet::syllableFrames);
  EXPECT_TRUE(talking());
  game.tickUntil([&] { return game.root.textwaitflag; });
  game.tick(puppet::syllableFrames);
  EXPECT_FALSE(talking());
}

TEST(Puppets, AnArmSwingsOnFromWhereTheLastPoseLeftIt) {
  auto game = waitingToDraw();
  SD_rua& heroine = game.view.SDensyutu.SDrua;
  const auto forearm = [&] {
    DrawList arm;
    drawTree(heroine.SDrua.Rarm, arm);
    // Follows the far corner of the last piece drawn for the arm, which needs the arm to draw at
    // least one.
    return arm.back().corners[2].position;
  };
  const auto distanceFrom = [&](Point place) {
    return std::hypot(forearm().x - place.x, forearm().y - place.y);
  };
  // In her table the right arm goes from "sashi" to "pa", to "kibari" and back to "pa", so each
  // pose after the first must move it. Straight after posing it may be at most a little away from
  // its old place, and after the swing it must be clearly elsewhere.
  for (const char* pose : {"ikari2", "jito3", "kibari", "normal"}) {
    const Point before = forearm();
    heroine.stopAt(pose);
    EXPECT_LT(distanceFrom(before), 6) << pose;
    game.tick(puppet::limbSwingFrames);
    EXPECT_GT(distanceFrom(before), 12) << pose;
  }
}

TEST(Puppets, TheStormLordVanishesWithHisSound) {
  auto game = waitingToDraw({.opponent = OpponentId::ramow, .level = 50});
  opponent(game).stopAt("fadeout");
  EXPECT_EQ(game.tickUntil([&] { return game.timesHeard(SoundCue::vanish) > 0; }), puppet::ramowRisingTick);
  // Gives the rest of the pose time to play out after the sound, before the drawing is expected to
  // be empty.
  game.tick(60);
  DrawList picture;
  drawTree(opponent(game), picture);
  EXPECT_TRUE(picture.empty());
}

}  // namespace
}  // namespace rumika
