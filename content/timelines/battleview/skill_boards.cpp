/*
 * Builds the small skill boards that stand beside the fighters, one for the heroine's special
 * moves and one for enemy skills. Both come from the same board, which takes a plate and a
 * medallion; the medallion's frame picks the skill. The enemy's board adds a help balloon and a
 * touch area on top.
 */
#include "content/timelines/battleview/skill_boards.hpp"

#include "content/timelines/battle_layout.hpp"
#include "content/timelines/battleview/help_balloon.hpp"
#include "content/timelines/common/motions.hpp"
#include "content/timelines/common/widgets.hpp"

namespace rumika::timelines {
namespace {

Timeline medallion(const std::string& icons, const std::string& tags) {
  Timeline t = Timeline::still(Timeline::pictureSet(icons).length());
  for (int frame = 1; frame <= t.length(); ++frame) {
    const std::string number = std::to_string(frame);
    // A skill without a Japanese tag leaves its frame blank but keeps its number, so the frames
    // after it still match their icons.
    if (atlas::findPicture(tags + "/ja" + number) == nullptr) continue;
    const Layer& skill = t.group().onFrame(frame);
    t.picture(icons + '/' + number).in(skill).at(-13, -12).scaled(0.64F);
    // Both tags share one place and take turns by language.
    t.picture(tags + "/ja" + number).in(skill).at(0, 17).with(inTurn(Language::japanese));
    t.picture(tags + "/en" + number).in(skill).at(0, 17).with(inTurn(Language::english));
  }
  return t;
}

/// It gives a little start whenever it is redrawn, which is when its count may have changed.
Timeline skillBoard(std::string_view plate, Timeline name) {
  // Frame 1 is blank; entering frame 2 restarts the zoom, which is timed from the entry.
  Timeline t = Timeline::still(2);
  const Layer& board = t.group().onFrame(2).zoom({{1, 1.15}, {12, 1, Ease::back}}, Clock::entry);
  t.picture(plate).in(board);
  t.clip("skillname", std::move(name)).in(board);
  t.clip("skillcount", counter(99)).in(board).at(16, -11).scaled(0.48F, 0.56F);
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
  return skillBoard("common/marks/ownSkill", medallion("common/skills", "common/skill-tags"));
}

Timeline enemySkillBoard() {
  Timeline t =
      skillBoard("common/marks/enemySkill", medallion("common/enemy-skills", "common/enemy-skill-tags"));
  // Help and touch area exist on frame 2 alone, so a hidden board neither explains itself nor
  // takes a touch.
  t.clip("explain", enemySkillHelp()).onFrame(2);
  t.touchArea(Rect::centred(72, layout::skillBoardPitch)).onFrame(2);
  return t;
}

}  // namespace rumika::timelines
