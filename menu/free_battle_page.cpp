#include "menu/free_battle_page.hpp"

#include "battleview/battle_control_panel.hpp"

namespace rumika {
namespace {

/// The story stages that must be cleared to fight each opponent. A card's lock plate stays on a little
/// longer, until the chapter before the opponent's own is finished.
constexpr std::array<int, 5> stagesToChoose{0, 0, 2, 7, 11};

}  // namespace

void OpponentEntry::highlight(bool chosen) {
  if (chosen) {
    bb.playFrom(2);
  } else {
    bb.stopAt(1);
  }
}

void OpponentCard::show(int opponent) {
  const GameRoot& game = root();
  jwindow.nplate.stopAt(opponent + 2);
  jwindow.gageicon.stopAt(opponent + 2);
  tekimaxHPcountdis.show(GameRoot::tekiHParray[opponent * episodesPerChapter]);
  wincountdis.show(game.wincountarray[opponent - 1]);
  losecountdis.show(game.losecountarray[opponent - 1]);
  sencountdis.show(game.BATTLEcountarray[opponent - 1]);
  Lockdis.showOpen(game.storyclearcount >= texts::stagesBefore(opponent));
}

void FreeBattlePage::build() {
  root().storyselected = 0;
  for (int opponent = 1; opponent <= jswindow.size(); ++opponent) {
    cards()[opponent - 1]->show(opponent);
    jswindow[opponent - 1].onPress([this, opponent] { jswindowclick(opponent); });
  }
  tutorialbtn.onPress(clicking([this] { choose(numberOf(OpponentId::bokujin)); }));
  Storybtn.onPress(clicking([this] { root().battlesettingfunc(); }));
  choose(numberOf(OpponentId::yumcha));
}

void FreeBattlePage::jswindowclick(int opponent) {
  if (root().storyclearcount < stagesToChoose[opponent]) return refuse();
  root().soundplayerfunction(SoundCue::accept);
  choose(opponent);
}

void FreeBattlePage::choose(int opponent) {
  root().taisenTEKI = static_cast<OpponentId>(opponent);
  // Where the start button leads.
  root().battleOPset.expect({2});
  root().backdrop.expect({opponent + 1});
  root().battleview.SDensyutu.expect({opponent + 1});
  tutorialbtn.highlight(root().inTutorial());
  for (int other = 1; other <= jswindow.size(); ++other) cards()[other - 1]->highlight(other == opponent);
}

}  // namespace rumika
