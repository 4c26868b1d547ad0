#pragma once

#include <SDL_mixer.h>

#include <filesystem>
#include <map>
#include <string>

#include "platform/owned.hpp"
#include "platform/services/audio.hpp"

namespace rumika {

/// Plays the files `{sound,music,voice}/NN-name.ogg` of a folder, NN being the cue. It is silent when there
/// is no sound device, and throws when a file is missing or damaged.
class Mixer final : public Audio {
 public:
  explicit Mixer(const std::filesystem::path& folder);
  ~Mixer() override;
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  /// A desktop's sound server mixes every program already.
  void mixWithOtherApps() override {}
  void play(AudioChannel channel, int cue) override;
  void stopMusic() override;

 private:
  struct Cue {
    std::filesystem::path file;
    /// An effect or a voice, decoded when it is first played.
    Owned<Mix_Chunk, Mix_FreeChunk> samples;
  };

  /// By folder and number.
  std::map<std::pair<std::string, int>, Cue> cues_;
  Owned<Mix_Music, Mix_FreeMusic> music_;
  bool open_ = false;
};

}  // namespace rumika
