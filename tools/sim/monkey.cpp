/*
 * Runs a long random test on one handset, as a series of installs. Within an install, bursts of
 * mischief alternate with sensible play by a new Player, which throws if the game stays stuck. Now
 * and then the screen is drawn and its quads are checked. Time is read from the handset's tally,
 * and the monkey's chance also seeds the players, so one seed settles the choices of both.
 */
#include <cmath>
#include <limits>

#include "platform/display/atlas.hpp"
#include "tools/sim/mischief.hpp"
#include "tools/sim/player.hpp"
#include "tools/sim/runs.hpp"
#include "tools/sim/sample_saves.hpp"

namespace rumika::sim {
namespace {

constexpr int meanTicksPerInstall = 200'000;

void checkPicture(const DrawList& picture) {
  require(!picture.empty(), "the screen is blank");
  for (const Quad& quad : picture) {
    require(quad.page >= 0 && quad.page < std::ssize(atlas::pages()), "a quad is on no atlas page");
    for (const auto& [position, source] : quad.corners) {
      // A NaN or an infinity in one of the four numbers carries through to the sum, so a single
      // test covers them all.
      require(std::isfinite(position.x + position.y + source.x + source.y), "a quad lies nowhere");
    }
  }
}

/// Takes turns between mischief and sensible play, which shows that the mischief has jammed nothing.
class Monkey {
 public:
  // The complement of the seed gives the monkey a sequence apart from the handset's, which starts
  // from the seed itself.
  Monkey(Handset& phone, std::uint64_t seed) : phone_(phone), random_(~seed) {}

  void playOneInstall(std::int64_t lastTick) {
    phone_.install({.save = random_.oneIn(5) ? "" : advancedSave(random_),
                    .language = random_.oneIn(2) ? "ja" : "en",
                    .bannerService = !random_.oneIn(5)});
    // A roll of up to twice the mean averages about the mean. The minimum keeps the install from
    // being planned past the end of the run.
    lastTick = std::min(lastTick, phone_.tally().ticks + random_.roll(2 * meanTicksPerInstall));
    while (phone_.tally().ticks < lastTick) {
      for (int strikes = random_.roll(random_.oneIn(4) ? 60 : 6); strikes > 0; --strikes) {
        mischief_.strike();
        glance();
      }
      if (random_.oneIn(150)) phone_.restart();
      playSensibly();
    }
    // Sensible play must still find its way out of whatever the last strikes left, or this throws.
    // The restart then checks that the game comes up on what it saved.
    somePlayer().reachMainPage();
    phone_.restart();
  }

  std::int64_t pictures() const { return pictures_; }

 private:
  Player somePlayer() {
    const int seed = random_.roll(std::numeric_limits<int>::max());
    return {phone_, static_cast<std::uint64_t>(seed), {.breadth = random_.roll(12), .greedy = greedy_}};
  }

  /// Until the game has moved on a few times, and then a little longer, so that mischief may strike at any
  /// tick.
  void playSensibly() {
    if (random_.oneIn(20)) greedy_ = random_.oneIn(3);
    Player player = somePlayer();
    if (random_.oneIn(60)) return player.reachMainPage();
    const std::optional<Errand> whim = someWhim();
    const auto step = [&] {
      glance();
      // A whim holds for the whole turn, whereas the story's errand is asked for again at each
      // step, since the step before may have completed it.
      return player.step(whim.value_or(nextErrand(phone_.root())));
    };
    // Only a step that moved the game on counts, as true subtracts 1. A jammed game does not loop
    // here forever, because step() throws once the stall has lasted too long.
    for (int moves = 1 + random_.roll(5); moves > 0;) moves -= step();
    for (int steps = random_.index(20); steps > 0; --steps) step();
  }

  /// A battle or an episode that is open, in place of the story's next step.
  std::optional<Errand> someWhim() {
    const GameRoot& root = phone_.root();
    if (root.storyclearcount < storyStageCount && random_.oneIn(2)) return std::nullopt;
    const int stage = random_.roll(storyStageCount);
    // A stage that is not open, or that loses this draw, falls through to a free battle.
    if (isOpen(root, stage) && random_.oneIn(2)) return Errand{Errand::Kind::episode, stage};
    return Errand{Errand::Kind::freeBattle, random_.index(newestOpponent(root) + 1)};
  }

  void glance() {
    if (!random_.oneIn(16)) return;
    phone_.table().game.display.draw(picture_);
    checkPicture(picture_);
    ++pictures_;
  }

  Handset& phone_;
  SeededRandom random_;
  Mischief mischief_{phone_, random_};
  bool greedy_ = false;
  DrawList picture_;
  std::int64_t pictures_ = 0;
};

}  // namespace

std::string runMonkey(Handset& phone, std::uint64_t seed, std::int64_t ticks) {
  Monkey monkey(phone, seed);
  while (phone.tally().ticks < ticks) monkey.playOneInstall(ticks);
  return phone.tally().activity() + " pictures=" + std::to_string(monkey.pictures());
}

}  // namespace rumika::sim
