/*
 * Runs two clips by their frames: one steps along whenever root().ictimer runs out and switches
 * the web view on or off, the other asks for its video on its last frame.
 */
#include "menu/advert_clips.hpp"

namespace rumika {
namespace {

constexpr int stepTicks = 400;
constexpr int showingTicks = 3000;

// The timer's frames.
constexpr int stripOn = 16;
constexpr int stripOff = 17;

}  // namespace

WebBannerTimerAnime::WebBannerTimerAnime(Clip& parent) : GameClip(parent, "bannerTimer") {
  on(1, [this] { onTick([this] { onEnterFrame(); }); });
  on(stripOn, [this] { showStrip(); });
  on(stripOff, [this] { root().webView.setOnScreen(false); });
  on(lastFrame(), [this] { showStrip(); });
}

void WebBannerTimerAnime::onEnterFrame() {
  if (--root().ictimer != 0) return stop();
  // Only the default wait: a frame handled by showStrip() replaces it with showingTicks.
  root().ictimer = stepTicks;
  nextFrame();
  if (isAt(lastFrame())) stopAt(1);
}

void WebBannerTimerAnime::showStrip() {
  root().webView.setOnScreen(true);
  root().ictimer = showingTicks;
}

RewardAdPreloadAnime::RewardAdPreloadAnime(Clip& parent) : GameClip(parent, "preload") {
  stopOn({lastFrame()});
  on(lastFrame(), [this] { root().videoadprefunc(); });
}

}  // namespace rumika
