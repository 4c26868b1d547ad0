#pragma once

#include "core/game_root.hpp"
#include "core/widgets/digit_display.hpp"

namespace rumika {

/// The name of a yaku in the player's language, or the number of dora.
class YakuNameDisplay : public GameClip {
 public:
  explicit YakuNameDisplay(Clip& parent) : GameClip(parent, "yakudis") {}

  void showName(Yaku yaku);

  DigitDisplay doracountdis{*this, "doracountdis"};
};

/// Lists what the scored hand is worth, as soon as it enters. It is also what finds that a hand's han are all
/// dora, and sets `chomboflug`.
class YakuListDisplay : public GameClip {
 public:
  explicit YakuListDisplay(Clip& parent);

  struct Row : Clip {
    enum class Look { filled = 1, empty = 2, chombo = 3 };

    using Clip::Clip;
    void fill(Yaku yaku, int han);

    YakuNameDisplay yakudis{*this};
    Clip handis{*this, "handis"};
    Clip hanmoji{*this, "hanmoji"};
  };

  Children<Row, 7> yakudis{*this, "yakudis"};

  /// Frame 2 hides them.
  struct Totals : Clip {
    using Clip::Clip;
    Clip hudis{*this, "hudis"};
    Clip handis{*this, "handis"};
  } huhandis{*this, "huhandis"};

  /// Frame 2 shows the dora beside the totals, for when no row is left for them.
  struct SpareDora : Clip {
    using Clip::Clip;
    YakuNameDisplay yakudis{*this};
  } spareDora{*this, "spareDora"};

 private:
  /// Returns how many rows it has filled.
  int listYaku();
  void listDora(int row);
  void showTotals();
  void declareChombo();
};

/// The points of the win, which a chombo forfeits. It must not enter before the yaku list.
class AgariPointDisplay : public GameClip {
 public:
  explicit AgariPointDisplay(Clip& parent);

  DigitDisplay getscore{*this, "getscore"};
};

}  // namespace rumika
