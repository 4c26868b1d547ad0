#include "content/text/menu_texts.hpp"
#include "content/timelines/common/motions.hpp"
#include "content/timelines/common/palette.hpp"
#include "content/timelines/common/widgets.hpp"
#include "content/timelines/menu/furniture.hpp"
#include "content/timelines/menu/pages.hpp"

namespace rumika::timelines {
namespace {

constexpr Rect candidateArea = Rect::centred(188, 104);

/// On frame n + 1, the n flames of a gauge that holds n × 2000 points.
Timeline gaugeLamp() {
  Timeline t = Timeline::still(5);
  addSlip(t, Rect::centred(78, 104), Colour::hex(0x2c3a6e));
  for (int flames = 1; flames <= 4; ++flames) {
    const Layer& lamp = t.group().onFrame(flames + 1);
    for (int flame = 0; flame < 4; ++flame) {
      Layer& light = t.picture("common/icons/skill")
                         .in(lamp)
                         .at(-15 + 30 * (flame % 2), -2 - 28 * (flame / 2))
                         .scaled(0.5F);
      if (flame < flames) {
        light.sway(Channel::stretchY, 0.94F, 1.08F, 50, 13 * flame);
      } else {
        light.tinted(palette::ink).faded(0.6F);
      }
    }
    t.text(std::to_string(2000 * flames), {22, palette::paper, Align::centre}).in(lamp).at(0, 29);
  }
  return t;
}

/// The card under a candidate: chosen on frame 2, and not on frame 3.
Timeline choiceMark() {
  Timeline t = Timeline::still(3);
  addSlip(t, candidateArea, Colour::hex(0x4c4658)).onFrame(3);
  const Layer& chosen = t.group().onFrame(2).zoom({{1, 1.08}, {10, 1, Ease::out}}, Clock::entry);
  addSlip(t, candidateArea, Colour::hex(0xb42c28)).in(chosen);
  addHalo(t, Rect::centred(184, 100)).in(chosen);
  return t;
}

Timeline effectTexts() {
  Timeline t = Timeline::still(static_cast<int>(texts::skillEffects.size()));
  int frame = 0;
  for (const std::string_view effect : texts::skillEffects) {
    t.text(effect, {18, palette::paper, Align::centre}).onFrame(++frame).scaled(0.94F, 1);
  }
  return t;
}

/// Frame 10 stands for nine or more.
Timeline ownedUses() {
  Timeline t = Timeline::still(10);
  t.text("0", {22, Colour::hex(0xc4b8b8), Align::centre}).onFrame(1);
  for (int uses = 1; uses <= 9; ++uses) {
    t.text(std::to_string(uses) + (uses == 9 ? "+" : ""), {22, palette::gold, Align::centre})
        .onFrame(uses + 1);
  }
  return t;
}

Timeline candidate() {
  constexpr TextStyle note{18, Colour::hex(0xffe49a), Align::left};
  Timeline t = Timeline().sinkWhenHeld();
  t.clip("ssw", choiceMark());
  t.clip("skillicon", Timeline::pictureSet("common/skills")).at(-67, -26).scaled(0.66F);
  t.clip("skillname", Timeline::pictureSet("common/skill-names")).at(21, -26).scaled(0.8F, 0.94F);
  t.clip("effect", effectTexts()).at(0, 9);
  t.clip("charges", digit()).at(-74, 33).scaled(0.52F);
  t.text("回分", note).at(-64, 33);
  t.panel("common/panels/pill", {-2, 21, 88, 25});
  t.text("所持", note).at(8, 33);
  t.clip("skillcount", ownedUses()).at(63, 33);
  t.touchArea(candidateArea);
  return t;
}

Timeline slot() {
  Timeline t;
  t.clip("skilllamp", gaugeLamp()).at(94, 0);
  for (int index = 0; index < 4; ++index) {
    t.clip("ruakill" + std::to_string(index + 1), candidate()).at(232 + 193 * index, 0);
  }
  return t;
}

}  // namespace

Timeline skillSetupPage() {
  Timeline t = scrollPage("skills");
  t.text("必殺技はガチャで増える\nGET MORE BY GACHA", {18, Colour::hex(0x6e4a2a), Align::right, 1.25F})
      .at(900, headingY - 10)
      .scaled(0.92F, 1);
  for (int index = 0; index < 4; ++index) {
    t.clip("sb" + std::to_string(index + 1), slot()).at(0, 160 + 110 * index).with(arriving(index));
  }
  return t;
}

}  // namespace rumika::timelines
