#include "battleview/status_gauge_panel.hpp"

#include <cstdlib>

#include "content/timelines/battleview/status_gauges.hpp"

namespace rumika {
namespace {

using timelines::lifeBarLength;
using timelines::skillBarLength;

/// All points are multiples of 10, so the count always ends on the real value.
int countedHitPoints(int shown, int real) {
  const int gap = std::abs(real - shown);
  const int step = gap > 1000 ? 1000 : gap > 100 ? 100 : gap >= 10 ? 10 : 0;
  return real > shown ? shown + step : shown - step;
}

/// Gains are counted; a payment shows at once.
int countedSkillPoints(int shown, int real) {
  const int gap = real - shown;
  return std::min(real, shown + (gap > 100 ? 50 : gap >= 10 ? 10 : 0));
}

/// 0 for a full bar, and for one that has no maximum yet.
int lifeBarPlace(int shown, int maximum) {
  if (maximum == 0) return 0;
  return static_cast<int>(static_cast<double>(shown) / maximum * lifeBarLength - lifeBarLength);
}

void drawLifeBar(Clip& bar, int place, int real, int maximum) {
  bar.setX(static_cast<float>(place));
  bar.stopAt(real * 7 < maximum ? 2 : 1);
}

/// Shows the level of `points`, and returns how far short of full the bar of that level is.
float drawSkillLevel(Clip& bar, Clip& lamp, int points, int shown) {
  bar.stopAt(skillLevel(points));
  lamp.stopAt(skillLevel(points));
  if (points >= maxSkillPoints) return 0;
  return skillBarLength * static_cast<float>(skillPointsPerLevel - shown % skillPointsPerLevel) /
         skillPointsPerLevel;
}

}  // namespace

StatusGaugePanel::StatusGaugePanel(Clip& parent) : GameClip(parent, "windows") {
  on(1, [this] {
    GameRoot& game = root();
    game.ruaHPdis = game.ruaHP;
    game.tekiHPdis = game.tekiHP;
    game.ruaSKILLdis = game.ruaSKILLP;
    game.tekiSKILLdis = game.tekiSKILLP;
    onTick([this] {
      countHitPoints();
      countSkillPoints();
    });
  });
}

void StatusGaugePanel::countHitPoints() {
  GameRoot& game = root();
  game.ruaHPdis = countedHitPoints(game.ruaHPdis, game.ruaHP);
  game.tekiHPdis = countedHitPoints(game.tekiHPdis, game.tekiHP);

  ruaHPcountdis.show(game.ruaHPdis);
  ruamaxHPcountdis.show(game.ruamaxHP);
  tekiHPcountdis.show(game.tekiHPdis);
  tekimaxHPcountdis.show(game.tekimaxHP);

  game.ruaHPgagedis = lifeBarPlace(game.ruaHPdis, game.ruamaxHP);
  game.tekiHPgagedis = lifeBarPlace(game.tekiHPdis, game.tekimaxHP);
  drawLifeBar(lifegage1.lbow, game.ruaHPgagedis, game.ruaHP, game.ruamaxHP);
  drawLifeBar(lifegage2.lbow, game.tekiHPgagedis, game.tekiHP, game.tekimaxHP);
}

void StatusGaugePanel::countSkillPoints() {
  GameRoot& game = root();
  game.ruaSKILLdis = countedSkillPoints(game.ruaSKILLdis, game.ruaSKILLP);
  game.tekiSKILLdis = countedSkillPoints(game.tekiSKILLdis, game.tekiSKILLP);

  // The heroine's level follows the count; the opponent's runs ahead of it.
  wgage1.setX(timelines::heroineSkillBarFull -
              drawSkillLevel(wgage1, skilllamp1, game.ruaSKILLdis, game.ruaSKILLdis));
  wgage2.setX(timelines::opponentSkillBarFull +
              drawSkillLevel(wgage2, skilllamp2, game.tekiSKILLP, game.tekiSKILLdis));
}

}  // namespace rumika
