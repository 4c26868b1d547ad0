#include "content/timelines/battleview/result_board.hpp"

#include "content/timelines/common/effects.hpp"
#include "content/timelines/common/motions.hpp"
#include "content/timelines/common/names.hpp"
#include "content/timelines/common/palette.hpp"
#include "content/timelines/common/widgets.hpp"

namespace rumika::timelines {
namespace {

/// It leaves the fighters in view on either side.
constexpr Rect bill{238, 150, 484, 420};
constexpr float linePitch = 50;

/// The referee's call: frame 1 for a knock-out, frame 2 when the hands have run out.
Timeline backdrop() {
  Timeline t = Timeline::still(2);
  for (int frame = 1; frame <= 2; ++frame) {
    t.picture("common/effects/brush")
        .onFrame(frame)
        .scaled(2.3F, 2.7F)
        .tinted(frame == 1 ? palette::lacquer : Colour::hex(0x3d4f86));
  }
  t.clip(speedLines(Rect::centred(960, 170), 8, 26)).faded(0.35F);
  for (int frame = 1; frame <= 2; ++frame) {
    t.picture("result/calls/" + std::to_string(frame))
        .onFrame(frame)
        .with(stampIn(1, 5, Clock::entry))
        .zoom({{10, 1}, {90, 1.12}}, Clock::entry);
  }
  return t;
}

Timeline glow() {
  Timeline t(24);
  t.stopOn({1});
  t.picture("common/effects/glow").from(2).scaled(7).additive().with(ripple(2, 2, 22));
  addBlast(t, 2, 480, palette::white).from(2);
  return t;
}

void addVictory(Timeline& t, const Layer& shown) {
  addRays(t, palette::gold).in(shown).scaled(2.4F).faded(0.55F).with(popIn(1, 16, Clock::entry));
  t.picture("common/effects/glow").in(shown).scaled(6, 3.4F).tinted(palette::lacquer);
  t.clip(confetti(44)).in(shown).at(-680, -380).scaled(1.42F, 1.9F);
  for (const float side : {-1.0F, 1.0F}) {
    t.picture("result/laurel")
        .in(shown)
        .at(side * 176, 6)
        .scaled(side, 1)
        .with(popIn(6, 14, Clock::entry))
        .sway(Channel::turn, -4 * side, 4 * side, 90);
  }
  t.picture("result/verdicts/1").in(shown).with(stampIn(1, 5, Clock::entry)).with(pulse(0.03F));
}

void addDefeat(Timeline& t, const Layer& shown) {
  t.picture("common/effects/glow").in(shown).scaled(6, 3).tinted(Colour::hex(0x241a48));
  t.clip(speedLines(Rect::centred(1200, 1400), 30, -44))
      .in(shown)
      .turned(100)
      .tinted(palette::sky)
      .faded(0.3F);
  t.picture("result/verdicts/2")
      .in(shown)
      .shiftY({{1, -340}, {30, 0, Ease::bounce}}, Clock::entry)
      .turn({{34, 0}, {56, 6, Ease::bounce}}, Clock::entry)
      .with(bob(3, 140));
}

void addDraw(Timeline& t, const Layer& shown) {
  t.picture("common/effects/glow").in(shown).scaled(6, 3).tinted(palette::jade);
  for (const float side : {-1.0F, 1.0F}) {
    t.picture("common/effects/cloud")
        .in(shown)
        .at(side * 240, 40)
        .scaled(side * 0.9F, 0.9F)
        .with(slideIn(1, {side * 400, 0}, 24, Clock::entry))
        .sway(Channel::y, -10 * side, 10 * side, 130);
  }
  t.picture("result/verdicts/3")
      .in(shown)
      .with(popIn(1, 14, Clock::entry))
      .sway(Channel::turn, -2.5F, 2.5F, 130);
}

Timeline verdicts() {
  Timeline t = Timeline::still(3);
  addVictory(t, t.group().onFrame(1));
  addDefeat(t, t.group().onFrame(2));
  addDraw(t, t.group().onFrame(3));
  return t;
}

Timeline bonusLine() {
  Timeline t = Timeline::still(12);
  t.fill(Rect::centred(bill.width - 76, linePitch - 6), palette::paper).from(2);
  for (int frame = 2; frame <= t.length(); ++frame) {
    t.picture("result/lines/" + std::to_string(frame)).onFrame(frame);
  }
  // A line that has no figure or rank of its own is stamped instead.
  Layer& stamp = t.picture("result/lines/paid").at(166, 0).turned(-6).with(stampIn(18, 6, Clock::entry));
  for (const int frame : {2, 3, 4, 5, 7}) stamp.onFrame(frame);
  t.clip("overkilldis", digits(5)).onFrame(6).at(136, 0).scaled(0.85F).tinted(palette::gold);
  return t;
}

Timeline bonusLines() {
  Timeline t;
  for (int line = 0; line < 4; ++line) {
    t.clip(numbered("h", line), bonusLine())
        .at(0, line * linePitch)
        .with(slideIn(1 + 4 * line, {40, 0}, 10, Clock::entry))
        .with(fadeIn(1 + 4 * line, 6, Clock::entry));
  }
  return t;
}

Timeline capsule(int delay) {
  Timeline t = Timeline::still(2);
  const Layer& won = t.group().onFrame(2).with(popIn(delay, 14, Clock::entry));
  addRays(t, palette::gold, 500).in(won).scaled(0.3F);
  t.clip("naka", Timeline::pictureSet("common/capsules"))
      .in(won)
      .scaled(0.9F)
      .sway(Channel::turn, -6, 6, 80, delay);
  return t;
}

void addGain(Timeline& t, std::string_view name, std::string_view icon, Point place, int delay) {
  t.picture(icon).from(resultGains).at(place).scaled(0.8F).with(popIn(delay, 12, Clock::entry));
  t.picture("result/plus").from(resultGains).at(place + Point{44, 0}).with(popIn(delay, 12, Clock::entry));
  t.clip(name, digits(4)).from(resultGains).at(place + Point{116, 0}).with(stampIn(delay, 6, Clock::entry));
}

/// The battle's pay, made out like a tea-house bill.
void addBill(Timeline& t) {
  const Layer& sheet = t.group().from(resultBillOpens).with(slideIn(resultBillOpens, {0, 440}, 18));
  t.panel("common/panels/paper", bill).in(sheet);
  const float firstLine = bill.y + 56;
  for (int line = 0; line < 4; ++line) {
    t.fill({bill.x + 38, firstLine + (line + 0.5F) * linePitch, bill.width - 76, 2}, Colour::hex(0xd9c49a))
        .in(sheet);
  }
  // The bonuses that can be missed are printed faintly on the form, and an earned line covers its own.
  for (const auto& [line, bonus] : {std::pair{1, "result/lines/6"}, {2, "result/lines/5"}}) {
    const Layer& faint = t.group().in(sheet).at(bill.centre().x, firstLine + line * linePitch).faded(0.24F);
    t.picture(bonus).in(faint);
    t.fill({156, -1, 28, 3}, palette::ink).in(faint);
  }
  const Rect tray{bill.x + 26, bill.y + 246, bill.width - 52, 144};
  t.panel("common/panels/night", tray).in(sheet);
  t.clip("naiyou", bonusLines()).from(resultLines).at(bill.centre().x, firstLine);

  addGain(t, "getEXPdis", "common/icons/exp", {tray.x + 46, tray.y + 45}, 8);
  addGain(t, "getZUKtdis", "common/icons/coin", {tray.x + 46, tray.y + 100}, 14);
  const auto place = [&](int slot) { return Point{tray.x + 276 + 94 * slot, tray.centre().y}; };
  for (const int slot : {0, 1}) t.picture("result/saucer").in(sheet).at(place(slot) + Point{0, 42});
  for (const int slot : {0, 1}) {
    t.clip(numbered("gtya", slot), capsule(22 + 8 * slot)).from(resultGains).at(place(slot));
  }
}

/// Cover the gauges and the hand, which have nothing more to say, and leave the fighters a stage between
/// them. Returns the lower one.
const Layer& addCurtains(Timeline& t) {
  constexpr int drawn = resultBillOpens - 14;
  constexpr int drapes = 12;
  const Layer& valance = t.group().from(drawn).with(slideIn(drawn, {0, -180}, 14));
  t.fill({0, -30, gameArea.width, 40}, palette::night).in(valance);
  for (int drape = 0; drape < drapes; ++drape) {
    t.picture("result/drape").in(valance).at((drape + 0.5F) * gameArea.width / drapes, 0);
  }

  const Layer& apron = t.group().from(drawn).with(slideIn(drawn, {0, 90}, 14));
  t.panel("common/panels/wood", {-40, 490, gameArea.width + 80, 140}).in(apron);
  return apron;
}

/// It only asks: the board's own buttons stay within reach.
Timeline reviewPrompt() {
  Timeline t(9);
  t.fill(gameArea, palette::ink).from(2).faded(0.45F).with(fadeIn(2, 6));
  const Layer& window = t.group().from(2).at(480, 330).with(popIn(2, 7));
  t.panel("common/panels/paper", Rect::centred(500, 240)).in(window);
  // A row of stars on the window's crest says what is asked, and leaves the verdict behind it in view.
  for (int star = 0; star < 5; ++star) {
    const auto offset = static_cast<float>(star - 2);
    t.picture("common/effects/star")
        .in(window)
        .at(offset * 54, -122 + offset * offset * 5)
        .turned(offset * 8)
        .scaled(1.15F)
        .with(popIn(4 + 3 * star, 12, Clock::entry));
  }
  t.text("遊んでくれてありがとう！\nよければ感想を聞かせてね。", {26, palette::ink, Align::centre})
      .in(window)
      .at(0, -70);
  t.text("Enjoying the game? Leave a review!", {18, palette::ink, Align::centre}).in(window).at(0, 0);
  t.clip("nobtn", button(ButtonCaption::noThanks, ButtonColour::back)).in(window).at(-96, 60);
  t.clip("reviewbtn", button(ButtonCaption::review)).in(window).at(96, 60);
  return t;
}

}  // namespace

Timeline resultBoard() {
  Timeline t(resultGains);
  addShade(t, 2, resultGains, 0.55F)
      .fade({{2, 0}, {resultCall, 1}, {resultBillOpens, 1}, {resultLines, 0.2}});
  t.clip("sb", backdrop())
      .during(resultCall, resultVerdict - 1)
      .at(gameArea.centre())
      .turned(-5)
      .with(shake(resultCall + 4, 12))
      .with(slideOut(resultVerdict - 12, {1100, -96}, 12));
  t.clip("siropika", glow()).from(resultCall).at(gameArea.centre());

  const Layer& apron = addCurtains(t);
  t.clip("winlose", verdicts())
      .from(resultVerdict)
      .at(480, 76)
      .shiftY({{resultBillOpens - 10, 190}, {resultBillOpens + 10, 0, Ease::inOut}})
      .zoom({{resultVerdict, 1.2}, {resultBillOpens - 10, 1.32}, {resultBillOpens + 10, 0.78, Ease::inOut}});
  for (const float x : {168.0F, 762.0F}) {
    t.picture("common/effects/swirl").in(apron).at(x, 541).scaled(0.36F).tinted(palette::gold).faded(0.25F);
  }
  addBill(t);
  t.clip("sharebtn", shareButton()).from(resultGains).at(64, 538).with(fadeIn(1, 8, Clock::entry));
  t.clip("backbtn", button(ButtonCaption::back)).from(resultGains).at(876, 538).with(pulse());
  t.clip("rwdis", reviewPrompt()).from(resultGains);
  return t;
}

}  // namespace rumika::timelines
