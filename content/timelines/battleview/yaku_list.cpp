/*
 * Lays out the list of yaku with its totals, and the winning points. Most of the parts are still
 * timelines whose frame chooses what they show, and some leave a frame blank to show nothing.
 * `yakuList` stacks seven copies of `row` on the board and stamps them in from the top, then
 * brings in the totals and the spare dora plate.
 */
#include "content/timelines/battleview/yaku_list.hpp"

#include "content/timelines/common/motions.hpp"
#include "content/timelines/common/names.hpp"
#include "content/timelines/common/palette.hpp"
#include "content/timelines/common/widgets.hpp"

namespace rumika::timelines {
namespace {

constexpr Rect board{0, 0, 420, 410};
constexpr int rowCount = 7;
constexpr float rowPitch = 43;
constexpr int ticksPerRow = 6;

void addDoraPlate(Timeline& t, const Layer& shown, std::string_view names) {
  t.picture(std::string(names) + "/40").in(shown).at(-42, 0);
  t.picture("win/words/times").in(shown).at(4, 0);
}

/// Frames 1 to 39 name the yaku in Japanese and 41 to 76 in English; 40 and 78 count the dora.
Timeline namePlate() {
  constexpr int english = 40;
  Timeline t = Timeline::still(78);
  for (int name = 1; name < english; ++name) {
    t.picture("yaku/names-ja/" + std::to_string(name)).onFrame(name);
    // English names stop at 36, so frame 77 is blank; a 38th would fall on 78, the English dora
    // plate.
    if (name <= 36) t.picture("yaku/names-en/" + std::to_string(name)).onFrame(english + name);
  }
  addDoraPlate(t, t.group().onFrame(40), "yaku/names-ja");
  addDoraPlate(t, t.group().onFrame(78), "yaku/names-en");
  // One counter serves both languages, since the number reads the same in either.
  t.clip("doracountdis", digits(2)).onFrame(40).onFrame(78).at(40, 0).scaled(0.72F);
  return t;
}

Timeline row() {
  constexpr Rect slat = Rect::centred(372, 39);
  // Frame 2 is blank, so the word can be hidden while the number beside it stays.
  Timeline word = Timeline::still(2);
  word.picture("win/words/han").onFrame(1);

  // Frame 1 is a filled row, frame 2 is empty and frame 3 says that there is no yaku.
  Timeline t = Timeline::still(3);
  const Layer& filled = t.group().onFrame(1);
  t.picture("win/slat").in(filled);
  t.clip("yakudis", namePlate()).in(filled).at(-44, 0);
  t.clip("handis", Timeline::pictureSet("win/han")).in(filled).at(128, 0);
  t.clip("hanmoji", word).in(filled).at(160, 0);
  t.panel("common/panels/pill", slat).onFrame(3);
  t.picture("win/words/noYaku").onFrame(3);
  return t;
}

Timeline totals() {
  Timeline t = Timeline::still(2);
  const Layer& shown = t.group().onFrame(1).scaled(1.15F);
  t.clip("hudis", Timeline::pictureSet("win/fu")).in(shown).at(-44, 0);
  t.picture("win/words/fu").in(shown).at(-13, 0);
  t.clip("handis", Timeline::pictureSet("win/han")).in(shown).at(32, 0);
  t.picture("win/words/han").in(shown).at(63, 0);
  return t;
}

Timeline spareDora() {
  Timeline t = Timeline::still(2);
  t.clip("yakudis", namePlate()).onFrame(2);
  return t;
}

}  // namespace

Timeline yakuList() {
  Timeline t;
  t.panel("common/panels/night", board);
  t.picture("common/effects/swirl")
      .at(board.centre().x, 190)
      .scaled(1.9F)
      .tinted(palette::sky)
      .faded(0.08F)
      .spin(-2400);
  for (int index = 0; index < rowCount; ++index) {
    // Rows sit at 46, 89 and so on to 304, so the last strip ends at 322, clear of the gold line
    // at 334.
    const Point place{board.centre().x, 46 + index * rowPitch};
    t.fill({place.x - 184, place.y - 18, 368, 36}, palette::white).faded(0.05F);
    t.clip(numbered("yakudis", index), row())
        .at(place)
        .with(stampIn(8 + index * ticksPerRow, 5, Clock::entry));
  }
  // This is 8 + 7 * 6 = 50; the last row starts at 44 and takes 5 ticks, so the totals wait for
  // the whole list.
  const int totalsAt = 8 + rowCount * ticksPerRow;
  t.fill({28, 334, board.width - 56, 2}, palette::gold);
  t.clip("spareDora", spareDora()).at(116, 364).with(popIn(totalsAt, 12, Clock::entry));
  t.clip("huhandis", totals()).at(292, 364).with(popIn(totalsAt, 12, Clock::entry));
  return t;
}

Timeline winPoints() {
  constexpr int places = 5;
  Timeline number;
  // Place 0 is the rightmost digit, at 136, and place 4 the leftmost, at -136. The digits land
  // from right to left, starting at 2, 4, 6, 8 and 10.
  for (int place = 0; place < places; ++place) {
    number.clip("digit", digitPlace("common/digits-gold"))
        .at(68 * (2 - place), 0)
        .with(stampIn(2 + 2 * place, 6, Clock::entry));
  }
  Timeline t;
  t.clip("getscore", number).at(-30, 0);
  t.picture("win/words/points").at(176, 10).with(popIn(14, 12, Clock::entry));
  return t;
}

}  // namespace rumika::timelines
