#pragma once

#include "core/game_root.hpp"
#include "core/widgets/button.hpp"
#include "core/widgets/digit_display.hpp"
#include "core/widgets/share_button.hpp"

namespace rumika {

/// The frames of a `ResultBonusLineDisplay`. Ranks 2 to 5 follow the first.
enum class BonusLine {
  empty = 1,
  lost = 2,
  fought = 3,
  firstClear = 4,
  yakuman = 5,
  overkill = 6,
  exactFinish = 7,
  firstRank = 8,
};

/// One of the lines that explain a battle's grade.
class ResultBonusLineDisplay : public GameClip {
 public:
  ResultBonusLineDisplay(Clip& parent, std::string_view name);

  DigitDisplay overkilldis{*this, "overkilldis"};
};

/// Asks for a review in the store.
class ReviewPromptWindow : public GameClip {
 public:
  explicit ReviewPromptWindow(Clip& parent);

  Button reviewbtn{*this, "reviewbtn"};
  Button nobtn{*this, "nobtn"};
};

/// Announces how the battle ended and shows what it paid. The battle flow has settled both beforehand.
class BattleResultBoard : public GameClip {
 public:
  explicit BattleResultBoard(Clip& parent);

  struct Capsule : Clip {
    using Clip::Clip;
    void showGrade(CapsuleGrade grade);

    Clip naka{*this, "naka"};
  };

  Clip sb{*this, "sb"};              ///< The backdrop of the first call.
  Clip siropika{*this, "siropika"};  ///< A white glow.
  Clip winlose{*this, "winlose"};
  struct Explanation : Clip {
    using Clip::Clip;
    Children<ResultBonusLineDisplay, 4> h{*this, "h"};
  } naiyou{*this, "naiyou"};
  DigitDisplay getEXPdis{*this, "getEXPdis"};
  DigitDisplay getZUKtdis{*this, "getZUKtdis"};
  Children<Capsule, 2> gtya{*this, "gtya"};
  ReviewPromptWindow rwdis{*this};
  ShareButton sharebtn{*this};
  Button backbtn{*this, "backbtn"};

 private:
  void callTheEnd();
  void showVerdict();
  void explainGrade();
  void showGains();
  void offerControls();
};

}  // namespace rumika
