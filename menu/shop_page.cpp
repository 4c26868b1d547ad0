/*
 * Sells two upgrades through one routine: wares() ties each value to its price, displays and
 * button, and every sale redraws the page and saves.
 */
#include "menu/shop_page.hpp"

namespace rumika {

struct ShopPage::Ware {
  int& value;
  const Upgrade& upgrade;
  int pricePerPoint;
  DigitDisplay& valueDisplay;
  DigitDisplay& priceDisplay;
  Button& button;

  // The price rises with the value: at 2 a point, 100 hit points cost 200.
  int price() const { return value * pricePerPoint; }
};

std::array<ShopPage::Ware, 2> ShopPage::wares() {
  return {{{root().ruamaxHP, hitPointUpgrade, 2, HPdis, costHPdis, buy1btn},
           {root().ruastartSKILLP, skillPointUpgrade, 1, SKILLdis, costSKILLdis, buy2btn}}};
}

void ShopPage::build() {
  // Each handler copies its ware, as the array is temporary; the copy's references still reach the
  // root.
  for (const Ware& ware : wares()) ware.button.onPress([this, ware] { buy(ware); });
  meterrewrite();
}

void ShopPage::meterrewrite() {
  ZUKdis.show(root().ZUKcount);
  for (const Ware& ware : wares()) {
    ware.valueDisplay.show(ware.value);
    ware.priceDisplay.show(ware.price());
    if (ware.value >= ware.upgrade.cap) ware.button.turnOff();
  }
}

void ShopPage::buy(const Ware& ware) {
  // The cat never takes a customer's last coin.
  if (ware.price() >= root().ZUKcount) return refuse();
  root().soundplayerfunction(SoundCue::accept);
  // Paid before the raise, which would change price().
  root().ZUKcount -= ware.price();
  ware.value += ware.upgrade.step;
  shopkeeper.playFrom(2);
  meterrewrite();
  root().savefunc();
}

}  // namespace rumika
