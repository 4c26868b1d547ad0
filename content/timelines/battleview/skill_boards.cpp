#include "content/timelines/battleview/skill_boards.hpp"

#include "content/timelines/battle_layout.hpp"
#include "content/timelines/battleview/help_balloon.hpp"
#include "content/timelines/common/motions.hpp"
#include "content/timelines/common/widgets.hpp"

namespace rumika::timelines {
namespace {

Timeline medallion(const std::string& icons, const std::string& tags) {
  Timeline t = Timeline::pictureSet(icons);
  for (int picture = 1; picture <= t.length(); ++picture) {
    const std::string tag = tags + '/' + std::to_string(picture);
    if (atlas::findPicture(tag) != nullptr) t.picture(tag).onFrame(picture).at(0, 24).scaled(1.16F);
  }
  return t;
}

/// It gives a little start whenever it is redrawn, which is when its count may have changed.
Timeline skillBoard(Timeline name, float countSide) {
  Timeline t = Timeline::still(2);
  const Layer& board = t.group().onFrame(2).zoom({{1, 1.3}, {12, 1, Ease::back}}, Clock::entry);
  t.clip("skillname", std::move(name)).in(board).at(0, -2).scaled(0.86F);
  const Layer& count = t.group().in(board).at(28 * countSide, -12);
  t.picture("common/marks/counter").in(count);
  t.clip("skillcount", counter(99)).in(count).scaled(0.48F);
  return t;
}

Timeline enemySkillHelp() {
  Timeline balloon;
  balloon.clip("naiyou", helpBalloon(texts::enemySkillHelp)).at(-helpBalloonArea.right() - 2, 0);
  balloon.picture("battle/frame/tail").turned(90);

  Timeline t = Timeline::still(2);
  t.clip("bb", balloon).onFrame(2).at(-52, 0).with(popIn(1, 8, Clock::entry));
  return t;
}

}  // namespace

Timeline specialMoveBoard() {
  return skillBoard(medallion("common/skills", "common/skill-tags"), 1);
}

Timeline enemySkillBoard() {
  Timeline t = skillBoard(medallion("common/enemy-skills", "common/enemy-skill-tags"), -1);
  t.clip("explain", enemySkillHelp()).onFrame(2);
  t.touchArea({-42, -layout::skillBoardPitch / 2, 72, layout::skillBoardPitch}).onFrame(2);
  return t;
}

}  // namespace rumika::timelines
