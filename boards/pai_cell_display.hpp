#pragma once

#include "core/widgets/tile_view.hpp"

namespace rumika {

/// One cell of the stage, moved to the labels "select", "kettei", "blank", "nothing", "ndrop" and "doradis".
class PaiCellDisplay : public Clip {
 public:
  PaiCellDisplay(Clip& parent, std::string_view name);

  TileView pai{*this, "pai"};
};

}  // namespace rumika
