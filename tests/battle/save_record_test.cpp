/*
 * Checks that progress outlives a restart and that bad save text cannot bring in impossible
 * values. A restart is played by building a second Table on the text that the first one stored.
 * The last test covers the level check, which also decides when progress is saved.
 */
#include <gmock/gmock.h>

#include "tools/play/table.hpp"

namespace rumika {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(SaveRecord, EveryValueSurvivesARestart) {
  const ProgressRecord progress{42,          123456,    77,     2300,   4100,   9,       {1, 2, 3},
                                {{4, 0, 5}}, {3, 2, 1}, {0, 6}, {7, 8}, {9, 1}, {16, 9}, {3, 1}};
  Table first;
  // Assigns only the base part of the root, the fields that are saved, and leaves the rest as the
  // table set it up.
  static_cast<ProgressRecord&>(first.root) = progress;
  first.root.savefunc();

  const Table second({.save = first.platform.storage.text});
  EXPECT_EQ(second.progress(), progress);
  EXPECT_THAT(second.platform.storage.keptAside, IsEmpty());
}

TEST(SaveRecord, NothingIsReadWithoutTheStartedMark) {
  // The line is valid in itself, but without the mark the whole text is passed over and the level
  // stays 0.
  EXPECT_EQ(Table({.save = "ruaLV = 9\n"}).root.ruaLV, 0);
}

TEST(SaveRecord, AValueThatPlayCannotProduceTakesItsDefault) {
  // Many of these lie just outside what is accepted, such as level 111 or 17 cleared stages.
  // Others have the wrong step, such as 1005 hit points, or do not fit an int.
  for (const char* line : {"ruaLV = 111", "ruaLV = -1", "storyclearcount = 17", "ZUKcount = -5",
                           "EXPcount = 99999999999", "ruamaxHP = 0", "ruamaxHP = 3100", "ruamaxHP = 1005",
                           "ruastartSKILLP = 1900", "ruastartSKILLP = 6100", "RUAALLskillselected = 4 -1",
                           "haveGACHAarray = 4 0 0 0 3", "wincountarray = -1"}) {
    EXPECT_EQ(Table({.save = saveWith(line)}).progress(), ProgressRecord{}) << line;
  }
}

TEST(SaveRecord, ADamagedStoreIsSetAsideAndWhatCanBeReadIsKept) {
  // Holds three kinds of damage: bytes that are no text, entries that are no numbers, and a last
  // line that breaks off.
  const std::string damaged =
      "sav\xff\xfe = 1\nruaLV = 12\nwincountarray = 3 x 5\nhaveGACHAarray = ! 2 0 1\nZUKco";
  const Table game({.save = damaged});
  EXPECT_THAT(game.platform.storage.keptAside, ElementsAre(damaged));
  EXPECT_EQ(game.root.ruaLV, 12);
  // An unreadable count becomes 0 in its own place, since the place tells whose count it is.
  // Capsules close up to the left instead, so `! 2 0 1` is read as 2, 1, 0, 0.
  EXPECT_THAT(game.root.wincountarray, ElementsAre(3, 0, 5, 0, 0, 0, 0, 0));
  EXPECT_THAT(game.root.haveGACHAarray, ElementsAre(2, 1, 0, 0));

  // The first start has already written the store anew, so a second start finds nothing to set
  // aside.
  const Table again({.save = game.platform.storage.text});
  EXPECT_EQ(again.progress(), game.progress());
  EXPECT_THAT(again.platform.storage.keptAside, IsEmpty());
}

TEST(SaveRecord, CountersStopAtTheLargestInt) {
  int counter = std::numeric_limits<int>::max() - 2;
  // A plain sum would pass the largest int by 498, and signed overflow is undefined in C++.
  addCapped(counter, 500);
  EXPECT_EQ(counter, std::numeric_limits<int>::max());
}

// From level 100 on the check neither raises the level nor saves, so what it was given is still to be saved.
TEST(LevelUp, SpendsExperienceAndSavesOnlyBelowLevelOneHundred) {
  struct Case {
    int level, experience, newLevel, left;
    bool saves;
  };
  // From level 2 one step costs 20 of the 35 and leaves 15. A check that begins below 100 does not
  // stop there: from 99 it climbs to 110 and spends 55000 of the 60000.
  for (const Case c : {Case{2, 35, 3, 15, true},
                       {0, 1, 1, 0, true},
                       {99, 60000, 110, 5000, true},
                       {100, 60000, 100, 60000, false},
                       {110, 60000, 110, 60000, false}}) {
    SCOPED_TRACE(c.level);
    Table game;
    const std::string before = game.platform.storage.text;
    game.root.ruaLV = c.level;
    game.root.EXPcount = c.experience;
    game.root.LVhantei();

    EXPECT_EQ(game.root.ruaLV, c.newLevel);
    EXPECT_EQ(game.root.EXPcount, c.left);
    EXPECT_EQ(game.platform.storage.text != before, c.saves);
    if (c.saves) {
      EXPECT_EQ(game.savedProgress(), game.progress());
    }
  }
}

}  // namespace
}  // namespace rumika
