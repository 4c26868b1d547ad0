/*
 * Numbers the audio files by channel and starts them through a typed player. Each enum is a
 * separate type, so a player takes only its own cues even where values overlap: 3 is clack,
 * lastDraw and chi.
 */
#pragma once

#include "platform/services/audio.hpp"

namespace rumika {

// The values are the numbers of the files in content/audio.

enum class SoundCue {
  accept = 2,
  clack = 3,
  refill = 4,
  whoosh = 5,
  suspense = 6,
  shutter = 7,
  chime = 8,
  stamp = 9,
  fanfare = 10,
  introRise = 11,
  introStart = 12,
  introEnd = 13,
  decided = 14,
  lastDrawStart = 15,
  caption = 16,
  powerUp = 18,
  versus = 19,
  blow1 = 20,
  blow2 = 21,
  blow3 = 22,
  gong = 26,
  toggle = 27,
  flourish = 28,
  riichi = 29,
  greatWin = 30,
  yakumanWin = 31,
  cutIn = 32,
  gale = 33,
  typing = 34,
  sparkle = 35,
  vanish = 36,
  appear = 37,
  refuse = 38,
};

// The value none is where nowbgmnum starts; play does not filter it and would pass it on as 0.
enum class BgmCue { none = 0, lastDraw = 3, gacha = 4, battle = 11, movie = 12, story = 13, silence = 30 };

enum class VoiceCue {
  pon = 2,
  chi = 3,
  kan = 4,
  riichi = 5,
  movie1 = 6,
  movie2 = 7,
  movie3 = 8,
  movie4 = 9,
  movie5 = 10,
  movie6 = 11,
  movie7 = 12,
  mangan = 13,
  haneman = 14,
  baiman = 15,
  sanbaiman = 16,
  yakuman = 17,
  doubleYakuman = 18,
  tripleYakuman = 19,
  battleStart = 20,
  battleOver = 21,
  yakumanCall = 22,
};

/// Starts the cues of one channel, whatever the sound switches say.
template <typename Cue>
struct CuePlayer {
  // Held by reference, so the audio service must outlive the player.
  Audio& audio;
  AudioChannel channel;

  void play(Cue cue) const { audio.play(channel, static_cast<int>(cue)); }
};

}  // namespace rumika
