/*
 * Checks the span computed for sample hands, and that the simulated player reports a damaged game.
 * Each damage is done to a game that has already begun, and has to surface as a Failure with the
 * expected words while the player heads for the main page.
 */
#include <gmock/gmock.h>

#include "tools/play/tiles.hpp"
#include "tools/sim/hand_span.hpp"
#include "tools/sim/player.hpp"

namespace rumika::sim {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(HandSpan, CountsTheTilesOfTheSetsThatAHandIsCommittedTo) {
  // The last two hands differ in one tile, 3p against 5p, which raises the span from 14 to 17: a
  // span may exceed the fourteen tiles of a full hand.
  const std::pair<std::string_view, int> cases[]{{"", 0},
                                                 {"9m", 2},
                                                 {"79m1z", 5},
                                                 {"147m", 6},
                                                 {"123456789m11s23p", 14},
                                                 {"1199m1199p1199s1z", 14},
                                                 {"123456789m11s25p", 17}};
  for (const auto& [hand, span] : cases) EXPECT_EQ(handSpan(countTiles(hand), 0), span) << hand;
  EXPECT_EQ(handSpan(countTiles("147m"), 1), 11);
}

TEST(Simulator, NoticesWhatIsBroken) {
  struct Case {
    // A plain function pointer takes only lambdas without captures, so a harm reaches the game
    // through its argument.
    void (*harm)(Table&);
    const char* finding;
  };
  const Case cases[]{{[](Table& game) { game.root.allhaiarray[5] = -1; }, "pool count"},
                     {[](Table& game) { ++game.root.tlimitcount; }, "add up to thirteen"},
                     {[](Table& game) { ++game.root.allmochihaiarray[5]; }, "tiles do not match"},
                     {[](Table& game) { ++game.root.furocount; }, "meld slots"},
                     {[](Table& game) { game.root.ruaSKILLP = -10; }, "skill gauge"},
                     {[](Table& game) { --game.root.ruaLV; }, "has been lost"},
                     {[](Table& game) { game.screens.paistage.tumomove.stop(); }, "stall"}};
  for (const auto& [harm, finding] : cases) {
    // A new handset for each case keeps one damage from showing up in the next.
    Handset phone(1);
    phone.install({.save = saveWith("ruaLV = 5")});
    Player player(phone, 1, {});
    while (phone.root().tlimitcount == 0) player.step({Errand::Kind::freeBattle, 1});
    // The loop above has stepped until tlimitcount left zero, so the harm meets a game under way.
    harm(phone.table());
    EXPECT_THAT([&] { player.reachMainPage(); }, ThrowsMessage<Failure>(HasSubstr(finding)));
  }
}

}  // namespace
}  // namespace rumika::sim
