/*
 * Builds a board of game links from a table, with one frame for each page of the table and a last
 * frame without links. Each table entry becomes a named button that is hidden outside its own
 * page, and the rows of a page share its height evenly. A line of stars below marks the current
 * page, beside a separate news button that stays on all frames.
 */
#include "content/timelines/menu/other_apps.hpp"

#include "content/timelines/common/palette.hpp"
#include "content/timelines/menu/furniture.hpp"

namespace rumika::timelines {
namespace {

// Has to match the highest page in the table: an entry with a larger number would get no button.
constexpr int pageCount = 7;
constexpr Rect rowArea = Rect::centred(336, 68);

// The views point to string literals, so the table owns nothing. The button field names the clip,
// and colour is the hex value behind the icon.
struct App {
  std::string_view button;
  int page;
  std::string_view picture;
  std::uint32_t colour;
  std::string_view name;
  std::string_view pitch;
};

// Entries of one page appear from top to bottom in the order they have here.
constexpr App apps[]{
    {"QV2", 1, "portraits/rumika/icon", 0xc8322b, "ルミカの出前道", "RUMIKA ON HER ROUND"},
    {"QV3", 1, "portraits/saru/icon", 0x3f9a48, "サルの竹のぼり", "SARU UP A BAMBOO"},
    {"QV4", 1, "portraits/yumcha/icon", 0x8a5cc8, "ヤムチの長話", "YAMUCHI TALKS ON"},
    {"QV5", 2, "portraits/bokujin/icon", 0xb9843f, "木人の肩たたき", "BOKUJIN'S BACK RUB"},
    {"QV6", 2, "menu/shopkeeper/cat", 0x1f8f70, "茶屋ねこの帳簿", "THE SHOP CAT'S SUMS"},
    {"QV7", 2, "portraits/ramow/sprite", 0x2c3a6e, "ちびラモウの散歩", "WEE RAMOU GOES OUT"},
    {"QV8", 3, "harbour/props/junk", 0x6cc3e0, "茶箱は海をわたる", "TEA CHESTS AT SEA"},
    {"QV9", 3, "menu/goods/gong", 0x2c3a6e, "店長をドラで起こせ", "GONG THE BOSS AWAKE"},
    {"QV10", 3, "menu/goods/lute", 0xa82858, "峠の琵琶げいこ", "A LUTE ON THE PASS"},
    {"QV11", 4, "common/effects/cloud", 0x3f8fe0, "風見鶏の長考", "THE VANE THINKS"},
    {"QV12", 4, "common/icons/lock", 0x4a2a78, "金壺楼の鍵さがし", "YAMUCHI'S LOST KEY"},
    {"QV13", 4, "common/capsules/3", 0x1f8f70, "茶館通りの玉ひろい", "WHOSE CAPSULE IS IT?"},
    {"QV14", 4, "common/icons/coin", 0xc8322b, "お代は木曜日に", "PAY ME ON THURSDAY"},
    {"QVd1", 5, "menu/goods/buns", 0xc8322b, "内気な屋台 肉まん編", "SHY STALL: BUNS"},
    {"QVd2", 5, "portraits/syumai/icon", 0xe08a2c, "内気な屋台 行列編", "SHY STALL: QUEUE"},
    {"QVd3", 5, "menu/goods/tea", 0xf2cd8a, "内気な屋台 お茶編", "SHY STALL: TEA"},
    {"QVp1", 6, "common/skills/2", 0x6cc3e0, "せいろで牌ならべ", "TILES IN A STEAMER"},
    {"QVp2", 6, "common/tiles/10", 0xf2b63d, "白か角砂糖か", "TILE OR SUGAR LUMP?"},
    {"QVmj1", 6, "common/tiles/11", 0x1f7a63, "植木鉢と打つ麻雀", "YOU VS. A FLOWERPOT"},
    {"QVmj2", 7, "common/tiles/30", 0x2c3a6e, "ルミカの役満伝票", "YAKUMAN TO GO"},
    {"QVc1", 7, "common/icons/crown", 0x8a5cc8, "ヤムチ様の札あそび", "CARDS WITH YAMUCHI"},
    {"QVc2", 7, "common/icons/heart", 0xf2cd8a, "ラモウのひとり札", "RAMOU PLAYS ALONE"},
};

Timeline appButton(const App& app) {
  Timeline t = Timeline().sinkWhenHeld();
  addSlip(t, rowArea, palette::paper);
  const Layer& icon = t.group().at(-132, -1);
  addSlip(t, Rect::centred(58, 58), Colour::hex(app.colour)).in(icon);
  // The picture has to be in the atlas, because its bounds decide the scale and place below.
  const Rect bounds = atlas::findPicture(app.picture)->sprite.bounds;
  // The longer side becomes 50, which leaves a margin of 4 in the slip of 58. A picture of 100 by
  // 80 gets a scale of 0.5 and is drawn at 50 by 40.
  const float fit = 50 / std::max(bounds.width, bounds.height);
  // A picture's origin need not be its middle. With its centre at (10, -20) and a fit of 0.5 it is
  // placed at (-5, 10), which brings that centre onto the icon's origin.
  t.picture(app.picture).in(icon).at(bounds.centre() * -fit).scaled(fit);
  t.text(app.name, {22, palette::ink}).at(-92, -14);
  t.text(app.pitch, {18, Colour::hex(0x8c5a2c)}).at(-92, 12);
  t.picture("common/effects/arrow").at(146, -12).scaled(0.36F);
  t.touchArea(rowArea);
  return t;
}

Timeline socialButton() {
  constexpr Rect area = Rect::centred(200, 48);
  Timeline t = Timeline().sinkWhenHeld();
  addSlip(t, area, palette::jade);
  t.picture("menu/goods/gong").at(-72, -1).scaled(0.3F);
  t.text("お知らせ NEWS", {18, palette::paper, Align::centre, 1, true}).at(18, -2);
  t.touchArea(area);
  return t;
}

}  // namespace

Timeline otherApps() {
  Timeline t(pageCount + 1);
  t.panel("common/panels/night", Rect::centred(380, 432));
  t.picture("menu/words/otherGames").at(0, -178);
  for (int page = 1; page <= pageCount; ++page) {
    const auto onPage = [page](const App& app) { return app.page == page; };
    // A float, so that the height of 288 divides without rounding. Three rows get 96 each and
    // centre on -98, -2 and 94; four get 72, just enough for a row of 68, and a fifth would make
    // them overlap. A page without entries never reaches the division.
    const auto count = static_cast<float>(std::count_if(std::begin(apps), std::end(apps), onPage));
    int row = 0;
    for (const App& app : apps) {
      if (!onPage(app)) continue;
      // Hidden rather than absent on the other pages, so that it keeps its handler.
      t.clip(app.button, appButton(app))
          .hiddenDuring(0, page - 1)
          .hiddenDuring(page + 1, pageCount + 1)
          .at(0, -146 + 288 * (static_cast<float>(row) + 0.5F) / count)
          .with(arriving(row));
      // Counts only the entries of this page, and so also sets their order of arrival.
      ++row;
    }
    // A dim star stays on all frames and a larger bright one covers it on its own page. The last
    // star is at x -48, clear of the news button, which begins at -32.
    const Layer& dot = t.group().at(-174 + 18 * page, 174).scaled(0.36F);
    t.picture("common/effects/star").in(dot).tinted(palette::sky).faded(0.3F);
    t.picture("common/effects/star").in(dot).onFrame(page).scaled(1.3F);
  }
  t.clip("QV1", socialButton()).at(68, 174);
  return t;
}

}  // namespace rumika::timelines
