/*
 * Turns the first quota into a picture: quota 0 is frame 1, 9 is frame 10, and `noQuota` is frame
 * 11.
 */
#include "battleview/next_norma_display.hpp"

namespace rumika {

void NextNormaDisplay::normahyouji() {
  constexpr int blank = 11;
  const int quota = root().tumonorma.front();
  mainn.norma1.stopAt(quota == GameRoot::noQuota ? blank : quota + 1);
}

void NextNormaPopup::popUp() {
  playFrom(2);
  dd.normahyouji();
  dd.mainn.playFrom(2);
  dd.wf.playFrom(2);
}

}  // namespace rumika
