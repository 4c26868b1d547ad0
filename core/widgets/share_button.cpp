/*
 * Once arm() is called, a press plays the clip from frame 2, and frame shareTaken calls twshare().
 */
#include "core/widgets/share_button.hpp"

#include "content/timelines/common/widgets.hpp"

namespace rumika {

ShareButton::ShareButton(Clip& parent) : GameClip(parent, "sharebtn") {
  stopOn({1});
  on(timelines::shareTaken, [this] { root().twshare(); });
}

void ShareButton::arm() {
  onPress(clicking([this] { playFrom(2); }));
}

}  // namespace rumika
