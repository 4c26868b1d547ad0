#include "content/timelines/menu/other_apps.hpp"

#include "content/timelines/common/motions.hpp"
#include "content/timelines/common/palette.hpp"
#include "content/timelines/common/widgets.hpp"
#include "content/timelines/menu/furniture.hpp"

namespace rumika::timelines {
namespace {

constexpr int pageCount = 7;
constexpr Rect rowArea = Rect::centred(336, 68);

struct App {
  std::string_view button;
  int page;
  std::string_view picture;
  std::uint32_t colour;
  std::string_view name;
  std::string_view pitch;
};

constexpr App apps[]{
    {"QV2", 1, "portraits/rumika/icon", 0xc8322b, "ルミカの出前道", "DELIVERY DASH"},
    {"QV3", 1, "portraits/saru/icon", 0x3f9a48, "サルの竹のぼり", "BAMBOO CLIMB"},
    {"QV4", 1, "portraits/yumcha/icon", 0x8a5cc8, "ヤムチのお茶会", "TEA PARTY TYCOON"},
    {"QV5", 2, "portraits/bokujin/icon", 0xb9843f, "木人たたき百連発", "DUMMY DRUMMER"},
    {"QV6", 2, "menu/shopkeeper/cat", 0x1f8f70, "まねき猫の商店街", "LUCKY CAT LANE"},
    {"QV7", 2, "portraits/ramow/sprite", 0x2c3a6e, "ちび風のさんぽ", "LITTLE BREEZE"},
    {"QV8", 3, "harbour/props/junk", 0x6cc3e0, "港のジャンク船", "HARBOUR TRADER"},
    {"QV9", 3, "menu/goods/gong", 0x2c3a6e, "ドラで起こして", "GONG ALARM"},
    {"QV10", 3, "menu/goods/lute", 0xa82858, "月夜の琵琶ビート", "MOONLIGHT LUTE"},
    {"QV11", 4, "common/effects/cloud", 0x3f8fe0, "雲のりレース", "CLOUD RACERS"},
    {"QV12", 4, "common/icons/lock", 0x4a2a78, "茶蔵からの脱出", "TEA CELLAR ESCAPE"},
    {"QV13", 4, "common/capsules/3", 0x1f8f70, "ころころカプセル", "CAPSULE ROLL"},
    {"QV14", 4, "common/icons/coin", 0xc8322b, "小銭おとし名人", "COIN DROP"},
    {"QVd1", 5, "menu/goods/buns", 0xc8322b, "点心食堂 肉まん編", "DIM SUM DINER: BUNS"},
    {"QVd2", 5, "portraits/syumai/icon", 0xe08a2c, "点心食堂 焼売編", "DIM SUM DINER: NIGHT"},
    {"QVd3", 5, "menu/goods/tea", 0xf2cd8a, "点心食堂 お茶編", "DIM SUM DINER: TEA"},
    {"QVp1", 6, "common/skills/2", 0x6cc3e0, "くるくる牌パズル", "TILE TWIST"},
    {"QVp2", 6, "common/skills/4", 0xf2b63d, "裏返し神経衰弱", "TILE MEMORY"},
    {"QVmj1", 6, "common/tiles/11", 0x1f7a63, "ひとり麻雀道場", "MAHJONG DOJO"},
    {"QVmj2", 7, "common/tiles/30", 0x2c3a6e, "役満ずかん", "YAKUMAN ALBUM"},
    {"QVc1", 7, "common/icons/crown", 0x8a5cc8, "茶館の大富豪", "TEA HOUSE CARDS"},
    {"QVc2", 7, "common/icons/heart", 0xf2cd8a, "夜市ソリティア", "MARKET SOLITAIRE"},
};

Timeline appButton(const App& app) {
  Timeline t = Timeline().sinkWhenHeld();
  addSlip(t, rowArea, palette::paper);
  const Layer& icon = t.group().at(-132, -1);
  addSlip(t, Rect::centred(58, 58), Colour::hex(app.colour)).in(icon);
  const Rect bounds = atlas::findPicture(app.picture)->sprite.bounds;
  const float fit = 50 / std::max(bounds.width, bounds.height);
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
  addSlip(t, area, Colour::hex(0x2a6fc9));
  t.picture("harbour/props/gull").at(-72, -1).scaled(0.9F);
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
      ++row;
    }
    const Layer& dot = t.group().at(-174 + 18 * page, 174).scaled(0.36F);
    t.picture("common/effects/star").in(dot).tinted(palette::sky).faded(0.3F);
    t.picture("common/effects/star").in(dot).onFrame(page).scaled(1.3F);
  }
  t.clip("QV1", socialButton()).at(68, 174);
  return t;
}

}  // namespace rumika::timelines
