/*
 * Four pieces read the win's title from the root on their frame 1, so the title must be settled
 * before they enter.
 */
#include "battleview/win_title_pieces.hpp"

namespace rumika {

SyougouTitleDisplay::SyougouTitleDisplay(Clip& parent, std::string_view name) : GameClip(parent, name) {
  on(1, [this] { stopAt(root().agarisyougou); });
}

SyougouStayAnime::SyougouStayAnime(Clip& parent, std::string_view name) : GameClip(parent, name) {
  on(1, [this] { stopAt(root().agarisyougou == WinTitle::plain ? 1 : 2); });
}

SyougouClassDisplay::SyougouClassDisplay(Clip& parent, std::string_view name) : GameClip(parent, name) {
  on(1, [this] {
    const WinTitle title = root().agarisyougou;
    // This relies on the order of the titles: those from `countedYakuman` up share frame 3.
    if (title != WinTitle::plain) stopAt(title >= WinTitle::countedYakuman ? 3 : 2);
  });
}

SyougouLoopAnime::SyougouLoopAnime(Clip& parent, std::string_view name) : GameClip(parent, name) {
  on(1, [this] {
    if (root().agarisyougou == WinTitle::plain) stop();
  });
  // Going round from frame 2 leaves out the check on frame 1, so the choice made there holds.
  on(lastFrame(), [this] { playFrom(2); });
}

}  // namespace rumika
