/*
 * Joins the chapters into one table, built on the first call and shared by reference afterwards.
 */
#include "content/text/story/script.hpp"

#include <algorithm>

namespace rumika::texts {

const StoryTextTable& storyTextTable() {
  static const StoryTextTable table = [] {
    StoryTextTable stages;
    auto next = stages.begin();
    // Order sets the stage numbers: saruChapter fills entries 4 to 7, stages 5 to 8.
    for (const Chapter* chapter : {&yumchaChapter, &saruChapter, &syumaiChapter, &ramowChapter}) {
      next = std::copy(chapter->begin(), chapter->end(), next);
    }
    return stages;
  }();
  return table;
}

}  // namespace rumika::texts
