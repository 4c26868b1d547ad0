/*
 * Checks how far ahead the display announces pages: a playing clip by the distance of its next
 * pictures, a stopped one only by the frames it was told to expect.
 */
#include <gmock/gmock.h>

#include "platform/display/atlas.hpp"
#include "tests/platform/toy.hpp"

namespace rumika {
namespace {

using testing::Contains;
using testing::Not;

/// Three pictures, each on a page of its own.
std::vector<const Picture*> onThreePages() {
  std::vector<const Picture*> found;
  for (const Picture& picture : atlas::pictures()) {
    // Keeps a picture only if its page is new. The test indexes three results, so the atlas must
    // have at least three pages.
    const auto samePage = [&](const Picture* other) { return other->sprite.page == picture.sprite.page; };
    if (found.size() < 3 && std::none_of(found.begin(), found.end(), samePage)) found.push_back(&picture);
  }
  return found;
}

TEST(ComingPages, APlayingClipLooksAheadAndAStoppedOneOnlyWhereItIsExpectedToGo) {
  const std::vector<const Picture*> pictures = onThreePages();
  const auto pageOf = [&](std::size_t which) { return pictures[which]->sprite.page; };
  Timeline menu(3);
  menu.stopOn({1});
  menu.picture(pictures[2]->name).onFrame(3);
  Timeline t(300);
  t.picture(pictures[0]->name).from(60);
  t.picture(pictures[1]->name).from(150);
  t.clip("menu", menu);
  Toy root(t);
  Toy child(root, "menu");
  Display display(root);  // NOLINT(*-const-correctness): the clips change it.
  root.play();

  // From frame 1 the picture at 60 is near enough and the one at 150 is not. After 70 ticks the
  // latter is 79 frames away and is announced.
  EXPECT_THAT(display.comingPages(), Contains(pageOf(0)));
  EXPECT_THAT(display.comingPages(), Not(Contains(pageOf(1))));
  EXPECT_THAT(display.comingPages(), Not(Contains(pageOf(2))));

  tick(display, 70);
  child.expect({3});
  EXPECT_THAT(display.comingPages(), Contains(pageOf(1)));
  EXPECT_THAT(display.comingPages(), Contains(pageOf(2)));
}

}  // namespace
}  // namespace rumika
