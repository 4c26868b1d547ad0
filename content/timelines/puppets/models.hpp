#pragma once

#include "platform/display/timeline.hpp"

/// The fighters. A model's origin is between its feet, and it has a frame and a label for each pose. The
/// heroine faces right and an opponent left; their attacks and captions are laid out for the battle screen.
namespace rumika::timelines {

/// For an `SD_rua`.
Timeline heroineModel();

/// For the `OpponentModel` of opponent 0 to 4.
Timeline opponentModel(int opponent);

/// A pale haze that lifts whoever stands at `feet` from the opponent's home ground. It comes from that
/// opponent's atlas page, so it costs no change of page when it is drawn just before the opponent, whose
/// model brings its own.
void addHaze(Timeline& t, const Layer& within, int opponent, Point feet);
/// The like for a figure at the origin of `within`, on a screen without an opponent.
Layer& addBacklight(Timeline& t, const Layer& within, float figureScale);

}  // namespace rumika::timelines
