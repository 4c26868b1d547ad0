#pragma once

#include "core/widgets/digit_display.hpp"
#include "menu/page.hpp"

namespace rumika {

/// Leads to the chapters and the movie, each of which opens whatever its look.
class ChapterSelectPage : public ScrollPage {
 public:
  using ScrollPage::ScrollPage;

  void build();

  /// The button of chapter 1 to 4.
  Clip& buttonOf(int chapter) { return *std::array{&s1btn, &s2btn, &s3btn, &s4btn}[chapter - 1]; }

  Clip s1btn{*this, "s1btn"};
  Clip s2btn{*this, "s2btn"};
  Clip s3btn{*this, "s3btn"};
  Clip s4btn{*this, "s4btn"};
  PictureButton s5btn{*this, "s5btn"};  ///< The movie.

 private:
  void s5btnclick();
};

/// Why an episode is closed; the frames of its note.
enum class EpisodeLock { level = 1, showdown = 2, previousEpisode = 3, finalShowdown = 4 };

class EpisodeButton : public PictureButton {
 public:
  using PictureButton::PictureButton;

  struct LockNote : Clip {
    using Clip::Clip;
    DigitDisplay c{*this, "c"};  ///< The level needed.
  };

  Clip naka{*this, "naka"};
  Clip title{*this, "title"};
  Clip clearmark{*this, "clearmark"};
  LockNote LOCKdis{*this, "LOCKdis"};
};

/// Offers the four episodes of any chapter, under the story's gates.
class ChapterPage : public ScrollPage {
 public:
  using ScrollPage::ScrollPage;

  void build(int chapter);

  Clip s1btn{*this, "s1btn"};  ///< The chapter's picture.
  Children<EpisodeButton, episodesPerChapter> story{*this, "story"};

 private:
  void show(EpisodeButton& button, int stage);
  void start(int stage);
};

}  // namespace rumika
