/*
 * Holds the story script to the size of its dialogue box and to a table of what each stage
 * contains. The rows are measured in characters and in drawn width; the table fixes the number of
 * lines and the exact set of poses of both puppets. A change to the script that adds or drops a
 * line or a pose has to be made in the table too.
 */
#include "content/text/story/script.hpp"

#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <sstream>

#include "content/timelines/story/dialogue_box.hpp"
#include "platform/utf8.hpp"

namespace rumika {
namespace {

using Labels = std::set<std::string>;

Labels labelsIn(const std::string& words) {
  // Splits at white space; the empty braces stand for the iterator at the end of the stream. Being
  // a set, the result ignores order and repeats.
  std::istringstream stream(words);
  return {std::istream_iterator<std::string>(stream), {}};
}

TEST(Script, EveryRowHasItsGlyphsAndFitsTheBox) {
  for (const texts::Episode& episode : texts::storyTextTable()) {
    for (const texts::StoryPage& page : episode.pages) {
      for (const std::string_view row : {page.upper, page.lower}) {
        // Both limits are needed: a row may have few enough characters and still be too wide, or
        // be narrow and have too many.
        EXPECT_LE(utf8::length(row), texts::longestRow) << row;
        EXPECT_LE(textWidth(row) * timelines::dialogueTextSize, timelines::dialogueRowWidth) << row;
      }
    }
  }
}

TEST(Script, EachSceneHasItsLengthAndItsRangeOfPoses) {
  struct Scene {
    std::size_t lines;
    std::string heroine;
    std::string opponent;
  };
  // The rows follow the stages in order. A stage without a row would expect zero lines and no
  // poses, and so fail.
  const Scene scenes[texts::storyStageCount]{
      {17, "kaiwa1 kaiwa2 kaiwa4 jito1 Vsign", "normal2 normal3 ira ira2 mojimoji"},
      {9, "kaiwa1 kaiwa2 kaiwa3 jito2", "normal naki2 naki3"},
      {8, "kaiwa1 kaiwa3 jito2", "normal naki2 naki3"},
      {11, "kaiwa1 kaiwa3 jito1 jito2", "normal naki2 naki3 fadeout none"},
      {13, "normal kaiwa1 odoroki jito1 jito2 asesashi", "fadein normal2 normal3 normal4 mojimoji"},
      {9, "normal kaiwa1 asesashi jito2", "normal2 normal3"},
      {12, "normal kaiwa1 asesashi jito2 ikari ikari2", "normal2 normal3"},
      {14, "normal kaiwa1 asesashi jito2 jito3 ikari2", "normal2 normal3 mojimoji2 fadeout none"},
      {11, "kaiwa1 jito2", "fadein normal skaiwa"},
      {11, "normal kaiwa1 kaiwa3 jito1 jito2", "normal tarari naki3"},
      {15, "normal kaiwa1 kaiwa2 kaiwa3 kaiwa5 jito3 jito4", "normal naki2 naki3"},
      {19, "normal kaiwa1 kaiwa5 jito2 jito4", "normal naki3 naki4 TEREpose fadeout2"},
      {9, "normal kaiwa1 kaiwa3 odoroki Bstart", "normal Bstart"},
      {5, "kaiwa3 kaiwa4 jito1 jito2", "Bstart"},
      {7, "normal kaiwa1 kaiwa4 jito2", "Bstart"},
      {10, "normal kaiwa1 kaiwa3 jito1 jito2", "normal odoroki gokuu gokuu2 none"},
  };
  for (int index = 0; index < texts::storyStageCount; ++index) {
    SCOPED_TRACE("stage " + std::to_string(index + 1));
    const auto pages = texts::storyTextTable()[index].pages;
    Labels heroine;
    Labels opponent;
    // Only the poses of the pages are gathered, not those of the title frame.
    for (const texts::StoryPage& page : pages) {
      for (const std::string_view label : page.poses.heroine) heroine.emplace(label);
      for (const std::string_view label : page.poses.opponent) opponent.emplace(label);
    }
    // An empty label means that the puppet is sent nothing, so it is no pose to compare.
    heroine.erase("");
    opponent.erase("");
    EXPECT_EQ(pages.size(), scenes[index].lines);
    // Equal sets are asked for: a pose that is no longer used fails just as a new one does.
    EXPECT_EQ(heroine, labelsIn(scenes[index].heroine));
    EXPECT_EQ(opponent, labelsIn(scenes[index].opponent));
  }
}

}  // namespace
}  // namespace rumika
