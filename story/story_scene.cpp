/*
 * Shows one episode as a series of still frames: the title, a frame for each page, then the
 * endpoint. The constructor hangs a handler on each of them; NEXT and skip-all only change the
 * frame, and the arrival does the rest. A stage that closes its chapter ends in a pose and leaves
 * from its last frame, while the others go on to the battle.
 */
#include "story/story_scene.hpp"

#include "content/timelines/story/story_scene.hpp"

namespace rumika {
namespace {

void send(Clip& puppet, std::span<const std::string_view> labels) {
  // An empty label leaves the puppet in the pose it has, so a page need only name what changes.
  for (const std::string_view label : labels) {
    if (!label.empty()) puppet.stopAt(label);
  }
}

}  // namespace

StoryScene::StoryScene(Clip& box, int stage)
    : GameClip(box, timelines::sceneLabel(stage)),
      SDteki(*this, "SDteki", static_cast<OpponentId>(texts::chapterOf(stage))),
      stage_(stage),
      episode_(texts::storyTextTable().at(stage - 1)) {
  const int lines = static_cast<int>(episode_.pages.size());
  on(1, [this] { showTitle(); });
  // The first line's frame gets a second handler in the loop below; this one does what is needed
  // once per showing.
  on(timelines::frameOfLine(0), [this] {
    root().bgmplayerfunction(BgmCue::story);
    skipbtn.onPress([this] { skipbtnclick(); });
  });
  for (int line = 0; line < lines; ++line) on(timelines::frameOfLine(line), [this, line] { showLine(line); });

  if (texts::closesChapter(stage)) {
    on("endpoint", [this] { closeChapter(); });
    on(lastFrame(), [this] { root().gamechudanfunc(); });
  } else {
    on("endpoint", [this] { startBattle(); });
  }
}

void StoryScene::showTitle() {
  // The chapter number doubles as the opponent's id. It is set on the title, before a button can
  // lead to the battle.
  root().taisenTEKI = static_cast<OpponentId>(texts::chapterOf(stage_));
  ALLSKIPbtn.turnOff();
  pose(episode_.titlePoses);
  NEXTbtn.setCaption(ButtonCaption::next);
  NEXTbtn.onPress(clicking([this] { NEXTbtnclick(); }));
  ALLSKIPbtn.onPress([this] { ALLSKIPbtnclick(); });
}

void StoryScene::showLine(int line) {
  const texts::StoryPage& page = episode_.pages[line];
  fuki.playFrom(page.speaker == texts::Speaker::opponent ? "aite" : "rua");
  snaka.textsetfunc(line);
  skipbtn.stopAt(2);
  pose(page.poses);
}

void StoryScene::skipbtnclick() {
  skipbtn.stopAt(1);
  snaka.skipfunc();
}

void StoryScene::startBattle() {
  root().bgmplayerfunction(BgmCue::silence);
  snaka.stopserifufunc();
  root().battlesettingfunc();
}

void StoryScene::closeChapter() {
  root().bgmplayerfunction(BgmCue::silence);
  root().soundplayerfunction(SoundCue::chime);
  snaka.stopserifufunc();
  fuki.stopAt("none");
  ALLSKIPbtn.turnOff();
  pose({{"Vsign"}, {"none"}});
}

void StoryScene::pose(const texts::Poses& poses) {
  send(SDteki, poses.opponent);
  send(SDrua, poses.heroine);
}

}  // namespace rumika
