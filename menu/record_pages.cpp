/*
 * Fills the cells of two record pages with counts from the root, gives cells at 0 their own frame,
 * and links the pages to each other.
 */
#include "menu/record_pages.hpp"

namespace rumika {
namespace {

/// The frame of a cell whose count is still 0.
constexpr int notYet = 2;

}  // namespace

void YakuHistoryPage::build() {
  for (int cell = 0; cell < yreki.size(); ++cell) {
    const int wins = root().yakuflag_rirekiarray[yakuOfHistoryCell[cell]];
    yreki[cell].c.show(wins);
    if (wins == 0) yreki[cell].stopAt(notYet);
  }
  linkTo(NEXTbtn, MenuPage::tileCollection);
}

void TileCollectionPage::build() {
  for (int index = 0; index < p.size(); ++index) {
    const int collected = root().PAIcomparray[index];
    // Tile codes start at 1, while the counts are indexed from 0.
    p[index].showTile(index + 1);
    p[index].pcountdis.show(collected);
    if (collected == 0) p[index].stopAt(notYet);
  }
  linkTo(BACKbtn, MenuPage::yakuHistory);
}

}  // namespace rumika
