#pragma once

#include "core/widgets/share_button.hpp"

namespace rumika {

/// Played from its second frame, it stamps out the title and waits for the start button.
class TitleScene : public GameClip {
 public:
  explicit TitleScene(Clip& parent);

  Clip GSbtn{*this, "GSbtn"};
  ShareButton sharebtn{*this};

 private:
  void GSbtnclick();
};

}  // namespace rumika
