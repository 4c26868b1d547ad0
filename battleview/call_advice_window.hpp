#pragma once

#include "core/game_root.hpp"
#include "core/widgets/button.hpp"
#include "core/widgets/tile_view.hpp"

namespace rumika {

/// Gives a tip while the draw is awaited, and asks which closed kan or which chi is meant.
class CallAdviceWindow : public GameClip {
 public:
  explicit CallAdviceWindow(Clip& parent);

  struct Tip : Clip {
    using Clip::Clip;
    TextField naiyou{*this, "naiyou"};
  };

  /// A chi on offer. Its frame is the place of the discard in the run, from 1.
  struct Run : Clip {
    using Clip::Clip;
    Children<TileView, 3> pai{*this, "pai"};
  };

  Tip adtext{*this, "adtext"};

  Children<TileView, 3> pai{*this, "pai"};
  Button cancelbtn{*this, "cancelbtn"};

  Run paia{*this, "paia"};
  Run paib{*this, "paib"};
  Run paic{*this, "paic"};
  Button cancelbtn2{*this, "cancelbtn2"};

 private:
  void drawTip();
  void offerKans();
  void offerChis();
  /// A touch handler that closes the chooser before the battle goes on.
  Action closing(Action answer);
};

}  // namespace rumika
