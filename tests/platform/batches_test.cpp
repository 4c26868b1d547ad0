/*
 * Checks that quads are gathered into few batches of one page each without changing what is seen.
 * A quad may move ahead of another only where the two share no area. One test gives a layout with
 * a known best answer, the other tries random piles against the rule itself.
 */
#include "platform/display/batches.hpp"

#include <gmock/gmock.h>

#include "platform/random.hpp"

namespace rumika {
namespace {

/// Its number rides in its red.
Quad quadOf(int page, Rect area, int number = 0) {
  return {{{{{area.x, area.y}},
            {{area.right(), area.y}},
            {{area.right(), area.bottom()}},
            {{area.x, area.bottom()}}}},
          {static_cast<std::uint8_t>(number)},
          page};
}

TEST(Batches, ARowOfLabelledButtonsTakesOneBatchForEachPage) {
  DrawList list{quadOf(0, screenArea)};
  for (int button = 0; button < 8; ++button) {
    // Buttons 80 wide stand 120 apart, so a label overlaps its own button only and can wait until
    // the whole row of buttons is drawn.
    const float x = 120.0F * button;
    list.push_back(quadOf(1, {x, 100, 80, 50}));
    list.push_back(quadOf(2, {x + 10, 110, 60, 30}));
  }
  Batches batches;
  batches.arrange(list);
  using testing::FieldsAre;
  EXPECT_THAT(batches.all(),
              testing::ElementsAre(FieldsAre(0, 0, 1), FieldsAre(1, 1, 8), FieldsAre(2, 9, 8)));
}

TEST(Batches, QuadsThatOverlapKeepTheirOrder) {
  SeededRandom random(1);
  const auto upTo = [&](int most) { return static_cast<float>(random.roll(most)); };
  Batches batches;
  for (int round = 0; round < 20; ++round) {
    std::vector<Rect> areas;
    DrawList list;
    // Numbers up to 199 fit into the single byte of red that carries them.
    for (int number = 0; number < 200; ++number) {
      areas.push_back({upTo(1100) - 100, upTo(800) - 100, upTo(120), upTo(120)});
      list.push_back(quadOf(random.roll(4), areas.back(), number));
    }
    batches.arrange(list);

    std::vector<std::size_t> drawn;
    for (const auto& [page, first, count] : batches.all()) {
      for (std::size_t index = first; index < first + count; ++index) {
        const std::size_t number = batches.quads()[index].rgba[0];
        ASSERT_EQ(list[number].page, page);
        for (const std::size_t beneath : drawn) {
          const Rect shared = areas[beneath].intersection(areas[number]);
          // A quad drawn on top of a later one is allowed if they share no area; touching edges do
          // not count.
          ASSERT_TRUE(beneath < number || shared.width * shared.height == 0);
        }
        drawn.push_back(number);
      }
    }
    // A quad that was left out would pass the checks above, so the total is compared too.
    EXPECT_EQ(drawn.size(), list.size());
  }
}

}  // namespace
}  // namespace rumika
