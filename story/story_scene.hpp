#pragma once

#include "battleview/puppets/opponent_model.hpp"
#include "battleview/puppets/sd_rua.hpp"
#include "story/serifu_text_panel.hpp"
#include "story/small_clips.hpp"

namespace rumika {

/// The scene of one story stage: a title, a frame for each line of its episode, and an end that starts the
/// battle or closes the chapter. It never plays; only NEXT and skip-all move it.
class StoryScene : public GameClip {
 public:
  StoryScene(Clip& box, int stage);

  Button NEXTbtn{*this, "NEXTbtn"};
  Button ALLSKIPbtn{*this, "ALLSKIPbtn"};
  StoryButtonPanel skipbtn{*this};
  SerifuTextPanel snaka{*this, ALLSKIPbtn, skipbtn};
  Clip fuki{*this, "fuki"};
  SD_rua SDrua{*this};
  OpponentModel SDteki;
  EpisodeCountDisplay episodeCount{*this};
  StoryBlinkAnime blink{*this};
  StoryHitAnime hit{*this};

 private:
  void showTitle();
  void showLine(int line);
  void NEXTbtnclick() { nextFrame(); }
  void ALLSKIPbtnclick() { stopAt("endpoint"); }
  void skipbtnclick();
  void startBattle();
  void closeChapter();
  void pose(const texts::Poses& poses);

  int stage_;
  const texts::Episode& episode_;
};

}  // namespace rumika
