#include "platform/desktop/mixer.hpp"

#include <SDL.h>

#include <cstdlib>
#include <stdexcept>

namespace rumika {
namespace {

/// Each effect has the track of its cue's number, so it overlaps others and starts itself anew. Voices share
/// the track that no cue has.
constexpr int tracks = 100;
constexpr int voiceTrack = 0;
constexpr int forEver = -1;

}  // namespace

Mixer::Mixer(const std::filesystem::path& folder) {
  for (const AudioChannel channel : {AudioChannel::sound, AudioChannel::music, AudioChannel::voice}) {
    const std::filesystem::path cues = folder / folderOf(channel);
    if (!is_directory(cues)) throw std::runtime_error("a sound folder is missing: " + cues.string());
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(cues)) {
      if (file.extension() == ".ogg") cues_[{channel, std::atoi(file.filename().c_str())}].file = file;
    }
  }
  open_ = Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
  if (open_) Mix_AllocateChannels(tracks);
}

Mixer::~Mixer() {
  music_.reset();
  cues_.clear();
  if (open_) Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::play(AudioChannel channel, int cue) {
  const auto found = cues_.find({channel, cue});
  if (!open_ || found == cues_.end()) return;
  auto& [file, samples] = found->second;

  if (channel == AudioChannel::music) {
    music_.reset(Mix_LoadMUS(file.c_str()));
    Mix_PlayMusic(music_.get(), forEver);
    return;
  }
  if (!samples) samples.reset(Mix_LoadWAV(file.c_str()));
  Mix_PlayChannel(channel == AudioChannel::voice ? voiceTrack : cue, samples.get(), 0);
}

void Mixer::stopMusic() {
  music_.reset();
}

}  // namespace rumika
