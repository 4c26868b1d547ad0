/*
 * Announces a round on one timeline: a scroll unrolls from the middle, the hand's name is stamped
 * on it, the call to begin replaces the name, and both leave. The scroll and the words are nested
 * clips with stops and frames of their own, while the outer timeline adds position, zoom, shake
 * and rays around them. The moments shared with the behaviour come from the header's constants, so
 * the effects move along when one of those changes.
 */
#include "content/timelines/battleview/round_banner.hpp"

#include "content/timelines/common/effects.hpp"
#include "content/timelines/common/motions.hpp"
#include "content/timelines/common/palette.hpp"
#include "content/timelines/common/widgets.hpp"

namespace rumika::timelines {
namespace {

/// One half of a scroll that unrolls from the middle, to the right.
Timeline scrollHalf() {
  constexpr float width = 244;
  constexpr int open = 14;
  Timeline t(open + 12);
  // Played from a1, the half runs from frame 2 to 14 and rests open; from a2 it runs from 15 to 26
  // and rolls up again.
  t.label("a1", 2).label("a2", open + 1).stopOn({1, open, t.length()});
  const auto unrolled = [&](float extent) {
    return Keyframes{{2, 0}, {open, extent, Ease::back}, {t.length() - 1, 0, Ease::in}};
  };
  const Layer& shown = t.group().during(2, t.length() - 1);
  t.picture("banner/scroll/cloth")
      .in(shown)
      .clippedTo({0, -100, 2 * width, 200})
      .at(-width, 0)
      .shiftX(unrolled(width));
  t.picture("banner/scroll/roller").in(shown).shiftX(unrolled(width));
  return t;
}

/// The repeats, which only the South round shows, stand beneath the hand's name.
Timeline roundName() {
  Timeline t = Timeline::still(2);
  // Frame 2 moves the wind and the number 66 to the left, which makes room for the repeats that
  // are hidden on frame 1.
  const Layer& name = t.group().shiftX({{1, 0}, {2, -66}});
  t.clip("kazedis", Timeline::pictureSet("banner/winds")).in(name).at(-84, 0);
  t.clip("kyokucount", Timeline::pictureSet("banner/hands")).in(name).at(48, 0);
  t.clip("honbacount", Timeline::pictureSet("banner/repeats")).at(140, -20).hiddenDuring(1, 1);
  t.clip("honbamoji", Timeline::pictureSet("banner/repeat-word", 2)).at(140, 0);
  return t;
}

Timeline caption() {
  Timeline words = Timeline::still(2);
  words.clip("kyokudis", roundName()).onFrame(1);
  words.picture("banner/start").onFrame(2);

  Timeline t(14);
  // The stop on the last frame keeps the stamp from looping; it has to be played again to stamp in
  // the second words.
  t.stopOn({t.length()});
  t.clip("mj", words).with(stampIn(1));
  return t;
}

}  // namespace

Timeline roundBanner() {
  Timeline t(roundBannerHandOpens + 1);
  t.label("stoppoint", roundBannerClosing);

  Timeline scroll;
  scroll.clip("Lline", scrollHalf()).mirrored();
  scroll.clip("Rline", scrollHalf());

  const Layer& banner = t.group().from(2).at(480, 270).scaled(0.92F).with(bob(3, 90));
  addRays(t, palette::gold)
      .in(banner)
      .scaled(1.6F)
      .faded(0.45F)
      .with(fadeIn(56))
      .with(fadeOut(roundBannerClosing - 6));
  t.clip("BTmoji", scroll).in(banner).with(shake(66, 5));
  // The words swell slowly from 0.96 to 1.02, drop back on the very frame of the restamp, then
  // swell again until the closing.
  t.clip("moji", caption())
      .in(banner)
      .from(8)
      .zoom({{14, 0.96},
             {roundBannerRestamp - 1, 1.02},
             {roundBannerRestamp, 0.96},
             {roundBannerClosing, 1.02}})
      .with(popOut(roundBannerClosing));
  addBlast(t, 66, 300, palette::gold).in(banner);
  t.clip("skbtn", skipControl()).during(2, roundBannerClosing - 1);
  return t;
}

}  // namespace rumika::timelines
