#include "core/widgets/share_button.hpp"

namespace rumika {

ShareButton::ShareButton(Clip& parent) : GameClip(parent, "sharebtn") {
  stopOn({1});
  on(5, [this] { root().twshare(); });
}

void ShareButton::arm() {
  onPress(clicking([this] { playFrom(2); }));
}

}  // namespace rumika
