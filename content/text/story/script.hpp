#pragma once

#include <array>
#include <span>
#include <string_view>

/// The story's script: what is said in each of the sixteen scenes, and in which poses.
namespace rumika::texts {

inline constexpr int chapterCount = 4;
inline constexpr int episodesPerChapter = 4;
inline constexpr int storyStageCount = chapterCount * episodesPerChapter;
/// The widest row that the dialogue box holds, in characters.
inline constexpr int longestRow = 18;

/// The values are the colour codes of the dialogue box.
enum class Speaker { heroine = 0, opponent = 1 };

/// The pose labels that the two puppets are sent, in order; unused places are empty. A puppet that is sent
/// nothing keeps its pose. A mouth starts to talk only when its pose begins, so whoever speaks twice in one
/// pose is sent a neutral one first.
struct Poses {
  std::array<std::string_view, 2> heroine{};
  std::array<std::string_view, 4> opponent{};
};

/// A line that deserves it comes with a smack on the opponent's head.
enum class Gag { none, paperFan };

/// One line of dialogue, which fills the box's two rows.
struct StoryPage {
  Speaker speaker;
  std::string_view upper;
  std::string_view lower;
  Poses poses{};
  Gag gag = Gag::none;
};

/// Its title is a picture of content/art/story/titles.svg.
struct Episode {
  Poses titlePoses;
  std::span<const StoryPage> pages;
};

using Chapter = std::array<Episode, episodesPerChapter>;

extern const Chapter yumchaChapter;
extern const Chapter saruChapter;
extern const Chapter syumaiChapter;
extern const Chapter ramowChapter;

/// Story stage s at entry s - 1.
using StoryTextTable = std::array<Episode, storyStageCount>;

const StoryTextTable& storyTextTable();

/// From 1, as stages are.
constexpr int chapterOf(int stage) {
  return (stage - 1) / episodesPerChapter + 1;
}

constexpr int episodeOf(int stage) {
  return (stage - 1) % episodesPerChapter + 1;
}

constexpr int stagesBefore(int chapter) {
  return (chapter - 1) * episodesPerChapter;
}

/// The last episode of a chapter has no battle.
constexpr bool closesChapter(int stage) {
  return episodeOf(stage) == episodesPerChapter;
}

}  // namespace rumika::texts
