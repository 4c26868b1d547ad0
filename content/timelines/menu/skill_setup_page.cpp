#include "content/text/menu_texts.hpp"
#include "content/timelines/common/motions.hpp"
#include "content/timelines/common/names.hpp"
#include "content/timelines/common/palette.hpp"
#include "content/timelines/common/widgets.hpp"
#include "content/timelines/menu/furniture.hpp"
#include "content/timelines/menu/pages.hpp"

namespace rumika::timelines {
namespace {

constexpr Rect candidateArea = Rect::centred(186, 68);
constexpr Colour noteColour = Colour::hex(0xffe49a);

/// On frame n + 1, the n flames of a gauge that holds n × 2000 points.
Timeline gaugeLamp() {
  Timeline t = Timeline::still(5);
  for (int flames = 1; flames <= 4; ++flames) {
    const Layer& lamp = t.group().onFrame(flames + 1);
    for (int flame = 0; flame < 4; ++flame) {
      const int row = flame / 2;
      Layer& light =
          t.picture("common/icons/skill").in(lamp).at(-15 + 30 * (flame % 2), -2 - 28 * row).scaled(0.5F);
      if (flame < flames) {
        light.sway(Channel::stretchY, 0.94F, 1.08F, 50, 13 * flame);
      } else {
        light.tinted(palette::ink).faded(0.6F);
      }
    }
    t.text(std::to_string(2000 * flames), {22, palette::paper, Align::centre}).in(lamp).at(0, 30);
  }
  return t;
}

/// The card under a candidate: chosen on frame 2, and not on frame 3.
Timeline choiceMark() {
  Timeline t = Timeline::still(3);
  addSlip(t, candidateArea, Colour::hex(0x1f5f56)).onFrame(3);
  const Layer& chosen = t.group().onFrame(2).zoom({{1, 1.08}, {10, 1, Ease::out}}, Clock::entry);
  addSlip(t, candidateArea, Colour::hex(0xb42c28)).in(chosen);
  addHalo(t, Rect::centred(178, 60)).in(chosen);
  t.picture("common/icons/check").in(chosen).at(80, -27).scaled(0.52F).with(popIn(1, 10, Clock::entry));
  return t;
}

Timeline effectTexts() {
  Timeline t = Timeline::still(static_cast<int>(texts::skillEffects.size()));
  int frame = 0;
  for (const auto& [japanese, english] : texts::skillEffects) {
    const Layer& effect = t.group().onFrame(++frame).with(fadeIn(1, 8, Clock::entry));
    t.text(japanese, {20, palette::paper}).in(effect);
    t.text(english, {19, noteColour}).in(effect).at(20 * textWidth(japanese) + 16, 0);
  }
  return t;
}

/// Frame 10 stands for nine or more.
Timeline ownedUses() {
  Timeline t = Timeline::still(10);
  t.text("0", {20, Colour::hex(0x9a96a8), Align::centre}).onFrame(1);
  for (int uses = 1; uses <= 9; ++uses) {
    t.text(std::to_string(uses) + (uses == 9 ? "+" : ""), {20, palette::gold, Align::centre})
        .onFrame(uses + 1);
  }
  return t;
}

Layer& addOwnedBadge(Timeline& t) {
  return addSlip(t, Rect::centred(32, 26), palette::night);
}

Timeline candidate() {
  constexpr Point badge{-72, 19};
  Timeline t = Timeline().sinkWhenHeld();
  t.clip("ssw", choiceMark());
  t.clip("skillicon", Timeline::pictureSet("common/skills")).at(-62, -6).scaled(0.84F);
  t.clip("skillname", Timeline::pictureSet("common/skill-names")).at(26, -3).scaled(0.8F, 1);
  addOwnedBadge(t).at(badge);
  t.clip("skillcount", ownedUses()).at(badge);
  t.touchArea(candidateArea);
  return t;
}

/// A tray of four candidates, with what the chosen one does written beneath them.
Timeline slot() {
  constexpr float noteY = 34;
  Timeline t;
  addSlip(t, {54, -54, 852, 108}, Colour::hex(0x232e58));
  t.clip("skilllamp", gaugeLamp()).at(96, 0);
  for (int index = 0; index < 4; ++index) {
    t.clip(numbered("ruakill", index), candidate()).at(232 + 191 * index, -14);
  }
  t.clip("effect", effectTexts()).at(148, noteY);
  t.text("効果 CHARGES ×", {18, noteColour, Align::right}).at(868, noteY);
  t.clip("charges", digit()).at(880, noteY).scaled(0.56F);
  return t;
}

}  // namespace

Timeline skillSetupPage() {
  Timeline t = scrollPage("skills");
  addOwnedBadge(t).at(724, headingY - 12);
  t.text("1", {20, palette::gold, Align::centre}).at(724, headingY - 12);
  t.text("所持数 OWNED", {18, Colour::hex(0x6e4a2a)}).at(746, headingY - 12);
  t.text("ガチャで増える GACHA", {18, Colour::hex(0x6e4a2a)}).at(708, headingY + 14).scaled(0.96F, 1);
  for (int index = 0; index < 4; ++index) {
    t.clip(numbered("sb", index), slot()).at(0, 160 + 110 * index).with(arriving(index));
  }
  return t;
}

}  // namespace rumika::timelines
