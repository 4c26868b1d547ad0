#pragma once

#include "core/widgets/digit_display.hpp"
#include "menu/page.hpp"

namespace rumika {

/// Sells raises of the heroine's hit points and starting skill points, and saves each sale.
class ShopPage : public ScrollPage {
 public:
  using ScrollPage::ScrollPage;

  void build();

  DigitDisplay ZUKdis{*this, "ZUKdis"};
  DigitDisplay HPdis{*this, "HPdis"};
  DigitDisplay costHPdis{*this, "costHPdis"};
  Button buy1btn{*this, "buy1btn"};
  DigitDisplay SKILLdis{*this, "SKILLdis"};
  DigitDisplay costSKILLdis{*this, "costSKILLdis"};
  Button buy2btn{*this, "buy2btn"};
  Clip shopkeeper{*this, "shopkeeper"};

 private:
  struct Ware;

  std::array<Ware, 2> wares();
  void meterrewrite();
  void buy(const Ware& ware);
};

}  // namespace rumika
