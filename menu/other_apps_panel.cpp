/*
 * Turns pages of links on a tick counter and opens the link that is pressed. Reaching frame 1
 * again, after the last page, resets the counter and the handlers.
 */
#include "menu/other_apps_panel.hpp"

#include "core/settings.hpp"

namespace rumika {
namespace {

constexpr int ticksPerPage = 200;
constexpr int pastTheLastPage = 8;

}  // namespace

OtherAppsPanel::OtherAppsPanel(Clip& parent) : GameClip(parent, "otherApps") {
  // Added in the order of settings::otherApps, because startOver() pairs the two by index.
  for (const settings::OtherApp& app : settings::otherApps) apps.emplace_back(*this, app.button);
  stopOn({1});
  on(1, [this] { startOver(); });
  on(pastTheLastPage, [this] { stopAt(1); });
}

void OtherAppsPanel::startOver() {
  ictimer_ = ticksPerPage;
  onTick([this] { onEnterFrame(); });
  QV1.onPress([this] { root().openLink(settings::socialPage); });
  for (std::size_t index = 0; index < apps.size(); ++index) {
    apps[index].onPress([this, &app = settings::otherApps[index]] {
      // The flag is read at the press, so a later change still counts.
      root().openLink(QV_ios_or_And ? app.iosPage : app.androidPage);
    });
  }
}

void OtherAppsPanel::onEnterFrame() {
  if (--ictimer_ > 0) return;
  ictimer_ = ticksPerPage;
  nextFrame();
}

}  // namespace rumika
