/*
 * Builds the two pages of records, the history of yaku and the cabinet of tiles. Both are grids of
 * still clips whose frame 1 is the achieved look and frame 2 the dull one, with digit clips inside
 * for the counts. The cells get numbered names in grid or code order.
 */
#include "content/timelines/common/motions.hpp"
#include "content/timelines/common/names.hpp"
#include "content/timelines/common/palette.hpp"
#include "content/timelines/common/widgets.hpp"
#include "content/timelines/menu/furniture.hpp"
#include "content/timelines/menu/pages.hpp"

namespace rumika::timelines {
namespace {

// Used by both pages, so the button stays in the same spot when the player turns from one to the
// other.
constexpr Point turnPageButton{828, headingY};
// Yaku from this number on get a red slip in place of the jade one.
constexpr int firstYakuman = 26;

/// Frame 1 is that of a yaku that has been won with; frame 2 is dull.
Timeline historyCell(int yaku) {
  constexpr Rect area = Rect::centred(208, 48);
  Timeline t = Timeline::still(2);
  addSlip(t, area, yaku >= firstYakuman ? Colour::hex(0xa82824) : palette::jade).onFrame(1);
  addSlip(t, area, Colour::hex(yaku >= firstYakuman ? 0x54343c : 0x3c4458)).onFrame(2);
  const Layer& writing = t.group().fade({{1, 1}, {2, 0.62}});
  for (const auto& [sheet, y, scale] :
       {std::tuple{"yaku/names-ja/", -10.0F, 0.66F}, {"yaku/names-en/", 10.0F, 0.75F}}) {
    const std::string name = numbered(sheet, yaku);
    // Long names are narrowed but keep their height. At a scale of 0.75 a name 200 wide is
    // squeezed to 134 / 200 = 0.67, while one of 150 keeps 0.75. The limit of 134 ends the name at
    // x 35, before the count's pill at 38.
    const float squeeze = std::min(scale, 134 / atlas::findPicture(name)->sprite.bounds.width);
    t.picture(name).in(writing).at(-32, y).scaled(squeeze, scale);
  }
  t.panel("common/panels/pill", {38, -17, 61, 31}).in(writing);
  t.clip("c", digits(3)).in(writing).at(68, -1).scaled(0.58F);
  return t;
}

/// Frame 1 shows a collected tile and how many there are; frame 2 only its shadow.
Timeline collectionCell(int code) {
  Timeline t = Timeline::still(2);
  const Layer& collected = t.group().onFrame(1);
  t.clip("p5", tileFace()).in(collected).at(0, -12);
  t.panel("common/panels/pill", {-26, 22, 52, 26}).in(collected);
  t.clip("pcountdis", digits(2)).in(collected).at(0, 35).scaled(0.55F).tinted(Colour::hex(0xffe070));
  const Layer& missing = t.group().onFrame(2).at(0, -6);
  // The shadow's picture is fixed here by the code, whereas the collected face is a clip with
  // frames of its own.
  t.picture(tilePicture(code)).in(missing).tinted(Colour::hex(0x50605a)).faded(0.4F);
  t.text("?", {34, palette::paper, Align::centre}).in(missing).at(0, -4).faded(0.45F);
  return t;
}

/// A shelf for each suit, and one for the winds and dragons.
Point placeInCabinet(int code) {
  const bool wind = code > 30;
  // Codes 10, 20 and 30 are the dragons, which sit between the suits' numbers and so need a test
  // before the division by ten. Code 20 goes to row 3, column 3 + 2 = 5, after the four winds;
  // code 15 goes to row 1, column 4.
  const bool dragon = code % 10 == 0;
  const int row = wind || dragon ? 3 : code / 10;
  const int column = dragon ? 3 + code / 10 : code % 10 - 1;
  return {static_cast<float>(128 + 88 * column), static_cast<float>(173 + 103 * row)};
}

}  // namespace

Timeline yakuHistoryPage() {
  constexpr int rows = 9;
  Timeline t = scrollPage("history");
  t.clip("NEXTbtn", button(ButtonCaption::next, ButtonColour::jade)).at(turnPageButton);
  int cell = 0;
  for (const int yaku : yakuOfHistoryCell) {
    const int column = cell / rows;
    // The column has to be read before this increment, while the name below uses the raised value.
    // For cell 10 that gives column 1, row 1 and the name yreki11.
    const int row = cell++ % rows;
    t.clip("yreki" + std::to_string(cell), historyCell(yaku))
        .at(162 + 212 * column, 131 + 49 * row)
        .with(arriving(column + row / 2));
  }
  return t;
}

Timeline tileCollectionPage() {
  Timeline t = headedPage("tiles");
  t.clip("BACKbtn", button(ButtonCaption::next, ButtonColour::jade)).at(turnPageButton);
  t.panel("common/panels/jade", {56, 106, 848, 442});
  for (int row = 1; row < 4; ++row) t.fill({76, 120 + 103.0F * row, 808, 2}, palette::gold).faded(0.35F);
  for (int code = 1; code <= 34; ++code) {
    // The place also times the pop, so the tiles appear in a wave from the top left: code 1 starts
    // at 301 / 60 - 3 = 2 and code 29 at 17.
    const Point place = placeInCabinet(code);
    t.clip('p' + std::to_string(code), collectionCell(code))
        .at(place)
        .with(popIn(static_cast<int>((place.x + place.y) / 60) - 3, 10, Clock::entry));
  }
  // The cat and the note fill the last two columns of the bottom shelf, which its seven tiles
  // leave free.
  t.picture("menu/shopkeeper/cat").at(832, 528).scaled(0.35F).with(breathe);
  t.text("ガチャで\n集めよう\nGACHA", {18, palette::paper, Align::centre, 1.25F}).at(744, 460);
  return t;
}

}  // namespace rumika::timelines
