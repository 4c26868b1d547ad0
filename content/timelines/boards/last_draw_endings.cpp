/*
 * Builds the two windows that can close a last draw: the announcement of failure, and the offer of
 * more chances for a video. Both leave frame 1 empty, darken the screen from frame 2 and bring in
 * their words over time. Their answering buttons exist on the last frame alone, so the timeline
 * has to play to its end, or be sent there, before they can be pressed.
 */
#include "content/timelines/boards/last_draw_endings.hpp"

#include "content/timelines/common/motions.hpp"
#include "content/timelines/common/palette.hpp"
#include "content/timelines/common/widgets.hpp"

namespace rumika::timelines {

Timeline lastDrawFailure() {
  constexpr int last = 83;
  constexpr Point middle{612, 270};
  Timeline t(last);
  t.label("stoppoint", last);

  // The shade waits, so that the last miss can be seen first.
  addShade(t, 2, last, 0.36F).with(fadeIn(14, 20));
  // The words and the button lie over the candidates, which sink into the dark.
  t.panel("common/panels/night", {326, 160, 590, 324}).from(2).faded(0.92F).with(fadeIn(30, 20));
  const Layer& banner = t.group().from(2).at(middle);
  t.picture("common/effects/brush")
      .in(banner)
      .at(16, 10)
      .scaled(1.56F, 2.3F)
      .tinted(Colour::hex(0x3d4f86))
      .with(slideIn(18, {900, 0}, 14));
  // The words drop in from 400 above and settle on frame 54, and a few frames later one end slips
  // to a tilt of 5 degrees.
  t.picture("lastdraw/words/failure")
      .in(banner)
      .shiftY({{26, -400}, {54, 0, Ease::bounce}})
      .turn({{60, 0}, {78, 5, Ease::bounce}});
  t.picture("common/effects/leaf")
      .in(banner)
      .scaled(1.6F)
      .tinted(Colour::hex(0xc9822f))
      .shiftX({{0, 400}, {200, -640}}, Clock::loop)
      .sway(Channel::y, 40, 110, 70)
      .spin(-60)
      .with(fadeIn(40));
  // Ends one frame before the button comes, so that the two are not on screen together.
  t.clip("skipbtn", skipControl()).during(2, last - 1);
  t.clip("returnbtn", button(ButtonCaption::next))
      .onFrame(last)
      .at(middle.x + 8, 424)
      .scaled(1.15F)
      .with(pulse());
  return t;
}

Timeline videoOffer() {
  // The window starts to pop in on frame 24. Holding the buttons back until 50 keeps an answer
  // from being given while it is still growing.
  constexpr int open = 50;
  Timeline t(open);
  addShade(t, 2, open).with(fadeIn(14, 14));
  const Layer& window = t.group().from(2).at(gameArea.centre()).with(popIn(24, 16));
  t.panel("common/panels/paper", Rect::centred(560, 340)).in(window);
  t.picture("lastdraw/words/oneMore").in(window).at(0, -112);
  t.picture("common/icons/video")
      .in(window)
      .at(-196, -4)
      .scaled(1.5F)
      .with(popIn(34))
      .sway(Channel::turn, -5, 5, 70);
  t.text("動画を見ると\nチャンスが2回ふえます", {28, palette::ink}).in(window).at(-130, -36);
  t.text("Watch a video for 2 more chances?", {20, palette::lacquer}).in(window).at(-130, 40);
  t.clip("yesbtn", button(ButtonCaption::yes)).in(window).onFrame(open).at(100, 110);
  t.clip("nobtn", button(ButtonCaption::no, ButtonColour::back)).in(window).onFrame(open).at(-100, 110);
  return t;
}

}  // namespace rumika::timelines
