#include "boards/pai_cell_display.hpp"

namespace rumika {

PaiCellDisplay::PaiCellDisplay(Clip& parent, std::string_view name) : Clip(parent, name) {
  stopOn({1, 9, 18, 19, 39, 59, 79, 105, 131});
  on("kettei", [this] { pai.playFrom(2); });
  on("nothing", [this] { pai.stopAt("nothing"); });
  on("ndrop", [this] { pai.stopAt("omote"); });
  on("blank", [this] { pai.playFrom("blanktaore"); });
  on(130, [this] { playFrom("doradis"); });
}

}  // namespace rumika
