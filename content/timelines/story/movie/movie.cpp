/*
 * Cuts the movie together from a table of shots, each staged on a timeline of its own and shown
 * until the next begins. The title, the players and the closing doors are laid over the last shot.
 */
#include "content/timelines/story/movie/movie.hpp"

#include "content/timelines/battleview/win_titles.hpp"
#include "content/timelines/story/movie/shots.hpp"
#include "content/timelines/story/movie/staging.hpp"

namespace rumika::timelines {
namespace {

using namespace movie;

struct Shot {
  int first;
  void (*stage)(Timeline&);
};

// The shots must stay in rising order, since the length of one is the next one's `first` less its
// own: `shout` gets 440 - 397 = 43 frames and is shown from 397 to 439.
constexpr Shot shots[]{
    {1, morningHarbour},   {movieDelivery, delivery},       {movieGaleStrikes, galeStrikes},
    {201, lordOfTheGale},  {311, tilesLeaveTown},           {357, lastStraw},
    {movieShout, shout},   {movieUphill, uphill},           {599, rivals},
    {783, faceOff},        {movieWinningTile, winningTile}, {movieDisbelief, disbelief},
    {movieServed, served}, {movieTitle, teaHouse},
};

}  // namespace

Timeline storyMovie() {
  Timeline t(movieLength);
  t.touchArea(gameArea);
  for (const Shot* shot = std::begin(shots); shot != std::end(shots); ++shot) {
    // The last shot has no successor and runs through `movieLength`, which gives it 1151 - 1052 =
    // 99 frames.
    const int next = shot + 1 != std::end(shots) ? shot[1].first : movieLength + 1;
    Timeline film(next - shot->first);
    shot->stage(film);
    t.clip(std::move(film)).during(shot->first, next - 1);
  }
  // It enters a frame after the title has been set, since it chooses its lettering as it enters.
  t.clip("title", winTitle()).from(movieTitle + 1).at(480, 96);
  Timeline players(movieLength + 1 - movieTitle);
  fourAtTheTable(players);
  t.clip(std::move(players)).from(movieTitle);
  addDoors(t, {{movieLength - 24, 1}, {movieLength - 8, 0, Ease::in}});
  return t;
}

}  // namespace rumika::timelines
