#pragma once

namespace rumika {

enum class AudioChannel { sound, music, voice };

/// Where in content/audio a channel's cues lie, each as `NN-name.ogg`.
constexpr const char* folderOf(AudioChannel channel) {
  constexpr const char* folders[] = {"sound", "music", "voice"};
  return folders[static_cast<int>(channel)];
}

class Audio {
 public:
  virtual ~Audio() = default;

  /// Lets other apps' audio go on beneath the game's.
  virtual void mixWithOtherApps() = 0;

  /// Starts a cue from its beginning. Sounds overlap, a voice cuts the voice before it, and music loops
  /// until it is stopped.
  virtual void play(AudioChannel channel, int cue) = 0;
  virtual void stopMusic() = 0;
};

}  // namespace rumika
