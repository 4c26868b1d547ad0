/*
 * Builds the two cards that frame a story scene: the title before the dialogue and the banner at a
 * chapter's close. Their entrances are keyed on Clock::entry and staggered, so that the parts
 * arrive one after another, while swaying, pulsing and bobbing go on afterwards.
 */
#include "content/timelines/story/scene_cards.hpp"

#include <array>

#include "content/text/story/script.hpp"
#include "content/timelines/common/effects.hpp"
#include "content/timelines/common/motions.hpp"
#include "content/timelines/common/names.hpp"
#include "content/timelines/common/palette.hpp"

namespace rumika::timelines {
namespace {

struct Spoils {
  std::array<int, 4> tiles;
  std::string_view tea;
};

// One entry per chapter, in order. If chapterCount grows without a new entry here, the added one
// silently holds zeros for tiles and an empty text.
constexpr std::array<Spoils, texts::chapterCount> spoils{{{{10, 10, 10, 10}, "お茶：60度（まだ温かい）"},
                                                          {{11, 12, 15, 19}, "お茶：25度（常温）"},
                                                          {{21, 22, 25, 29}, "お茶：4度（キンキン）"},
                                                          {{31, 32, 33, 34}, "お茶：配達ずみ（代金未納）"}}};

}  // namespace

Timeline titleCard(int stage) {
  Timeline t;
  t.picture("story/chapters/" + std::to_string(texts::chapterOf(stage)))
      .at(480, 54)
      .shiftY({{1, -110}, {24, 0, Ease::bounce}}, Clock::entry)
      .sway(Channel::turn, -0.7F, 0.7F, 220);

  const Layer& banner = t.group().at(400, 496);
  // The same brush stroke in ink, offset by (6, 8) and drawn first, serves as the shadow of the
  // red one. Both need the same slide, or they would drift apart.
  t.picture("common/effects/brush")
      .in(banner)
      .at(6, 8)
      .scaled(1.7F, 1.6F)
      .tinted(palette::ink)
      .faded(0.6F)
      .with(slideIn(4, {-860, 0}, 12, Clock::entry));
  t.picture("common/effects/brush")
      .in(banner)
      .scaled(1.7F, 1.6F)
      .tinted(palette::lacquer)
      .with(slideIn(4, {-860, 0}, 12, Clock::entry));
  t.picture("story/titles/" + std::to_string(stage))
      .in(banner)
      .at(-16, -2)
      .with(stampIn(14, 8, Clock::entry));
  return t;
}

Timeline chapterClear(int chapter) {
  // Chapters count from 1. A chapter outside the table makes at() throw std::out_of_range.
  const Spoils& won = spoils.at(chapter - 1);
  Timeline t;
  t.clip(confetti(44)).with(fadeIn(8, 12, Clock::entry));
  // Both the chapter's plaque and its seal stay clear of the corner where skip-all comes back when the last
  // line is finished on the close.
  t.picture("story/chapters/" + std::to_string(chapter))
      .at(600, 54)
      .shiftY({{1, -110}, {24, 0, Ease::bounce}}, Clock::entry);
  t.picture("story/props/seal").at(400, 84).scaled(0.8F).turned(-12).with(stampIn(62, 6, Clock::entry));
  t.picture("common/effects/brush")
      .at(690, 226)
      .scaled(1.3F, 1.9F)
      .turned(-3)
      .tinted(palette::lacquer)
      .with(slideIn(1, {700, -36}, 10, Clock::entry));
  t.picture("story/props/clear")
      .at(672, 218)
      .turned(-3)
      .with(stampIn(6, 8, Clock::entry))
      .with(pulse(0.02F, 90));

  // The tiles stand at x = 531, 617, 703 and 789 and start to pop in on 24, 31, 38 and 45. The
  // last is done on 59, just after the note starts sliding in on 56; the seal follows on 62.
  for (int i = 0; i < std::ssize(won.tiles); ++i) {
    t.picture(tilePicture(won.tiles[i]))
        .at(531 + i * 86, 356)
        .scaled(1.05F)
        .with(popIn(24 + i * 7, 14, Clock::entry))
        .with(bob(5, 90, i * -14));
  }

  // Beneath the tiles, so that the last line of the dialogue can still be read below it.
  const Layer& note = t.group().at(602, 432).with(slideIn(56, {0, 160}, 16, Clock::entry));
  t.panel("common/panels/night", Rect::centred(380, 50)).in(note);
  t.picture("story/props/cup").in(note).at(-160, 0).scaled(0.6F);
  t.text(won.tea, {24, palette::paper, Align::centre}).in(note).at(22, 0);
  return t;
}

}  // namespace rumika::timelines
