/*
 * Plays random gestures and platform events on the handset. One strike draws a deed from a
 * weighted table, carries it out and lets a random pause pass. Gestures other than the walk over
 * the stage take their places from the touch areas of that moment, surveyed anew for each place,
 * while events act on the platform directly, even in the middle of a touch. The draws come from
 * the caller's Random, so an added or removed draw changes all the mischief that follows.
 */
#include "tools/sim/mischief.hpp"

#include "content/timelines/battle_layout.hpp"

namespace rumika::sim {
namespace {

using headless::Platform;

template <typename Handler, typename... Arguments>
void report(const Handler& handler, Arguments&&... arguments) {
  // A handler that the game has not set at this moment is passed over, so its event then does
  // nothing.
  if (handler) handler(std::forward<Arguments>(arguments)...);
}

void navigate(Platform& device, std::string_view location) {
  WebView::Navigation navigation{location};
  report(device.webView.onNavigation, navigation);
}

struct Event {
  const char* name;
  void (*happen)(Platform&);
};

// Entries are drawn evenly, so a repeated one is a weight. "storage free" stands twice in 24
// entries against one "storage full", which makes two in three storage events free it. The lambdas
// capture nothing, as they must to become plain function pointers.
constexpr Event events[]{
    {"video loaded", [](Platform& p) { p.videoAds.onLoad(VideoAds::Load::success); }},
    {"video loaded", [](Platform& p) { p.videoAds.onLoad(VideoAds::Load::success); }},
    {"no video to load", [](Platform& p) { p.videoAds.onLoad(VideoAds::Load::noFill); }},
    {"video failed to load", [](Platform& p) { p.videoAds.onLoad(VideoAds::Load::error); }},
    {"video shown", [](Platform& p) { p.videoAds.onDisplay(VideoAds::Showing::shown); }},
    {"video hidden", [](Platform& p) { p.videoAds.onDisplay(VideoAds::Showing::hidden); }},
    {"video clicked", [](Platform& p) { p.videoAds.onDisplay(VideoAds::Showing::clicked); }},
    {"video began", [](Platform& p) { p.videoAds.onDisplay(VideoAds::Showing::videoBegan); }},
    {"video ended", [](Platform& p) { p.videoAds.onDisplay(VideoAds::Showing::videoEnded); }},
    {"reward validated", [](Platform& p) { p.videoAds.onReward(VideoAds::Reward::validated); }},
    {"reward over quota", [](Platform& p) { p.videoAds.onReward(VideoAds::Reward::overQuota); }},
    {"reward rejected", [](Platform& p) { p.videoAds.onReward(VideoAds::Reward::rejected); }},
    {"banner received", [](Platform& p) { report(p.bannerAds.onReceiveAd, AdKind::banner); }},
    {"menu video received", [](Platform& p) { report(p.bannerAds.onReceiveAd, AdKind::rewardedVideo); }},
    {"menu video started", [](Platform& p) { report(p.bannerAds.onRewardVideoStarted); }},
    {"menu video rewarded", [](Platform& p) { report(p.bannerAds.onRewardReceived); }},
    {"menu video closed", [](Platform& p) { report(p.bannerAds.onRewardVideoClosed); }},
    {"interstitial comes or goes", [](Platform& p) { p.bannerAds.hasInterstitial ^= true; }},
    {"banner page loaded", [](Platform& p) { report(p.webView.onComplete); }},
    {"banner page left", [](Platform& p) { navigate(p, "https://example.com/"); }},
    {"banner page left for a script", [](Platform& p) { navigate(p, "javascript:0"); }},
    {"storage full", [](Platform& p) { p.storage.full = true; }},
    {"storage free", [](Platform& p) { p.storage.full = false; }},
    {"storage free", [](Platform& p) { p.storage.full = false; }},
};

}  // namespace

void Mischief::strike() {
  // Repeats are weights here too: a strike is a single tap in three draws of nine, and an event in
  // two of nine.
  constexpr std::array deeds{&Mischief::tap,
                             &Mischief::tap,
                             &Mischief::tap,
                             &Mischief::tapTwice,
                             &Mischief::hold,
                             &Mischief::scribble,
                             &Mischief::wander,
                             &Mischief::reportSomething,
                             &Mischief::reportSomething};
  (this->*deeds[random_.index(deeds.size())])();
  pause();
}

/// Mostly on a touch area, covered or not. The tiles' many areas would crowd out the buttons, and the leave
/// button would end every battle at once, so those are often passed over.
Point Mischief::somePlace() {
  const Screens& screens = phone_.screens();
  const bool avoidsTiles = random_.oneIn(2);
  const bool mayLeave = random_.oneIn(25);
  std::vector<Rect> areas;
  for (const auto& [owner, area] : phone_.table().finger.survey()) {
    const bool isTile = owner->parent() == &screens.paistage || owner->parent() == &screens.paistage.ps.pais;
    if (!(isTile && avoidsTiles) && (mayLeave || owner != &screens.battleview.backbtn)) areas.push_back(area);
  }
  // The rectangle reaches 40 beyond each edge, so touches can also land off the screen. It serves
  // one place in twelve, and also stands in when no area is left, which keeps index() from being
  // asked for a choice among none.
  constexpr Rect beyondScreen{-40, -40, screenArea.width + 80, screenArea.height + 80};
  const Rect area = areas.empty() || random_.oneIn(12) ? beyondScreen
                                                       : areas[random_.index(static_cast<int>(areas.size()))];
  return {area.x + area.width * static_cast<float>(random_.next()),
          area.y + area.height * static_cast<float>(random_.next())};
}

void Mischief::tap() {
  phone_.tap(somePlace());
}

void Mischief::tapTwice() {
  const Point place = somePlace();
  phone_.tap(place);
  // From 0 to 11 ticks pass. The place is kept but not what lies there, so the second tap may meet
  // a control that the first one brought up.
  phone_.tick(random_.index(12));
  phone_.tap(place);
}

/// The screen changes beneath the finger meanwhile.
void Mischief::hold() {
  phone_.down(somePlace());
  phone_.tick(random_.roll(random_.oneIn(4) ? 400 : 40));
  // The finger is still down here, so the game gets the event in the middle of a touch.
  if (random_.oneIn(4)) reportSomething();
  if (random_.oneIn(3)) phone_.moveTo(somePlace());
  endTouch();
}

void Mischief::scribble() {
  phone_.down(somePlace());
  for (int strokes = random_.roll(4); strokes > 0; --strokes) {
    pause();
    phone_.moveTo(somePlace());
  }
  endTouch();
}

/// From cell to cell of the stage, over its row ends too.
void Mischief::wander() {
  constexpr std::array strides{-GameRoot::stageSide, -1, 1, GameRoot::stageSide};
  int cell = random_.index(GameRoot::stageCells);
  phone_.down(layout::stageCell(cell));
  for (int left = random_.roll(6); left > 0; --left) {
    // The clamp keeps the cell on the stage. A step up from the top row therefore ends on cell 0,
    // whatever the column, and a step down from the bottom row ends on the last cell.
    cell = std::clamp(cell + strides[random_.index(strides.size())], 0, GameRoot::stageCells - 1);
    phone_.tick(random_.index(4));
    phone_.moveTo(layout::stageCell(cell));
  }
  endTouch();
}

void Mischief::endTouch() {
  // Either way the finger is off the screen afterwards, which the next gesture relies on when it
  // begins with down().
  random_.oneIn(4) ? phone_.cancelTouch() : phone_.up();
}

void Mischief::reportSomething() {
  const Event& event = events[random_.index(std::size(events))];
  phone_.happen(event.name, event.happen);
}

void Mischief::pause() {
  constexpr std::array longestPauses{1, 3, 10, 40};
  // The first draw picks a bound and the second a length below it. A bound of 1 always gives no
  // pause, so at least one pause in four is empty, while a bound of 40 gives up to 39 ticks.
  phone_.tick(random_.index(longestPauses[random_.index(longestPauses.size())]));
}

}  // namespace rumika::sim
