#pragma once

#include <vector>

#include "tools/baker/image.hpp"

namespace rumika::baker {

struct Placement {
  const Drawing* drawing;
  /// The top left of the image.
  int x;
  int y;
};

struct PackedPage {
  int width = 0;
  int height = 0;
  std::vector<Placement> placements;

  Image compose() const;
};

/// Lays the drawings out on as few and as small pages as it can, each padded with its own edge so that no
/// neighbour shows when it is drawn small. A large opaque picture, a background, has a page to itself, which
/// is then held only while it is shown.
std::vector<PackedPage> pack(const std::vector<Drawing>& drawings);

}  // namespace rumika::baker
