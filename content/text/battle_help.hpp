#pragma once

#include <array>
#include <string_view>

namespace rumika::texts {

/// What each special move does, by kind. A move lasts for as many of these occasions as it has charges.
inline constexpr std::array<std::string_view, 10> specialMoveHelp{
    "アガったときの\nダメージが２倍になる",           "ステージの牌を\nすべて入れかえる",
    "ツモるたびに体力が\n１００～３００回復する",     "ラストツモの牌に\nヒントが出る",
    "テンパイすると相手が\n当たり牌を捨てる",         "相手のスキルを消して\n効果中は使わせない",
    "この局のノルマが１枚に\n次の局も２回目から１枚", "手牌を１枚捨てて\n１枚取り直せる",
    "次の局は役満を\nねらえるステージになる",         "ノーテンのときの\nダメージを０にする",
};

struct Help {
  int picture;
  std::string_view title;
  std::string_view words;
};

/// The opponents' skills; the picture is the kind + 1.
inline constexpr std::array<Help, 3> enemySkillHelp{{
    {2, "ノルマ増加  HARDER QUOTAS",
     "この効果が残ったまま局が終わると、\n次の局のノルマが大きくなりやすい。"},
    {3, "目隠し  BLIND", "ステージの横１列が隠れることがある。\n隠れた牌も、なぞれば取れる。"},
    {5, "ダメージ半減  HALF DAMAGE", "この効果が残っている間は、\nアガリのダメージが半分になる。"},
}};

inline constexpr std::array<Help, 2> badgeHelp{{
    {1, "門前  CLOSED HAND", "ポン・チー・明カンをするまで点灯。\nリーチができ、役も高くなる。"},
    {2, "親  DEALER", "点灯している局は点数が約1.5倍。\nテンパイすれば親が続く。"},
}};

}  // namespace rumika::texts
