#include "boards/pai_cell_display.hpp"

#include "content/timelines/boards/stage.hpp"

namespace rumika {

using timelines::cellPicked;

PaiCellDisplay::PaiCellDisplay(Clip& parent, std::string_view name) : Clip(parent, name) {
  // It also rests between its segments; nothing else knows those frames.
  stopOn({1, cellPicked, 18, timeline().frameOf("kettei") - 1, 39, "nothing", 79,
          timeline().frameOf("doradis") - 1, lastFrame()});
  on("kettei", [this] { pai.playFrom(2); });
  on("nothing", [this] { pai.stopAt("nothing"); });
  on("ndrop", [this] { pai.stopAt("omote"); });
  on("blank", [this] { pai.playFrom("blanktaore"); });
  on(lastFrame() - 1, [this] { playFrom("doradis"); });
}

}  // namespace rumika
