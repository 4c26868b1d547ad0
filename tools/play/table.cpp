/*
 * Runs the game on a headless platform and turns requests on controls into finger moves. placeOf
 * looks for an uncovered point, reach insists on one, and press, dragTo, release and tap all end
 * in touch, which tells onTouch and then moves the finger. Time passes only in tick, which the
 * waiting functions call.
 */
#include "tools/play/table.hpp"

#include <algorithm>
#include <stdexcept>

namespace rumika {
namespace {

headless::Platform platformFor(const TableSetup& setup) {
  headless::Platform platform{ScriptedRandom(setup.seed)};
  platform.storage.text = setup.save;
  platform.phone.languageCode = setup.language;
  platform.bannerAds.supported = setup.bannerService;
  return platform;
}

// Climbs from the part through its parents; the control itself counts as within, and a null owner
// does not.
bool liesWithin(const Clip* part, const Clip& whole) {
  while (part != nullptr && part != &whole) part = part->parent();
  return part != nullptr;
}

}  // namespace

std::string saveWith(std::string_view lines) {
  return std::string("savedflag = 1\n").append(lines).append("\n");
}

std::string atProgress(int level, int stagesCleared) {
  return "ruaLV = " + std::to_string(level) + "\nstoryclearcount = " + std::to_string(stagesCleared);
}

Table::Table(const TableSetup& setup) : platform(platformFor(setup)) {}

void Table::tick(int ticks) {
  for (; ticks > 0; --ticks) {
    game.display.tick();
    if (onTick) onTick();
  }
}

int Table::tickUntil(const std::function<bool()>& done, int limit) {
  // Asked before the first tick, so a condition that already holds returns 0. With a limit of 2 it
  // is asked after 0, 1 and 2 ticks.
  for (int ticks = 0; ticks <= limit; ++ticks, tick()) {
    if (done()) return ticks;
  }
  throw std::runtime_error("still waiting after " + std::to_string(limit) + " ticks");
}

std::optional<Point> Table::placeOf(const Clip& control) {
  if (!control.isVisible()) return std::nullopt;
  for (const auto& [owner, area] : finger.survey()) {
    if (!liesWithin(owner, control)) continue;
    // The middle first; a large area may be covered there and free elsewhere.
    for (const Point part : {Point{0.5F, 0.5F}, {0.2F, 0.2F}, {0.8F, 0.2F}, {0.2F, 0.8F}, {0.8F, 0.8F}}) {
      const Point place{area.x + area.width * part.x, area.y + area.height * part.y};
      // The survey lists areas that may lie under others, so a point counts only if the finger
      // would land on that same owner.
      if (finger.ownerAt(place) == owner) return place;
    }
  }
  return std::nullopt;
}

bool Table::canTouch(Clip& control) {
  const auto handles = [&](Touch touch) { return control.handlerOf(touch) != nullptr; };
  return (handles(Touch::press) || handles(Touch::release) || handles(Touch::enter) ||
          handles(Touch::leave)) &&
         placeOf(control);
}

Point Table::reach(const Clip& control) {
  const std::optional<Point> place = placeOf(control);
  if (!place) throw std::runtime_error("no finger can reach " + control.path());
  return *place;
}

void Table::touch(FingerMove move, Point place) {
  if (onTouch) onTouch(move, place);
  // Kept for release, which lifts the finger where it last was.
  fingerPlace_ = place;
  if (move == FingerMove::down) finger.down(place);
  if (move == FingerMove::move) finger.moveTo(place);
  if (move == FingerMove::up) finger.up(place);
}

void Table::press(const Clip& control) {
  touch(FingerMove::down, reach(control));
}

void Table::dragTo(const Clip& control) {
  touch(FingerMove::move, reach(control));
}

void Table::release() {
  touch(FingerMove::up, fingerPlace_);
}

void Table::tap(const Clip& control) {
  tap(reach(control));
}

void Table::tap(Point place) {
  touch(FingerMove::down, place);
  release();
}

void Table::tapWhenReady(Clip& control) {
  constexpr int patience = 5000;
  // When patience runs out the tap is still tried, so a control out of reach throws with its path
  // in the message.
  for (int ticks = 0; ticks < patience && !canTouch(control); ++ticks) tick();
  tap(control);
}

ProgressRecord Table::savedProgress() const {
  // Starts a second game from the saved text, so the record is what loading yields; it is copied
  // out before that table is gone.
  return Table({.save = platform.storage.text}).progress();
}

int Table::timesHeard(SoundCue cue) const {
  const std::vector<int>& sounds = platform.speaker.sounds;
  return static_cast<int>(std::count(sounds.begin(), sounds.end(), numberOf(cue)));
}

DrawList Table::picture() const {
  DrawList list;
  game.display.draw(list);
  return list;
}

}  // namespace rumika
