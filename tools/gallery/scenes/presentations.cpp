/*
 * Pictures what stands between and after hands: the versus screen, round banner, win presentation,
 * yakuman film and battle results. Most scenes declare a prepared ron or play a chosen hand to its
 * win. They then let shootWin or a wait on a timeline frame find the moment to picture. Values
 * written into game.root after the win is declared still reach the picture, because the
 * presentation has not yet listed them.
 */
#include "content/timelines/battleview/round_banner.hpp"
#include "content/timelines/battleview/win_presentation.hpp"
#include "tools/gallery/gallery.hpp"
#include "tools/play/tiles.hpp"
#include "tools/play/win_steps.hpp"

namespace rumika {
namespace {

/// Pictures the win presentation once everything on it has landed.
void shootWin(Gallery& gallery, std::string_view name, Table& game) {
  play::toWinPresentation(game);
  game.tick(40);
  gallery.shoot(name, game);
}

}  // namespace

GALLERY_SCENE(battleOpening) {
  // Casts each number to an OpponentId, so the ids must run from 0 to ramow without a gap.
  for (int opponent = 0; opponent <= numberOf(OpponentId::ramow); ++opponent) {
    Table game({.save = saveWith(atProgress(50, 16))});
    play::toMainPage(game);
    play::startFreeBattle(game, static_cast<OpponentId>(opponent));
    game.tick(84);
    gallery.shoot("versus-" + std::to_string(opponent), game);
  }
  Table game;
  play::toMainPage(game);
  play::startFreeBattle(game, OpponentId::bokujin);
  game.tick(3);
  gallery.strip("battle-opening", game, 20, 14);
}

GALLERY_SCENE(roundBanner) {
  auto game = play::waitingToDraw();
  // The opponent has to survive the two rons below, as the scene goes on to the next hand's
  // banner.
  game.root.tekiHP = game.root.tekimaxHP = 96000;
  game.root.tonnnannba = 1;
  game.root.ba_kaze = GameRoot::dealerSeat;
  game.root.honbanum = 1;
  play::declareRon(game, play::ronFor(WinTitle::plain));
  // The fighters in their stance beneath the hand's name.
  play::playOnUntil(game, [&] { return game.view.mojiensyutu.isAt(timelines::roundBannerStance + 9); });
  gallery.shoot("round-banner-repeat", game);
  // Skipped before the stance, the next hand opens on the fighters as the last one left them.
  play::toDraw(game);
  play::declareRon(game, play::ronFor(WinTitle::plain));
  play::playOnUntil(game, [&] { return game.view.mojiensyutu.isAt(3); });
  game.tap(game.view.mojiensyutu.skbtn);
  // The draw button coming on marks the end of the skipped banner.
  game.tickUntil([&] { return game.view.tumobtn.isOn(); });
  game.tick(10);
  gallery.shoot("round-banner-skipped", game);
}

GALLERY_SCENE(winTitles) {
  // In the order of WinTitle: the counter is raised before the cast, so "plain" goes with 1 and
  // "triple-yakuman" with 9. A name moved or added out of step would label the wrong title.
  constexpr std::array names{"plain",           "mangan",  "haneman",        "baiman",        "sanbaiman",
                             "counted-yakuman", "yakuman", "double-yakuman", "triple-yakuman"};
  int title = 0;
  for (const std::string name : names) {
    auto game = play::waitingToDraw();
    play::declareRon(game, play::ronFor(static_cast<WinTitle>(++title)));
    // The title alone, before the yaku list enters.
    game.tickUntil([&] { return game.root.shutterensyutu.isAt(timelines::winListed - 5); });
    gallery.addCell(game);
    // Carries the same table on to the full presentation, so the early cell has to be taken first.
    shootWin(gallery, "win-" + name, game);
  }
  gallery.writeSheet("win-titles");
}

GALLERY_SCENE(winPresentation) {
  auto game = play::waitingToDraw();
  play::declareRon(game, play::ronFor(WinTitle::haneman));
  game.tick(3);
  gallery.strip("win-presentation", game, 20, 11);
}

GALLERY_SCENE(winYakuList) {
  for (const std::string language : {"ja", "en"}) {
    auto game = play::waitingToDraw({.language = language});
    // With the pick 3s and the ron on 4s the hand is 223344m 234p 234s 55s: no ends or honours, a
    // doubled run, and 234 in all three suits. Together with the flags below that gives a long
    // list.
    play::declareRon(game, {"223344m234p55s2s", "3s", "4s", "2p", true});
    game.root.ippatuflug = game.root.haiteiflug = true;
    shootWin(gallery, "win-yaku-" + language, game);

    // Every name, seven at a time, for the longest of them.
    auto& rows = game.screens.shutterensyutu.yakuList.yakudis;
    for (int first = 0; first <= numberOf(Yaku::dora); first += rows.size()) {
      for (int row = 0; row < rows.size(); ++row) {
        // Past the end the last name repeats, so no row keeps a name from the page before. If dora
        // were 37, the page from 35 would show 35, 36 and then 37 five times. Dora must be the
        // highest number, or later names would be missed.
        const int index = std::min(first + row, numberOf(Yaku::dora));
        rows[row].fill(static_cast<Yaku>(index), 1);
      }
      gallery.addCell(game);
    }
    gallery.writeSheet("yaku-names-" + language);
  }
}

GALLERY_SCENE(winByTsumoWithMeld) {
  // Eleven tiles and the called 7z make 12, and the 9s fills the hand to wait for 3s or 6s. The 1z
  // does not complete it, which leaves the win to the last draw.
  auto game = play::waitingToDraw({.hand = "77z234m678p45s9s", .discard = "7z"});
  game.tapWhenReady(game.view.ponbtn);
  play::toDraw(game);
  play::pickAgainst(game, "9s", "1z");
  shootWin(gallery, "win-tsumo", game);
}

GALLERY_SCENE(winWithKansAndUraDora) {
  // A kan fills the place of three tiles, so three of them take 9 of the hand's 13 and leave four
  // to pick.
  auto game = play::waitingToDraw({.hand = "2222m3333p4444s"});
  for (int kan = 0; kan < 3; ++kan) {
    game.tapWhenReady(game.view.kannbtn);
    game.tap(game.view.textpannel.pai[0]);
  }
  for (const char* tile : {"6m", "7m", "8m", "9p"}) {
    // The first three 9p find the hand unfinished. After the fourth pick it holds 678m and a
    // single 9p, and the next 9p makes the pair.
    play::pickAgainst(game, tile, "9p");
  }
  // Three kans raise the dora from one to four; with as many ura dora that makes eight. The ura
  // dora count only for a hand that declared riichi, hence the flag.
  game.root.doranum = {1, 5, 9, 11, 2, 15, 19, 21};
  game.root.reachkaketa = true;
  shootWin(gallery, "win-kans", game);
}

GALLERY_SCENE(winPenalty) {
  auto game = play::waitingToDraw();
  play::declareRon(game, play::ronWithoutYaku);
  shootWin(gallery, "win-penalty", game);
}

/// An open hand of no yaku and a single dora at 20 fu, which no reading scores: no chombo, but worth nothing.
GALLERY_SCENE(winForNothing) {
  // The pon makes 12 tiles and the picked 9p the 13th, so the hand waits for its pair alone.
  auto game = play::waitingToDraw({.hand = "123m55p789s234s", .discard = "5p"});
  game.tap(game.view.ponbtn);
  game.root.doranum.fill(parseTile("1m"));
  play::pickAgainst(game, "9p", "9p");
  shootWin(gallery, "win-for-nothing", game);
}

GALLERY_SCENE(yakumanCutin) {
  auto game = play::waitingToDraw();
  play::declareRon(game, play::ronFor(WinTitle::yakuman));
  game.tickUntil([&] { return game.root.YAKUMANENSYUTU.isAt(16); });
  gallery.strip("yakuman-film-1", game, 16, 28);
  // One more step of the strip's own 28 ticks, so the second strip carries on at almost the same
  // pace.
  game.tick(28);
  gallery.strip("yakuman-film-2", game, 16, 29);
}

GALLERY_SCENE(results) {
  for (const auto& [name, outcome] : {std::pair<std::string, BattleOutcome>{"won", BattleOutcome::won},
                                      {"lost", BattleOutcome::lost},
                                      {"drawn", BattleOutcome::drawn}}) {
    auto game = play::waitingToDraw();
    play::endBattle(game, outcome);
    game.tick(12);
    gallery.strip("result-" + name + "-strip", game, 9, 24);
    game.tick(60);
    // The review prompt does not come with every result. Where it does, it must be closed first or
    // it would cover the result's own picture.
    if (ReviewPromptWindow& prompt = game.view.syoubuaridis.rwdis; game.canTouch(prompt.nobtn)) {
      gallery.shoot("result-review", game);
      game.tap(prompt.nobtn);
    }
    gallery.shoot("result-" + name, game);
  }
}

}  // namespace rumika
