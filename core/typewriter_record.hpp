#pragma once

#include <string>
#include <string_view>

#include "content/text/story/script.hpp"

namespace rumika {

/// The story's dialogue, and the page of it that is being typed. Counts are in characters.
struct TypewriterRecord {
  static constexpr std::string_view textspace = "　";  ///< Pads what has not been typed yet.

  const texts::StoryTextTable& stext = texts::storyTextTable();

  bool textwaitflag = true;  ///< The page is complete.
  std::string texthyouji1;
  std::string texthyouji2;
  int textcolor1 = 0;  ///< 1 when the opponent speaks.
  int textcolor2 = 0;
  int textcount1 = 0;
  int textcount2 = 0;
  std::string texthyoujinow;  ///< The row being typed, as it is shown.
  int textnowcount = 0;
  int danrakunow = 0;      ///< 0 and 1 while that row is typed, then 2.
  int textwaitsettei = 1;  ///< A character is typed when `textwait` exceeds it.
  int textwait = 1;
};

}  // namespace rumika
