/*
 * Builds the shop page: a shopkeeper with a speech bubble, the player's coins, and two upgrade
 * cards made from the same description of a ware. addWare composes a card and calls addFigure for
 * its two number rows. The digits and buttons are named clips, and the names come from the ware,
 * so the two cards can be told apart.
 */
#include "content/timelines/common/effects.hpp"
#include "content/timelines/common/motions.hpp"
#include "content/timelines/common/palette.hpp"
#include "content/timelines/common/widgets.hpp"
#include "content/timelines/menu/furniture.hpp"
#include "content/timelines/menu/pages.hpp"

namespace rumika::timelines {
namespace {

// Filled by position in shopPage, so reordering the fields would silently swap texts, since they
// share one type.
struct Ware {
  std::string_view panel;
  std::string_view picture;
  std::string_view words;
  std::string_view icon;
  std::string_view value;  ///< The names of its children.
  std::string_view price;
  std::string_view buyButton;
};

// The digits clip takes the name passed in, so that name has to differ between the rows of the
// page.
void addFigure(Timeline& t, const Layer& card, std::string_view caption, std::string_view icon,
               std::string_view name, float y) {
  const Layer& row = t.group().in(card).at(0, y);
  t.panel("common/panels/pill", Rect::centred(256, 48)).in(row);
  t.text(caption, {18, palette::paper, Align::centre, 1}).in(row).at(-88, -9);
  t.picture(icon).in(row).at(-30, 0).scaled(0.58F);
  t.clip(name, digits(5)).in(row).at(54, 0).scaled(0.84F);
}

void addWare(Timeline& t, const Ware& ware, int index) {
  // Cards stand at x 448 and 752, and their width of 296 leaves a gap of 8. The index plus one
  // makes them arrive after the shopkeeper, who has 0.
  const Layer& card = t.group().at(448 + 304 * index, 326).with(arriving(index + 1));
  t.panel(ware.panel, Rect::centred(296, 432)).in(card);
  addRays(t, palette::gold, 1600).in(card).at(0, -104).scaled(0.56F);
  t.picture(ware.picture).in(card).at(0, -98).with(bob(3, 130, 60 * index));
  // The puffs have offsets of -30 and 30, half of the period of 120 apart, so one fades as the
  // other gathers. Height and alpha share the offset, so a puff is clearest at its highest.
  for (const int side : {-1, 1}) {
    t.picture("teahouse/props/steam")
        .in(card)
        .at(48 * side, -138)
        .scaled(0.55F)
        .sway(Channel::y, 4, -6, 120, 30 * side)
        .sway(Channel::alpha, 0.1F, 1, 120, 30 * side);
  }
  t.picture(ware.words).in(card).at(0, -10);
  addFigure(t, card, "いま\nNOW", ware.icon, ware.value, 48);
  addFigure(t, card, "ねだん\nPRICE", "common/icons/coin", ware.price, 102);
  // The button covers this until the upgrade is at its cap.
  t.picture("menu/words/soldOut").in(card).at(0, 166).scaled(0.96F);
  t.clip(ware.buyButton, button(ButtonCaption::upgrade, ButtonColour::jade))
      .in(card)
      .at(0, 166)
      .scaled(1.06F);
}

/// The cat hops, in a shower of coins, when played from frame 2.
Timeline shopkeeper() {
  Timeline t(40);
  // Frame 1 is the resting look, and the hop and coins begin on frame 2 so that none of them shows
  // at rest.
  t.stopOn({1});
  // Outside the cat's group, so the shadow stays on the ground during the hop.
  t.picture("common/effects/shadow").scaled(1.2F, 0.9F);
  const Layer& cat = t.group().shiftY({{2, 0}, {10, -30, Ease::out}, {28, 0, Ease::bounce}}).with(breathe);
  t.picture("menu/shopkeeper/tail").in(cat).at(46, -24).sway(Channel::turn, -8, 6, 110);
  t.picture("menu/shopkeeper/paw").in(cat).at(-62, -84).sway(Channel::turn, -50, -30, 60);
  t.picture("menu/shopkeeper/cat").in(cat);
  // Five coins spread evenly and land 60 apart, from -120 to 120. The square of the index lowers
  // the outer ones: they peak at -290, -276 and -234 from the middle outwards, which gives the
  // shower an arched top. They fade over the last ten frames.
  for (int index = -2; index <= 2; ++index) {
    t.picture("common/icons/coin")
        .from(2)
        .scaled(0.6F)
        .shiftX({{2, 0}, {40, 60 * index, Ease::out}})
        .shiftY({{2, -80}, {18, -290 + 14 * index * index, Ease::out}, {40, -60, Ease::in}})
        .spin(40)
        .with(fadeOut(30, 10));
  }
  return t;
}

}  // namespace

Timeline shopPage() {
  Timeline t = scrollPage("shop");
  // The pop waits until frame 12, by which time the shopkeeper is on the way in.
  const Layer& speech = t.group().at(175, 164).with(popIn(12, 12, Clock::entry)).with(bob(2, 150));
  t.picture("menu/shopkeeper/bubble").in(speech).at(0, 60);
  t.text("いらっしゃいニャ！\nコインはねだんより\n多めに持ってくるニャ。", {18, palette::ink, Align::centre})
      .in(speech)
      .at(0, -25);
  t.clip("shopkeeper", shopkeeper()).at(184, 462).scaled(0.88F).with(arriving(0));
  t.panel("common/panels/night", {60, 470, 230, 72});
  t.picture("common/icons/coin").at(100, 506).scaled(0.8F);
  t.clip("ZUKdis", digits(5)).at(200, 506).tinted(Colour::hex(0xffe070));
  addWare(t,
          {"common/panels/lacquer", "menu/goods/buns", "menu/words/hitPoints", "common/icons/heart", "HPdis",
           "costHPdis", "buy1btn"},
          0);
  addWare(t,
          {"common/panels/night", "menu/goods/tea", "menu/words/skillPoints", "common/icons/skill",
           "SKILLdis", "costSKILLdis", "buy2btn"},
          1);
  return t;
}

}  // namespace rumika::timelines
