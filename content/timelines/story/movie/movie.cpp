#include "content/timelines/story/movie/movie.hpp"

#include "content/timelines/battleview/win_titles.hpp"
#include "content/timelines/story/movie/shots.hpp"
#include "content/timelines/story/movie/staging.hpp"

namespace rumika::timelines {
namespace {

using namespace movie;

constexpr int length = 1150;
constexpr int titleAwarded = 1052;

struct Shot {
  int first;
  void (*stage)(Timeline&);
};

/// A shot with a spoken line starts on the frame of its voice cue. The others after frame 416, where the
/// music starts, are cut to its bars of 91.7 frames.
constexpr Shot shots[]{
    {1, morningHarbour},   {63, delivery},           {153, galeStrikes}, {201, lordOfTheGale},
    {311, tilesLeaveTown}, {357, lastStraw},         {397, shout},       {440, uphill},
    {599, rivals},         {783, faceOff},           {861, winningTile}, {893, disbelief},
    {941, served},         {titleAwarded, teaHouse},
};

}  // namespace

Timeline storyMovie() {
  Timeline t(length);
  t.touchArea(gameArea);
  for (const Shot* shot = std::begin(shots); shot != std::end(shots); ++shot) {
    const int next = shot + 1 != std::end(shots) ? shot[1].first : length + 1;
    Timeline film(next - shot->first);
    shot->stage(film);
    t.clip(std::move(film)).during(shot->first, next - 1);
  }
  // It enters a frame after the title has been set, since it chooses its lettering as it enters.
  t.clip("title", winTitle()).from(titleAwarded + 1).at(480, 96);
  Timeline players(length + 1 - titleAwarded);
  fourAtTheTable(players);
  t.clip(std::move(players)).from(titleAwarded);
  addDoors(t, {{length - 24, 1}, {length - 8, 0, Ease::in}});
  return t;
}

}  // namespace rumika::timelines
