/*
 * Builds the overlay from its timeline and shows the notice of how a share went.
 */
#include "app/overlay.hpp"

#include "content/text/shell_texts.hpp"
#include "content/timelines/adverts/overlay.hpp"

namespace rumika {

Overlay::Overlay() : Clip(timelines::overlay()) {}

void Overlay::announceShare(bool saved) {
  notice.playFrom(2);
  noticeText.setText(saved ? texts::shareSaved : texts::shareFailed);
}

}  // namespace rumika
