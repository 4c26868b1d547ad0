/*
 * Stages three shots of the movie: a shout, a run uphill that ends in a leap, and a flying kick
 * through three panels of rivals. Each stage function fills the timeline it is given, counting
 * frames from 1 at the start of its shot. Fixed cues such as `charge` and `leap` tie together
 * layers that must move at the same moment, while `t.length()` stands for the cut.
 */
#include "content/timelines/common/effects.hpp"
#include "content/timelines/common/grounds.hpp"
#include "content/timelines/common/palette.hpp"
#include "content/timelines/puppets/models.hpp"
#include "content/timelines/story/movie/actor.hpp"
#include "content/timelines/story/movie/movie.hpp"
#include "content/timelines/story/movie/shots.hpp"
#include "content/timelines/story/movie/staging.hpp"

// The second act: the music starts, and so does the heroine. Its cuts fall on the beat.
namespace rumika::movie {
namespace {

using namespace timelines;

// A bar is 91.7 frames, so half of one is rounded to 46. The panels enter at 1, 47 and 93, and the
// kick starts on the next beat, at 139.
constexpr int halfBar = 46;
constexpr int charge = 3 * halfBar + 1;

struct Rival {
  int opponent;
  std::string_view name;
  puppet::Parts parts;
  float side;  ///< Where its panel comes in from: -1 above, 1 below.
};

void addPanel(Timeline& t, const Rival& rival) {
  constexpr float width = gameArea.width / 3;
  const int enters = 1 + (rival.opponent - 1) * halfBar;
  const Rect frame{(rival.opponent - 1) * width, 0, width, gameArea.height};
  // The rivals are struck at 148, 157 and 166. In a shot of 184 frames her flight covers 1450
  // units in 41, about 318 in every 9, which keeps the blows in step with her from panel to panel.
  // A change to the 9, the panels' width or the flight upsets this.
  const int struck = charge + rival.opponent * 9;
  const Point feet{frame.centre().x, 452};
  const Timeline figure = actor(puppet::opponentDesign(rival.opponent), {rival.parts});
  // A black shape holds the rival's place until the panel has finished its slide of 8 frames and
  // covers it.
  t.clip(figure).during(1, enters + 8).at(feet).scaled(-1.3F, 1.3F).tinted({0, 0, 0});

  const Layer& panel = t.group().from(enters).with(slideIn(enters, {0, rival.side * 400}, 8));
  const Layer& view = t.group().in(panel).clippedTo(frame);
  t.clip(ground(rival.opponent))
      .in(view)
      .at(frame.centre().x - 480, 0)
      .shiftX({{enters, 60}, {t.length(), -60}});
  addRays(t, palette::white, 400).in(view).at(frame.centre()).scaled(1.8F).faded(0.4F);
  // The pivot is at 300 and the feet hang 152 below it, so that the rival tumbles about the body
  // and not about the feet.
  const Layer& flung = t.group()
                           .in(view)
                           .at(feet.x, 300)
                           .shiftY({{struck, 0}, {struck + 22, -520}})
                           .turn({{struck, 0}, {struck + 22, 300}});
  t.clip(figure)
      .in(flung)
      .at(0, feet.y - 300)
      .scaled(-1.3F, 1.3F)
      .shiftY({{0, 0}, {halfBar / 4, -16, Ease::out}, {halfBar / 2, 0, Ease::in}}, Clock::loop);
  t.picture("movie/words/" + std::string(rival.name))
      .in(panel)
      .at(frame.centre().x, 502)
      .scaled(0.78F)
      .with(stampIn(enters + 8, 4));
  // The borders lie half outside the frame, so they belong to `panel`; the clip of `view` would
  // cut off their outer 4 units.
  for (const float edge : {frame.x, frame.right()}) {
    t.fill({edge - 4, 0, 8, frame.height}, palette::ink).in(panel);
  }
  t.picture("rumika/marks/impact")
      .from(struck)
      .at(feet.x, 300)
      .zoom({{struck, 0.8}, {struck + 4, 2, Ease::out}, {struck + 18, 0, Ease::in}});
}

}  // namespace

void shout(Timeline& t) {
  // 416 - 397 + 1 = 20, the frame of this shot on which the zoom and the flash meet the music.
  constexpr int music = shotFrame(movieMusic, movieShout);
  addSunburst(t, Colour::hex(0x1c5aa0), palette::sky, {300, 330});
  t.picture("movie/furious")
      .at(250, 584)
      .zoom({{1, 0.8}, {6, 0.95, Ease::back}, {music, 0.95}, {music + 5, 1.04, Ease::back}})
      .with(shake(1, 10, t.length()));
  addWords(t, "wait", {724, 300}, 1).scaled(0.88F).turned(-9).with(shake(5, 7, t.length()));
  addFlash(t, music, flashTicks);
}

void uphill(Timeline& t) {
  constexpr int vow = 88;
  constexpr int leap = 138;
  const Layer& slope = t.group().at(gameArea.centre()).turned(-6);
  int first = 1;
  // In a shot of 159 frames the grounds change after 68 and 114. Each slides the same 440 units,
  // so the shorter turns of the second and third make the run look faster.
  for (const auto& [opponent, last] : {std::pair{1, 68}, {2, 114}, {3, t.length()}}) {
    const Layer& passing = t.group().in(slope).during(first, last).shiftX({{first, 220}, {last, -220}});
    t.clip(ground(opponent)).in(passing).at(-480 * 1.6F, -330 * 1.6F).scaled(1.6F);
    first = last + 1;
  }
  t.clip(speedLines(gameArea, 14, 20)).faded(0.45F);
  for (int i = 0; i < 4; ++i) {
    t.picture(anyTile(i))
        .at(690 + i * 62, 330 - i * 77 % 130)
        .scaled(0.8F)
        .with(bob(22, 44, i * 13))
        .spin(70 + i * 9)
        .with(slideOut(leap - 6, {400, -200}, 18));
  }

  const Layer& feet = t.group().in(slope).at(-170, 236).shiftX({{1, -480}, {18, 0, Ease::out}, {leap, 70}});
  addBacklight(t, feet, 1.35F).with(fadeOut(leap, 6));
  t.picture("common/effects/shadow").in(feet).with(fadeOut(leap, 6));
  // The four puffs are a quarter of the loop apart, and each has shrunk to nothing at 20, which
  // hides its jump back to her heels.
  for (int i = 0; i < 4; ++i) {
    t.picture("common/effects/puff")
        .in(feet)
        .animate({Channel::x, Clock::loop, {{0, -30}, {20, -300}}, i * 5})
        .animate({Channel::zoom, Clock::loop, {{0, 0.3}, {8, 1.3}, {20, 0}}, i * 5});
  }
  const Acting dashing{{{"cross", "fierce", "wao"}, "rushing", {}, {"back", "kibari"}, {}, "sprigAlert"},
                       t.length(),
                       true,
                       true};
  t.clip(actor(puppet::rumikaDesign(), dashing))
      .in(feet)
      .scaled(1.35F)
      .shift({{leap, {}}, {t.length(), {760, -330}, Ease::windUp}});
  addWords(t, "vow1", {290, 70}, 2).turned(-6);
  addWords(t, "vow2", {724, 486}, vow).turned(-6);
}

void rivals(Timeline& t) {
  addSunburst(t, palette::night, palette::jade);
  // clang-format off
  addPanel(t, {1, "yumcha", {{"calm", "happy", "warai"}, "proud", "sparkles", {"hip", "fan"}, {"stand", "tiptoe"}}, -1});
  addPanel(t, {2, "saru", {{"cross", "fierce", "warai"}, "proud", {}, {"hip", "Vsign"}, {"apart", "lift"}}, 1});
  addPanel(t, {3, "syumai", {{"naki", "wide", "o", "blush"}, "level", "fluster", {"chest", "ladleUp"}, {"shy", "shy"}}, -1});
  // clang-format on

  // She goes through all three with one flying kick.
  const Acting kicking{
      .parts =
          {{"cross", "fierce", "wao"}, "rushing", {}, {"back", "kibari"}, {"trail", "kick"}, "sprigAlert"},
      .carrying = true};
  // Added after the panels, so that she passes in front of them; the flight is over 4 frames
  // before the cut.
  const Layer& flight = t.group().from(charge).at(0, 300).shiftX({{charge, -200}, {t.length() - 4, 1250}});
  t.picture("common/effects/brush").in(flight).at(-420, 0).scaled(-2, 1.8F).tinted(palette::gold).faded(0.7F);
  t.clip(actor(puppet::rumikaDesign(), kicking)).in(flight).at(30, 140).scaled(1.3F).turned(-16);
}

}  // namespace rumika::movie
