/*
 * Drives one simulated table through touches, ticks and events, and keeps its seeds, tally and
 * trail across restarts. install has to come first, as it makes the table. Each touch or event is
 * noted before it runs and inspected after it, so the trail already names it when a check throws.
 */
#include "tools/sim/handset.hpp"

#include <cinttypes>
#include <limits>
#include <memory>
#include <sstream>

namespace rumika::sim {

Handset::Handset(std::uint64_t seed) : seeds_(seed) {}

void Handset::install(TableSetup setup) {
  setup_ = std::move(setup);
  start("install");
  saveWatch_ = SaveWatch(*table_);
  inspect();
}

// Puts in another save without a restart. The storage comes first, as myShareObj is rebuilt on it,
// and the progress is cleared before reset. The new watch keeps a poorer save from counting as a
// loss.
void Handset::swapSave(std::string save) {
  note("save swapped");
  GameRoot& root = table_->root;
  table_->platform.storage = {};
  table_->platform.storage.text = std::move(save);
  std::destroy_at(&root.myShareObj);
  std::construct_at(&root.myShareObj, table_->platform.storage);
  static_cast<ProgressRecord&>(root) = {};
  root.reset();
  saveWatch_ = SaveWatch(*table_);
}

void Handset::restart() {
  // The save has to be copied before start destroys the old table.
  setup_.save = table_->platform.storage.text;
  start("restart");
  ++tally_.restarts;
  saveWatch_.checkRestart(*table_);
  inspect();
}

void Handset::start(const char* why) {
  note(why);
  // Each table gets its own seed, yet the whole series follows from the first one.
  setup_.seed = seeds_.roll(std::numeric_limits<int>::max());
  table_ = std::make_unique<Table>(setup_);
}

void Handset::tick(int ticks) {
  for (; ticks > 0; --ticks) {
    ++tally_.ticks;
    table_->tick();
    inspect();
  }
}

// finger_ keeps the place, because up has none of its own.
void Handset::down(Point place) {
  note("down", finger_ = place);
  ++tally_.touches;
  table_->touch(FingerMove::down, place);
  inspect();
}

void Handset::moveTo(Point place) {
  note("move", finger_ = place);
  table_->touch(FingerMove::move, place);
  inspect();
}

void Handset::up() {
  note("up");
  table_->touch(FingerMove::up, finger_);
  inspect();
}

void Handset::cancelTouch() {
  note("touch cancelled");
  table_->finger.cancel();
  inspect();
}

void Handset::tap(Point place) {
  down(place);
  up();
}

// Touches nothing and returns false when the control is hidden or out of reach.
bool Handset::tap(Clip& control) {
  if (!control.isVisible() || !table_->canTouch(control)) return false;
  tap(table_->reach(control));
  return true;
}

void Handset::happen(const char* name, void (*event)(headless::Platform&)) {
  note(name);
  ++tally_.events;
  event(table_->platform);
  inspect();
}

bool Handset::atMainPage() {
  MenuBasicPanel& menu = screens().OP.menubasic;
  return menu.isAt(MenuPage::main) && menu.mainPage.gachagamen.isAt(1) &&
         table_->canTouch(menu.mainPage.Dbtn);
}

void Handset::note(const char* name, std::optional<Point> place) {
  // The trail is a ring: once it is full, the newest step overwrites the oldest.
  trail_[steps_++ % trail_.size()] = {tally_.ticks, name, place};
}

void Handset::inspect() {
  checkState(root());
  saveWatch_.check(*table_);
  tally_.observe(*table_);
}

void Handset::printTrail(std::FILE* out) const {
  std::fprintf(out, "at tick %" PRId64 ", after:\n", tally_.ticks);
  // With 8 places and 11 steps this prints 3 to 10; before the ring is full it starts at 0.
  for (std::size_t index = steps_ - std::min(steps_, trail_.size()); index < steps_; ++index) {
    const Step& step = trail_[index % trail_.size()];
    std::fprintf(out, "  tick %" PRId64 ": %s", step.tick, step.name);
    if (step.place) std::fprintf(out, " at (%.0f, %.0f)", step.place->x, step.place->y);
    std::fputc('\n', out);
  }
}

std::string Handset::describeScreen() {
  std::ostringstream text;
  text << "level " << root().ruaLV << ", menu frame " << screens().OP.menubasic.currentFrame()
       << ", opponent " << numberOf(root().taisenTEKI) << ", " << root().tlimitcount << " tiles, hit points "
       << root().ruaHP << " to " << root().tekiHP << "\nwithin reach:\n";
  for (const auto& [owner, area] : std::vector(table_->finger.survey())) {
    if (table_->canTouch(*owner)) text << "  " << owner->path() << '\n';
  }
  return text.str();
}

}  // namespace rumika::sim
