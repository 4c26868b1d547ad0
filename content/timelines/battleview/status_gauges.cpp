/*
 * Builds the top of the battle screen: hit point and skill bars, frames, portraits, name plates,
 * lamps, the quota board and the round's plaque. The left side is laid out by hand, and most of
 * the right side is derived from it by mirroring places and scales. The bars are long strips
 * behind windows, and a value is shown by moving the strip sideways in units of its own. Later
 * layers lie on top, so the frames cover the bars, and the numbers cover both.
 */
#include "content/timelines/battleview/status_gauges.hpp"

#include <array>

#include "content/timelines/battle_layout.hpp"
#include "content/timelines/battleview/round_info.hpp"
#include "content/timelines/boards/quota_board.hpp"
#include "content/timelines/common/cast.hpp"
#include "content/timelines/common/palette.hpp"
#include "content/timelines/common/widgets.hpp"

namespace rumika::timelines {
namespace {

using layout::heroineLifeBar;
using layout::heroineSkillBar;
using layout::mirrored;

constexpr Colour trough = Colour::hex(0x150f1c);
constexpr Point icon{45, 47};
constexpr Point name{148, 57};
constexpr Point lamp{251, 57};

/// A strip of colour with a shaded foot and a highlight.
void addShadedBar(Timeline& t, const Layer& group, Rect area, Colour colour) {
  // The foot takes the lowest 32 percent of the height and the highlight the part from 14 to 30
  // percent, so the shading fits a bar of any height.
  t.fill(area, colour).in(group);
  t.fill({area.x, area.y + area.height * 0.68F, area.width, area.height * 0.32F}, palette::ink)
      .in(group)
      .faded(0.22F);
  t.fill({area.x, area.y + area.height * 0.14F, area.width, area.height * 0.16F}, palette::white)
      .in(group)
      .faded(0.45F);
}

Timeline lifeBar() {
  // Healing has no limit, so there is always more bar to come in from the left.
  constexpr float reserve = 100 * lifeBarLength;
  // The strip ends at 410 and begins at -41000. At 0 it fills the window, at -410 its right end
  // reaches the window's left edge, and moved to the right it still covers the window.
  const Rect area{-reserve, 0, reserve + lifeBarLength, heroineLifeBar.height};
  Timeline bar = Timeline::still(2);
  addShadedBar(bar, bar.group().onFrame(1), area, Colour::hex(0x4fc46a));
  addShadedBar(bar, bar.group().onFrame(2).sway(Channel::alpha, 1, 0.55F, 40), area, Colour::hex(0xff4536));
  bar.fill({lifeBarLength - 3, 0, 3, area.height}, palette::paper);

  const Rect window{0, 0, lifeBarLength, area.height};
  Timeline t;
  t.fill(window, trough);
  t.clip("lbow", bar).clippedTo(window);
  return t;
}

Timeline skillBar() {
  constexpr std::array<std::uint32_t, 5> colours{0x4aa0f0, 0x6cf0e4, 0xc08cff, 0xff8fb8, 0xffd83a};
  Timeline t = Timeline::still(colours.size());
  for (int level = 1; level <= t.length(); ++level) {
    Layer& group = t.group().onFrame(level);
    if (level > 1) {
      // The level that is already full lies beneath, wherever the bar has been moved to.
      const Layer& earned = t.group().in(group).tinted({0.62F, 0.62F, 0.68F});
      // The strip runs from -400 to 800, so a shift of up to a whole bar either way still leaves
      // the 400 wide window covered.
      addShadedBar(t, earned, {-skillBarLength, 0, 3 * skillBarLength, heroineSkillBar.height},
                   Colour::hex(colours[level - 2]));
    }
    if (level == t.length()) group.sway(Channel::green, 1, 0.82F, 50);
    addShadedBar(t, group, {0, 0, skillBarLength, heroineSkillBar.height}, Colour::hex(colours[level - 1]));
  }
  return t;
}

void addSkillBar(Timeline& t, std::string_view bar, Rect window, float fullAt) {
  t.fill(window, trough);
  const Layer& group =
      t.group().at(window.x, window.y).scaled(window.width / skillBarLength, 1).clippedTo(window);
  // The offset cancels the position at which a bar counts as full: the heroine's clip moved to 50
  // lands on 0, and so does the opponent's moved to 585.
  t.clip(bar, skillBar()).in(group).at(-fullAt, 0);
}

void addBars(Timeline& t) {
  const Point corner{heroineLifeBar.x, heroineLifeBar.y};
  const float scale = heroineLifeBar.width / lifeBarLength;
  t.clip("lifegage1", lifeBar()).at(corner).scaled(scale, 1);
  // The negative scale flips the strip, so the same movement that empties the heroine's bar to the
  // left empties this one to the right.
  t.clip("lifegage2", lifeBar()).at(mirrored(corner)).scaled(-scale, 1);
  addSkillBar(t, "wgage1", heroineSkillBar, heroineSkillBarFull);
  addSkillBar(t, "wgage2", mirrored(heroineSkillBar), opponentSkillBarFull);
}

Timeline heroineWindow() {
  Timeline t;
  t.picture("battle/names/1").at(name);
  t.picture("portraits/rumika/icon").at(icon);
  return t;
}

Timeline opponentWindow() {
  // Frame 1 has no icon, and frame 2 shows portrait 0. The name plates use the same numbers, as
  // picture 1 of their set is the heroine's.
  Timeline icons = Timeline::still(opponentNames.size() + 1);
  for (int frame = 2; frame <= icons.length(); ++frame) {
    icons.picture(portraitOf(frame - 2, "icon")).onFrame(frame);
  }
  Timeline t;
  t.clip("gageicon", icons).at(mirrored(icon));
  t.clip("nplate", Timeline::pictureSet("battle/names")).at(mirrored(name));
  return t;
}

// The numbers stand at the inner ends, so that the last of a bar is never hidden.
constexpr float heroineSlash = 297;
constexpr float opponentSlash = 687;

void addHitPoints(Timeline& t, std::string_view shown, std::string_view maximum, float slash) {
  const float y = heroineLifeBar.centre().y;
  // What is left stands before the slash at 0.64, the maximum behind it and smaller at 0.47.
  t.clip(shown, digits(5)).at(slash - 51, y).scaled(0.64F);
  t.clip(maximum, digits(5)).at(slash + 39, y + 2).scaled(0.47F);
}

}  // namespace

Timeline skillLamp() {
  return Timeline::pictureSet("battle/lamps");
}

// Layers that share an atlas page are kept together.
Timeline statusGauges() {
  Timeline t;
  addBars(t);
  t.picture("battle/frame/gauge");
  t.picture("battle/frame/gauge").at(gameArea.width, 0).mirrored();
  t.clip("jwindow1", heroineWindow());
  t.clip("jwindow2", opponentWindow());
  t.clip("skilllamp1", skillLamp()).at(lamp);
  t.clip("skilllamp2", skillLamp()).at(mirrored(lamp)).mirrored();
  for (const float x : {heroineSlash, opponentSlash}) {
    t.picture("battle/frame/slash").at(x, heroineLifeBar.centre().y + 1);
  }
  t.clip("normaboard", quotaBoard("battle/quota/nameJa")).at(layout::quotaBoard.centre());
  t.clip("naiyou", roundInfo());
  addHitPoints(t, "ruaHPcountdis", "ruamaxHPcountdis", heroineSlash);
  addHitPoints(t, "tekiHPcountdis", "tekimaxHPcountdis", opponentSlash);
  return t;
}

}  // namespace rumika::timelines
