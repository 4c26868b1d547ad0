/*
 * Numbers the captions and colours that a button can show. Caption values are picture numbers with
 * gaps, such as 6 to 8, 10, 16 and 29, so they can't be counted through or renumbered freely.
 */
#pragma once

namespace rumika {

/// The pictures of content/art/common/captions.svg.
enum class ButtonCaption {
  back = 2,
  startBattle = 3,
  cancel = 4,
  settings = 5,
  upgrade = 9,
  ok = 11,
  draw = 12,
  on = 13,
  off = 14,
  riichi = 15,
  pon = 17,
  chi = 18,
  closedKan = 19,
  openKan = 20,
  addedKan = 21,
  autoOn = 22,
  autoOff = 23,
  next = 24,
  skipAll = 25,
  skip = 26,
  yes = 27,
  no = 28,
  specialMove = 30,
  leave = 31,
  watchVideo = 32,
  review = 33,
  noThanks = 34,
};

/// The pictures of content/art/common/button.svg.
enum class ButtonColour { normal = 1, autoOff = 2, switchedOff = 3, kan = 4, pon = 5, jade = 6, back = 7 };

}  // namespace rumika
