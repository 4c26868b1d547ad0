/*
 * Covers the baker from SVG text and C++ literals to packed pages and the cache, with its input
 * written out in the tests. Bounds are compared in the drawing's own units and include the clear
 * border that trimming leaves. Refusals are recognised by part of the exception's text, so
 * rewording a message in the baker means changing the table here too.
 */
#include <gmock/gmock.h>

#include "tests/support/temporary_folder.hpp"
#include "tools/baker/cache.hpp"
#include "tools/baker/fonts.hpp"
#include "tools/baker/packer.hpp"
#include "tools/baker/svg.hpp"

namespace rumika::baker {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::vector<Drawing> drawSheet(const std::string& body) {
  return drawSvg("g/s", R"(<svg xmlns="http://www.w3.org/2000/svg" class="sheet" viewBox="0 0 600 100">)" +
                            body + "</svg>");
}

TEST(Baker, PicturesAreTrimmedAndKeepTheirOrigins) {
  const auto plain = drawSvg("g/p", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-60 -30 120 60"
      width="120" height="60"><rect x="-60" y="0" width="70" height="10"/></svg>)");
  // The image is two pixels to a unit, so the clear border of two pixels adds one unit. The
  // rectangle spans -60 to 10 and 0 to 10, and grows to -60 to 11 and -1 to 11. Its left side
  // gains nothing, as it already lies on the canvas's edge.
  EXPECT_THAT(plain.at(0).bounds, FieldsAre(-60, -1, 71, 12));
  EXPECT_EQ(plain.at(0).image.width(), 142);

  // One transform parts its numbers with a space and the other with a comma; both forms have to
  // work.
  const auto sheet = drawSheet(R"svg(
      <g id="1" transform="translate(20 50)"><rect x="-5" y="-5" width="10" height="10"/></g>
      <g id="far" transform="translate(500,40)"><rect x="0" y="-20" width="30" height="20"/></g>)svg");
  EXPECT_EQ(sheet.at(1).name, "g/s/far");
  // Bounds count from the point to which the group is translated, not from the sheet's corner: -5
  // to 5 with a unit of border is -6 to 6.
  EXPECT_THAT(sheet.at(0).bounds, FieldsAre(-6, -6, 12, 12));
  EXPECT_THAT(sheet.at(1).bounds, FieldsAre(-1, -21, 32, 22));
}

TEST(Baker, RefusesWhatWouldComeOutWrong) {
  const std::pair<const char*, const char*> cases[] = {
      {R"(<g id="a"><rect width="9" height="9" fill="none"/></g>)", "g/s/a comes out empty"},
      {R"(<defs><path id="a"/></defs><g id="a"/>)", "used twice"},
      {R"(<filter><feDropShadow/></filter>)", "feDropShadow"},
      {R"(<style>.t{font-family: 'Reggae Two'}</style>)", "\"Reggae Two\" is not"},
      {R"(<text font-family="M PLUS 1">A</text>)", "inner quotes"},
      {R"(<text font-family="Reggae One">么<tspan>𓀀</tspan></text>)", "\"𓀀\""},
  };
  for (const auto& refused : cases) {
    EXPECT_THAT([&] { drawSheet(refused.first); },
                ThrowsMessage<std::runtime_error>(HasSubstr(refused.second)));
  }
}

TEST(Baker, GlyphsComeFromLiteralsAndNotFromComments) {
  // The escaped quote must not end the first literal, nor the slashes within it start a comment.
  // The quote in the character literal must not hide what the next line holds.
  EXPECT_THAT(literalCharacters("// 注\nf(\"あ\\\"//い\", '\"');\ng(\"う\");  // \"釈\""),
              ElementsAre(U'あ', U'い', U'う'));
}

TEST(Baker, PackedPicturesKeepApartAndWithinTheirPages) {
  std::vector<Drawing> drawings;
  // As 401 and 397 are prime, no two of the 200 widths are equal, and no two heights; the first
  // picture is 38 by 92.
  for (int n = 1; n <= 200; ++n) drawings.push_back({"", Image(n * 37 % 401 + 1, n * 91 % 397 + 1)});

  std::size_t placed = 0;
  for (const PackedPage& page : pack(drawings)) {
    EXPECT_LE(std::max(page.width, page.height), 2048);
    std::vector<bool> taken(static_cast<std::size_t>(page.width * page.height));
    for (const auto& [drawing, left, top] : page.placements) {
      // Each picture claims four pixels beyond its sides. Claims may not overlap, so neighbours
      // stand at least eight pixels apart.
      for (int y = top - 4; y < top + drawing->image.height() + 4; ++y) {
        for (int x = left - 4; x < left + drawing->image.width() + 4; ++x) {
          ASSERT_TRUE(x >= 0 && x < page.width && y >= 0 && y < page.height && !taken[y * page.width + x]);
          taken[y * page.width + x] = true;
        }
      }
    }
    placed += page.placements.size();
  }
  // Without this count, a picture that the packer dropped would go unnoticed.
  EXPECT_EQ(placed, drawings.size());
}

TEST(Baker, DrawsAgainOnlyWhenTheSourcesOrTheBakerChange) {
  const TemporaryFolder folder;
  int drawn = 0;
  const auto bake = [&](const char* recipe, const char* sources) {
    // A new Cache for each call leaves the folder as the one thing that can remember earlier
    // pages.
    Cache(folder.path(), recipe).pages(sources, Compression::compact, [&] {
      return ++drawn, drawGlyphs({U'A'});
    });
    return drawn;
  };
  // A braced list is evaluated from left to right, so the counts follow the order of the calls.
  // The last call draws nothing, since the first entry still stands beside the newer ones.
  EXPECT_THAT((std::vector{bake("1", "a"), bake("1", "a"), bake("1", "b"), bake("2", "a"), bake("1", "a")}),
              ElementsAre(1, 1, 2, 3, 3));
}

}  // namespace
}  // namespace rumika::baker
