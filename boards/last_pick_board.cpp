/*
 * Turns one face-down candidate and passes the result to the root in two stages. The release locks
 * the board, settles ATARItumoflag and starts the candidate's clip; the clip reads that flag
 * later, at candidateShown, and reports a hit or a miss.
 */
#include "boards/last_pick_board.hpp"

#include <algorithm>

#include "content/timelines/boards/last_draw_scene.hpp"

namespace rumika {

namespace {

using Hint = LastPickPaiDisplay::Hint;

constexpr int hintThreshold = 30;
constexpr Hint suitHints[] = {Hint::characters, Hint::bamboo, Hint::circles};

Hint classHint(TileCode code) {
  if (!isSuited(code)) return Hint::honour;
  // Whole tens are even, so the code's parity is that of its last digit: 13 is odd.
  return code % 2 == 0 ? Hint::even : Hint::odd;
}

}  // namespace

LastPickPaiDisplay::LastPickPaiDisplay(Clip& parent, std::string_view name) : GameClip(parent, name) {
  stopOn({1, lastFrame()});
  soundOn(2, SoundCue::whoosh);
  on(timelines::candidateShown, [this] {
    // A hit does not stop the clip here, so it can run on to candidateWins.
    if (root().ATARItumoflag) return root().AGARItumoHANTEIfunc(LastDrawEvent::hit);
    stop();
    pai.playFrom("bf");
    root().AGARItumoHANTEIfunc(LastDrawEvent::miss);
  });
  on(timelines::candidateWins, [this] {
    pai.playFrom("wf");
    root().AGARItumofunc(WinBy::tsumo);
  });
}

LastPickBoard::LastPickBoard(Clip& parent) : GameClip(parent, "pais") {
  on(1, [this] { root().swait = false; });
}

void LastPickBoard::arm() {
  for (int position = 0; position < p.size(); ++position) {
    p[position].onRelease([this, position] { numoutfunc(position); });
  }
}

void LastPickBoard::hintdisfunc() {
  Random& random = root().random;
  for (int position = 0; position < p.size(); ++position) {
    const TileCode code = root().tumo6paiarray[position];
    Clip& mark = p[position].hintdis;
    if (random.percentBelow(hintThreshold)) mark.stopAt(classHint(code));
    // This second roll overwrites the first mark when both succeed. A suited code 13 gives 13 / 10
    // = 1, bamboo; the isSuited test keeps honours from indexing suitHints.
    if (random.percentBelow(hintThreshold) && isSuited(code)) mark.stopAt(suitHints[code / 10]);
  }
}

bool LastPickBoard::anyFaceDown() const {
  return std::any_of(p.begin(), p.end(), [](const auto& candidate) { return candidate.isFaceDown(); });
}

void LastPickBoard::numoutfunc(int position) {
  GameRoot& game = root();
  LastPickPaiDisplay& candidate = p[position];
  if (game.swait || !candidate.isFaceDown()) return;
  // Locked before the clip starts, so another release cannot turn a second candidate.
  game.swait = true;
  game.ATARItumoflag = game.TOUHItumo6paiarray[position] == 1;
  if (game.ATARItumoflag) game.lasttumosuccessfunc(game.tumo6paiarray[position]);
  candidate.p5.stopAt(game.tumo6paiarray[position]);
  candidate.playFrom(2);
}

}  // namespace rumika
