/*
 * Compares the recordings in each channel's folder with the enumerators of its cues, number by
 * number and name by name, so a missing file, a spare one and a misnamed one all show up as a
 * difference between two maps.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/cues.hpp"
#include "tests/support/enumerators.hpp"

namespace rumika {
namespace {

/// The recordings of a channel, by their numbers and as enumerators are spelt: 03-last-draw.ogg is
/// "lastDraw".
std::map<int, std::string> recordings(AudioChannel channel) {
  std::map<int, std::string> names;
  const std::filesystem::path folder = std::filesystem::path(AUDIO_FOLDER) / folderOf(channel);
  for (const std::filesystem::path& file : std::filesystem::directory_iterator(folder)) {
    // An empty file counts as missing.
    if (file.extension() != ".ogg" || file_size(file) == 0) continue;
    const std::string stem = file.stem();
    std::string& name = names[std::stoi(stem)];
    // The name starts after two digits and a hyphen. A hyphen further on is dropped and the letter
    // behind it raised, so \"last-draw\" becomes \"lastDraw\".
    for (std::size_t index = 3; index < stem.size(); ++index) {
      name += stem[index] == '-' ? static_cast<char>(std::toupper(stem[++index])) : stem[index];
    }
  }
  return names;
}

TEST(Audio, EveryCueHasItsRecordingAndEveryRecordingItsCue) {
  EXPECT_EQ(recordings(AudioChannel::sound), enumerators<SoundCue>());
  EXPECT_EQ(recordings(AudioChannel::voice), enumerators<VoiceCue>());

  std::map<int, std::string> music = enumerators<BgmCue>();
  // These two play nothing and so have no recording.
  for (const BgmCue mute : {BgmCue::none, BgmCue::silence}) music.erase(static_cast<int>(mute));
  EXPECT_EQ(recordings(AudioChannel::music), music);
}

}  // namespace
}  // namespace rumika
