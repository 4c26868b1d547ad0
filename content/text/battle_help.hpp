#pragma once

#include <array>
#include <string_view>

namespace rumika::texts {

struct MoveHelp {
  std::string_view japanese;
  std::string_view english;
};

/// What each special move does, by kind. A move lasts for as many of these occasions as it has charges.
inline constexpr std::array<MoveHelp, 10> specialMoveHelp{{
    {"アガリのダメージが２倍", "A win does double damage"},
    {"ステージの牌を総入れかえ", "Swaps all the stage's tiles"},
    {"ツモごとに100～300回復", "Heals 100-300 each draw"},
    {"ラストツモの牌にヒント", "Hints in the last draw"},
    {"テンパイで相手が振りこむ", "Once ready, rival deals in"},
    {"相手のスキルを消して封じる", "Clears and seals rival skills"},
    {"次の局までノルマが１枚に", "Quota 1, next hand too"},
    {"手牌を１枚捨てて取り直す", "Drop a tile and pick again"},
    {"次の局は役満をねらえる", "Next hand: yakuman tiles"},
    {"ノーテンのダメージが０に", "No damage if not ready"},
}};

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
