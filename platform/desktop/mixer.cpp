#include "platform/desktop/mixer.hpp"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace rumika {
namespace {

/// Each effect has the track of its cue's number, so it overlaps others and starts itself anew. Voices share
/// the track that no cue has.
constexpr int tracks = 100;
constexpr int voiceTrack = 0;
constexpr int forEver = -1;

/// The files that the game was built with, listed by cmake/Desktop.cmake.
constexpr const char* soundFiles[] = {
#include "sound_files.inc"
};

/// Where there is no sound card, the system's libraries say so at length on standard error.
bool openDeviceQuietly() {
  const int errors = dup(STDERR_FILENO);
  const int nowhere = open("/dev/null", O_WRONLY);
  dup2(nowhere, STDERR_FILENO);
  close(nowhere);
  const bool opened = Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
  dup2(errors, STDERR_FILENO);
  close(errors);
  return opened;
}

template <typename Sound>
Sound* intact(Sound* loaded, const std::filesystem::path& file) {
  if (loaded == nullptr) throw std::runtime_error("a sound file is damaged: " + file.string());
  return loaded;
}

}  // namespace

Mixer::Mixer(const std::filesystem::path& folder) {
  for (const char* name : soundFiles) {
    const std::filesystem::path file = folder / name;
    if (!exists(file)) throw std::runtime_error("a sound file is missing: " + file.string());
    cues_[{file.parent_path().filename(), std::atoi(file.filename().c_str())}].file = file;
  }
  // NOLINTNEXTLINE(*-prefer-member-initializer): a refusal above must leave no device open.
  open_ = openDeviceQuietly();
  if (open_) Mix_AllocateChannels(tracks);
}

Mixer::~Mixer() {
  music_.reset();
  cues_.clear();
  if (open_) Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::play(AudioChannel channel, int cue) {
  const std::string folder = folderOf(channel);
  const auto found = cues_.find({folder, cue});
  if (found == cues_.end()) {
    throw std::runtime_error("a sound file is missing: cue " + std::to_string(cue) + " of audio/" + folder);
  }
  if (!open_) return;
  auto& [file, samples] = found->second;

  if (channel == AudioChannel::music) {
    music_.reset(intact(Mix_LoadMUS(file.c_str()), file));
    Mix_PlayMusic(music_.get(), forEver);
    return;
  }
  if (!samples) samples.reset(intact(Mix_LoadWAV(file.c_str()), file));
  Mix_PlayChannel(channel == AudioChannel::voice ? voiceTrack : cue, samples.get(), 0);
}

void Mixer::stopMusic() {
  music_.reset();
}

}  // namespace rumika
