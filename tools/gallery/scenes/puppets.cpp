#include <cmath>

#include "platform/display/quads.hpp"
#include "tools/gallery/gallery.hpp"
#include "tools/play/battle_steps.hpp"

namespace rumika {
namespace {

using namespace play;

constexpr OpponentId attackers[] = {OpponentId::yumcha, OpponentId::saru, OpponentId::syumai,
                                    OpponentId::ramow};

const puppet::Design& designOf(OpponentId opponent) {
  return puppet::opponentDesign(numberOf(opponent));
}

/// Adds what a model shows near itself; its captions, far off in the middle of the screen, are left out.
void paste(DrawList& sheet, const Clip& model, const Transform& place) {
  constexpr float range = 190;
  DrawList quads;
  drawTree(model, quads);
  for (Quad& quad : quads) {
    if (std::abs(quad.corners[0].position.x + quad.corners[2].position.x) > 2 * range) continue;
    for (Vertex& corner : quad.corners) corner.position = place(corner.position);
    sheet.push_back(quad);
  }
}

/// Where the feet of a sheet's figure stand.
Transform cell(int index, int columns, int rows) {
  const Point size{screenArea.width / columns, screenArea.height / rows};
  const float scale = size.y / 310;
  const int row = index / columns;
  return {{scale, 0}, {0, scale}, {(index % columns + 0.5F) * size.x, (row + 1) * size.y - 22}};
}

/// The tick on which a pose is at its most telling.
int bestTick(puppet::Label pose) {
  constexpr std::pair<puppet::Label, int> ticks[] = {
      {"kougeki", 3}, {"kougeki2", 4}, {"kurau", 13},  {"fadein", 34}, {"fadeout", 14}, {"fadeout2", 14},
      {"Vsign", 96},  {"make", 60},    {"chombo", 60}, {"naki2", 70},  {"Bstart", 37}};
  for (const auto& [label, tick] : ticks) {
    if (label == pose) return tick;
  }
  return 33;
}

/// Poses the battle screen's model of the heroine, or else of the opponent, on a new table each time, so
/// that no callback of one pose disturbs the next.
void shootPoses(Gallery& gallery, std::optional<OpponentId> opponent) {
  const puppet::Design& design = opponent ? designOf(*opponent) : puppet::rumikaDesign();
  DrawList sheet;
  addFill(sheet, screenArea, {.tint = Colour::hex(0x59627e)});
  int index = 0;
  for (const puppet::Pose& pose : design.poses) {
    auto game = waitingToDraw();
    SDEnsyutuPanel& fighters = game.view.SDensyutu;
    if (opponent) fighters.stopAt(numberOf(*opponent) + 1);
    Clip& model = opponent ? static_cast<Clip&>(fighters.SDteki()) : fighters.SDrua;
    const int ticks = bestTick(pose.label);
    game.tickUntil([&] { return (game.game.display.now() + ticks) % puppet::blinkCycle == 0; });
    model.stopAt(pose.label);
    game.tick(ticks);
    const Transform place = opponent ? cell(index++, 6, 3) : cell(index++, 7, 4);
    paste(sheet, model, place);
    addText(sheet, pose.label, {.size = 12, .align = Align::centre},
            {.transform = {.origin = place.origin + Point{0, 13}}});
  }
  gallery.shoot("poses-" + design.rig.group, sheet, 2);
}

/// The caption, the wind-up, the dash, the three blows and the way home.
void shootAttack(Gallery& gallery, Table& game, Clip& model, puppet::Label caption, std::string_view who) {
  playOnUntil(game, [&] { return model.isAt(caption); });
  game.tick(30);
  gallery.addCell(game);
  game.tickUntil([&] { return !model.isAt(caption); });
  for (const int ticks : {4, 4, 2, 2, 2, 5, 6, 8}) {
    game.tick(ticks);
    gallery.addCell(game);
  }
  gallery.writeSheet("attack-" + std::string(who));
}

}  // namespace

GALLERY_SCENE(puppetPoses) {
  shootPoses(gallery, std::nullopt);
  shootPoses(gallery, OpponentId::bokujin);
  for (const OpponentId opponent : attackers) shootPoses(gallery, opponent);
}

GALLERY_SCENE(puppetAttacks) {
  auto won = waitingToDraw({.hand = "234m567m234p678p"});
  pick(won, "5s");
  shootAttack(gallery, won, won.view.SDensyutu.SDrua, "kougeki1", "rumika");
  // The training dummy only takes blows.
  auto practice = waitingToDraw({.hand = "234m567m234p678p", .opponent = OpponentId::bokujin, .level = 5});
  pick(practice, "5s");
  shootAttack(gallery, practice, practice.view.SDensyutu.SDrua, "kougeki1", "bokujin");

  for (const OpponentId opponent : attackers) {
    auto game = waitingToDraw({.hand = "147m258p369s123z", .opponent = opponent, .level = 50});
    pick(game, "5m");
    shootAttack(gallery, game, game.view.SDensyutu.SDteki(), "noten", designOf(opponent).rig.group);
  }
}

/// The hands that end without a blow.
GALLERY_SCENE(puppetCaptions) {
  const auto shoot = [&](Table& game, puppet::Label pose) {
    playOnUntil(
        game, [&] { return game.screens.battleview.SDensyutu.SDrua.isAt(pose); }, Luck::miss);
    game.tick(8);
    for (int moment = 0; moment < 3; ++moment) {
      gallery.addCell(game);
      game.tick(17);
    }
  };
  auto undecided = waitingToDraw({.hand = "234m567m234p678p"});
  pick(undecided, "5s");
  shoot(undecided, "tempai");
  shoot(undecided, "koutyaku");
  auto penalised = waitingToDraw({.hand = "123m567m234p789p"});
  pick(penalised, "9s");
  opponentDiscards(penalised, "9s");
  shoot(penalised, "chombo");
  gallery.writeSheet("puppet-captions");
}

}  // namespace rumika
