/*
 * Plays the story from a fresh install until the movie appears, one errand at a time, with
 * restarts at random ticks along the way. The seed fixes both random sources, and a broken rule
 * ends the run with an exception from require.
 */
#include "tools/sim/player.hpp"
#include "tools/sim/runs.hpp"

namespace rumika::sim {
namespace {

constexpr int meanTicksToRestart = 150'000;
constexpr std::int64_t longestCampaignTicks = 200LL * 60 * 60 * ticksPerSecond;

}  // namespace

std::string runCampaign(Handset& phone, std::uint64_t seed, std::int64_t breadth) {
  SeededRandom random(~seed);
  Player player(phone, seed + 1, {static_cast<int>(breadth)});
  phone.install({});

  std::int64_t nextRestart = random.roll(meanTicksToRestart);
  while (!phone.screens().storypart.movie.isPresent()) {
    player.step(nextErrand(phone.root()));
    require(phone.tally().ticks < longestCampaignTicks, "the story is not finished after 200 hours");
    if (phone.tally().ticks < nextRestart) continue;
    phone.restart();
    nextRestart += random.roll(2 * meanTicksToRestart);
  }
  player.reachMainPage();

  // The stage count below is read after this restart, so it proves that the story's end was saved,
  // not merely reached.
  phone.restart();
  const GameRoot& root = phone.root();
  require(root.storyclearcount == storyStageCount, "the movie has played before the story's end");
  return "level=" + std::to_string(root.ruaLV) + ' ' + phone.tally().activity() + ' ' +
         phone.tally().results();
}

}  // namespace rumika::sim
