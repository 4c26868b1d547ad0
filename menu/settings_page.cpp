#include "menu/settings_page.hpp"

namespace rumika {
namespace {

void showSwitch(Button& button, bool on) {
  button.turnOn(on ? ButtonCaption::on : ButtonCaption::off,
                on ? ButtonColour::normal : ButtonColour::switchedOff);
}

}  // namespace

void SettingsPage::build() {
  wire(SOUNDbtn, root().soundonoffflug);
  wire(BGMbtn, root().bgmonoffflug);
  wire(VOICEbtn, root().voiceonoffflug);
}

void SettingsPage::wire(Button& button, bool& flag) {
  showSwitch(button, flag);
  button.onPress([this, &button, &flag] {
    // It clicks while it is on, so that the effects switch is heard in both directions.
    const bool wasOn = std::exchange(flag, true);
    root().soundplayerfunction(SoundCue::toggle);
    flag = !wasOn;
    showSwitch(button, flag);
  });
}

}  // namespace rumika
