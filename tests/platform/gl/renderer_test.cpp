/*
 * Checks drawing into pixels, the loading and dropping of atlas pages within a memory budget, and
 * the fitting of the game to a screen. The page sources stand between the cache and the pages:
 * they can hold a page back or change its size, and they record what was asked for or sent. Tests
 * load one draw list after another and read those records, which show what was kept and what had
 * to be loaded again.
 */
#include "platform/gl/renderer.hpp"

#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <set>

#include "platform/desktop/files.hpp"
#include "platform/desktop/page_files.hpp"
#include "platform/desktop/window.hpp"
#include "platform/display/atlas.hpp"

namespace rumika {
namespace {

using testing::ElementsAre;

// Pairs the corners of the target with those of the sprite's source, both running from top left
// through top right, so the picture is neither turned nor mirrored.
Quad quadOf(const Sprite& sprite, Rect to, std::array<std::uint8_t, 4> rgba = {255, 255, 255, 255}) {
  const Rect& from = sprite.source;
  return {{{{{to.x, to.y}, {from.x, from.y}},
            {{to.right(), to.y}, {from.right(), from.y}},
            {{to.right(), to.bottom()}, {from.right(), from.bottom()}},
            {{to.x, to.bottom()}, {from.x, from.bottom()}}}},
          rgba,
          sprite.page};
}

/// Pages from the disk, which can be held back as if they were still on their way.
struct Pages final : PageSource {
  void request(int page, bool needed) override { files.request(page, needed); }
  Size arrived(int page, bool needed) override {
    // An empty size says that the page is not there yet.
    if (!hasArrived) return {};
    return smaller ? Size{1, 1} : files.arrived(page, needed);
  }
  int send(int page, int row, std::size_t bytes) override {
    // Row 0 begins a page, so `uploads` has one entry for each time a page is started, while
    // `sends` counts the single slices.
    if (row == 0) uploads.push_back(page);
    ++sends;
    // The result is the row to go on from; a page of one pixel is whole after row 1.
    return smaller ? 1 : files.send(page, row, bytes);
  }

  PageFiles files{programFolder() / "art"};
  bool hasArrived = true;
  /// As a browser that gives a small screen fewer pixels than a page has.
  bool smaller = false;
  std::vector<int> uploads;
  int sends = 0;
};

/// As a browser does: each page comes with the part of its size that the view needs when it is asked for, and
/// a page asked for again while it is on its way is not decoded twice.
struct ScaledPages final : PageSource {
  void request(int page, bool /*needed*/) override {
    if (decoding.contains(page)) return;
    // `decoding` lasts until the page is sent, while `decodedAt` stays, so that a later call of
    // `sharper` can compare the scales.
    decoding[page] = decodedAt[page] = scale;
    decodes.emplace_back(page, scale);
  }
  Size arrived(int page, bool /*needed*/) override {
    if (!hasArrived || !decoding.contains(page)) return {};
    const AtlasPage& full = atlas::pages()[static_cast<std::size_t>(page)];
    const auto part = [&](int side) {
      // Rounding up keeps a side from shrinking to 0 at a small scale.
      return static_cast<int>(std::ceil(static_cast<float>(side) * decoding[page]));
    };
    return {part(full.width), part(full.height)};
  }
  int send(int page, int row, std::size_t bytes) override {
    const auto [width, height] = arrived(page, false);
    // Sends as many whole rows of 4-byte pixels as fit into `bytes`, but at least one, or a wide
    // page would never get on. At a width of 1000, 10000 bytes make 2 rows.
    const std::size_t rows =
        std::clamp<std::size_t>(bytes / (static_cast<std::size_t>(width) * 4), 1, height - row);
    // After its last row the page is no longer on its way, so a new request decodes it afresh.
    if (row + static_cast<int>(rows) == height) decoding.erase(page);
    return row + static_cast<int>(rows);
  }
  bool sharper(int page) override { return decodedAt[page] < scale; }

