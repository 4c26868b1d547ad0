#pragma once

#include "battleview/skill_board.hpp"
#include "core/game_root.hpp"
#include "core/widgets/button.hpp"

namespace rumika {

/// Says how many tile exchanges this hand has left.
class SwapCountDisplay : public GameClip {
 public:
  explicit SwapCountDisplay(Clip& parent);

  Clip kaecount{*this, "kaecount"};
};

/// Offers the four special moves. It alone tests their cost: the grant pays without asking.
class OugiSelectWindow : public GameClip {
 public:
  /// `opener` is the special-move button, which comes on again when no move is taken.
  OugiSelectWindow(Clip& parent, Button& opener);

  struct Slot : SkillBoard {
    using SkillBoard::SkillBoard;

    void setUsable(bool usable) { ssw.stopAt(usable ? 1 : 3); }
    bool isUsable() const { return ssw.isAt(1); }

    Clip ssw{*this, "ssw"};
  };

  Children<Slot, 4> ruakill{*this, "ruakill"};
  /// The columns of costs and owned uses, shown on frame 2. The tutorial's move is free, and has neither.
  Clip ledger{*this, "ledger"};
  Children<Clip, 4> skillcount{ledger, "skillcount"};
  Children<Clip, 4> skilllamp{ledger, "skilllamp"};
  SwapCountDisplay attdis{*this};
  Button backbtn{*this, "backbtn"};

 private:
  void offerChosenMoves();
  void offerTutorialMove();
  void offer(int slot, const SkillCandidate& move);
  bool canUse(int slot) const;
  void ruakillclick(int slot);
  void backbtnclick();

  Button& opener_;
};

}  // namespace rumika
