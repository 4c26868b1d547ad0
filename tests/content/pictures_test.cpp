// A picture that is asked for by name ends the process if it is missing, and the baker refuses one that comes
// out empty. That leaves the picture sets, in which a missing number is silently blank.

#include <gtest/gtest.h>

#include <numeric>

#include "content/timelines/common/button_looks.hpp"
#include "core/codes.hpp"
#include "core/tables.hpp"
#include "platform/display/atlas.hpp"
#include "rules/tile.hpp"
#include "rules/yaku.hpp"
#include "tests/support/enumerators.hpp"

namespace rumika {
namespace {

using Numbers = std::vector<int>;

// Both ends are included: span(3, 6) holds four numbers, 3, 4, 5 and 6. The last may be as low as
// first - 1, which gives an empty set; anything lower makes the size negative and must not be
// passed.
Numbers span(int first, int last) {
  Numbers numbers(last - first + 1);
  std::iota(numbers.begin(), numbers.end(), first);
  return numbers;
}

// The offset bridges enumerators and picture numbers, which need not start alike. One enum can
// need several: OpponentId is moved up by 2 for battle/names/ but by 1 for skillcutin/arts/.
template <typename Enum>
Numbers each(int offset = 0) {
  Numbers numbers;
  for (const auto& [value, name] : enumerators<Enum>()) numbers.push_back(value + offset);
  return numbers;
}

TEST(Pictures, EveryNumberThatCanBeChosenIsDrawn) {
  // The number is joined straight onto the prefix, so "common/skill-tags/ja" gives
  // "common/skill-tags/ja1"; a set kept in a folder needs its closing slash.
  const std::pair<std::string, Numbers> choices[] = {
      {"common/tiles/", span(1, tile::kinds)},
      {"common/tiles/", {tile::obstacle}},
      {"common/digits/", span(1, 10)},
      {"common/digits-gold/", span(1, 10)},
      {"common/button/", each<ButtonColour>()},
      {"common/captions/", each<ButtonCaption>()},
      {"common/capsules/", span(1, 3)},
      {"common/skills/", each<PlayerSkillKind>(1)},
      {"common/skill-names/", each<PlayerSkillKind>(1)},
      {"common/skill-tags/ja", each<PlayerSkillKind>(1)},
      {"common/enemy-skills/", each<EnemySkillKind>(1)},
      {"common/enemy-skill-tags/ja", each<EnemySkillKind>(1)},
      {"banner/winds/", {1, 2}},
      {"banner/hands/", span(1, 4)},
      {"banner/repeat-word/", {1}},
      {"banner/repeats/", span(1, 21)},
      {"battle/badge-labels/", {1, 2}},
      {"battle/chain-counts/", {21, 31, 32, 41, 42, 43}},
      {"battle/lamps/", span(1, skillLevel(maxSkillPoints))},
      {"battle/names/", each<OpponentId>(2)},
      {"battle/next-quota/", span(2, 5)},
      {"battle/quota-levels/", span(1, 6)},
      {"battle/round-winds/", {1, 2}},
      {"battle/round-hands/", span(1, 4)},
      {"battle/round-repeats/", {1}},
      {"battle/seats/", span(1, 4)},
      {"skillcutin/arts/", each<OpponentId>(1)},
      {"skillcutin/lines/", each<OpponentId>(1)},
      {"cutins/marks/", {2, 3}},
      {"lastdraw/hints/", span(2, 7)},
      {"yaku/names-ja/", each<Yaku>(1)},
      {"win/fu/", span(1, 12)},
      {"win/han/", span(1, 22)},
      {"win/marks/", each<WinBy>()},
      {"gacha/bowls/", span(1, 4)},
      {"gacha/lids/", span(1, 4)},
      {"menu/episodes/", span(1, 4)},
      {"menu/names/", span(3, 6)},
      {"story/titles/", span(1, storyStageCount)},
  };
  for (const auto& [prefix, numbers] : choices) {
    // An empty set would pass the loop below without a single lookup.
    EXPECT_FALSE(numbers.empty()) << prefix;
    for (const int number : numbers) {
      EXPECT_NE(atlas::findPicture(prefix + std::to_string(number)), nullptr) << prefix << number;
    }
  }
}

TEST(Pictures, TheMarkersOfAnEmptyPlaceAreBlank) {
  for (const TileCode marker : {tile::emptySlot, tile::emptyCell, tile::called, tile::none}) {
    EXPECT_EQ(atlas::findPicture("common/tiles/" + std::to_string(marker)), nullptr) << marker;
  }
}

TEST(Pictures, EachCharacterFindsItsOwnGlyphAndAnUnbakedOneNone) {
  const auto glyphs = atlas::glyphs();
  // Addresses are compared, so a lookup that lands on another entry fails even if the two are
  // equal. The unary plus turns the character into a number for the message.
  for (const Glyph& glyph : glyphs) EXPECT_EQ(atlas::findGlyph(glyph.code), &glyph) << +glyph.code;
  for (std::size_t place = 1; place < glyphs.size(); ++place) {
    // This relies on the glyphs being in ascending order. With codes 65, 66 and 70, the gap at 66
    // is 65, which is baked and skipped; the gap at 70 is 69, which lies above 66 and so must not
    // be found.
    const char32_t gap = glyphs[place].code - 1;
    if (gap > glyphs[place - 1].code) {
      EXPECT_EQ(atlas::findGlyph(gap), nullptr) << +gap;
    }
  }
  // The loop above only tries codes between two neighbours. These add the zero code, the last one
  // of 16 bits and two that need more than 16 bits.
  for (const char32_t unbaked : {U'\0', U'\uffff', U'\U00010000', U'\U0001f600'}) {
    EXPECT_EQ(atlas::findGlyph(unbaked), nullptr) << +unbaked;
  }
}

}  // namespace
}  // namespace rumika