  float scale = 1;
  bool hasArrived = true;
  std::map<int, float> decoding;
  std::map<int, float> decodedAt;
  std::vector<std::pair<int, float>> decodes;
};

std::size_t pageBytes(int page) {
  return textureBytes(atlas::pages()[static_cast<std::size_t>(page)]);
}

struct RendererTest : testing::Test {
  Window window{Window::Kind::offscreen};
  Pages pages;
  const Sprite& white = atlas::findPicture("common/white")->sprite;
};

TEST_F(RendererTest, FillsToTheEdgeCoversAndAddsLight) {
  const DrawList list{quadOf(white, {0, 0, 2, 1}, {200, 0, 0, 255}),
                      quadOf(white, {1, 0, 1, 2}, {0, 0, 100, 255}),
                      quadOf(white, {0, 0, 1, 1}, {0, 50, 0, 0})};
  // Row by row from the top left: red with 50 green added, blue over red, the untouched black
  // background, then blue. An alpha of 0 makes the third quad add to what is there instead of
  // covering it.
  EXPECT_THAT(Renderer(pages).capture(list, {2, 2}).pixels,
              ElementsAre(200, 50, 0, 255, 0, 0, 100, 255, 0, 0, 0, 255, 0, 0, 100, 255));
}

TEST_F(RendererTest, APictureDrawnSmallKeepsItsBrightnessWhereverItFalls) {
  Renderer renderer(pages);
  const Sprite& fineStrokes = atlas::findGlyph(U'#')->sprite;
  const auto brightness = [&](float size, float shift) {
    const Bitmap drawn =
        renderer.capture({quadOf(fineStrokes, {1 + shift, 1 + shift, size, size})}, {64, 64});
    double sum = 0;
    // The strokes are white on black, so the red of each four bytes stands for the brightness.
    for (std::size_t red = 0; red < drawn.pixels.size(); red += 4) sum += drawn.pixels[red];
    return sum / size / size;
  };
  // The large drawing sets the measure; at 7 pixels the mean may differ by 6 percent, whatever
  // fraction of a pixel the picture is moved by.
  const double full = brightness(48, 0);
  for (const float shift : {0.0F, 0.2F, 0.4F, 0.6F, 0.8F}) {
    EXPECT_NEAR(brightness(7, shift), full, full * 0.06);
  }
}

TEST_F(RendererTest, WaitsForAPageThatHasNotArrived) {
  Renderer renderer(pages);
  const DrawList list{quadOf(white, gameArea)};
  pages.hasArrived = false;
  EXPECT_FALSE(renderer.draw(list, window.view()));
  pages.hasArrived = true;
  EXPECT_TRUE(renderer.draw(list, window.view()));
}

TEST_F(RendererTest, DropsPagesOverBudgetButNeverOneOnTheScreen) {
  const Quad first = quadOf({0}, {});
  const Quad second = quadOf({1}, {});
  // No page fits into a budget of one byte, so a page stays only while it is on the screen.
  Renderer renderer(pages, 1);
  for (const DrawList& list :
       {DrawList{first, second}, {second, first}, {quadOf({2}, {}), second}, {first}}) {
    renderer.draw(list, window.view());
  }
  // The third list drops page 0 but keeps page 1, which it draws, so only page 0 has to be sent
  // again for the last list.
  EXPECT_THAT(pages.uploads, ElementsAre(0, 1, 2, 0));
}

TEST_F(RendererTest, CountsWhatATextureTakesAgainstTheBudget) {
  // Either page would fit at full size but not both; as textures of one pixel they do, so neither
  // is sent twice.
  Renderer renderer(pages, std::max(pageBytes(0), pageBytes(1)) + 1);
  pages.smaller = true;
  for (const int page : {0, 1, 0, 1}) renderer.draw({quadOf({page}, {})}, window.view());
  EXPECT_THAT(pages.uploads, ElementsAre(0, 1));
}

TEST_F(RendererTest, KeepsPagesAboutToBeDrawnOverThoseDrawnLast) {
  const int coming[] = {0};
  // There is room for page 0 and one other. Page 2 therefore has to push out page 1, though page 0
  // was drawn longer ago, because page 0 is announced as coming.
  PageCache cache(pages, pageBytes(0) + std::max(pageBytes(1), pageBytes(2)));
  for (const int page : {0, 1}) cache.load({quadOf({page}, {})});
  while (cache.texture(2) == 0) cache.load({quadOf({2}, {})}, coming);
  cache.load({quadOf({0}, {})});
  EXPECT_THAT(pages.uploads, ElementsAre(0, 1, 2));
}

TEST_F(RendererTest, SendsAPageToComeALittleInEachFrameAndOnlyWhatFits) {
  const int page = atlas::findPicture("common/white")->sprite.page;
  const int others[] = {page == 0 ? 1 : 0, 2};
  // The budget is used up by the drawn page and the first one to come, so the second must stay
  // out.
  PageCache cache(pages, pageBytes(page) + pageBytes(others[0]));
  const DrawList list{quadOf({page}, {})};
  while (cache.texture(others[0]) == 0) ASSERT_TRUE(cache.load(list, others));
  EXPECT_EQ(cache.texture(others[1]), 0U);
  const auto bytes = static_cast<double>(pageBytes(others[0]));
  // One send took the drawn page whole, and the others are slices of the coming page. The
  // tolerance allows for slices that end on whole rows.
  EXPECT_NEAR(pages.sends - 1, bytes / PageCache::comingBytesPerFrame, 1.5);
  EXPECT_THAT(pages.uploads, ElementsAre(page, others[0]));
}

TEST_F(RendererTest, DecodesAPageAgainForALargerViewAndDrawsTheSoftOneUntilTheSharpOneIsWhole) {
  ScaledPages source;
  PageCache cache(source, PageCache::defaultBudget);
  const DrawList list{quadOf({0}, {})};
  source.scale = 0.5;
  ASSERT_TRUE(cache.load(list));
  const unsigned soft = cache.texture(0);

  source.scale = 1;
  source.hasArrived = false;
  // The sharp page is on its way but not there, and each load still has to succeed with the soft
  // one.
  for (int frame = 0; frame < 3; ++frame) ASSERT_TRUE(cache.load(list));
  source.hasArrived = true;
  std::set<unsigned> drawn;
  // The cap on frames ends the loop if the sharp page never takes over.
  for (int frame = 0; frame < 10'000 && cache.texture(0) == soft; ++frame) {
    ASSERT_TRUE(cache.load(list));
    drawn.insert(cache.texture(0));
  }
  EXPECT_EQ(drawn.size(), 2U) << "the soft page, then the sharp one, and never none";
  EXPECT_FALSE(drawn.contains(0));

  source.scale = 0.5;
  for (int frame = 0; frame < 3; ++frame) ASSERT_TRUE(cache.load(list));
  // Going back to the smaller view adds no third decode, since the page held is already sharper
  // than needed.
  EXPECT_THAT(source.decodes, ElementsAre(std::pair(0, 0.5F), std::pair(0, 1.0F)));
}

TEST(View, FitsTheScreenAreaInsideTheUsablePart) {
  const View phone = View::fitted(1000, 320, {100, 0, 900, 320});
  // The height allows half scale, which makes the game 480 by 320 pixels. Centred in the usable
  // 900 it starts at 100 + 210 = 310, so 550 is 240 pixels in, or 480 units.
  EXPECT_THAT(phone.toGame({550, 160}), testing::FieldsAre(480, 320));
  EXPECT_THAT(phone.toGame({310, 0}), testing::FieldsAre(0, 0));
}

}  // namespace
}  // namespace rumika
