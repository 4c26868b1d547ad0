#pragma once

#include "menu/page.hpp"
#include "menu/skill_label.hpp"

namespace rumika {

/// Chooses the move that each of the four special-move slots offers in battle, whether it is owned or not.
class SkillSetupPage : public ScrollPage {
 public:
  using ScrollPage::ScrollPage;

  void build();

  struct Candidate : SkillLabel {
    using SkillLabel::SkillLabel;
    Clip ssw{*this, "ssw"};  ///< Frame 2 when chosen, else frame 3.
    Clip effect{*this, "effect"};
    Clip charges{*this, "charges"};
  };

  struct Slot : Clip {
    using Clip::Clip;

    /// The strongest comes first on the page and last in the table.
    Candidate& candidate(int choice) { return ruakill[ruakill.size() - 1 - choice]; }

    Clip skilllamp{*this, "skilllamp"};
    Children<Candidate, 4> ruakill{*this, "ruakill"};
  };

  Children<Slot, 4> sb{*this, "sb"};

 private:
  void buildCandidate(int slot, int choice);
  void markChoice(int slot);
};

}  // namespace rumika
