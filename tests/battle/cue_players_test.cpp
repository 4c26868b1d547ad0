/*
 * Checks the root's cue functions by what reaches the speaker: music is remembered by piece, and
 * voice and sound each obey their own switch.
 */
#include <gmock/gmock.h>

#include "tools/play/table.hpp"

namespace rumika {
namespace {

TEST(CuePlayers, MusicAskedForWhileOffIsRememberedAndNotPlayed) {
  Table game;
  GameRoot& root = game.root;
  const int& music = game.platform.speaker.music;

  root.bgmplayerfunction(BgmCue::story);
  root.bgmonoffflug = false;
  root.bgmplayerfunction(BgmCue::story);
  EXPECT_EQ(music, 13) << "a repeat leaves the piece playing";

  // Battle music is asked for while music is off, so it is remembered as current. Asking again
  // after switching on counts as a repeat and starts nothing; only silence in between lets it
  // start.
  root.bgmplayerfunction(BgmCue::battle);
  root.bgmonoffflug = true;
  root.bgmplayerfunction(BgmCue::battle);
  EXPECT_EQ(music, 0);

  root.bgmplayerfunction(BgmCue::silence);
  root.bgmplayerfunction(BgmCue::battle);
  EXPECT_EQ(music, 11);
}

TEST(CuePlayers, EachSwitchSilencesItsOwnChannel) {
  Table game;
  game.root.voiceonoffflug = false;
  game.root.voiceplayerfunction(VoiceCue::pon);
  game.root.soundplayerfunction(SoundCue::clack);
  game.root.soundplayerfunction(SoundCue::clack);
  game.root.soundonoffflug = false;
  game.root.soundplayerfunction(SoundCue::clack);

  // Of three clacks the two before the switch are heard, and turning off the voice did not touch
  // them.
  EXPECT_EQ(game.timesHeard(SoundCue::clack), 2);
  EXPECT_THAT(game.platform.speaker.voices, testing::IsEmpty());
}

}  // namespace
}  // namespace rumika
